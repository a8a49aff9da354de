#!/usr/bin/env bash
# Times listwright-print --pdf on many small generated sources (FILES files
# of LINES lines, one call) beside enscript writing PostScript, one call
# per file as a user would, and, when BEFORE names an earlier build, that
# build in the same run (rounds interleaved, best and median of RUNS). With
# BEFORE the two builds' PDF files are compared byte for byte (both runs in
# the same minute, since each page header carries the time of printing).
# The output folder is on the file system of TMPDIR. NO_ENSCRIPT=1 leaves
# enscript out.
#   [BEFORE=PROGRAM] bench/pdf_many_bench.sh [PROGRAM] [FILES] [LINES] [RUNS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/listwright-print/listwright-print}
files=${2:-2000}
lines=${3:-100}
runs=${4:-5}
before=${BEFORE:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/generate_sources.py" "$work/src" "$files" "$lines"
mkdir -p "$work/config"
export LISTWRIGHT_CONFIG_DIR=$work/config
export LISTWRIGHT_WIN_INI=$work/win.ini
: > "$LISTWRIGHT_WIN_INI"
cd "$work/src"
sources=(*.c)

enscript_each() {
  for f in "${sources[@]}"; do enscript -q -p "$work/out/$f.ps" "$f"; done
}

# Seconds one run of a command takes into a fresh output folder.
seconds() {
  rm -rf "$work/out" && mkdir "$work/out"
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

declare -A samples
order=(listwright)
[ -n "$before" ] && order+=(before)
if [ -z "${NO_ENSCRIPT:-}" ] && command -v enscript >/dev/null; then order+=(enscript-each); fi
for _ in $(seq "$runs"); do
  for name in "${order[@]}"; do
    case $name in
      listwright) t=$(seconds "$program" --pdf="$work/out" "${sources[@]}") ;;
      before) t=$(seconds "$before" --pdf="$work/out" "${sources[@]}") ;;
      enscript-each) t=$(seconds enscript_each) ;;
    esac
    samples[$name]="${samples[$name]:-} $t"
  done
done

echo "$files files x $lines lines, $runs rounds, $(nproc) processors, $(df -T "$work" | awk 'NR == 2 { print $2 }')"
printf '%-16s %9s %9s %12s\n' "program" "best s" "median s" "median ratio"
base=$(echo "${samples[listwright]}" | tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
for name in "${order[@]}"; do
  sorted=$(echo "${samples[$name]}" | tr ' ' '\n' | sed '/^$/d' | sort -g)
  best=$(echo "$sorted" | head -1)
  median=$(echo "$sorted" | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
  printf '%-16s %9.3f %9.3f %12.2f\n' "$name" "$best" "$median" \
    "$(awk -v m="$median" -v b="$base" 'BEGIN { print m / b }')"
done

if [ -n "$before" ]; then
  # Both runs within one minute, so that the page headers agree.
  for _ in 1 2 3; do
    while [ "$(date +%S)" -gt 30 ]; do sleep 1; done
    minute=$(date +%H%M)
    rm -rf "$work/new" "$work/old" && mkdir "$work/new" "$work/old"
    "$program" --pdf="$work/new" "${sources[@]}" >/dev/null 2>&1
    "$before" --pdf="$work/old" "${sources[@]}" >/dev/null 2>&1
    [ "$(date +%H%M)" = "$minute" ] && break
  done
  if diff -rq "$work/new" "$work/old" >/dev/null; then
    echo "output: $(ls "$work/new" | wc -l) PDF files byte-identical to the earlier build's"
  else
    echo "output: PDF files DIFFER from the earlier build's"
  fi
fi
