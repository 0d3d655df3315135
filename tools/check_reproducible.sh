#!/usr/bin/env bash
# Checks that the build is reproducible: builds the shipped files a second time, from a copy of the sources
# in a fresh temporary folder, later and under another umask (the Linux build also by another clock and
# through a symbolic link), and compares them byte for byte with those of the first builds: orvelin.exe
# and the installer of each Windows build (orvelin-<version>.msi of the x64 one, orvelin-<version>-x86.msi
# of the x86 one), the Linux program before it is stripped, and the .deb that tools/check_package.sh
# packed from the Linux build, which is also packed a second time from that same build. Prints the
# SHA-256 of each; on a difference, shows where it lies. Also checks that the one date these files carry
# is the newest entry's of resources/changelog, as dpkg-parsechangelog reads it.
# Use: tools/check_reproducible.sh [LINUX_BUILD [WINDOWS_BUILD...]] (default build, build-windows and
# build-windows-x86), after tools/check_package.sh and tools/check_windows.sh (or tools/build_windows.sh).
set -euo pipefail

# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
linux=$(realpath -m "${1:-$root/build}")
windows_builds=()
for folder in "${@:2}"; do
    windows_builds+=("$(realpath -m "$folder")")
done
[ $# -gt 1 ] || windows_builds=("$root/build-windows" "$root/build-windows-x86")
install_missing cmake ninja-build dpkg-dev g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 g++-mingw-w64-i686 \
    binutils-mingw-w64-i686 msitools wixl faketime

# The shipped files of each Windows build, by build: its executable and its installer.
declare -A first_exe first_msi
for windows in "${windows_builds[@]}"; do
    windows_build_target "$windows"
    first_exe[$windows]=$windows/orvelin.exe
    first_msi[$windows]=$windows/orvelin-$(cache_value "$windows" CMAKE_PROJECT_VERSION)$windows_suffix.msi
done
debs=("$linux"/package/orvelin_*.deb)
first_deb=${debs[0]}
for file in "${first_exe[@]}" "${first_msi[@]}" "$first_deb"; do
    [ -f "$file" ] || fail "no $file: run tools/check_package.sh and tools/check_windows.sh first"
done

work=$(mktemp -d)
at_exit rm -rf "$work"

# $1: what; $2, $3: two files. Prints both hashes; when they differ, where, and fails.
same() {
    local hashes
    hashes=$(sha256sum "$2" "$3")
    printf '%s\n' "$hashes"
    if cmp -s "$2" "$3"; then
        ok "$1: the same bytes, SHA-256 $(cut -d' ' -f1 <<<"$hashes" | head -n1)"
        return 0
    fi
    # Reports go through head: the commands before it may end on a closed pipe.
    echo "$1 differs: $({ cmp -l "$2" "$3" 2>/dev/null || true; } | wc -l) bytes, the first ones (offset, octal bytes):"
    { cmp -l "$2" "$3" 2>&1 || true; } | head -n 20
    if command -v diffoscope >/dev/null; then
        { diffoscope --text - "$2" "$3" || true; } | head -n 200
    fi
    case $2 in
    # The x64 objdump reads the 32-bit executables too.
    *.exe) { diff <(x86_64-w64-mingw32-objdump -x "$2") <(x86_64-w64-mingw32-objdump -x "$3") || true; } | head -n 40 ;;
    *.msi)
        diff <(msiinfo suminfo "$2") <(msiinfo suminfo "$3") || true
        for table in $(msiinfo tables "$2"); do
            diff <(msiinfo export "$2" "$table") <(msiinfo export "$3" "$table") >/dev/null \
                || { echo "table $table:"; { diff <(msiinfo export "$2" "$table") <(msiinfo export "$3" "$table") || true; } | head -n 20; }
        done
        diff <(msiinfo streams "$2" | sort) <(msiinfo streams "$3" | sort) || true
        ;;
    */orvelin)
        diff <(readelf --wide --debug-dump=info "$2" 2>&1) <(readelf --wide --debug-dump=info "$3" 2>&1) | head -n 40 || true
        ;;
    *.deb)
        diff <(dpkg-deb -I "$2") <(dpkg-deb -I "$3") || true
        diff <(dpkg-deb -c "$2") <(dpkg-deb -c "$3") || true
        ;;
    esac
    fail "$1: the two builds differ"
}

step "the release's date"
epoch=$(dpkg-parsechangelog -l "$root/resources/changelog" -S Timestamp)
echo "resources/changelog's newest entry: $(date -u -d "@$epoch" '+%F %T') UTC ($epoch)"
for windows in "${windows_builds[@]}"; do
    # The link's time in the PE header: the 32-bit word 4 bytes after the "PE\0\0" signature.
    stamp=$(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read()
at = struct.unpack_from("<I", data, 0x3C)[0]
assert data[at:at + 4] == b"PE\0\0"
print(struct.unpack_from("<I", data, at + 8)[0])' "${first_exe[$windows]}")
    [ "$stamp" = "$epoch" ] || fail "${first_exe[$windows]}'s link time is $stamp, not $epoch"
    # msiinfo prints the summary's times in the local time zone.
    created=$(TZ=UTC msiinfo suminfo "${first_msi[$windows]}" | sed -n 's/^Created: //p')
    [ "$(date -u -d "$created" +%s)" = "$epoch" ] || fail "${first_msi[$windows]} was created at \"$created\" UTC, not at $epoch"
done
times=$(dpkg-deb --fsys-tarfile "$first_deb" | tar -tv --full-time --utc | awk '{ print $4 " " $5 }' | sort -u)
[ "$times" = "$(date -u -d "@$epoch" '+%F %T')" ] || fail "the package's files have the times $times"
ok "the link time of each orvelin.exe, each installer's creation and every file time in the .deb"

step "a second build, in another folder, later"
src=$work/orvelin
mkdir "$src"
# The sources as they are, without the build folders nor git's data.
tar -C "$root" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$src" -xf -
windows=${windows_builds[0]}
author=$(cache_value "$windows" ORVELIN_AUTHOR_NAME)
email=$(cache_value "$windows" ORVELIN_AUTHOR_EMAIL)
linux_type=$(cache_value "$linux" CMAKE_BUILD_TYPE)
[ "$author|$email" = "$(cache_value "$linux" ORVELIN_AUTHOR_NAME)|$(cache_value "$linux" ORVELIN_AUTHOR_EMAIL)" ] \
    || fail "the Linux and Windows builds were configured with different authors"
echo "sources copied to $src; build type $linux_type (Linux), author \"$author\" <$email>"
# Only what ships: no tests, no benchmarks. Another umask, too, which must change nothing. Each Windows
# build again, for its own architecture and with its own build type, in $work/windows-x64 or -x86.
declare -A second
for windows in "${windows_builds[@]}"; do
    windows_build_target "$windows"
    [ "$(cache_value "$windows" ORVELIN_AUTHOR_NAME)|$(cache_value "$windows" ORVELIN_AUTHOR_EMAIL)" = "$author|$email" ] \
        || fail "the Windows builds were configured with different authors"
    second[$windows]=$work/windows-$windows_arch
    windows_type=$(cache_value "$windows" CMAKE_BUILD_TYPE)
    (
        umask 0027
        cmake -S "$src" -B "${second[$windows]}" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src/${windows_toolchain#"$root/"}" \
            -DCMAKE_BUILD_TYPE="$windows_type" -DORVELIN_AUTHOR_NAME="$author" -DORVELIN_AUTHOR_EMAIL="$email" \
            -DBUILD_TESTING=OFF -DORVELIN_BUILD_BENCHMARKS=OFF >"${second[$windows]}.log" 2>&1 \
            && cmake --build "${second[$windows]}" --parallel "$job_count" --target orvelin msi >>"${second[$windows]}.log" 2>&1
    ) || { tail -n 40 "${second[$windows]}.log"; fail "the second Windows $windows_arch build"; }
    ok "orvelin.exe and $(basename "${first_msi[$windows]}") for $windows_arch ($windows_type) in ${second[$windows]}"
done
# The Linux build is configured through a symbolic link to the folder and built from its real path, as
# a shell that reached the folder by another path would build it, a day and three hours later by a clock
# of its own, and with no SOURCE_DATE_EPOCH from the caller: a compiler that wrote down its folder or the
# time would change the program's build ID, and so the package.
ln -s "$work" "$work/link"
later=(faketime -f +27h)
(
    umask 0027
    unset SOURCE_DATE_EPOCH
    cd "$work"
    "${later[@]}" cmake -S "$work/link/orvelin" -B "$work/link/linux" -G Ninja -DCMAKE_BUILD_TYPE="$linux_type" \
        -DORVELIN_AUTHOR_NAME="$author" -DORVELIN_AUTHOR_EMAIL="$email" \
        -DBUILD_TESTING=OFF -DORVELIN_BUILD_BENCHMARKS=OFF >"$work/linux.log" 2>&1 \
        && "${later[@]}" cmake --build "$work/linux" --parallel "$job_count" >>"$work/linux.log" 2>&1 \
        && (cd "$work/linux" && "${later[@]}" cpack -G DEB -B "$work/linux/package") >>"$work/linux.log" 2>&1
) || { tail -n 40 "$work/linux.log"; fail "the second Linux build"; }
second_debs=("$work"/linux/package/orvelin_*.deb)
ok "$(basename "${second_debs[0]}") in $work/linux/package"
# The first build packed once more, now: what a second packaging of one build gives.
(cd "$linux" && cpack -G DEB -B "$work/repack") >"$work/repack.log" 2>&1 || { cat "$work/repack.log"; fail "packing $linux again"; }
repacked=("$work"/repack/orvelin_*.deb)

step "the same bytes"
for windows in "${windows_builds[@]}"; do
    same "orvelin.exe of $(basename "$windows")" "${first_exe[$windows]}" "${second[$windows]}/orvelin.exe"
    msi=$(basename "${first_msi[$windows]}")
    same "$msi" "${first_msi[$windows]}" "${second[$windows]}/$msi"
done
# The program before the package strips it: its debug information shows what the build ID was made from.
same "the unstripped orvelin" "$linux/ui/orvelin" "$work/linux/ui/orvelin"
same "$(basename "$first_deb") packed again" "$first_deb" "${repacked[0]}"
same "$(basename "$first_deb")" "$first_deb" "${second_debs[0]}"
step "every shipped file is reproducible"
