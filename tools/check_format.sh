#!/usr/bin/env bash
# Checks that every C++ source keeps the layout .clang-format gives it (clang-format 14, Debian 12's).
# To apply that layout: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tools/common.sh
install_missing clang-format

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files -co --exclude-standard '*.cpp' '*.h')
else
    mapfile -t sources < <(find calculator ui tests bench fuzz -name '*.cpp' -o -name '*.h')
fi
step "layout of ${#sources[@]} C++ sources"
clang-format --dry-run --Werror "${sources[@]}" || fail "clang-format would change the files above"
ok "every source is laid out as .clang-format says"
