#!/usr/bin/env bash
# Checks that the program and its tests take the author credit and address they are configured with:
# builds once in build-author/ (or $1) with an accented credit and an address holding "+" and "-", and
# runs the Linux CTest suite there (without the long runs labelled "scale"); then checks that CMake
# refuses, at configure time and with a message naming the variable and the reason, a credit or an
# address it cannot use.
set -euo pipefail
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out=$(realpath -m "${1:-$root/build-author}")
name="Élodie Hébert-Ngô"
email="elodie+orvelin@exemple-courrier.fr"

step "build with the author \"$name\" <$email> in $out"
mkdir -p "$out"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVELIN_WARNINGS_AS_ERRORS=ON \
    -DORVELIN_BUILD_BENCHMARKS=OFF -DORVELIN_AUTHOR_NAME="$name" -DORVELIN_AUTHOR_EMAIL="$email" \
    >"$out/configure.log" 2>&1 || { cat "$out/configure.log"; fail "configuring with the author \"$name\" <$email>"; }
[ "$(cache_value "$out" ORVELIN_AUTHOR_NAME)" = "$name" ] || fail "the cache does not hold the credit \"$name\""
[ "$(cache_value "$out" ORVELIN_AUTHOR_EMAIL)" = "$email" ] || fail "the cache does not hold the address $email"
cmake --build "$out" --parallel "$job_count"
ctest --test-dir "$out" --output-on-failure --parallel "$job_count" --label-exclude scale \
    || fail "the tests fail with the author \"$name\" <$email>"
ok "built and tested with the author \"$name\" <$email>"

step "values CMake refuses"
# One scratch folder for every refusal: the compiler is looked at once. The program is left out, so that
# a value wrongly let through costs a short configure, not a search for Qt.
scratch=$out/refused
rm -rf "$scratch"
tab=$(printf '\t')
newline=$(printf '\nx')
newline=${newline%x}
delete=$(printf '\177')
# Credit, address, what the message must say.
refusals=(
    "$name" 'elodie"orvelin@exemple-courrier.fr' 'ORVELIN_AUTHOR_EMAIL is "elodie"orvelin@exemple-courrier.fr": it holds a quote'
    "$name" 'elodie orvelin@exemple-courrier.fr' 'ORVELIN_AUTHOR_EMAIL is "elodie orvelin@exemple-courrier.fr": it holds a blank'
    "$name" "elodie${tab}@exemple-courrier.fr" 'ORVELIN_AUTHOR_EMAIL is "elodie<0x09>@exemple-courrier.fr": it holds a control character'
    "$name" 'Élodie <elodie@exemple-courrier.fr>' "it holds '<' or '>'"
    "$name" 'mailto:elodie@exemple-courrier.fr' 'without "mailto:"'
    "$name" 'elodie.exemple-courrier.fr' "exactly one '@'"
    "$name" 'elodie@orvelin@exemple-courrier.fr' "exactly one '@'"
    "$name" '@exemple-courrier.fr' "with something on each side of it"
    "$name" 'elodie,orvelin@exemple-courrier.fr' 'it holds one of ( ) , ; : [ ]'
    "$name" 'elodie..orvelin@exemple-courrier.fr' 'two dots in a row'
    "" "$email" 'ORVELIN_AUTHOR_NAME is "": it is empty'
    "Élodie${newline}Hébert" "$email" 'ORVELIN_AUTHOR_NAME is "Élodie<0x0A>Hébert": it holds a control character'
    # DEL (0x7F) is a control character too, past the others.
    "$name" "elodie${delete}@exemple-courrier.fr" 'ORVELIN_AUTHOR_EMAIL is "elodie<0x7F>@exemple-courrier.fr": it holds a control character'
    "Élodie${delete}Hébert" "$email" 'ORVELIN_AUTHOR_NAME is "Élodie<0x7F>Hébert": it holds a control character'
)
for ((i = 0; i < ${#refusals[@]}; i += 3)); do
    bad_name=${refusals[i]}
    bad_email=${refusals[i + 1]}
    cmake_refuses "$scratch" "the credit \"$bad_name\" with the address \"$bad_email\"" "${refusals[i + 2]}" \
        -S "$root" -G Ninja -DORVELIN_BUILD_UI=OFF -DBUILD_TESTING=OFF -DORVELIN_BUILD_BENCHMARKS=OFF \
        -DORVELIN_AUTHOR_NAME="$bad_name" -DORVELIN_AUTHOR_EMAIL="$bad_email"
done
rm -rf "$scratch" "$scratch.log"
