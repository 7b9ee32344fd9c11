#!/usr/bin/env bash
# Installs what is missing, builds Kalvero (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages
build release
if [ -x build/release/src/ui/kalvero ]; then
  exec build/release/src/ui/kalvero "$@"
fi
exec build/release/src/cli/kalvero-cli --help
