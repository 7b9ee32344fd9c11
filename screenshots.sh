#!/usr/bin/env bash
# Renders Kalvero's windows offscreen to PNG files under docs/: the main window empty and with
# every case generated from a fixed seed, the option chooser and the about box.
# KALVERO_BUILD_DIR=<configured build folder> uses that build instead of the release preset.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages
if [ -n "${KALVERO_BUILD_DIR:-}" ]; then
  cmake --build "$KALVERO_BUILD_DIR" -j "$(jobs_count)" --target ui_screenshots_test
  dir=$KALVERO_BUILD_DIR
else
  build release ui_screenshots_test
  dir=build/release
fi
mkdir -p docs
QT_QPA_PLATFORM=offscreen KALVERO_SCREENSHOT_DIR="$PWD/docs" "$dir/tests/ui_screenshots_test" -silent
ls -l docs/main-window-empty.png docs/main-window-generated.png docs/option-chooser.png docs/about-box.png
