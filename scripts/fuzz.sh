#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for a bounded time on a copy of its seed corpus in fuzz/corpus/.
# Fails on the first finding; prints how many inputs each target ran.
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(number_text number_format calculate interest_rate schedule extra_payments cli settings_store)
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPLIMSA_FUZZ=ON \
  -DPLIMSA_WERROR=ON -DPLIMSA_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
status=0
for target in "${targets[@]}"; do
  # The repository's corpus is only read: new inputs go to the copy.
  mkdir -p "$work/$target/corpus" "$work/$target/findings"
  cp fuzz/corpus/"$target"/* "$work/$target/corpus/"
  log="$work/$target/log"
  extra=()
  asan=$ASAN_OPTIONS
  if [ "$target" = settings_store ]; then
    # Qt keeps parsed files in a cache across inputs, which libFuzzer's leak check after each
    # input takes for a leak, and running it slows every input sevenfold: it is left off here.
    extra=(-detect_leaks=0)
    # Qt reserves room for a stored list's declared length before reading it: a value that
    # claims 654 million items asks for 21 GB, which a process gets lazily (or is refused) at no
    # cost, but which the sanitizer's allocator takes seconds to map. It is refused here.
    asan=$ASAN_OPTIONS:allocator_may_return_null=1:max_allocation_size_mb=1024
  fi
  # Qt saves every store with an fsync: a folder in memory, where there is one, keeps that cheap.
  tmp=$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")
  if TMPDIR="$tmp" ASAN_OPTIONS="$asan" build-fuzz/fuzz/fuzz_"$target" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$work/$target/findings/" "${extra[@]}" \
    "$work/$target/corpus" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz_$target: ${runs:-?} inputs in ${seconds} s, no findings"
  else
    status=1
    echo "fuzz_$target: FINDING" >&2
    grep -E 'finding:|ERROR:|runtime error|SUMMARY|Test unit written' "$log" | head -20 >&2 || tail -40 "$log" >&2
    for f in "$work/$target"/findings/*; do
      [ -e "$f" ] || continue
      echo "input ($f), base64: $(base64 -w0 "$f" | head -c 2000)" >&2
    done
  fi
done
exit $status
