#!/usr/bin/env bash
# The desktop program's responsiveness while it prints about 4,000 pages of
# hex dump to the PDF printer, on a virtual X display:
#   bench/desktop_bench.sh [BUILD] [PAGES]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
pages=${2:-4000}
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench_desktop_print" \
  "$build/app/listwright-print/listwright-print" "$pages"
