#!/usr/bin/env bash
# Checks the Linux package of a built tree (first argument, default build): the desktop entry and the
# AppStream metainfo CMake configured validate cleanly, the changelog's newest entry and the metainfo's
# newest release are the project's version, "cmake --install" and the .deb put every file in its place,
# the installed desktop entry starts the installed program with no terminal and names an icon the
# package installs, the manual page formats without a warning, lintian finds nothing to warn about, and
# the installed /usr/bin/orvelin opens its "Orvelin" window under Xvfb and on a Wayland compositor with
# no X server (weston). The package is removed again at the end.
set -euo pipefail

requested_build=$(realpath -m "${1:-$(dirname "${BASH_SOURCE[0]}")/../build}")
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"
build=$requested_build
app_id=org.orvelin.Orvelin

install_missing desktop-file-utils appstream dpkg-dev lintian man-db xvfb xauth xdotool x11-utils weston

# Every file the program installs, relative to the prefix.
expected=(
    bin/orvelin
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/doc/orvelin/copyright
    share/doc/orvelin/changelog.gz
    share/man/man1/orvelin.1.gz
)
icon_sizes=(16 24 32 48 64 128 256)
for size in "${icon_sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done

# $1: a root folder holding usr/; checks each expected file is there, the icons' pixel sizes and the program's
# execute bit.
check_tree() {
    local root=$1 file
    for file in "${expected[@]}"; do
        [ -f "$root/usr/$file" ] || fail "missing /usr/$file"
    done
    [ -x "$root/usr/bin/orvelin" ] || fail "/usr/bin/orvelin is not executable"
    for size in "${icon_sizes[@]}"; do
        file=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
        # A PNG's width and height are the big-endian words at bytes 16 and 20.
        local dims
        dims=$(od -An -tu1 -j16 -N8 "$file" | awk '{ printf "%dx%d", ($1*2^24)+($2*2^16)+($3*2^8)+$4, ($5*2^24)+($6*2^16)+($7*2^8)+$8 }')
        [ "$dims" = "${size}x$size" ] || fail "$file is $dims, not ${size}x$size"
    done
    ok "all ${#expected[@]} files in place under $root/usr, icons of the right sizes"
    check_desktop_entry "$root"
}

# $1: a root folder holding usr/; checks what the menus take from the installed desktop entry, which
# desktop-file-validate accepts whatever it says: an application shown in the menus, that opens no
# terminal beside it, started by the installed program's name, with an icon the package installs.
check_desktop_entry() {
    local root=$1 entry=$1/usr/share/applications/$app_id.desktop
    # The keys of the entry's own group, not of its actions.
    local keys
    keys=$(awk '/^\[/ { group = $0; next } group == "[Desktop Entry]" && /^[A-Za-z0-9-]+=/' "$entry")
    entry_key() { sed -n "s/^$1=//p" <<<"$keys"; }
    [ "$(entry_key Type)" = Application ] || fail "$entry: Type is \"$(entry_key Type)\", not Application"
    # A terminal opened beside the program; an entry the menus leave out.
    local flag
    for flag in Terminal NoDisplay Hidden; do
        case $(entry_key "$flag") in
        "" | false) ;;
        *) fail "$entry: $flag=$(entry_key "$flag"), where it must be false or absent" ;;
        esac
    done
    local program
    read -r program _ <<<"$(entry_key Exec)"
    [ "$program" = orvelin ] || [ "$program" = /usr/bin/orvelin ] \
        || fail "$entry: Exec starts \"$program\", not the installed orvelin"
    local icon icons=()
    icon=$(entry_key Icon)
    case $icon in
    "" | */*) fail "$entry: Icon is \"$icon\", not the name of a theme icon" ;;
    esac
    shopt -s nullglob
    icons=("$root"/usr/share/icons/hicolor/*/apps/"$icon".{png,svg})
    shopt -u nullglob
    [ ${#icons[@]} -gt 0 ] \
        || fail "$entry: Icon=$icon names no icon the package installs under /usr/share/icons/hicolor/*/apps/"
    ok "its desktop entry: an application in the menus, with no terminal, started as $program, its icon $icon in ${#icons[@]} files"
}

step "build folder $build"
# The version project() gives, which every file below that names a version must carry.
version=$(cache_value "$build" CMAKE_PROJECT_VERSION)
# A no-op when the build is up to date; it re-runs the configuration when a CMake file or a configured
# resource changed.
cmake --build "$build" --parallel "$job_count" --target orvelin orvelin_docs layout_probe
ok "built, version $version"

step "desktop entry"
output=$(desktop-file-validate "resources/$app_id.desktop" 2>&1) || fail "desktop-file-validate: $output"
[ -z "$output" ] || fail "desktop-file-validate printed: $output"
ok "desktop-file-validate printed nothing"

step "Debian changelog"
changelog_version=$(dpkg-parsechangelog -l resources/changelog -S Version)
[ "$changelog_version" = "$version" ] \
    || fail "resources/changelog's newest entry is $changelog_version, not $version: add an entry for $version"
# The release's day as the changelog gives it, without moving it to this machine's time zone.
read -r _ day month year _ <<<"$(dpkg-parsechangelog -l resources/changelog -S Date)"
release_date=$(date -d "$day $month $year" +%F)
ok "the newest entry is $version, of $release_date"

step "AppStream metainfo"
# The configured file, which is the one installed.
metainfo=$build/resources/$app_id.metainfo.xml
[ -f "$metainfo" ] || fail "no $metainfo: is cmake/Resources.cmake included?"
output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $output"
printf '%s\n' "$output"
# Errors, warnings and infos fail, but one: AppStream 0.16 (Debian 12) does not know <developer> yet, which
# the file gives beside the older <developer_name>.
notes=$(grep -E '^(E|W|I):' <<<"$output" | grep -Ev '^I: [^ ]+ unknown-tag developer$' || true)
[ -z "$notes" ] || fail "appstreamcli reported: $notes"
python3 tools/check_metainfo.py "$metainfo" "$app_id" "$version" "$release_date" \
    || fail "$metainfo lacks what the software centres show"
ok "appstreamcli validate passed with no warning; the fields are there"

step "cmake --install into a scratch folder"
stage=$(mktemp -d)
packages_before=$(mktemp)
at_exit rm -rf "$stage" "$packages_before"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
[ -n "$(ls -A "$stage")" ] || fail "cmake --install installed nothing: is cmake/Install.cmake included?"
(cd "$stage" && find . -type f | sort)
check_tree "$stage"

step "manual page"
page=$stage/usr/share/man/man1/orvelin.1.gz
# As lintian formats it: any message of groff's, a bad request or a line it cannot fit, is a fault.
output=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) \
    || fail "man could not format $page: $output"
[ -z "$output" ] || fail "man --warnings printed: $output"
# The page's NOM line feeds whatis and apropos.
whatis_line=$(lexgrog "$page") || fail "lexgrog finds no NOM line in $page"
echo "$whatis_line"
grep -q "\"orvelin - " <<<"$whatis_line" || fail "the NOM line does not start with \"orvelin -\""
zcat "$page" | grep -qF "Orvelin $version" || fail "the page's header does not name Orvelin $version"
ok "orvelin.1.gz formats without a warning"

step "Debian package"
[ -f "$build/CPackConfig.cmake" ] || fail "$build has no CPackConfig.cmake: is cmake/Install.cmake included?"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$build/package")
debs=("$build"/package/orvelin_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one orvelin_*.deb in $build/package"
fi
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes ($(du -h "$deb" | cut -f1))"
dpkg-deb -I "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# $1: a control field's value, $2: a package; whether the field names it (with or without a version).
names_package() { tr -s ',|' '\n' <<<"$1" | awk '{ print $1 }' | grep -qxF "$2"; }
# Linked libraries found by dpkg-shlibdeps, then the ones loaded or run without linking: the X11 platform
# plugin, xdg-open, the fonts, Qt's French texts.
for dependency in libc6 libstdc++6 libqt6widgets6 qt6-qpa-plugins xdg-utils fonts-liberation \
    qt6-translations-l10n; do
    names_package "$depends" "$dependency" || fail "Depends lacks $dependency"
done
# The Wayland platform plugin: without it, no start on a Wayland desktop that has no XWayland.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
names_package "$recommends" qt6-wayland || fail "Recommends lacks qt6-wayland"
# Recommended, not required: an X11-only system may leave it out.
names_package "$depends" qt6-wayland && fail "Depends names qt6-wayland, which is only recommended"
[ "$(dpkg-deb -f "$deb" Package)" = orvelin ] || fail "package name is not orvelin"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
ok "control fields as expected"

step "lintian"
lintian --version
# Every tag is printed, down to the informational ones; errors and warnings fail. Lintian's own exit
# status is left to say whether it ran at all.
output=$(lintian --display-info --fail-on none "$deb" 2>&1) || fail "lintian did not run: $output"
printf '%s\n' "$output"
faults=$(grep -E '^[EW]: ' <<<"$output" || true)
[ -z "$faults" ] || fail "lintian reported: $faults"
ok "lintian: no error, no warning"

step "install the package"
was_installed=no
dpkg-query -W -f='${Status}' orvelin 2>/dev/null | grep -q "install ok installed" && was_installed=yes
dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort >"$packages_before"
apt_get install -y "$deb"
# What the package pulled in, taken away again with it when it was not there before.
pulled_in=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort \
    | comm -13 "$packages_before" - | grep -vx orvelin || true)

package_removed=no
remove_package() {
    [ "$was_installed" = no ] && [ "$package_removed" = no ] || return 0
    package_removed=yes
    echo "removing orvelin${pulled_in:+ and what it pulled in: ${pulled_in//$'\n'/ }}"
    # shellcheck disable=SC2086 # one word per package
    apt_get remove -y orvelin $pulled_in >/dev/null
}
at_exit remove_package

listed=$(dpkg -L orvelin)
for file in "${expected[@]}"; do
    grep -qx "/usr/$file" <<<"$listed" || fail "dpkg -L orvelin does not list /usr/$file"
done
check_tree ""
ok "dpkg -L orvelin lists every file and each is on disk"
# What the program loads from its dependencies without linking it: Qt's French texts from the folder Qt
# looks in, and, as apt installs what a package recommends, the Wayland platform plugin.
platforms=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/plugins/platforms
for file in /usr/share/qt6/translations/qtbase_fr.qm "$platforms/libqwayland-generic.so"; do
    [ -f "$file" ] || fail "no $file once the package is installed"
done
ok "Qt's French texts and the Wayland platform plugin installed with it"

step "start /usr/bin/orvelin under Xvfb"
# Prints the window's id and class, then ends the program and the X server.
window_check() {
    mkdir -p "$stage/display"
    start_x_server "$stage/display" 1280x1024 90
    timeout 60 /usr/bin/orvelin &
    local pid=$!
    at_exit terminate_and_wait "$pid"
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "^Orvelin\$" | head -n1) || true
    if [ -n "$id" ]; then
        xwininfo -id "$id" | grep -E "Map State|Width|Height"
        xprop -id "$id" WM_CLASS
        echo "icons: $(xprop -id "$id" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" | tr "\n" " ")"
    fi
    [ -n "$id" ] && echo "window $id"
}
output=$(window_check 2>&1) || true
printf '%s\n' "$output"
grep -q '^window ' <<<"$output" || fail "no visible window titled Orvelin within 30 s"
grep -q 'Map State: IsViewable' <<<"$output" || fail "the Orvelin window is not mapped"
# Docks and task bars match the window to its desktop entry by the class part of WM_CLASS.
wm_class=$(sed -n 's/^StartupWMClass=//p' "resources/$app_id.desktop")
grep -q "^WM_CLASS(STRING) = \".*\", \"$wm_class\"\$" <<<"$output" || fail "WM_CLASS does not end with \"$wm_class\""
ok "a window titled Orvelin was mapped, then closed"

step "start /usr/bin/orvelin on Wayland"
bash tests/ui/qt/wayland_end_to_end.sh /usr/bin/orvelin "$build/tests/ui/forms/layout_probe" \
    tests/ui/qt/wayland_log.py || fail "/usr/bin/orvelin did not map its window on weston"
ok "its window mapped on weston with no X server"

step "remove the package"
remove_package
if [ "$was_installed" = no ] && dpkg-query -W -f='${Status}' orvelin 2>/dev/null | grep -q "install ok installed"; then
    fail "orvelin is still installed"
fi
[ "$was_installed" = no ] || echo "orvelin was installed before this check: left installed"
ok "package checks passed"
