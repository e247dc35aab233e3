#!/usr/bin/env bash
# Runs each libFuzzer target (clang, AddressSanitizer, UndefinedBehaviorSanitizer) for a bounded
# time on a copy of its seed corpus in fuzz/corpus/, two at a time: each target is one process
# on one core. The targets live in the sanitizer build, build-asan/ (configured and built here if
# need be, over the engine its tests use). Prints how many inputs each target ran; a finding
# fails, with its input printed.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(number_text number_format calculate interest_rate schedule extra_payments cli settings_store)
fi
jobs=2

configure_sanitizer_build
cmake --build build-asan --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Qt saves every store with an fsync: a folder in memory, where there is one, keeps that cheap.
fuzz_tmp=$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")

# Runs one target; its result, printed once it ends, goes to $work/TARGET/report.
fuzz_target() {
  local target=$1 extra=() asan=$ASAN_OPTIONS
  # The repository's corpus is only read: new inputs go to the copy.
  mkdir -p "$work/$target/corpus" "$work/$target/findings"
  cp fuzz/corpus/"$target"/* "$work/$target/corpus/"
  local log="$work/$target/log"
  if [ "$target" = settings_store ]; then
    # Qt keeps parsed files in a cache across inputs, which libFuzzer's leak check after each
    # input takes for a leak, and running it slows every input sevenfold: it is left off here.
    extra=(-detect_leaks=0)
    # Qt reserves room for a stored list's declared length before reading it: a value that
    # claims 654 million items asks for 21 GB, which a process gets lazily (or is refused) at no
    # cost, but which the sanitizer's allocator takes seconds to map. It is refused here.
    asan=$ASAN_OPTIONS:allocator_may_return_null=1:max_allocation_size_mb=1024
  fi
  if TMPDIR="$fuzz_tmp" ASAN_OPTIONS="$asan" build-asan/fuzz/fuzz_"$target" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$work/$target/findings/" "${extra[@]}" \
    "$work/$target/corpus" >"$log" 2>&1; then
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s, no findings" >"$work/$target/report"
    return 0
  fi
  {
    echo "fuzz_$target: FINDING"
    grep -E 'finding:|ERROR:|runtime error|SUMMARY|Test unit written' "$log" | head -20 ||
      tail -40 "$log"
    local f
    for f in "$work/$target"/findings/*; do
      [ -e "$f" ] || continue
      echo "input ($f), base64: $(base64 -w0 "$f" | head -c 2000)"
    done
  } >"$work/$target/report"
  return 1
}

status=0
declare -A target_of=()
# Waits for any one target to end, then prints its result whole.
reap() {
  local ended
  if wait -n -p ended; then
    cat "$work/${target_of[$ended]}/report"
  else
    status=1
    cat "$work/${target_of[$ended]}/report" >&2 2>/dev/null ||
      echo "fuzz_${target_of[$ended]}: did not run" >&2
  fi
  unset "target_of[$ended]"
}
for target in "${targets[@]}"; do
  [ ${#target_of[@]} -lt "$jobs" ] || reap
  fuzz_target "$target" &
  target_of[$!]=$target
done
while [ ${#target_of[@]} -gt 0 ]; do
  reap
done
exit $status
