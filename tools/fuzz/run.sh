#!/bin/sh
# Runs one fuzz target on its corpus for a while:
#     tools/fuzz/run.sh BUILD TARGET [SECONDS]   (300 seconds when not given)
# One process on one core. libFuzzer's log, with the game's console lines, goes to
# BUILD/fuzz/run/TARGET/fuzz-0.log, a crashing or hanging input to
# BUILD/fuzz/run/TARGET/artifacts/, and the inputs that reached new code join the corpus
# BUILD/fuzz/corpus/TARGET/ (made by seed.sh).
set -eu
build=$(cd "${1:?usage: run.sh BUILD TARGET [SECONDS]}" && pwd)
target=${2:?usage: run.sh BUILD TARGET [SECONDS]}
seconds=${3:-300}
dir=$build/fuzz/run/$target
mkdir -p "$dir/artifacts" "$build/fuzz/corpus/$target"
cd "$dir"
exec "$build/fuzz/$target" -jobs=1 -workers=1 -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$dir/artifacts/" \
    "$build/fuzz/corpus/$target"
