#!/usr/bin/env bash
# Checks the Windows installer that tools/build_windows.sh makes in BUILD_DIR: its tables as Windows
# Installer reads them, with the ICE rules of Windows' validation (tools/check_msi_tables.py), then what it
# does under wine, in a new prefix: the install for all users, the Start-menu shortcut, the entry of "Add
# or remove programs", the installed program's window, the upgrades (another build of the same version
# refused; the next build, the next minor and the next major version each replacing the one before; an
# older one refused), an uninstall that leaves nothing, not even in the user's profile; then the same for
# the current user alone, each scope refusing to install beside a copy in the other; and the Windows
# versions the package refuses. The x64 package is tried in a 64-bit prefix, the x86 one in a 32-bit
# prefix, as on the 32-bit Windows it is for, where an x64 package is refused; then in a 64-bit prefix,
# where it is one Orvelin with the x64 package.
# Use: tools/check_msi.sh BUILD_DIR
set -euo pipefail

[ $# -eq 1 ] || { echo "Use: $0 BUILD_DIR" >&2; exit 2; }
self=$(realpath "${BASH_SOURCE[0]}")
# shellcheck source=tools/common.sh
source "$(dirname "$self")/common.sh"
# shellcheck source=tools/wine.sh
source "$root/tools/wine.sh"
build_dir=$(realpath "$1")
wine_for "$build_dir"

# The installed program's window needs a display: the whole check runs under an X server of its own.
if [ -z "${ORVELIN_CHECK_MSI_DISPLAY:-}" ]; then
    install_missing cmake python3 msitools wixl wine "${windows_packages[@]}" binutils xvfb xauth xdotool
    mkdir -p "$build_dir/msi-display"
    start_x_server "$build_dir/msi-display" 1280x1024 930
    # Each step has its own limit; this one stops a whole check that hangs where none is: it takes about
    # a minute.
    status=0
    ORVELIN_CHECK_MSI_DISPLAY=1 timeout -k 10 900 bash "$self" "$build_dir" || status=$?
    ! stopped_at_limit "$status" || fail "tools/check_msi.sh did not end within 900 s"
    exit "$status"
fi

# What the installer must do, written here rather than read from resources/orvelin.wxs. The version and
# the manufacturer are the ones CMake was given.
upgrade_code='{078B58A2-2908-481B-83BF-C8E130780AFE}'
language=1036
codepage=1252
install_dir='Program Files/Orvelin'
# The platform the summary names, which Windows Installer reads: x64, or Intel for 32-bit; the x86
# package's components are 32-bit ones, in the 32-bit programs folder.
platform=x64
programs_folder=ProgramFiles64Folder
if [ "$windows_arch" = x86 ]; then
    platform=Intel
    programs_folder=ProgramFilesFolder
fi
version=$(cache_value "$build_dir" CMAKE_PROJECT_VERSION)
author=$(cache_value "$build_dir" ORVELIN_AUTHOR_NAME)
contact=$(cache_value "$build_dir" ORVELIN_AUTHOR_EMAIL)
# The program's version record has four numbers, as CMake made them (1.0.0.0 from "1.00"); Windows
# Installer's version, the first three.
file_version=$(cache_value "$build_dir" ORVELIN_FILE_VERSION)
msi_version=${file_version%.*}
major=${file_version%%.*}
# The versions that follow this one, as people write them and as Windows Installer compares them: the
# next build (1.00.1, 1.0.1), the closest there is, the next minor version (1.01, 1.1.0) and the next
# major one (2.00, 2.0.0). Each must replace the one before: the nearer the version, the likelier a gap in
# the upgrade rows.
IFS=. read -r _ minor build _ <<<"$file_version"
later_versions=("$(printf '%d.%02d.%d' "$major" "$minor" $((build + 1)))" "$(printf '%d.%02d' "$major" $((minor + 1)))"
    "$((major + 1)).00")
later_msi_versions=("$major.$minor.$((build + 1))" "$major.$((minor + 1)).0" "$((major + 1)).0.0")

package=$build_dir/orvelin-$version$windows_suffix.msi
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
    ALLUSERS=2 MSIINSTALLPERUSER=1 "Manufacturer=$author" "ARPCONTACT=$contact" ARPSIZE=$((($(stat -c %s "$program") + 1023) / 1024)) \
    ARPNOMODIFY=1 ARPNOREPAIR=1; do
    [ "$(property "$tables" "${entry%%=*}")" = "${entry#*=}" ] \
        || fail "the property ${entry%%=*} is \"$(property "$tables" "${entry%%=*}")\", not \"${entry#*=}\""
done
ok "Orvelin $msi_version by $author, language $language, UpgradeCode $upgrade_code, per user by default"
ok "in \"Add or remove programs\": contact $contact, $(property "$tables" ARPSIZE) KB, no Modify nor Repair"
program_row=$(rows "$tables/File.idt" FileName orvelin.exe)
[ "$(cut -f5,6 <<<"$program_row")" = "$file_version	$language" ] \
    || fail "orvelin.exe's version and language in the File table are \"$(cut -f5,6 <<<"$program_row")\", not $file_version, $language"
ok "orvelin.exe in the File table: version $file_version, language $language"
# The strings of the database and those of the summary each have their own code page; the summary's
# strings are read back as Windows-1252, so that an author written in UTF-8 comes out wrong.
[ "$(tr -d '\r\0' <"$tables/_ForceCodepage.idt" | cut -f1 | grep -v '^$')" = "$codepage" ] \
    || fail "the database's code page is not $codepage"
summary=$(iconv -f CP1252 -t UTF-8 "$tables/_SummaryInformation.idt" | tr -d '\r')
grep -qx "1	$codepage" <<<"$summary" || fail "the summary's code page is not $codepage"
grep -qx "7	$platform;$language" <<<"$summary" || fail "the summary does not say $platform;$language: $(grep '^7	' <<<"$summary")"
grep -qxF "4	$author" <<<"$summary" || fail "the summary's author is not \"$author\" in Windows-1252: $(grep '^4	' <<<"$summary")"
# Word Count: 2, compressed files; 8, no elevation needed, which spares a per-user install the
# administrator's password.
grep -qx "15	10" <<<"$summary" || fail "the summary's word count is not 10 (compressed, no elevation): $(grep '^15	' <<<"$summary")"
ok "code page $codepage in the database and the summary, package for $platform in language $language, no elevation needed"
# Attributes bit 256 makes a component 64-bit: every one of the x64 package, none of the x86 one.
wide=1
[ "$platform" = x64 ] || wide=0
mismatched=$(tr -d '\r' <"$tables/Component.idt" | awk -F'\t' -v wide=$wide 'NR > 3 && int($4 / 256) % 2 != wide { print $1 }')
[ -z "$mismatched" ] || fail "components that are not for $platform: $mismatched"
[ "$(cell "$tables/Directory.idt" Directory INSTALLDIR Directory_Parent)" = "$programs_folder" ] \
    || fail "the program does not go into $programs_folder"

icon=$(property "$tables" ARPPRODUCTICON)
if [ -z "$icon" ] || [ -z "$(rows "$tables/Icon.idt" Name "$icon")" ]; then fail "ARPPRODUCTICON names no icon of the package"; fi
shortcut_row=$(rows "$tables/Shortcut.idt" Name Orvelin)
[ "$(cut -f2 <<<"$shortcut_row")" = ProgramMenuFolder ] || fail "no shortcut Orvelin in ProgramMenuFolder"
[ -n "$(cut -f9 <<<"$shortcut_row")" ] || fail "the shortcut has no icon"
ok "components for $platform in $programs_folder, ARPPRODUCTICON $icon, shortcut Orvelin in the Start menu with an icon"
upgrade_rows=$(rows "$tables/Upgrade.idt" UpgradeCode "$upgrade_code")
# Attributes bit 2 is OnlyDetect: one row removes what it finds, two only find this version and newer
# ones; whether the ranges are right is tools/check_msi_tables.py's.
[ -n "$(awk -F'\t' 'int($5 / 2) % 2 == 0' <<<"$upgrade_rows")" ] || fail "no upgrade row removes an older version"
[ "$(awk -F'\t' 'int($5 / 2) % 2 == 1' <<<"$upgrade_rows" | wc -l)" -eq 2 ] || fail "not two upgrade rows that only detect"
[ -n "$(rows "$tables/InstallExecuteSequence.idt" Action RemoveExistingProducts)" ] || fail "RemoveExistingProducts is not scheduled"
ok "upgrade rows for $upgrade_code and RemoveExistingProducts"
# The conditions the package refuses to install under, each with the message it shows, in French.
windows_condition='Installed OR VersionNT > 601 OR (VersionNT = 601 AND ServicePackLevel >= 1)'
newer_condition='Installed OR NOT ORVELIN_NEWER'
same_condition='Installed OR NOT ORVELIN_SAME'
# After Windows Installer has chosen the scope, ALLUSERS is 1 for all users and empty for one user.
machine_copy_condition='Installed OR ALLUSERS OR NOT ORVELIN_MACHINE_COPY'
user_copy_condition='Installed OR NOT ALLUSERS OR NOT ORVELIN_USER_COPY'
# msidump writes the tables' strings in UTF-8.
launch_conditions=$(tr -d '\r' <"$tables/LaunchCondition.idt" | tail -n +4 | sort)
expected_conditions=$(sort <<EOF
$windows_condition	Orvelin nécessite Windows 7 Service Pack 1 ou une version ultérieure.
$newer_condition	Une version plus récente d'Orvelin est déjà installée.
$same_condition	Orvelin $version est déjà installé. Pour installer de nouveau cette version, désinstallez-la d'abord.
$machine_copy_condition	Orvelin est déjà installé pour tous les utilisateurs de cet ordinateur. Pour le mettre à jour, un administrateur doit installer cette version pour tous les utilisateurs (msiexec /i orvelin-$version.msi ALLUSERS=1).
$user_copy_condition	Orvelin est déjà installé pour vous seul. Pour l'installer pour tous les utilisateurs, désinstallez d'abord cette copie.
EOF
)
[ "$launch_conditions" = "$expected_conditions" ] || fail "the launch conditions are not those expected:
$launch_conditions"
ok "launch conditions: Windows 7 SP1 or later, no newer version, not this version again, no copy in the other scope, each with its French message"
# The program's component follows the scope in every part (tools/check_msi_tables.py reads the rules);
# here, what it is: the program, its shortcut, and the value that says where it is as key path, under
# HKMU (Root -1), HKCU for one user and HKLM for all users.
[ "$(tr -d '\r' <"$tables/Registry.idt" | tail -n +4 | cut -f2-5)" = '-1	Software\Orvelin	InstallDir	[INSTALLDIR]' ] \
    || fail "the registry rows are not the one value HKMU\\Software\\Orvelin InstallDir: $(tail -n +4 "$tables/Registry.idt")"
[ "$(cell "$tables/Component.idt" KeyPath "$(cut -f1 < <(tail -n +4 "$tables/Registry.idt"))" Component)" = "$(cut -f2 <<<"$program_row")" ] \
    || fail "the value HKMU\\Software\\Orvelin InstallDir is not the key path of orvelin.exe's component"
ok "HKMU\\Software\\Orvelin InstallDir, the key path of orvelin.exe's component"

step "the ICE rules of Windows Installer's validation"
msiextract -C "$work/files" "$package" >"$work/msiextract.log" 2>&1 || { cat "$work/msiextract.log"; fail "msiextract cannot read the package"; }
python3 "$root/tools/check_msi_tables.py" "$tables" "$work/files"
ok "no rule broken"

step "a new wine prefix"
wine_prefix "$build_dir/msi-prefix"
# winemenubuilder would copy the shortcut into the desktop's menus of the account running the check.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
program_pid=
finish() {
    [ -z "$program_pid" ] || terminate_or_kill "$program_pid" "the installed orvelin.exe"
    wineserver_wait
}
at_exit finish
ok "$WINEPREFIX"

# $1: a name for the log; $2...: msiexec's arguments. Gives msiexec's exit status. An install takes a few
# seconds: two minutes is a hang.
msiexec() {
    local name=$1
    shift
    wine_limit=120 wine_run "$work/$name.out" msiexec "$@" /qn /l*v "$(windows_path "$work/$name.log")"
}
# The key of the uninstall entries, in HKLM: a 64-bit Windows keeps those of 32-bit packages under
# Software\Wow6432Node instead.
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Writes the uninstall entries of the registry (the 64-bit one in a 64-bit prefix) to $work/$1.reg as UTF-8.
export_uninstall() {
    wine_run "$work/$1.export" reg export "HKLM\\$uninstall_key" \
        "$(windows_path "$work/$1.utf16")" /y || fail "reg export of the uninstall entries failed"
    iconv -f UTF-16 -t UTF-8 "$work/$1.utf16" | tr -d '\r' >"$work/$1.reg"
}
# $1: an exported file; $2: a product code. Prints the values of that product's uninstall entry.
uninstall_entry() {
    awk -v key="[HKEY_LOCAL_MACHINE\\$uninstall_key\\$2]" '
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
# $1: a name. Writes what the users have of their own to $work/$1.hkcu and $work/$1.profiles: the
# registry of the user running wine (its time stamps left out) and the files of every profile.
user_state() {
    wineserver_wait
    sed -e 's/^\(\[.*\]\) [0-9]*$/\1/' -e '/^#time=/d' "$WINEPREFIX/user.reg" >"$work/$1.hkcu"
    (cd "$WINEPREFIX/drive_c/users" && find . | LC_ALL=C sort) >"$work/$1.profiles"
}
# $1: the name of an msiexec run; $2: a launch condition. Whether that run evaluated the condition as
# false, in the trace of wine's msi (the message itself reaches no log under /qn).
refused_by() {
    grep -qF "0 <- L\"$2\"" "$work/$1.out"
}
# The scopes, as msiexec is told them. Wine runs everything as an administrator, and wine 8's msi takes
# ALLUSERS=2 by the user's rights alone, as Windows did before MSIINSTALLPERUSER: the package's default
# installs for all users under wine, where Windows installs it for the current user. An empty ALLUSERS
# is the per-user install, as Windows makes the default one. Wine also uninstalls by the ALLUSERS it is
# given rather than by the scope the product was installed in, so that a per-user uninstall is told it.
for_machine=ALLUSERS=1
for_user=ALLUSERS=
# $1: a name; $2: a package; $3: the launch condition that must refuse it; $4, $5: the ProductCode and
# version that must stay installed; $6: the scope. Tries to install the package over what is there, and
# sets refused_status to msiexec's exit status.
install_refused() {
    refused_status=0
    WINEDEBUG=+msi msiexec "$1" /i "$(windows_path "$2")" "$6" || refused_status=$?
    [ $refused_status -ne 0 ] || fail "msiexec /i of $2 over the installed package succeeded"
    refused_by "$1" "$3" || fail "$2 was not refused by its condition $3"
    export_uninstall "$1"
    only_product "$work/$1.reg" "$4" "$5"
}
# $1: a name. Writes the products Windows Installer has registered for the current user and for the
# machine to $work/$1.user-products and $work/$1.machine-products, as UTF-8; a key that is not there yet
# holds none.
registered_products() {
    local where scope key
    for where in 'user:HKCU\Software\Microsoft\Installer\Products' 'machine:HKLM\Software\Classes\Installer\Products'; do
        scope=${where%%:*}
        key=${where#*:}
        : >"$work/$1.$scope-products"
        wine_run "$work/$1.$scope-products.query" reg query "$key" || continue
        wine_run "$work/$1.$scope-products.export" reg export "$key" "$(windows_path "$work/$1.$scope-products.utf16")" /y \
            || fail "reg export of $key failed"
        iconv -f UTF-16 -t UTF-8 "$work/$1.$scope-products.utf16" | tr -d '\r' >"$work/$1.$scope-products"
    done
}
# $1: a name; $2: the scope the product must be registered in, user or machine. The product Orvelin is
# registered there, and not in the other, and the value that says where it is lies in that scope's root.
registered_in() {
    local other=machine key='HKCU\Software\Orvelin' other_key='HKLM\Software\Orvelin'
    [ "$2" = user ] || { other=user; key='HKLM\Software\Orvelin'; other_key='HKCU\Software\Orvelin'; }
    registered_products "$1"
    grep -qx '"ProductName"="Orvelin"' "$work/$1.$2-products" || fail "Orvelin is not registered for the $2"
    ! grep -qx '"ProductName"="Orvelin"' "$work/$1.$other-products" || fail "Orvelin is registered for the $other too"
    wine_run "$work/$1.value" reg query "$key" /v InstallDir || fail "no value $key InstallDir: $(cat "$work/$1.value")"
    grep -qF "C:\\${install_dir//\//\\}\\" "$work/$1.value" || fail "$key InstallDir is not the install folder: $(cat "$work/$1.value")"
    ! wine_run "$work/$1.other-value" reg query "$other_key" || fail "$other_key is there too"
}

installed="$WINEPREFIX/drive_c/$install_dir/orvelin.exe"
user_state before

step "install for all users with msiexec /i ... $for_machine"
msiexec install /i "$(windows_path "$package")" "$for_machine" || fail "msiexec /i exited with $? (log: $work/install.log)"
[ -f "$installed" ] || fail "no $installed"
cmp -s "$program" "$installed" || fail "$installed differs from $program"
ok "C:\\${install_dir//\//\\}\\orvelin.exe, the same bytes as $program"
registered_in install machine
ok "registered for the machine, with HKLM\\Software\\Orvelin InstallDir"
mapfile -t links < <(find "$WINEPREFIX/drive_c" -name '*.lnk')
[ ${#links[@]} -eq 1 ] || fail "${#links[@]} shortcuts in the prefix, not 1: ${links[*]}"
link=${links[0]}
[[ $link == */"Start Menu/Programs/Orvelin.lnk" ]] || fail "the shortcut is $link, not Start Menu/Programs/Orvelin.lnk"
# Windows puts a per-machine shortcut in the Start menu of all users; wine 8's msi puts it in the
# installing user's whatever ALLUSERS says ("FIXME: set to AllUsers profile path if ALLUSERS is set" in
# its package.c), so that the shortcut is the one thing the install may add to a profile here. The
# installing user's registry gets nothing.
user_state install
[ "$(comm -13 "$work/before.profiles" "$work/install.profiles")" = "./${link#"$WINEPREFIX/drive_c/users/"}" ] \
    || fail "the install added to the profiles: $(comm -13 "$work/before.profiles" "$work/install.profiles")"
[ -z "$(comm -23 "$work/before.profiles" "$work/install.profiles")" ] || fail "the install took from the profiles"
diff "$work/before.hkcu" "$work/install.hkcu" >"$work/install.hkcu.diff" \
    || { cat "$work/install.hkcu.diff"; fail "the install wrote into the installing user's registry (HKCU)"; }
grep -qxF "C:\\${install_dir//\//\\}\\orvelin.exe" <(strings "$link") || fail "$link does not point to the installed program"
# The shortcut's icon and that of "Add or remove programs" are copies Windows Installer keeps of the
# package's icon: both must be the project's.
link_icon=$(strings -el "$link" | grep -io 'C:\\windows\\Installer\\.*\.ico$' || true)
[ -n "$link_icon" ] || fail "$link has no icon from the package"
link_icon=$WINEPREFIX/drive_c/${link_icon:3}
link_icon=${link_icon//\\//}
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
# Where it is, whom to write to, no Modify nor Repair button, and the size: wine writes ARPSIZE as Size
# and leaves EstimatedSize, which Windows Installer works out itself from the installed files, at 0.
for value in "\"InstallLocation\"=\"C:\\\\${install_dir//\//\\\\}\\\\\"" "\"Contact\"=\"$contact\"" '"NoModify"=dword:00000001' \
    '"NoRepair"=dword:00000001' "\"Size\"=\"$(property "$tables" ARPSIZE)\""; do
    grep -qxF "$value" <<<"$entry" || fail "the uninstall entry has no $value: $entry"
done
wine_run "$work/products.export" reg export 'HKLM\Software\Classes\Installer\Products' \
    "$(windows_path "$work/products.utf16")" /y || fail "reg export of the installed products failed"
# A .reg file doubles the backslashes of a path.
product_icon=$(iconv -f UTF-16 -t UTF-8 "$work/products.utf16" | tr -d '\r' | sed -n 's/^"ProductIcon"="\(.*\)"$/\1/p')
product_icon=${product_icon//\\\\/\\}
[ -n "$product_icon" ] || fail "the installed product has no icon"
product_icon=$WINEPREFIX/drive_c/${product_icon:3}
product_icon=${product_icon//\\//}
cmp -s "$root/resources/orvelin.ico" "$product_icon" || fail "the product's icon $product_icon is not resources/orvelin.ico"
ok "one uninstall entry $code: Orvelin $msi_version, by $author, in French, with the project's icon"
ok "it gives C:\\${install_dir//\//\\}\\, $contact, $(property "$tables" ARPSIZE) KB, and neither Modify nor Repair"

step "the installed program starts"
"$wine" "C:\\${install_dir//\//\\}\\orvelin.exe" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "$program_pid" "the installed orvelin.exe" "$work/program.log" '^Orvelin$')
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
terminate_or_kill "$program_pid" "the installed orvelin.exe"
program_pid=
ok "its window Orvelin shows (X window $window)"

# The other packages are made as the msi target makes the real one, by cmake/WindowsInstaller.cmake.
# $1: the version; $2: the package to make; $3: the program it holds (the built one by default); $4: its
# architecture (the build's by default).
make_package() {
    cmake -D ORVELIN_MSI_PROJECT_VERSION="$1" -D ORVELIN_MSI_MANUFACTURER="$author" -D ORVELIN_MSI_CONTACT="$contact" \
        -D ORVELIN_MSI_PROGRAM="${3:-$program}" -D ORVELIN_MSI_FILE_VERSION="$file_version" \
        -D ORVELIN_MSI_ICON="$root/resources/orvelin.ico" -D ORVELIN_MSI_OUTPUT="$2" -D ORVELIN_MSI_ARCH="${4:-$windows_arch}" \
        -P "$root/cmake/WindowsInstaller.cmake" >"$2.log" 2>&1 || { cat "$2.log"; fail "making $2"; }
}

step "another build of $version does not replace it"
# Another program under the same version, as a build of changed sources would be if nobody raised the
# version: one byte more after the end of the executable.
mkdir "$work/other-build"
cp "$program" "$work/other-build/orvelin.exe"
printf '\0' >>"$work/other-build/orvelin.exe"
other=$work/orvelin-$version-other.msi
make_package "$version" "$other" "$work/other-build/orvelin.exe"
other_code=$(product_code "$other")
[ "$other_code" != "$code" ] || fail "the other build has the same ProductCode $code"
install_refused other "$other" "$same_condition" "$code" "$msi_version" "$for_machine"
cmp -s "$program" "$installed" || fail "$installed is no longer $program"
ok "msiexec refuses it ($refused_status) by the condition \"$same_condition\", and the first build stays"

# $1: a name; $2: the package; $3: the scope; $4, $5: the ProductCode and version it installs. The
# package replaces what is there: one Orvelin in "Add or remove programs", one program, one shortcut.
upgrade() {
    msiexec "$1" /i "$(windows_path "$2")" "$3" || fail "msiexec /i of $2 exited with $?"
    export_uninstall "$1"
    only_product "$work/$1.reg" "$4" "$5"
    mapfile -t programs < <(find "$WINEPREFIX/drive_c" -iname orvelin.exe)
    [ "${programs[*]}" = "$installed" ] || fail "the programs in the prefix are ${programs[*]}, not $installed alone"
    [ "$(find "$WINEPREFIX/drive_c" -name '*.lnk' | wc -l)" -eq 1 ] || fail "not one shortcut after the upgrade"
}
previous=$msi_version
for at in "${!later_versions[@]}"; do
    later_version=${later_versions[$at]}
    later_msi_version=${later_msi_versions[$at]}
    step "version $later_version ($later_msi_version) replaces $previous"
    later=$work/orvelin-$later_version.msi
    make_package "$later_version" "$later"
    later_code=$(product_code "$later")
    upgrade "later-$at" "$later" "$for_machine" "$later_code" "$later_msi_version"
    ok "one Orvelin $later_msi_version installed, one orvelin.exe, one shortcut"
    install_refused "older-$at" "$package" "$newer_condition" "$later_code" "$later_msi_version" "$for_machine"
    ok "$version does not replace it: msiexec refuses it ($refused_status) by the condition \"$newer_condition\""
    previous=$later_msi_version
done

# $1: a list of user_state. Prints it without what Windows Installer keeps of its own for the user once a
# per-user product has come and gone, empty: the folder of the products' icons, AppData\Roaming\Microsoft\
# Installer, and the registry keys of the products, features and upgrade codes under
# HKCU\Software\Microsoft\Installer.
installer_own_left_out() {
    grep -vx '\./[^/]*/AppData/Roaming/Microsoft/Installer' "$1" \
        | awk '/^\[Software\\\\Microsoft\\\\Installer\\\\(Features|Products|UpgradeCodes)\]$/ { held = $0; next }
            held != "" { if ($0 != "") print held; held = ""; if ($0 == "") next } { print }' || true
}
# $1: a name; $2: the package; $3: the scope. Uninstalls it, and finds nothing of Orvelin left, and the
# profiles and the installing user's registry as they were before the first install.
uninstall() {
    # msiexec /x exits with 0 even when nothing was installed: what is left tells.
    msiexec "$1" /x "$(windows_path "$2")" "$3" || fail "msiexec /x exited with $?"
    wineserver_wait
    left=$(find "$WINEPREFIX/drive_c" -iname '*orvelin*')
    [ -z "$left" ] || fail "left after the uninstall: $left"
    # A value "Orvelin" (the product's name, its feature) or a key Orvelin; the prefix's own paths may hold
    # the word too, in a source folder of that name.
    ! grep -F -e '"Orvelin"' -e '\\Orvelin]' "$WINEPREFIX"/*.reg || fail "the registry still holds these entries of Orvelin"
    ok "no file, folder, shortcut or registry entry of Orvelin left"
    user_state "$1"
    diff <(installer_own_left_out "$work/before.profiles") <(installer_own_left_out "$work/$1.profiles") \
        || fail "the profiles are not as they were before the install"
    diff <(installer_own_left_out "$work/before.hkcu") <(installer_own_left_out "$work/$1.hkcu") \
        || fail "the installing user's registry (HKCU) is not as it was before the install"
    ok "the profiles and the installing user's registry are as they were before the install"
}
step "uninstall with msiexec /x"
uninstall uninstall "$later" "$for_machine"

step "install for the current user alone with msiexec /i ... $for_user"
# On Windows, where the package's default is this scope, the program goes to the user's own programs
# folder (%LOCALAPPDATA%\Programs\Orvelin) and the entry of "Add or remove programs" into HKCU. Wine 8's
# msi gives ProgramFiles64Folder the folder of all users whatever the scope and writes every uninstall
# entry under HKLM: what it shows of the scope is where the product is registered, where the value of
# the program's component goes, and the shortcut in the user's Start menu.
msiexec user-install /i "$(windows_path "$package")" "$for_user" || fail "msiexec /i ... $for_user exited with $?"
cmp -s "$program" "$installed" || fail "$installed is not $program"
export_uninstall user-install
only_product "$work/user-install.reg" "$code" "$msi_version"
registered_in user-install user
[ "$(find "$WINEPREFIX/drive_c" -name '*.lnk')" = "$link" ] || fail "the shortcut is not $link alone"
ok "registered for the user, with HKCU\\Software\\Orvelin InstallDir, the shortcut in the user's Start menu and one uninstall entry"

step "for the current user, version ${later_versions[0]} replaces $version"
make_package "${later_versions[0]}" "$work/user-later.msi"
user_later_code=$(product_code "$work/user-later.msi")
upgrade user-later "$work/user-later.msi" "$for_user" "$user_later_code" "${later_msi_versions[0]}"
registered_in user-later user
ok "one Orvelin ${later_msi_versions[0]}, registered for the user"

step "version ${later_versions[1]} for all users does not install beside the user's copy"
# FindRelatedProducts of an install for all users does not see the user's copy on Windows; wine's sees
# it and would remove it: the condition refuses either way.
install_refused user-then-machine "$work/orvelin-${later_versions[1]}.msi" "$user_copy_condition" "$user_later_code" \
    "${later_msi_versions[0]}" "$for_machine"
registered_in user-then-machine user
ok "msiexec refuses it ($refused_status) by the condition \"$user_copy_condition\", and the user's copy stays"

step "uninstall for the current user"
uninstall user-uninstall "$work/user-later.msi" "$for_user"

step "version ${later_versions[0]} for the current user does not install beside a copy for all users"
msiexec machine-again /i "$(windows_path "$package")" "$for_machine" || fail "msiexec /i ... $for_machine exited with $?"
registered_in machine-again machine
install_refused machine-then-user "$work/user-later.msi" "$machine_copy_condition" "$code" "$msi_version" "$for_user"
registered_in machine-then-user machine
ok "msiexec refuses it ($refused_status) by the condition \"$machine_copy_condition\", and the copy for all users stays"
uninstall machine-again-uninstall "$package" "$for_machine"

step "the Windows versions it installs on"
# wine reports the Windows its prefix is set to: winecfg sets the version and its service pack, and a
# Windows 7 without one is that of Service Pack 1 with the service pack taken away.
set_windows() {
    wine_run "$work/winecfg-$1.out" winecfg /v "${1%-rtm}" || fail "winecfg /v ${1%-rtm} failed"
    if [[ $1 == *-rtm ]]; then
        local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
        wine_run "$work/winecfg-$1.reg.out" reg add "$key" /v CSDVersion /d '' /f
        wine_run "$work/winecfg-$1.reg.out" reg add "$key" /v CurrentBuild /d 7600 /f
        wine_run "$work/winecfg-$1.reg.out" reg add "$key" /v CurrentBuildNumber /d 7600 /f
        wine_run "$work/winecfg-$1.reg.out" reg add 'HKLM\System\CurrentControlSet\Control\Windows' /v CSDVersion \
            /t REG_DWORD /d 0 /f
    fi
    wineserver_wait
}
# $1: a msiexec run's name. The Windows it saw, as its log's VersionNT and ServicePackLevel.
seen_windows() {
    iconv -f CP1252 -t UTF-8 "$work/$1.log" | tr -d '\r' \
        | sed -n 's/^Property(S): \(VersionNT\|ServicePackLevel\) = \(.*\)$/\1 \2/p' | tr '\n' ' '
}
# Each setting, what wine then reports, and whether the package installs: the oldest Windows XP is the
# 64-bit one for the x64 package, the 32-bit one (5.1, Service Pack 3) for the x86 one.
oldest="winxp64:VersionNT 502 ServicePackLevel 2 :refused"
[ "$windows_arch" = x64 ] || oldest="winxp:VersionNT 501 ServicePackLevel 3 :refused"
for case in "$oldest" "vista:VersionNT 600 ServicePackLevel 2 :refused" \
    "win7-rtm:VersionNT 601 ServicePackLevel 0 :refused" "win7:VersionNT 601 ServicePackLevel 1 :installed" \
    "win81:VersionNT 603 ServicePackLevel 0 :installed"; do
    IFS=: read -r windows expected outcome <<<"$case"
    set_windows "$windows"
    status=0
    WINEDEBUG=+msi msiexec "windows-$windows" /i "$(windows_path "$package")" || status=$?
    [ "$(seen_windows "windows-$windows")" = "$expected" ] \
        || fail "with winecfg /v $windows, msiexec saw $(seen_windows "windows-$windows")instead of $expected"
    if [ "$outcome" = refused ]; then
        [ $status -ne 0 ] || fail "the package installs on $windows (${expected% })"
        refused_by "windows-$windows" "$windows_condition" || fail "on $windows the package was not refused by $windows_condition"
        [ ! -e "$installed" ] || fail "the refused install on $windows left $installed"
    else
        [ $status -eq 0 ] || fail "the package does not install on $windows (${expected% }): msiexec exited with $status"
        [ -f "$installed" ] || fail "no $installed on $windows"
        msiexec "windows-$windows-uninstall" /x "$(windows_path "$package")" || fail "msiexec /x on $windows exited with $?"
        [ ! -e "$installed" ] || fail "$installed is left after the uninstall on $windows"
    fi
    ok "$windows, ${expected% }: $outcome"
done

if [ "$windows_arch" = x86 ]; then
    step "the x64 package on this 32-bit Windows"
    # Made as the x64 build's is, with the 32-bit program in it: Windows Installer refuses it for its
    # platform alone (ERROR_INSTALL_PLATFORM_UNSUPPORTED), before it looks at anything else.
    later_x64=$work/orvelin-$later_version-x64.msi
    make_package "$later_version" "$later_x64" "$program" x64
    status=0
    msiexec x64-on-32 /i "$(windows_path "$later_x64")" || status=$?
    # The exit status reaches Linux as its low byte: 1633 is 97.
    [ "$status" -eq $((1633 % 256)) ] || fail "msiexec /i of an x64 package on a 32-bit Windows exited with $status, not 1633 % 256"
    [ -z "$(find "$WINEPREFIX/drive_c" -iname '*orvelin*')" ] || fail "the refused x64 package left files"
    ok "refused (1633: this platform does not support it), nothing installed"

    step "on a 64-bit Windows, the x86 package"
    # A 64-bit prefix of its own, and its 64-bit msiexec: the 32-bit package goes into the 32-bit
    # programs folder, and with the UpgradeCode of the x64 one it is one Orvelin with it: a later x64
    # package replaces it, and it does not go in beside that one. That x64 package holds the 32-bit
    # program, which makes no difference to Windows Installer.
    wineserver_wait
    wine=/usr/lib/wine/wine64 wine_arch=win64
    wine_prefix "$build_dir/msi-prefix-64"
    export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
    installed_32="$WINEPREFIX/drive_c/Program Files (x86)/Orvelin/orvelin.exe"
    installed_64="$WINEPREFIX/drive_c/Program Files/Orvelin/orvelin.exe"
    msiexec wow64 /i "$(windows_path "$package")" || fail "msiexec /i on a 64-bit Windows exited with $?"
    cmp -s "$program" "$installed_32" || fail "$program is not installed as $installed_32"
    [ ! -e "$installed_64" ] || fail "the x86 package installed into the 64-bit programs folder"
    uninstall_key='Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'
    export_uninstall wow64
    only_product "$work/wow64.reg" "$code" "$msi_version"
    uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
    export_uninstall wow64-64
    ! grep -q '^"DisplayName"="Orvelin"$' "$work/wow64-64.reg" || fail "an uninstall entry of Orvelin in the 64-bit registry"
    ok "C:\\Program Files (x86)\\Orvelin\\orvelin.exe, one uninstall entry, in the 32-bit registry"
    later_x64_code=$(product_code "$later_x64")
    msiexec wow64-later /i "$(windows_path "$later_x64")" || fail "msiexec /i of the x64 package $later_version exited with $?"
    export_uninstall wow64-later
    only_product "$work/wow64-later.reg" "$later_x64_code" "$later_msi_version"
    uninstall_key='Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall'
    export_uninstall wow64-later-32
    ! grep -q '^"DisplayName"="Orvelin"$' "$work/wow64-later-32.reg" || fail "the x86 package's uninstall entry is left"
    uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall'
    [ -f "$installed_64" ] || fail "the x64 package $later_version is not in the 64-bit programs folder"
    [ ! -e "$installed_32" ] || fail "the x86 package is still there beside the x64 one"
    ok "the x64 package $later_version replaces it: one Orvelin, in C:\\Program Files\\Orvelin"
    install_refused wow64-older "$package" "$newer_condition" "$later_x64_code" "$later_msi_version" "$for_machine"
    ok "it does not replace the later x64 one: msiexec refuses it ($refused_status) by \"$newer_condition\""
    msiexec wow64-uninstall /x "$(windows_path "$later_x64")" || fail "msiexec /x exited with $?"
    wineserver_wait
    left=$(find "$WINEPREFIX/drive_c" -iname '*orvelin*')
    [ -z "$left" ] || fail "left after the uninstall: $left"
    ok "uninstalled, nothing of Orvelin left"
fi

step "every installer check passed"
