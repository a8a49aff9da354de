#!/usr/bin/env bash
# Times listwright-print --pdf and --text on generated sources beside the
# usual listing printers (enscript, a2ps, pr) when they are installed, and
# prints each time with its ratio to listwright-print --text.
#   bench/cli_bench.sh [PROGRAM] [FILES] [LINES]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/listwright-print/listwright-print}
files=${2:-50}
lines=${3:-2000}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/generate_sources.py" "$work/src" "$files" "$lines"
mkdir -p "$work/config" "$work/pdf"
export LISTWRIGHT_CONFIG_DIR=$work/config
export LISTWRIGHT_WIN_INI=$work/win.ini
: > "$LISTWRIGHT_WIN_INI"
sources=("$work"/src/*.c)

# Seconds taken by a command, output discarded.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || { echo "failed: $1" >&2; return 1; }
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

declare -A times
order=()
run() {
  local name=$1
  shift
  times[$name]=$(seconds "$@") || exit 1
  order+=("$name")
}

run "listwright-print --text" "$program" --text "${sources[@]}"
rm -rf "$work/pdf" && mkdir "$work/pdf"
run "listwright-print --pdf" "$program" --pdf="$work/pdf" "${sources[@]}"
if command -v pr >/dev/null; then run "pr" pr -n "${sources[@]}"; fi
if command -v enscript >/dev/null; then
  run "enscript (PostScript)" enscript -q -C -p "$work/enscript.ps" "${sources[@]}"
fi
if command -v a2ps >/dev/null; then
  run "a2ps (PostScript)" a2ps -q -1 -C -o "$work/a2ps.ps" "${sources[@]}"
fi

base=${times["listwright-print --text"]}
echo "$files files x $lines lines ($(du -sh "$work/src" | cut -f1))"
printf '%-26s %9s %8s\n' "program" "seconds" "ratio"
for name in "${order[@]}"; do
  printf '%-26s %9.3f %8.2f\n' "$name" "${times[$name]}" "$(awk -v t="${times[$name]}" -v b="$base" 'BEGIN { print t / b }')"
done
