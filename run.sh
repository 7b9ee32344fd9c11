#!/usr/bin/env bash
# Installs what is missing, builds Kalvero (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages
build release
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Kalvero is built, but there is no display to show its window on." >&2
  echo "Start build/release/src/ui/kalvero from a desktop session (a language word may follow: cat, esp)." >&2
  exit 0
fi
exec build/release/src/ui/kalvero "$@"
