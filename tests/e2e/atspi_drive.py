#!/usr/bin/python3
"""Drives the program through AT-SPI alone, as a screen reader user's tools
do: finds windows and controls by role and name, runs their actions, types
through the editable-text interface and reads what a screen reader would.

    atspi_drive.py SCENARIO      runs one of the scenarios below
    atspi_drive.py tree [NAME]   prints the tree of the program's windows
                                 (or of the window named NAME)

Every wait has its own bound; a scenario ends with exit code 1 and a FAIL line
at the first thing that is not as expected.
"""

import re
import sys
import time

import pyatspi

from drive_outcome import Failure, expect, outcome

PROGRAM = "lanzhou-math"
MAIN_TITLE = "岚舟数学工具集V1.0"
# Names the program uses inside; none may reach a screen reader.
INTERNAL_NAME = re.compile(r"(编辑框|外形框|标签|按钮|单选框|分组框)\d*$|^menu[A-Z]|^clientArea$")


def wait_for(what, probe, seconds=15):
    """Returns probe()'s first true value, polling; fails after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes while it is read
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {seconds}s waiting for {what}")
        time.sleep(0.05)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == PROGRAM:
            return app
    return None


def states(node):
    return set(node.getState().getStates())


def showing(node):
    return pyatspi.STATE_SHOWING in states(node)


def window(name, seconds=15):
    """The program's shown top-level window with this name."""
    def probe():
        app = program()
        for node in app or []:
            if node is not None and node.name == name and showing(node):
                return node
        return None
    return wait_for(f"a window named {name!r}", probe, seconds)


def window_gone(name, seconds=15):
    def probe():
        app = program()
        return app is None or not any(n is not None and n.name == name and showing(n) for n in app)
    wait_for(f"the window {name!r} to go", probe, seconds)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    raise Failure(f"nothing named {name!r} with role {role} in {root.name!r}")


def control(root, role, name):
    return wait_for(f"{name!r} in {root.name!r}", lambda: find(root, role, name))


def act(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    expect(action in names, f"{node.name!r} offers {names}, not {action}")
    actions.doAction(names.index(action))


def press(node):
    act(node, "Press")


def type_into(box, text):
    box.queryEditableText().setTextContents(text)


def text_of(node):
    t = node.queryText()
    return t.getText(0, -1)


def describe(node, depth=0):
    flags = sorted(pyatspi.stateToString(s) for s in states(node))
    try:
        actions = node.queryAction()
        acts = [actions.getName(i) for i in range(actions.nActions)]
    except NotImplementedError:
        acts = []
    line = "  " * depth + f"{node.getRoleName()} {node.name!r}"
    if node.description:
        line += f" description={node.description!r}"
    line += f" [{', '.join(flags)}]"
    if acts:
        line += f" actions={acts}"
    lines = [line]
    for child in node:
        if child is not None:
            lines.extend(describe(child, depth + 1))
    return lines


def expect_clean_names(root):
    """No internal name and no line break in any name the window speaks."""
    for node in walk(root):
        expect("\n" not in node.name and "\r" not in node.name,
               f"the name {node.name!r} ({node.getRoleName()}) holds a line break")
        expect(not INTERNAL_NAME.search(node.name),
               f"the internal name {node.name!r} ({node.getRoleName()}) is spoken")


def expect_window(name, role, modal):
    node = window(name)
    expect(node.getRole() == role, f"{name!r} is a {node.getRoleName()}")
    expect((pyatspi.STATE_MODAL in states(node)) == modal,
           f"{name!r} is {'not ' if modal else ''}modal")
    expect_clean_names(node)
    return node


def expect_radio(root, name, group, checked=False):
    node = control(root, pyatspi.ROLE_RADIO_BUTTON, name)
    expect((pyatspi.STATE_CHECKED in states(node)) == checked,
           f"{name!r} is {'not ' if checked else ''}checked")
    parent = node.parent
    if group is not None:
        expect(parent.name == group, f"{name!r} sits in {parent.name!r}, not in the group {group!r}")
    return node


# ---- scenarios ----

def scenario_roles_progression():
    """The main window, the chooser, the sum calculator and its message box."""
    main = expect_window(MAIN_TITLE, pyatspi.ROLE_FRAME, modal=False)
    press(control(main, pyatspi.ROLE_PUSH_BUTTON, "等差数列求和"))
    chooser = expect_window("等差数列求和", pyatspi.ROLE_DIALOG, modal=True)
    for name in ("求和", "求首项", "求末项", "求项数"):
        control(chooser, pyatspi.ROLE_PUSH_BUTTON, name)
    press(control(chooser, pyatspi.ROLE_PUSH_BUTTON, "求和"))
    sum_window = expect_window("求和", pyatspi.ROLE_DIALOG, modal=True)
    for name in ("首项", "末项", "项数", "结果"):
        control(sum_window, pyatspi.ROLE_TEXT, name)
    press(control(sum_window, pyatspi.ROLE_PUSH_BUTTON, "结果"))
    alert = window("信息：")
    expect(alert.getRole() == pyatspi.ROLE_ALERT, f"the message box is a {alert.getRoleName()}")
    expect(pyatspi.STATE_MODAL in states(alert), "the message box is not modal")
    expect(alert.description == "请输入首项", f"the message box describes itself as {alert.description!r}")
    press(control(alert, pyatspi.ROLE_PUSH_BUTTON, "确定"))
    window_gone("信息：")
    expect(showing(sum_window), "the calculator went with its message box")


def scenario_roles_figures():
    """The figure windows: radio boxes are radio buttons in their group, and
    their toggle and press actions are clicks (the handlers run)."""
    main = window(MAIN_TITLE)
    press(control(main, pyatspi.ROLE_PUSH_BUTTON, "图形计算"))
    kinds = expect_window("请选择你想计算的图形类别。", pyatspi.ROLE_DIALOG, modal=True)
    plane = expect_radio(kinds, "平面", None)
    solid = expect_radio(kinds, "立体", None)
    expect(plane.parent == solid.parent, "平面 and 立体 are not in one group")
    act(plane, "Toggle")
    figure = expect_window("图形（平面）", pyatspi.ROLE_DIALOG, modal=True)
    window_gone("请选择你想计算的图形类别。")
    expect_radio(figure, "长方形", "图形", checked=True)
    triangle = expect_radio(figure, "三角形", "图形")
    expect_radio(figure, "周长", "目标", checked=True)
    control(figure, pyatspi.ROLE_TEXT, "长")
    act(triangle, "Press")
    wait_for("三角形 to be checked", lambda: pyatspi.STATE_CHECKED in states(triangle))
    expect(pyatspi.STATE_CHECKED not in states(find(figure, pyatspi.ROLE_RADIO_BUTTON, "长方形")),
           "长方形 is still checked")
    control(figure, pyatspi.ROLE_TEXT, "底")  # the handler ran: the box is relabelled


def scenario_sum():
    main = window(MAIN_TITLE)
    press(control(main, pyatspi.ROLE_PUSH_BUTTON, "等差数列求和"))
    chooser = window("等差数列求和")
    press(control(chooser, pyatspi.ROLE_PUSH_BUTTON, "求和"))
    sum_window = window("求和")
    for name, value in (("首项", "1"), ("末项", "100"), ("项数", "100")):
        type_into(control(sum_window, pyatspi.ROLE_TEXT, name), value)
    press(control(sum_window, pyatspi.ROLE_PUSH_BUTTON, "结果"))
    result = control(sum_window, pyatspi.ROLE_TEXT, "结果")
    wait_for("the result 5050", lambda: text_of(result) == "5050")

    type_into(control(sum_window, pyatspi.ROLE_TEXT, "项数"), "")
    press(control(sum_window, pyatspi.ROLE_PUSH_BUTTON, "结果"))
    alert = window("信息：")
    expect(alert.getRole() == pyatspi.ROLE_ALERT, f"the message box is a {alert.getRoleName()}")
    expect(alert.description == "请输入项数", f"the alert reads {alert.description!r}")
    press(control(alert, pyatspi.ROLE_PUSH_BUTTON, "确定"))
    window_gone("信息：")


def scenario_main_window_exit():
    """The main window maps and 退出（&T） ends the program (the caller checks
    the exit code)."""
    main = expect_window(MAIN_TITLE, pyatspi.ROLE_FRAME, modal=False)
    control(main, pyatspi.ROLE_PUSH_BUTTON, "等差数列求和")
    press(control(main, pyatspi.ROLE_MENU_ITEM, "退出（T）"))


def shown_windows():
    app = program()
    return sorted(n.name for n in app or [] if n is not None and showing(n))


def stays(what, probe, seconds=0.8):
    """Fails if probe() stops holding within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        expect(probe(), what)
        time.sleep(0.05)


def expect_sensitive(node, sensitive):
    have = states(node)
    for state in (pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE):
        expect((state in have) == sensitive,
               f"{node.name!r} is {'not ' if sensitive else ''}{pyatspi.stateToString(state)}")


def scenario_held_main_window():
    """With the chooser open over it, the main window's menu items and
    buttons report themselves not sensitive, and their actions do nothing
    (the caller checks that the program still runs)."""
    main = window(MAIN_TITLE)
    press(control(main, pyatspi.ROLE_PUSH_BUTTON, "等差数列求和"))
    window("等差数列求和")
    before = shown_windows()
    functions = control(main, pyatspi.ROLE_MENU_ITEM, "功能（G）")
    figures = control(main, pyatspi.ROLE_MENU_ITEM, "图形（T）")
    for node in (functions, figures, control(main, pyatspi.ROLE_MENU_ITEM, "退出（T）"),
                 control(main, pyatspi.ROLE_PUSH_BUTTON, "图形计算")):
        expect_sensitive(node, False)
    act(functions, "ShowMenu")
    popup = functions[0]
    stays("the held-back window's menu stays closed", lambda: not showing(popup))
    for name in ("图形（T）", "关于（G）", "隐藏（Y）", "等差数列求和（D）"):
        press(control(main, pyatspi.ROLE_MENU_ITEM, name))
        stays(f"{name} of the held-back window does nothing", lambda: shown_windows() == before)
    press(control(main, pyatspi.ROLE_PUSH_BUTTON, "图形计算"))
    stays("图形计算 of the held-back window does nothing", lambda: shown_windows() == before)
    press(control(main, pyatspi.ROLE_MENU_ITEM, "退出（T）"))
    stays("退出（T） of the held-back window does nothing", lambda: shown_windows() == before)


def scenario_main_window_released():
    """Once the chooser is gone, the main window's controls are sensitive again."""
    main = window(MAIN_TITLE)
    wait_for("图形计算 to be sensitive again",
             lambda: pyatspi.STATE_SENSITIVE in states(find(main, pyatspi.ROLE_PUSH_BUTTON, "图形计算")))
    expect_sensitive(control(main, pyatspi.ROLE_MENU_ITEM, "图形（T）"), True)


def scenario_held_calculator_text():
    """With a message box over the sum calculator, writes to its boxes
    through the editable-text interface change nothing; afterwards they do."""
    main = window(MAIN_TITLE)
    press(control(main, pyatspi.ROLE_PUSH_BUTTON, "等差数列求和"))
    press(control(window("等差数列求和"), pyatspi.ROLE_PUSH_BUTTON, "求和"))
    sum_window = window("求和")
    first = control(sum_window, pyatspi.ROLE_TEXT, "首项")
    last = control(sum_window, pyatspi.ROLE_TEXT, "末项")
    press(control(sum_window, pyatspi.ROLE_PUSH_BUTTON, "结果"))
    alert = window("信息：")
    expect_sensitive(first, False)
    type_into(first, "5")
    last.queryEditableText().insertText(0, "7", 1)
    try:
        control(sum_window, pyatspi.ROLE_TEXT, "项数").queryComponent().grabFocus()
    except NotImplementedError:
        pass
    stays("the held-back boxes stay empty", lambda: text_of(first) == "" and text_of(last) == "")
    press(control(alert, pyatspi.ROLE_PUSH_BUTTON, "确定"))
    window_gone("信息：")
    wait_for("首项 to be sensitive again", lambda: pyatspi.STATE_SENSITIVE in states(first))
    type_into(first, "5")
    wait_for("首项 to take 5", lambda: text_of(first) == "5")


def scenario_two_quick_presses():
    """Two press actions a moment apart in the chooser: the first opens its
    calculator, which holds the chooser back before the second one lands."""
    main = window(MAIN_TITLE)
    press(control(main, pyatspi.ROLE_PUSH_BUTTON, "等差数列求和"))
    chooser = window("等差数列求和")
    sum_button = control(chooser, pyatspi.ROLE_PUSH_BUTTON, "求和")
    first_term_button = control(chooser, pyatspi.ROLE_PUSH_BUTTON, "求首项")
    press(sum_button)
    time.sleep(0.01)
    press(first_term_button)
    window("求和")
    stays("no second calculator opens", lambda: "求首项" not in shown_windows(), seconds=1.0)


def main(argv):
    if len(argv) >= 2 and argv[1] == "tree":
        wait_for("the program on the accessibility bus", program)
        if len(argv) > 2:
            print("\n".join(describe(window(argv[2]))))
        else:
            for node in program():
                if node is not None and showing(node):
                    print("\n".join(describe(node)))
        return 0
    scenario = globals().get(f"scenario_{argv[1]}") if len(argv) == 2 else None
    if scenario is None:
        print(__doc__, file=sys.stderr)
        return 2

    def run():
        wait_for("the program on the accessibility bus", program)
        scenario()
    return outcome(run)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
