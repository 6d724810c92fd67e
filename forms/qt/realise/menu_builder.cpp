#include "forms/qt/realise/menu_builder.h"

#include <memory>

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include "forms/qt/realise/property_values.h"

namespace lanzhou::forms::qt {

namespace {

// Qt sizes a menu's entries by their captions without the access-key mark,
// but the style elides each caption against its room measured with the
// mark's advance counted in, so the widest entry came out as
// "等差数列…（D）" in a menu that had room for it. The entries are given one
// mark more: the menu's minimum width sets their width, and it follows the
// entries and the font.
class WholeEntriesMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    bool event(QEvent* event) override {
        const bool handled = QMenu::event(event);
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
            setMinimumWidth(0);
            setMinimumWidth(QMenu::sizeHint().width() + fontMetrics().horizontalAdvance(QLatin1Char('&')));
            break;
        default:
            break;
        }
        return handled;
    }
};

// The index past the items nested under items[index].
std::size_t endOfChildren(const std::vector<MenuItemDef>& items, std::size_t index) {
    std::size_t end = index + 1;
    while (end < items.size() && items[end].level > items[index].level) ++end;
    return end;
}

QAction* newAction(const MenuItemDef& item, QWidget* owner, const MenuChoice& chosen) {
    auto* action = new QAction(toQString(item.caption), owner);
    action->setEnabled(!item.disabled);
    if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    const UnitId id = item.id;
    QObject::connect(action, &QAction::triggered, owner, [action, id, chosen, checked = item.checked] {
        if (action->isCheckable()) action->setChecked(checked);  // the mark follows the definition only
        chosen(id);
    });
    return action;
}

// Adds the items of [begin, end) that sit directly at `level` to `target`
// (a menu or the menu bar), with what nests under them.
void addItems(QWidget& target, const std::vector<MenuItemDef>& items, std::size_t begin, std::size_t end,
              const MenuChoice& chosen) {
    for (std::size_t index = begin; index < end;) {
        const MenuItemDef& item = items[index];
        const std::size_t childrenEnd = endOfChildren(items, index);
        if (!item.hidden) {
            if (item.caption == "-") {
                auto* separator = new QAction(&target);
                separator->setSeparator(true);
                target.addAction(separator);
            } else if (childrenEnd > index + 1) {
                auto* submenu = new WholeEntriesMenu(toQString(item.caption), &target);
                submenu->menuAction()->setEnabled(!item.disabled);
                addItems(*submenu, items, index + 1, childrenEnd, chosen);
                target.addAction(submenu->menuAction());
            } else {
                target.addAction(newAction(item, &target, chosen));
            }
        }
        index = childrenEnd;
    }
}

}  // namespace

QMenuBar* buildMenuBar(const std::vector<MenuItemDef>& items, QWidget* parent, const MenuChoice& chosen) {
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    addItems(*bar, items, 0, items.size(), chosen);
    return bar;
}

QMenu* buildPopupMenu(const std::vector<MenuItemDef>& items, UnitId title, const MenuChoice& chosen) {
    std::unique_ptr<QMenu> menu = std::make_unique<WholeEntriesMenu>();
    return addMenuEntries(*menu, items, title, chosen) ? menu.release() : nullptr;
}

bool addMenuEntries(QMenu& menu, const std::vector<MenuItemDef>& items, UnitId title, const MenuChoice& chosen) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].id != title) continue;
        addItems(menu, items, index + 1, endOfChildren(items, index), chosen);
        return true;
    }
    return false;
}

}  // namespace lanzhou::forms::qt
