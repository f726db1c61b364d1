#!/usr/bin/env bash
# Builds the settings file fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-fuzz-clang/ and runs it for a bounded time: bench/fuzz/run.sh [SECONDS] (60 by default).
# A crash, a hang, a runaway allocation or a lost value stops it with the input that did it, saved
# in build-fuzz-clang/ as crash-*, timeout-*, oom-* or leak-*; replay one with
#   build-fuzz-clang/inifile_fuzz build-fuzz-clang/crash-...
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
out=build-fuzz-clang

scripts/setup
missing=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

mkdir -p "$out/corpus"
# The reader and writer need nothing of the game but Qt Core, so they are compiled here directly.
# Qt is built position-independent, hence -fPIC.
clang++-14 -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  $(pkg-config --cflags Qt6Core) -Isettings -Iplatform \
  bench/fuzz/inifile_fuzz.cpp settings/tinifile.cpp settings/initext.cpp settings/inidocument.cpp settings/filereplace.cpp \
  $(pkg-config --libs Qt6Core) -o "$out/inifile_fuzz"

# New inputs go to the build folder; the seeds in bench/fuzz/corpus stay as they are. Settings
# files are small: inputs of up to 1 KB, tried at full length from the start. A small quarantine
# keeps the many short-lived buffers of each input from costing page faults.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16:max_malloc_fill_size=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
"$out/inifile_fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -malloc_limit_mb=512 \
  -max_len=1024 -len_control=0 -dict=bench/fuzz/inifile.dict -artifact_prefix="$out/" \
  -print_final_stats=1 "$out/corpus" bench/fuzz/corpus
