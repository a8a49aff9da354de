#!/usr/bin/env bash
# Peak memory of listwright-print --text --hex (the longest documents per
# byte) by file size, measured with /usr/bin/time -v: it stays the same
# however many pages a document has. Every run has 2 GB of address space
# (`ulimit -v 2000000`), so one that would need more shows how it ended.
#   bench/text_memory.sh [PROGRAM] [SIZES_MB...]    (default sizes: 5 50)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/listwright-print/listwright-print}
shift || true
sizes=("${@:-5 50}")
read -r -a sizes <<<"${sizes[*]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config"
export LISTWRIGHT_CONFIG_DIR=$work/config
export LISTWRIGHT_WIN_INI=$work/win.ini
: >"$LISTWRIGHT_WIN_INI"

printf '%8s %10s %9s %9s %7s\n' "MB" "pages" "seconds" "peak MiB" "status"
for mb in "${sizes[@]}"; do
  head -c "$((mb * 1000000))" /dev/urandom >"$work/data.bin"
  status=0
  (
    ulimit -v 2000000
    /usr/bin/time -v -o "$work/time.txt" "$program" --text --hex "$work/data.bin"
  ) | tr -cd '\f' | wc -c >"$work/pages.txt" || status=$?
  rss=$(awk -F': ' '/Maximum resident/ { print $2 }' "$work/time.txt")
  wall=$(awk -F': ' '/Elapsed/ { n = split($2, t, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + t[i]; print s }' "$work/time.txt")
  exit_status=$(awk -F': ' '/Exit status/ { print $2 }' "$work/time.txt")
  if signal=$(grep -o 'terminated by signal [0-9]*' "$work/time.txt"); then
    exit_status="sig${signal##* }"
  fi
  printf '%8s %10s %9.2f %9.1f %7s\n' "$mb" "$(($(cat "$work/pages.txt") + 1))" "$wall" \
    "$(awk -v k="$rss" 'BEGIN { print k / 1024 }')" "${exit_status:-$status}"
  rm -f "$work/data.bin"
done
