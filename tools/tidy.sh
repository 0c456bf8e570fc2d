#!/usr/bin/env bash
# Holds every file that the default build compiles to the checks of .clang-tidy; fails on any finding.
# Give file names to check only those, e.g. tools/tidy.sh src/engine/core/Log.cpp. TIDY_JOBS sets how many
# run at once (all the cores by default); the whole tree takes about an hour of one core.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [[ ! -f $build/compile_commands.json ]]; then
  echo "tidy: $build/compile_commands.json is missing; configure the default preset first" >&2
  exit 2
fi

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' "$build/compile_commands.json" | sort -u)
fi

# The build's flags are GCC's: clang is told not to mind the warnings it does not know.
printf '%s\0' "${files[@]}" |
  xargs -0 -n 4 -P "${TIDY_JOBS:-$(nproc)}" clang-tidy-14 -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option \
    2> >(grep -vE '^[0-9]+ (warning|error)s? (and [0-9]+ (warning|error)s? )?generated\.$' >&2)
