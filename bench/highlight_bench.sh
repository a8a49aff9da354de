#!/usr/bin/env bash
# Times listwright-print --pdf on one generated 60,000-line C source with
# syntax highlighting and without (goal: at most 1.2 x), and enscript
# highlighting the same source to PostScript (-E) in the same run when it
# is installed (scripts/install-deps --bench; goal: ours at most 0.2 x its
# time). Prints each best time, the ratios, and the pages and faces of the
# highlighted PDF. Run it under `taskset -c 0,1` for two cores.
#   bench/highlight_bench.sh [PROGRAM] [LINES] [RUNS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/listwright-print/listwright-print}
lines=${2:-60000}
runs=${3:-5}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/generate_sources.py" "$work/src" 1 "$lines"
source=$work/src/source_000.c
mkdir -p "$work/config"
export LISTWRIGHT_CONFIG_DIR=$work/config
export LISTWRIGHT_WIN_INI=$work/win.ini
: > "$LISTWRIGHT_WIN_INI"

# shellcheck source=bench/lib.sh
source "$here/lib.sh"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

plain=$(best_seconds "$program" --no-highlight --pdf="$work/out" "$source")
highlighted=$(best_seconds "$program" --highlight --pdf="$work/out" "$source")
pdf=$work/out/source_000.c.pdf
echo "source: $lines lines, $(wc -c < "$source") bytes; $(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }') pages"
echo "faces: $(pdffonts "$pdf" | awk 'NR > 2 { print $1 }' | tr '\n' ' ')"
printf '%-24s %8s s\n' "listwright plain" "$plain" "listwright highlighted" "$highlighted"
echo "highlighted / plain: $(ratio "$highlighted" "$plain") (goal <= 1.2)"
if command -v enscript >/dev/null; then
  peer=$(best_seconds enscript -q -E -p "$work/out/enscript.ps" "$source")
  printf '%-24s %8s s\n' "enscript -E (PostScript)" "$peer"
  echo "highlighted / enscript -E: $(ratio "$highlighted" "$peer") (goal <= 0.2)"
else
  echo "enscript is not installed: scripts/install-deps --bench"
fi
