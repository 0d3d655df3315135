#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer in
# build-asan/ (or $ORVELIN_ASAN_BUILD_DIR) and runs the whole CTest suite there: the core's tests, and the
# window tests and the end-to-end test when ui/ is present. Fails when a test fails or when any process of the
# suite wrote a sanitizer report, even one whose exit status no test looks at (the program under Xvfb).
#
#     bash tools/sanitize.sh                          # everything
#     bash tools/sanitize.sh -DORVELIN_BUILD_UI=OFF   # further arguments go to CMake
#
# Qt and the system libraries are not instrumented; fuzz/lsan.supp lists the leaks inside them that are
# not the program's, and nothing of the project's own code.
# shellcheck source=tools/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

asan_build=${ORVELIN_ASAN_BUILD_DIR:-$root/build-asan}
install_missing "${packages[@]}" clang libclang-rt-14-dev

ui=OFF
[ -f "$root/ui/CMakeLists.txt" ] && ui=ON

checks="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# -O1 keeps the stack traces close to the source and the long property runs fast enough; assert() stays on.
cmake -S "$root" -B "$asan_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$checks" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_EXE_LINKER_FLAGS="$checks" -DCMAKE_SHARED_LINKER_FLAGS="$checks" -DCMAKE_MODULE_LINKER_FLAGS="$checks" \
    -DORVELIN_BUILD_BENCHMARKS=OFF -DORVELIN_BUILD_UI="$ui" -DORVELIN_WARNINGS_AS_ERRORS=ON "$@"
cmake --build "$asan_build" --parallel "$job_count"

# Every report goes to a file of its own, named after the process, so that none is lost with the output
# of a process that was killed or whose exit status is not checked.
reports=$asan_build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
# intercept_tls_get_addr=0: clang 14's leak checker misreads glibc 2.36's blocks of thread-local storage
# of dlopen'ed modules (Qt's plugins) and crashes at exit ("Tracer caught signal 11", google/sanitizers
# issue 1322); the project's own code is linked into each executable and its thread-local storage is
# still scanned.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
# Every window test sets QT_QPA_PLATFORM=offscreen itself; the end-to-end test needs the X server it starts,
# so the platform is not forced here.

status=0
ctest --test-dir "$asan_build" --output-on-failure --parallel "$job_count" || status=$?

if compgen -G "$reports/*" >/dev/null; then
    for report in "$reports"/*; do
        echo "== sanitizer report $report"
        cat "$report"
    done
    echo "Sanitizer reports: $(find "$reports" -type f | wc -l), kept in $reports"
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "The suite failed under the sanitizers (ctest exit $status)"
    exit "$status"
fi
echo "Sanitizer run: the whole suite passed with no report (build in $asan_build, UI $ui)"
