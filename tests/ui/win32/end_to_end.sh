#!/usr/bin/env bash
# The real orvelin.exe under wine, driven from outside as a person would: xdotool types the first worked
# plan into the boxes, tabbing from one to the next, and clicks "Calculer"; the results are read back
# from the window, then as a screen reader hears them from another process (MSAA), and a screenshot is
# left in the build folder. Run by tools/check_windows.sh, which
# gives it its wine prefix and X server. Usage: end_to_end.sh WINDOWS_BUILD
set -euo pipefail
out=$1
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../tools/common.sh"
# shellcheck source=tools/wine.sh
source "$root/tools/wine.sh"
cd "$root"
wine_for "$out"
probe=$out/tests/ui/win32/window_probe.exe
layout=$out/tests/ui/forms/layout_probe.exe
screenshot=$out/orvelin-windows-screenshot.png

# Asks the running program's window; the answer comes through a file, never a pipe. A probe answers at
# once, and so does each X client below: 30 s is a hang.
ask() {
    wine_limit=30 wine_run "$out/probe.txt" "$probe" "$@" || fail "window_probe $*: $(cat "$out/probe.txt")"
    cat "$out/probe.txt"
}

LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$wine" "$out/orvelin.exe" >"$out/orvelin-run.log" 2>&1 &
program=$!
at_exit terminate_or_kill "$program" orvelin.exe
window=$(wait_for_window "$program" orvelin.exe "$out/orvelin-run.log" '^Orvelin$')
read -r left top width height <<<"$(ask client)"
wine_limit=30 wine_run "$out/layout.txt" "$layout" Form1
[ "$width $height" = "$(cat "$out/layout.txt")" ] || fail "client area ${width}x$height, not $(cat "$out/layout.txt")"
ok "window $window mapped, client area ${width}x$height at $left,$top"

# The pointer over the window gives it the keyboard; the focus starts in the first box.
timeout 30 xdotool mousemove $((left + width / 2)) $((top + 10)) || fail "xdotool mousemove did not end within 30 s"
sleep 0.3
timeout 30 xdotool type --delay 30 "100	12	10	1" || fail "xdotool type did not end within 30 s"
read -r x y <<<"$(ask centre Command1)"
timeout 30 xdotool mousemove "$x" "$y" click 1 || fail "xdotool click did not end within 30 s"
sleep 0.5
timeout 30 import -window root "$screenshot" || fail "import did not save the screenshot within 30 s"
amount=$(ask text Label7)
interest=$(ask text Label10)
echo "Capital plus intérêts disponibles: $amount; Montant des intérêts: $interest"
[ "$amount" = "250,7758" ] || fail "the final amount reads \"$amount\", not 250,7758"
[ "$interest" = "20,7758" ] || fail "the interest reads \"$interest\", not 20,7758"
ok "typed 100, 12, 10, 1 and clicked Calculer: 250,7758 and 20,7758 (screenshot: $screenshot)"

# What a screen reader hears, asked from another process as it asks: each box named by its label with
# its figure as its value, each result named by its label with its figure, the banner without its blank.
tab=$'\t'
for expected in "Text1${tab}Capital versé${tab}100" "Text2${tab}Taux actuel annuel${tab}12" \
    "Text3${tab}Versement mensuel${tab}10" "Text4${tab}Nombre d'annuité${tab}1" "Label1${tab}Orvelin${tab}" \
    "Label7${tab}Capital plus intérêts disponibles${tab}250,7758" "Label10${tab}Montant des intérêts${tab}20,7758"; do
    control=${expected%%"$tab"*}
    heard=$(ask heard "$control")
    [ "$control$tab$heard" = "$expected" ] || fail "a screen reader hears \"$heard\" of $control, not \"${expected#*"$tab"}\""
done
ok "a screen reader in another process hears each box and result named by its label, with its figure"
