# Window titles and control rectangles from the definitions' golden dumps
# (tests/forms/golden), so that the scripts hold no copied geometry. Sourced
# by drive.sh.

GOLDEN_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../forms/golden" && pwd)
MENU_BAR_HEIGHT=20  # a window with menu items has its client area below the bar

golden_file() {
    local file="$GOLDEN_DIR/$1.txt"
    [ -f "$file" ] || fail "no golden dump for the window $1"
    echo "$file"
}

# window_title WINDOW: the title bar text of the window (MainWindow, SumWindow, ...).
window_title() {
    local file
    file=$(golden_file "$1") || exit 1
    sed -n 's/^caption "\(.*\)"$/\1/p' "$file"
}

# title_regex WINDOW: the title as a whole-title regex for find_window.
title_regex() {
    local title
    title=$(window_title "$1") || exit 1
    printf '^%s$' "$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$title")"
}

# control_rect WINDOW CONTROL: "LEFT TOP WIDTH HEIGHT" of the control in the
# window's client area, its containers' places added up and the menu bar
# below the title bar counted in; as click_control takes them.
control_rect() {
    local file
    file=$(golden_file "$1") || exit 1
    awk -v wanted="$2" -v bar="$MENU_BAR_HEIGHT" '
        /^menu / { menu = 1 }
        /^control / {
            split($5, place, ","); split($6, size, "x")
            left[$2] = place[1]; top[$2] = place[2]; width[$2] = size[1]; height[$2] = size[2]
            parent[$2] = substr($7, 8)
        }
        END {
            if (!(wanted in left)) exit 1
            x = 0; y = 0
            for (c = wanted; c != "window"; c = parent[c]) {
                if (!(c in left)) exit 1
                x += left[c]; y += top[c]
            }
            print x, y + (menu ? bar : 0), width[wanted], height[wanted]
        }' "$file" || fail "no control $2 in the golden dump of $1"
}
