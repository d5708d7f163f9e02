#!/usr/bin/env bash
# Builds Plumo with warnings as errors and runs the whole test suite through CTest.
# With CI set, the suite runs a second time in an AddressSanitizer +
# UndefinedBehaviorSanitizer build, followed by a short run of every fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)

export QT_QPA_PLATFORM=offscreen

./scripts/build.sh build -DPLUMO_WERROR=ON
ctest --test-dir build --output-on-failure -j "$JOBS"

if [ -n "${CI:-}" ]; then
    ./scripts/build.sh build-asan -DPLUMO_WERROR=ON -DPLUMO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --test-dir build-asan --output-on-failure -j "$JOBS"
    ./scripts/fuzz.sh 30
fi
