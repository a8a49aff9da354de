#!/usr/bin/env bash
# Times listwright-print --pdf on one generated 60,000-line C source (about
# 1,000 pages) beside enscript writing PostScript and enscript piped through
# ps2pdf, when those are installed (scripts/install-deps --bench), and
# prints each time with its ratio to listwright-print; then listwright-print
# on a source of as many lines of Cyrillic and CJK text read as UTF-8
# (listwright-utf8), with its time against the C source's printed plain
# (listwright-plain: --no-highlight, as that text is never lexed). BEFORE names
# another listwright-print (an earlier build) to time in the same run. The
# floor is the least the C source's job could take: reading the bytes of
# its page streams, compressing each with libdeflate level 1, writing,
# fsync and rename (build/bench/bench_pdf_floor, FLOOR to name another);
# floor-utf8 is the same for the UTF-8 source's page streams, and
# before-utf8 the earlier build on that source.
# Run it under `taskset -c 0,1` for two cores.
#   [BEFORE=PROGRAM] bench/pdf_bench.sh [PROGRAM] [LINES] [RUNS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/listwright-print/listwright-print}
lines=${2:-60000}
runs=${3:-3}
before=${BEFORE:-}
floor=${FLOOR:-$here/../build/bench/bench_pdf_floor}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/generate_sources.py" "$work/src" 1 "$lines"
python3 "$here/generate_sources.py" "$work/src" 1 "$lines" --utf8
source=$work/src/source_000.c
utf8_source=$work/src/source_000.txt
mkdir -p "$work/config"
export LISTWRIGHT_CONFIG_DIR=$work/config
export LISTWRIGHT_WIN_INI=$work/win.ini
: > "$LISTWRIGHT_WIN_INI"

# shellcheck source=bench/lib.sh
source "$here/lib.sh"

pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }

enscript_pdf() { enscript -q -p - "$source" | ps2pdf - "$work/out/enscript.pdf"; }

declare -A times pages_of
order=()
times[listwright]=$(best_seconds "$program" --pdf="$work/out" "$source")
pages_of[listwright]=$(pages "$work/out/source_000.c.pdf")
order+=(listwright)
times[listwright-plain]=$(best_seconds "$program" --no-highlight --pdf="$work/out" "$source")
pages_of[listwright-plain]=$(pages "$work/out/source_000.c.pdf")
order+=(listwright-plain)
if [ -n "$before" ]; then
  times[before]=$(best_seconds "$before" --pdf="$work/out" "$source")
  pages_of[before]=$(pages "$work/out/source_000.c.pdf")
  order+=(before)
fi
if [ -x "$floor" ]; then
  python3 "$here/page_streams.py" "$work/out/source_000.c.pdf" "$work/streams"
  times[floor]=$(best_seconds "$floor" "$work/streams" "$work/out/floor.pdf")
  pages_of[floor]=$(grep -ac ' cm BT$' "$work/streams" || true)
  order+=(floor)
fi
times[listwright-utf8]=$(best_seconds "$program" --pdf="$work/out" "$utf8_source")
pages_of[listwright-utf8]=$(pages "$work/out/source_000.txt.pdf")
order+=(listwright-utf8)
if [ -x "$floor" ]; then
  python3 "$here/page_streams.py" "$work/out/source_000.txt.pdf" "$work/streams"
  times[floor-utf8]=$(best_seconds "$floor" "$work/streams" "$work/out/floor.pdf")
  pages_of[floor-utf8]=$(grep -ac ' cm BT$' "$work/streams" || true)
  order+=(floor-utf8)
fi
if [ -n "$before" ]; then
  times[before-utf8]=$(best_seconds "$before" --pdf="$work/out" "$utf8_source")
  pages_of[before-utf8]=$(pages "$work/out/source_000.txt.pdf")
  order+=(before-utf8)
fi
if command -v enscript >/dev/null; then
  times[enscript-ps]=$(best_seconds enscript -q -p "$work/out/enscript.ps" "$source")
  pages_of[enscript-ps]=$(grep -c '^%%Page:' "$work/out/enscript.ps" || true)
  order+=(enscript-ps)
  if command -v ps2pdf >/dev/null; then
    times[enscript-ps2pdf]=$(best_seconds enscript_pdf)
    pages_of[enscript-ps2pdf]=$(pages "$work/out/enscript.pdf")
    order+=(enscript-ps2pdf)
  fi
fi

echo "$lines lines ($(du -h "$source" | cut -f1)), best of $runs runs, $(nproc) processors"
printf '%-18s %9s %7s %22s\n' "program" "seconds" "pages" "listwright-print / it"
for name in "${order[@]}"; do
  printf '%-18s %9.3f %7s %22.2f\n' "$name" "${times[$name]}" "${pages_of[$name]}" \
    "$(awk -v t="${times[$name]}" -v b="${times[listwright]}" 'BEGIN { print b / t }')"
done
printf 'UTF-8 source / plain C source: %.2f x the time (goal <= 2)\n' \
  "$(awk -v u="${times[listwright-utf8]}" -v b="${times[listwright-plain]}" 'BEGIN { print u / b }')"
