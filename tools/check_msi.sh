#!/usr/bin/env bash
# Checks the Windows installer that tools/build_windows.sh makes in BUILD_DIR: its tables as Windows
# Installer reads them, then what it does under wine, in a new prefix: the install, the Start-menu
# shortcut, the entry of "Add or remove programs", the installed program's window, the upgrades (a rebuild
# of the same version, a later version, an older one refused), and an uninstall that leaves nothing.
# Use: tools/check_msi.sh BUILD_DIR
set -euo pipefail

[ $# -eq 1 ] || { echo "Use: $0 BUILD_DIR" >&2; exit 2; }
self=$(realpath "${BASH_SOURCE[0]}")
source "$(dirname "$self")/common.sh"
source "$root/tools/wine.sh"
build_dir=$(realpath "$1")

# The installed program's window needs a display: the whole check runs under one Xvfb.
if [ -z "${ORVELIN_CHECK_MSI_DISPLAY:-}" ]; then
    install_missing cmake msitools wixl wine wine64 binutils xvfb xauth xdotool
    # Each step has its own limit; this one stops a whole check that hangs where none is (xvfb-run
    # waiting for its server, say): it takes about a minute.
    ORVELIN_CHECK_MSI_DISPLAY=1 timeout -k 10 900 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$self" "$build_dir" \
        || { status=$?; ! stopped_at_limit "$status" || fail "tools/check_msi.sh did not end within 900 s"; exit "$status"; }
    exit 0
fi

# What the installer must do, written here rather than read from resources/orvelin.wxs. The version and
# the manufacturer are the ones CMake was given.
upgrade_code='{078B58A2-2908-481B-83BF-C8E130780AFE}'
language=1036
codepage=1252
install_dir='Program Files/Orvelin'
version=$(cache_value "$build_dir" CMAKE_PROJECT_VERSION)
author=$(cache_value "$build_dir" ORVELIN_AUTHOR_NAME)
# Windows Installer's version has three plain numbers: "1.00" is 1.0.0.
IFS=. read -r major minor patch _ <<<"$version"
msi_version=$((10#$major)).$((10#${minor:-0})).$((10#${patch:-0}))
later_version=$((10#$major + 1)).00
later_msi_version=$((10#$major + 1)).0.0

package=$build_dir/orvelin-$version.msi
program=$build_dir/orvelin.exe
work=$build_dir/msi-check
rm -rf "$work"
mkdir -p "$work"
for file in "$package" "$program"; do
    [ -f "$file" ] || fail "no $file: run tools/build_windows.sh $build_dir first"
done

# $1: an idt file of msidump; $2: a column's name; $3: a value. Prints the rows whose column has the value.
rows() {
    tr -d '\r\0' <"$1" | awk -F'\t' -v column="$2" -v value="$3" '
        NR == 1 { for (i = 1; i <= NF; i++) if ($i == column) at = i; next }
        NR > 3 && at && $at == value'
}
# $1: an idt file; $2: a column; $3: a value; $4: another column. Prints that column of the first match.
cell() {
    tr -d '\r\0' <"$1" | awk -F'\t' -v column="$2" -v value="$3" -v wanted="$4" '
        NR == 1 { for (i = 1; i <= NF; i++) { if ($i == column) at = i; if ($i == wanted) out = i }; next }
        NR > 3 && at && $at == value { print $out; exit }'
}
property() { cell "$1/Property.idt" Property "$2" Value; }
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

step "the package's tables: $package ($(stat -c %s "$package") bytes)"
tables=$work/tables
mkdir "$tables"
# msidump writes the tables into -d but the icons' data into the folder it runs in.
(cd "$tables" && msidump -t -d . "$package") >"$work/msidump.log" 2>&1 \
    || { cat "$work/msidump.log"; fail "msidump cannot read the package"; }
for entry in ProductName=Orvelin ProductLanguage=$language ProductVersion=$msi_version UpgradeCode=$upgrade_code \
    ALLUSERS=1 "Manufacturer=$author"; do
    [ "$(property "$tables" "${entry%%=*}")" = "${entry#*=}" ] \
        || fail "the property ${entry%%=*} is \"$(property "$tables" "${entry%%=*}")\", not \"${entry#*=}\""
done
ok "Orvelin $msi_version by $author, language $language, UpgradeCode $upgrade_code, per machine"
# The strings of the database and those of the summary each have their own code page; the summary's
# strings are read back as Windows-1252, so that an author written in UTF-8 comes out wrong.
[ "$(tr -d '\r\0' <"$tables/_ForceCodepage.idt" | cut -f1 | grep -v '^$')" = "$codepage" ] \
    || fail "the database's code page is not $codepage"
summary=$(iconv -f CP1252 -t UTF-8 "$tables/_SummaryInformation.idt" | tr -d '\r')
grep -qx "1	$codepage" <<<"$summary" || fail "the summary's code page is not $codepage"
grep -qx "7	x64;$language" <<<"$summary" || fail "the summary does not say x64;$language: $(grep '^7	' <<<"$summary")"
grep -qxF "4	$author" <<<"$summary" || fail "the summary's author is not \"$author\" in Windows-1252: $(grep '^4	' <<<"$summary")"
ok "code page $codepage in the database and the summary, 64-bit package in language $language"
# Attributes bit 256 makes a component 64-bit.
narrow=$(tr -d '\r' <"$tables/Component.idt" | awk -F'\t' 'NR > 3 && int($4 / 256) % 2 == 0 { print $1 }')
[ -z "$narrow" ] || fail "components that are not 64-bit: $narrow"
icon=$(property "$tables" ARPPRODUCTICON)
[ -n "$icon" ] && [ -n "$(rows "$tables/Icon.idt" Name "$icon")" ] || fail "ARPPRODUCTICON names no icon of the package"
shortcut_row=$(rows "$tables/Shortcut.idt" Name Orvelin)
[ "$(cut -f2 <<<"$shortcut_row")" = ProgramMenuFolder ] || fail "no shortcut Orvelin in ProgramMenuFolder"
[ -n "$(cut -f9 <<<"$shortcut_row")" ] || fail "the shortcut has no icon"
ok "64-bit components, ARPPRODUCTICON $icon, shortcut Orvelin in the Start menu with an icon"
upgrade_rows=$(rows "$tables/Upgrade.idt" UpgradeCode "$upgrade_code")
# Attributes bit 2 is OnlyDetect: one row removes what it finds, another only finds newer versions.
[ -n "$(awk -F'\t' 'int($5 / 2) % 2 == 0' <<<"$upgrade_rows")" ] || fail "no upgrade row removes an older version"
[ -n "$(awk -F'\t' 'int($5 / 2) % 2 == 1' <<<"$upgrade_rows")" ] || fail "no upgrade row finds a newer version"
[ -n "$(rows "$tables/InstallExecuteSequence.idt" Action RemoveExistingProducts)" ] || fail "RemoveExistingProducts is not scheduled"
ok "upgrade rows for $upgrade_code and RemoveExistingProducts"

step "a new wine prefix"
wine_prefix "$build_dir/msi-prefix"
# winemenubuilder would copy the shortcut into the desktop's menus of the account running the check.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
program_pid=
finish() {
    [ -z "$program_pid" ] || stop_program "$program_pid" "the installed orvelin.exe"
    wineserver_wait
}
trap finish EXIT
ok "$WINEPREFIX"

# $1: a name for the log; $2...: msiexec's arguments. Gives msiexec's exit status. An install takes a few
# seconds: two minutes is a hang.
msiexec() {
    local name=$1
    shift
    wine_limit=120 wine_run "$work/$name.out" msiexec "$@" /qn /l*v "$(windows_path "$work/$name.log")"
}
# Writes the uninstall entries of the 64-bit registry to $work/$1.reg as UTF-8.
export_uninstall() {
    wine_run "$work/$1.export" reg export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
        "$(windows_path "$work/$1.utf16")" /y || fail "reg export of the uninstall entries failed"
    iconv -f UTF-16 -t UTF-8 "$work/$1.utf16" | tr -d '\r' >"$work/$1.reg"
}
# $1: an exported file; $2: a product code. Prints the values of that product's uninstall entry.
uninstall_entry() {
    awk -v key="[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$2]" '
        /^\[/ { inside = ($0 == key) } inside && !/^\[/' "$1"
}
# $1: an exported file; $2: a product code; $3: the version. Only that product is Orvelin.
only_product() {
    local entries
    entries=$(grep -c '^"DisplayName"="Orvelin"$' "$1" || true)
    [ "$entries" -eq 1 ] || fail "$entries uninstall entries named Orvelin, not 1"
    grep -qxF "\"DisplayVersion\"=\"$3\"" <(uninstall_entry "$1" "$2") || fail "Orvelin $3 ($2) is not the one installed"
}
product_code() {
    msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }'
}
installed="$WINEPREFIX/drive_c/$install_dir/orvelin.exe"

step "install with msiexec /i"
msiexec install /i "$(windows_path "$package")" || fail "msiexec /i exited with $? (log: $work/install.log)"
[ -f "$installed" ] || fail "no $installed"
cmp -s "$program" "$installed" || fail "$installed differs from $program"
ok "C:\\${install_dir//\//\\}\\orvelin.exe, the same bytes as $program"
mapfile -t links < <(find "$WINEPREFIX/drive_c" -name '*.lnk')
[ ${#links[@]} -eq 1 ] || fail "${#links[@]} shortcuts in the prefix, not 1: ${links[*]}"
link=${links[0]}
[[ $link == */"Start Menu/Programs/Orvelin.lnk" ]] || fail "the shortcut is $link, not Start Menu/Programs/Orvelin.lnk"
grep -qxF "C:\\${install_dir//\//\\}\\orvelin.exe" <(strings "$link") || fail "$link does not point to the installed program"
# The shortcut's icon and that of "Add or remove programs" are copies Windows Installer keeps of the
# package's icon: both must be the project's.
link_icon=$(strings -el "$link" | grep -io 'C:\\windows\\Installer\\.*\.ico$' || true)
[ -n "$link_icon" ] || fail "$link has no icon from the package"
link_icon=$WINEPREFIX/drive_c/$(tr '\\' / <<<"${link_icon:3}")
cmp -s "$root/resources/orvelin.ico" "$link_icon" || fail "the shortcut's icon $link_icon is not resources/orvelin.ico"
ok "${link#"$WINEPREFIX/"}, to the program, with the project's icon"

code=$(product_code "$package")
export_uninstall install
only_product "$work/install.reg" "$code" "$msi_version"
entry=$(uninstall_entry "$work/install.reg" "$code")
publisher=${author//\\/\\\\}
publisher=${publisher//\"/\\\"}
grep -qxF "\"Publisher\"=\"$publisher\"" <<<"$entry" || fail "the uninstall entry's publisher is not \"$author\": $(grep Publisher <<<"$entry")"
grep -qx '"Language"=dword:0*'"$(printf %x $language)" <<<"$entry" || fail "the uninstall entry's language is not $language"
wine_run "$work/products.export" reg export 'HKLM\Software\Classes\Installer\Products' \
    "$(windows_path "$work/products.utf16")" /y || fail "reg export of the installed products failed"
# A .reg file doubles the backslashes of a path.
product_icon=$(iconv -f UTF-16 -t UTF-8 "$work/products.utf16" | tr -d '\r' | sed -n 's/^"ProductIcon"="\(.*\)"$/\1/p')
product_icon=${product_icon//\\\\/\\}
[ -n "$product_icon" ] || fail "the installed product has no icon"
product_icon=$WINEPREFIX/drive_c/$(tr '\\' / <<<"${product_icon:3}")
cmp -s "$root/resources/orvelin.ico" "$product_icon" || fail "the product's icon $product_icon is not resources/orvelin.ico"
ok "one uninstall entry $code: Orvelin $msi_version, by $author, in French, with the project's icon"

step "the installed program starts"
"$wine" "C:\\${install_dir//\//\\}\\orvelin.exe" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "$program_pid" "the installed orvelin.exe" "$work/program.log" '^Orvelin$')
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
stop_program "$program_pid" "the installed orvelin.exe"
program_pid=
ok "its window Orvelin shows (X window $window)"

# The other packages are made as the msi target makes the real one, by cmake/WindowsInstaller.cmake.
# $1: the version; $2: the package to make; $3: the program it holds (the built one by default).
make_package() {
    cmake -D ORVELIN_MSI_PROJECT_VERSION="$1" -D ORVELIN_MSI_MANUFACTURER="$author" -D ORVELIN_MSI_PROGRAM="${3:-$program}" \
        -D ORVELIN_MSI_ICON="$root/resources/orvelin.ico" -D ORVELIN_MSI_OUTPUT="$2" \
        -P "$root/cmake/WindowsInstaller.cmake" >"$2.log" 2>&1 || { cat "$2.log"; fail "making $2"; }
}

step "a rebuild of $version replaces it"
# The same sources make the same package: a rebuild that replaces is one of another program, here the
# built one with a byte more after its end, which Windows' loader ignores.
rebuild=$work/orvelin-$version-rebuild.msi
cp "$program" "$work/orvelin.exe"
printf '\0' >>"$work/orvelin.exe"
make_package "$version" "$rebuild" "$work/orvelin.exe"
rebuild_code=$(product_code "$rebuild")
[ "$rebuild_code" != "$code" ] || fail "the rebuild has the same ProductCode $code"
msiexec rebuild /i "$(windows_path "$rebuild")" || fail "msiexec /i of the rebuild exited with $?"
export_uninstall rebuild
only_product "$work/rebuild.reg" "$rebuild_code" "$msi_version"
ok "one Orvelin $msi_version installed, the rebuild's $rebuild_code"

step "version $later_version replaces it"
later=$work/orvelin-$later_version.msi
make_package "$later_version" "$later"
later_code=$(product_code "$later")
msiexec later /i "$(windows_path "$later")" || fail "msiexec /i of $later_version exited with $?"
export_uninstall later
only_product "$work/later.reg" "$later_code" "$later_msi_version"
mapfile -t programs < <(find "$WINEPREFIX/drive_c" -iname orvelin.exe)
[ "${programs[*]}" = "$installed" ] || fail "the programs in the prefix are ${programs[*]}, not $installed alone"
[ "$(find "$WINEPREFIX/drive_c" -name '*.lnk' | wc -l)" -eq 1 ] || fail "not one shortcut after the upgrade"
ok "one Orvelin $later_msi_version installed, one orvelin.exe, one shortcut"

step "version $version does not replace $later_version"
status=0
msiexec older /i "$(windows_path "$package")" || status=$?
[ $status -ne 0 ] || fail "msiexec /i of $version over $later_version succeeded"
export_uninstall older
only_product "$work/older.reg" "$later_code" "$later_msi_version"
ok "msiexec refuses it ($status) and Orvelin $later_msi_version stays"

step "uninstall with msiexec /x"
# msiexec /x exits with 0 even when nothing was installed: what is left tells.
msiexec uninstall /x "$(windows_path "$later")" || fail "msiexec /x exited with $?"
wineserver_wait
left=$(find "$WINEPREFIX/drive_c" -iname '*orvelin*')
[ -z "$left" ] || fail "left after the uninstall: $left"
# A value "Orvelin" (the product's name, its feature) or a key Orvelin; the prefix's own paths may hold the
# word too, in a source folder of that name.
! grep -F -e '"Orvelin"' -e '\\Orvelin]' "$WINEPREFIX"/*.reg || fail "the registry still holds these entries of Orvelin"
ok "no file, folder, shortcut or registry entry of Orvelin left"

step "every installer check passed"
