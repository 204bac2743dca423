#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every reader of outside bytes with libFuzzer (the save, F-key,
# speed and sprite files, plain input lines, the terminal's key bytes),
# each from its corpus in the repository, and says how many inputs each run
# tried. FUZZ_SECONDS (default 60) is the time per reader. A crash or a
# broken check stops the run with the input that did it (in build/fuzz/).
set -eu
seconds=${FUZZ_SECONDS:-60}
build=build/fuzz
if ! command -v clang++ >/dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "Fuzzing needs clang with libFuzzer: sudo apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGFHIKE_TESTS=OFF -DGFHIKE_FUZZ=ON >/dev/null
# Each reader and its corpus, from the top of the tree.
readers="save_file:tests/launcher/corpus/save fkey_file:tests/launcher/corpus/fkeys
speed_file:tests/fuzz/corpus/speed sprite_file:tests/fuzz/corpus/sprite
plain_input:tests/fuzz/corpus/plain key_decoder:tests/fuzz/corpus/keys"
targets=""
for pair in $readers; do targets="$targets fuzz_${pair%%:*}"; done
# shellcheck disable=SC2086
cmake --build "$build" --target $targets
total=0
for pair in $readers; do
  reader=${pair%%:*}
  corpus=${pair##*:}
  work="$build/corpus/$reader"
  mkdir -p "$work"
  log="$build/fuzz_$reader.log"
  # New inputs go to the work folder; the repository's corpus only seeds.
  if ! (cd "$build" && "./tests/fuzz/fuzz_$reader" -max_total_time="$seconds" -max_len=65536 \
        -print_final_stats=1 "corpus/$reader" "../../$corpus") >"$log" 2>&1; then
    tail -n 30 "$log"
    echo "fuzz_$reader found a fault; the input is in $build/ (see $log)"
    exit 1
  fi
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
  echo "fuzz_$reader: ${runs:-0} inputs tried in ${seconds} s, nothing found"
  total=$((total + ${runs:-0}))
done
echo "readers fuzzed: $total inputs in all"
