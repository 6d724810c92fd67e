# The figure chooser and the plane and solid calculators, by mouse.

KIND_TITLE=$(title_regex FigureKindWindow)
PLANE_TITLE=$(title_regex PlaneFigureWindow)
SOLID_TITLE=$(title_regex SolidFigureWindow)

# Controls of both calculators, which share these places, in client
# coordinates; the volume radio is the solid calculator's own.
BOX1=$(control_rect PlaneFigureWindow 编辑框1)
BOX2=$(control_rect PlaneFigureWindow 编辑框2)
BOX3=$(control_rect PlaneFigureWindow 编辑框3)
RESULT=$(control_rect PlaneFigureWindow 编辑框4)
RESULT_BUTTON=$(control_rect PlaneFigureWindow 按钮1)
SWITCH_BUTTON=$(control_rect PlaneFigureWindow 按钮2)
AREA_RADIO=$(control_rect PlaneFigureWindow 面积)
VOLUME_RADIO=$(control_rect SolidFigureWindow 体积)
CIRCLE_RADIO=$(control_rect PlaneFigureWindow 圆)

# start_at_calculator 平面|立体: MainWindow's 图形计算 button, then the radio
# box. Sets CALCULATOR.
start_at_calculator() {
    app_start
    local main kind
    main=$(open_window "^$MAIN_TITLE\$") || exit 1
    click_control "$main" $(control_rect MainWindow 图形)
    kind=$(open_window "$KIND_TITLE") || exit 1
    if [ "$1" = 平面 ]; then
        click_control "$kind" $(control_rect FigureKindWindow 单选框2)
        wait_window_gone "$KIND_TITLE"
        CALCULATOR=$(open_window "$PLANE_TITLE") || exit 1
    else
        click_control "$kind" $(control_rect FigureKindWindow 单选框1)
        wait_window_gone "$KIND_TITLE"
        CALCULATOR=$(open_window "$SOLID_TITLE") || exit 1
    fi
}

# compute WINDOW EXPECTED: 结果, then the result box.
compute() {
    click_control "$1" $RESULT_BUTTON
    expect_box "$1" $RESULT "$2"
}

test_plane_rectangle_and_circle() {
    local plane
    start_at_calculator 平面
    plane=$CALCULATOR
    fill_box "$plane" $BOX1 3
    fill_box "$plane" $BOX2 4
    compute "$plane" 14
    click_control "$plane" $AREA_RADIO
    compute "$plane" 12

    # The circle: π comes prefilled as 3.14.
    click_control "$plane" $CIRCLE_RADIO
    expect_box "$plane" $BOX2 3.14
    fill_box "$plane" $BOX1 2.5
    click_control "$plane" $AREA_RADIO
    compute "$plane" 19.625
}

test_solid_cuboid() {
    local solid
    start_at_calculator 立体
    solid=$CALCULATOR
    fill_box "$solid" $BOX1 2
    fill_box "$solid" $BOX2 3
    fill_box "$solid" $BOX3 4
    compute "$solid" 36
    click_control "$solid" $AREA_RADIO
    compute "$solid" 52
    click_control "$solid" $VOLUME_RADIO
    compute "$solid" 24
}

# The switch buttons replace one calculator by the other, which starts afresh;
# closing the last one returns to MainWindow, not to the chooser.
test_plane_solid_switch() {
    local plane solid main
    start_at_calculator 平面
    plane=$CALCULATOR
    fill_box "$plane" $BOX1 7
    click_control "$plane" $SWITCH_BUTTON
    solid=$(open_window "$SOLID_TITLE") || exit 1
    wait_window_gone "$PLANE_TITLE"
    fill_box "$solid" $BOX1 5
    click_control "$solid" $SWITCH_BUTTON
    plane=$(open_window "$PLANE_TITLE") || exit 1
    wait_window_gone "$SOLID_TITLE"
    click_control "$plane" $RESULT_BUTTON
    expect_message 请输入长
    keys Escape
    wait_window_gone "$PLANE_TITLE"
    main=$(find_window "^$MAIN_TITLE\$")
    wait_active "$main"
    has_window "$KIND_TITLE" && fail "the figure chooser came back"
    expect_running
}
