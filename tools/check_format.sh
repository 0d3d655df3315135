#!/usr/bin/env bash
# Checks that every C++ source keeps the layout .clang-format gives it (clang-format 14, Debian 12's), and
# that shellcheck (Debian 12's) finds nothing in any shell script of the repository, notes included.
# To apply that layout: clang-format -i FILE...
set -euo pipefail
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$root"
install_missing clang-format shellcheck

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files -co --exclude-standard '*.cpp' '*.h')
    mapfile -t files < <(git ls-files -co --exclude-standard)
else
    mapfile -t sources < <(find calculator ui tests bench fuzz -name '*.cpp' -o -name '*.h')
    mapfile -t files < <(find . -path './build*' -prune -o -path ./.git -prune -o -type f -print | sed 's|^\./||')
fi
step "layout of ${#sources[@]} C++ sources"
clang-format --dry-run --Werror "${sources[@]}" || fail "clang-format would change the files above"
ok "every source is laid out as .clang-format says"

# A shell script: a name ending in .sh, or a first line that starts one of the shells shellcheck reads.
scripts=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -Eq '^#!(/usr)?/bin/(env )?(ba|da|k)?sh( |$)'; then
        scripts+=("$file")
    fi
done
step "shellcheck of ${#scripts[@]} shell scripts"
# Run from the root, where the scripts' "shellcheck source=" directives name the files they source; -x
# follows them.
shellcheck --version | sed -n 's/^version: /shellcheck /p'
shellcheck -x --severity=style "${scripts[@]}" || fail "shellcheck reported the findings above"
ok "shellcheck finds nothing in any shell script"
