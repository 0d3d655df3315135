#!/usr/bin/env bash
# Checks the signing of a release: makes a throwaway self-signed code-signing certificate with a key that
# has a password, builds orvelin.exe and its installer signed with it in build-windows-signed/ (or
# build-windows-signed-x86/ for the x86 build; the password given through ORVELIN_SIGNING_PASSWORD), and
# checks that:
# - both signatures verify against that certificate (osslsigncode verify -CAfile), with SHA-256, and the
#   installer holds the signed program;
# - the unsigned build (build-windows/, or $1, made by tools/build_windows.sh) carries no signature;
# - the password is nowhere in the signed build's files;
# - a signed release checks out as the README says: the signed program without its signature is the
#   unsigned program of the same sources, and the installer rebuilt from the signed program, with the
#   published installer's signature attached, is the published installer byte for byte;
# - a time-stamp server that does not answer fails the signing, instead of leaving a file unstamped;
# - a certificate without its key, or a key without its certificate, is refused when configuring, with a
#   message naming what is missing, rather than building a program that is not signed;
# - the signed installer installs, and uninstalls, under wine.
# The architecture, x64 or x86, is the unsigned build's.
set -euo pipefail

# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
unsigned=$(realpath -m "${1:-$root/build-windows}")
# shellcheck source=tools/wine.sh
source "$root/tools/wine.sh"
cd "$root"
wine_for "$unsigned"
out=$PWD/build-windows-signed$windows_suffix
install_missing cmake ninja-build openssl osslsigncode "${windows_packages[@]}" msitools wixl wine xvfb xauth
version=$(cache_value "$unsigned" CMAKE_PROJECT_VERSION)
msi_name=orvelin-$version$windows_suffix.msi
author=$(cache_value "$unsigned" ORVELIN_AUTHOR_NAME)
contact=$(cache_value "$unsigned" ORVELIN_AUTHOR_EMAIL)
file_version=$(cache_value "$unsigned" ORVELIN_FILE_VERSION)
for file in orvelin.exe "$msi_name"; do
    [ -f "$unsigned/$file" ] || fail "no $unsigned/$file: run tools/build_windows.sh first"
done

keys=$(mktemp -d)
at_exit rm -rf "$keys"

step "a throwaway code-signing certificate"
cat >"$keys/request.cnf" <<'EOF'
[req]
distinguished_name = name
prompt = no
x509_extensions = code_signing
[name]
CN = Orvelin test signer (throwaway)
O = Orvelin
[code_signing]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
EOF
ORVELIN_SIGNING_PASSWORD=$(openssl rand -hex 16)
export ORVELIN_SIGNING_PASSWORD
cert=$keys/signer.pem
key=$keys/signer.key
openssl req -x509 -newkey rsa:3072 -sha256 -days 2 -config "$keys/request.cnf" \
    -keyout "$key" -out "$cert" -passout env:ORVELIN_SIGNING_PASSWORD 2>"$keys/openssl.log" \
    || { cat "$keys/openssl.log"; fail "openssl could not make the certificate"; }
grep -q 'ENCRYPTED PRIVATE KEY' "$key" || fail "the key has no password"
openssl x509 -in "$cert" -noout -subject -enddate
ok "a self-signed certificate for code signing, its key under a password"

step "a certificate without its key, a key without its certificate"
# Each alone, once empty and once a file that is not there: CMake must stop at configure time and name
# what is missing, with its value. The tests and benchmarks are left out, so that an input wrongly let
# through costs a configure, not a build.
lone=$keys/lone
# The certificate, the key, the one the message names.
lone_inputs=(
    "$cert" "" KEY
    "" "$key" CERT
    "$cert" "$keys/absent.key" KEY
    "$keys/absent.pem" "$key" CERT
)
for ((i = 0; i < ${#lone_inputs[@]}; i += 3)); do
    lone_cert=${lone_inputs[i]}
    lone_key=${lone_inputs[i + 1]}
    named=${lone_inputs[i + 2]}
    value=$lone_key
    [ "$named" = KEY ] || value=$lone_cert
    rm -rf "$lone"
    cmake_refuses "$lone" "the certificate \"$lone_cert\" with the key \"$lone_key\"" \
        "Signing needs both ORVELIN_SIGNING_CERT and ORVELIN_SIGNING_KEY, each an existing file: ORVELIN_SIGNING_$named is \"$value\"" \
        -S . -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DBUILD_TESTING=OFF \
        -DORVELIN_BUILD_BENCHMARKS=OFF -DORVELIN_SIGNING_CERT="$lone_cert" -DORVELIN_SIGNING_KEY="$lone_key"
done
rm -rf "$lone" "$lone.log"

step "a signed build in $out"
rm -rf "$out"
mkdir -p "$out"
log=$out/build.log
cmake -S . -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DCMAKE_BUILD_TYPE="$(cache_value "$unsigned" CMAKE_BUILD_TYPE)" -DORVELIN_AUTHOR_NAME="$author" \
    -DORVELIN_AUTHOR_EMAIL="$(cache_value "$unsigned" ORVELIN_AUTHOR_EMAIL)" \
    -DBUILD_TESTING=OFF -DORVELIN_BUILD_BENCHMARKS=OFF \
    -DORVELIN_SIGNING_CERT="$cert" -DORVELIN_SIGNING_KEY="$key" >"$log" 2>&1 \
    || { tail -n 40 "$log"; fail "configuring the signed build"; }
cmake --build "$out" --parallel "$job_count" --target orvelin msi >>"$log" 2>&1 || { tail -n 40 "$log"; fail "the signed build"; }
grep -E 'Signing|Signed' "$log"
exe=$out/orvelin.exe
msi=$out/$msi_name
! grep -rqF "$ORVELIN_SIGNING_PASSWORD" "$out" || fail "the key's password is written in the build"
ok "orvelin.exe and $msi_name, and the password in none of the build's files"

step "the signatures"
# $1: a file. Verifies its signature against the throwaway certificate alone, with SHA-256.
verify() {
    local report=$keys/verify.txt
    timeout 60 osslsigncode verify -CAfile "$cert" -in "$1" >"$report" 2>&1 \
        || { cat "$report"; fail "$(basename "$1"): its signature does not verify"; }
    grep -q '^Signature verification: ok' "$report" || { cat "$report"; fail "$(basename "$1"): no verified signature"; }
    grep -qi 'Message digest algorithm *: SHA256' "$report" || { cat "$report"; fail "$(basename "$1") is not signed with SHA-256"; }
    grep -qF 'CN=Orvelin test signer (throwaway)' "$report" || fail "$(basename "$1") is signed by someone else"
    ok "$(basename "$1"): signed with SHA-256 by the throwaway certificate, verified"
}
verify "$exe"
verify "$msi"
for file in "$unsigned/orvelin.exe" "$unsigned/$msi_name"; do
    ! timeout 60 osslsigncode verify -in "$file" >"$keys/unsigned.txt" 2>&1 || fail "$file is signed"
    grep -Eq 'No signature found|has no signature' "$keys/unsigned.txt" || { cat "$keys/unsigned.txt"; fail "$file: not the report of an unsigned file"; }
done
ok "the build without a certificate signs nothing"
mkdir "$keys/packed"
msiextract -C "$keys/packed" "$msi" >/dev/null
packed=$(find "$keys/packed" -iname orvelin.exe)
cmp -s "$packed" "$exe" || fail "the installer does not hold the signed orvelin.exe"
ok "the installer holds the signed orvelin.exe"

step "a signed release checks out against its sources"
osslsigncode remove-signature -in "$exe" -out "$keys/stripped.exe" >/dev/null
cmp -s "$keys/stripped.exe" "$unsigned/orvelin.exe" \
    || fail "orvelin.exe without its signature is not the unsigned build's"
ok "orvelin.exe without its signature is the unsigned build's, $(sha256sum "$unsigned/orvelin.exe" | cut -d' ' -f1)"
cmake -D ORVELIN_MSI_PROJECT_VERSION="$version" -D ORVELIN_MSI_MANUFACTURER="$author" -D ORVELIN_MSI_CONTACT="$contact" \
    -D ORVELIN_MSI_FILE_VERSION="$file_version" -D ORVELIN_MSI_PROGRAM="$exe" \
    -D ORVELIN_MSI_ICON="$PWD/resources/orvelin.ico" -D ORVELIN_MSI_OUTPUT="$keys/rebuilt.msi" -D ORVELIN_MSI_ARCH="$windows_arch" \
    -P cmake/WindowsInstaller.cmake >"$keys/rebuilt.log" 2>&1 || { cat "$keys/rebuilt.log"; fail "rebuilding the installer"; }
osslsigncode extract-signature -in "$msi" -out "$keys/msi.sig" >/dev/null
osslsigncode attach-signature -sigin "$keys/msi.sig" -CAfile "$cert" -in "$keys/rebuilt.msi" -out "$keys/reattached.msi" \
    >"$keys/attach.log" 2>&1 || { cat "$keys/attach.log"; fail "the signature does not fit the rebuilt installer"; }
cmp -s "$keys/reattached.msi" "$msi" || fail "the rebuilt installer with the signature attached is not the signed one"
ok "the installer rebuilt from the signed orvelin.exe, with the signature attached, is the signed one"

step "a time-stamp server that does not answer"
mkdir "$keys/stamped"
cp "$unsigned/orvelin.exe" "$keys/stamped/orvelin.exe"
# Port 9 of this machine refuses at once.
if cmake -D ORVELIN_SIGN_FILE="$keys/stamped/orvelin.exe" -D ORVELIN_SIGNING_CERT="$cert" -D ORVELIN_SIGNING_KEY="$key" \
    -D ORVELIN_SIGNING_TIMESTAMP_URL=http://127.0.0.1:9/ -P cmake/Signing.cmake >"$keys/stamp.log" 2>&1; then
    fail "signing succeeded without its time stamp"
fi
grep -q 'could not sign orvelin.exe' "$keys/stamp.log" || { cat "$keys/stamp.log"; fail "no report of the failed signing"; }
cmp -s "$keys/stamped/orvelin.exe" "$unsigned/orvelin.exe" || fail "the failed signing changed orvelin.exe"
ok "the signing fails and leaves the file as it was"

step "the signed installer under wine"
wine_prefix "$out/wineprefix"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
start_x_server_for_wine "$out"
installed="$WINEPREFIX/drive_c/Program Files/Orvelin/orvelin.exe"
wine_limit=120 wine_run "$out/install.out" msiexec /i "Z:${msi//\//\\}" /qn /l*v "Z:${out//\//\\}\\install.log" \
    || fail "msiexec /i of the signed installer exited with $? (log: $out/install.log)"
cmp -s "$installed" "$exe" || fail "the signed orvelin.exe is not installed"
wine_limit=120 wine_run "$out/uninstall.out" msiexec /x "Z:${msi//\//\\}" /qn \
    || fail "msiexec /x of the signed installer exited with $?"
wineserver_wait
[ ! -e "$installed" ] || fail "the signed orvelin.exe is still there after the uninstall"
ok "installed, the signed orvelin.exe in place, and uninstalled"

step "signing checks passed"
