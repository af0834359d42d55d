#!/usr/bin/env bash
# Builds the shell's window tests with AddressSanitizer into build-asan/ and runs the test
# that opens every window of the main window and leaves the program: a window that reaches a
# freed connection or record set on the way out fails it. Takes a full build of its own, so
# it runs before a release rather than in every test run:
#
#   bash tools/asan_exit_test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRA_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
cmake --build build-asan --target shell_ui_tests
cd build-asan
# Qt keeps objects for the life of the process; only invalid accesses fail the run.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 QT_QPA_PLATFORM=offscreen \
  ctest --output-on-failure --no-tests=error -R 'ExitTest'
