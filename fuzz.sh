#!/usr/bin/env bash
# ./fuzz.sh SECONDS: runs every fuzz target with libFuzzer (clang) for SECONDS each, starting
# from a copy of its seed corpus; new inputs collect under build/fuzz-corpus.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
seconds=${1:-60}
ensure_packages
build fuzz
for target in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=build/fuzz-corpus/${name#fuzz_}
  mkdir -p "$corpus"
  cp -n tests/fuzz/corpus/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
  echo "== $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -max_len=4096 "$corpus"
done
