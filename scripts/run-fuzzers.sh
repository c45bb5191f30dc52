#!/usr/bin/env bash
# Runs every fuzz target built in BUILD_DIR for SECONDS each; fails on the first crash or report.
set -euo pipefail
build_dir=${1:-build-fuzz}
seconds=${2:-60}
shopt -s nullglob
targets=("$build_dir"/fuzz/fuzz_*)
if [[ ${#targets[@]} -eq 0 ]]; then echo "no fuzz targets built"; exit 0; fi
for t in "${targets[@]}"; do
  [[ -f "$t" && -x "$t" ]] || continue
  corpus="$build_dir/corpus/$(basename "$t")"
  seeds="$(dirname "$0")/../fuzz/corpus/$(basename "$t")"
  mkdir -p "$corpus"
  [[ -d "$seeds" ]] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "== $(basename "$t") for ${seconds}s"
  "$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build_dir/" "$corpus"
done
