#!/usr/bin/env bash
# Builds Kalvero's Debian package: installs what is missing, builds the Release preset and packs
# what `cmake --install` installs, under /usr, into build/release/packages/kalvero_<version>_<arch>.deb.
# The package's dependencies are the libraries the programs link, found by dpkg-shlibdeps.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages
build release
rm -f build/release/packages/kalvero_*.deb
(cd build/release && cpack -G DEB)
deb=$(ls build/release/packages/kalvero_*.deb)
echo "The Debian package is $PWD/$deb"
echo "Install it with: sudo apt-get install $PWD/$deb"
