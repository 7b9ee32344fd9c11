#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Release build (core, windows
# offscreen, command line, fuzz corpora), then the Qt-free tests under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages
ensure_comma_locale
export QT_QPA_PLATFORM=offscreen
build release
ctest --test-dir build/release --output-on-failure -j "$(jobs_count)"
build asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$(jobs_count)"
echo "all tests passed"
