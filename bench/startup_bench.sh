#!/usr/bin/env bash
# Start-up of listwright-print where no CUPS queue is involved: --version,
# --help, a one-line file to PDF (into a named folder and into the PDF
# printer's own) and to text, each timed beside another build of the program
# (an older one, for comparison) and /bin/true. Rounds are interleaved; the
# medians of wall time and of peak memory (max RSS, as GNU time gives it for
# the program alone) are printed, and which of libcups and the font
# libraries the run loaded.
#   bench/startup_bench.sh [PROGRAM] [OTHER_PROGRAM] [ROUNDS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/app/listwright-print/listwright-print}
other=${2:-}
rounds=${3:-201}

work=$(mktemp -d)
shm=/dev/shm/$(basename "$work")
trap 'rm -rf "$work" "$shm"' EXIT
mkdir -p "$work/config" "$work/home" "$work/out" "$shm"
printf 'int x;\n' >"$work/one.c"
# No real settings, printers or server: the profile is made as for a user,
# and the PDF printer's folder lies in the temporary home.
export LISTWRIGHT_CONFIG_DIR=$work/config HOME=$work/home CUPS_SERVER=$work/no-cupsd.sock
unset LISTWRIGHT_WIN_INI

python3 - "$work" "$rounds" "$program" ${other:+"$other"} <<'PY'
import os, statistics, subprocess, sys, time

work, rounds, programs = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
one = os.path.join(work, "one.c")
# The same into a folder on tmpfs, where syncing the file costs nothing:
# what is left is the program's own start and work.
shm = os.path.join("/dev/shm", os.path.basename(work))
cases = [
    ("--version", ["--version"]),
    ("--help", ["--help"]),
    ("one line --pdf=DIR", ["--pdf=" + os.path.join(work, "out"), one]),
    ("one line --pdf=DIR (tmpfs)", ["--pdf=" + shm, one]),
    ("one line --pdf", ["--pdf", one]),
    ("one line --text", ["--text", one]),
]
devnull = os.open(os.devnull, os.O_WRONLY)

def run(argv):
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                       (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status = os.waitpid(pid, 0)
    if status != 0:
        sys.exit("failed: " + " ".join(argv))
    return (time.perf_counter() - start) * 1000.0

# The rusage of a child spawned from here would count this interpreter's
# pages; GNU time, a small process, measures the program nearly alone.
report = os.path.join(work, "rss")
def peak_mb(argv):
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + argv,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(report) as f:
        return int(f.read().split()[-1]) / 1024.0

def loaded(argv):
    env = dict(os.environ, LD_DEBUG="libs")
    err = subprocess.run(argv, env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE).stderr
    names = ("cups", "freetype", "harfbuzz", "fontconfig")
    found = [n for n in names if b"calling init: " in err and b"/lib" + n.encode() in err]
    return ",".join(found) or "none"

runs = [("/bin/true", ["/bin/true"])]
for program in programs:
    for label, args in cases:
        runs.append((program + " " + label, [program] + args))
times = {name: [] for name, _ in runs}
memory = {name: [] for name, _ in runs}
for _ in range(rounds):
    for name, argv in runs:
        times[name].append(run(argv))
        if len(memory[name]) < 9 and os.path.exists("/usr/bin/time"):
            memory[name].append(peak_mb(argv))
    # The PDF printer's folder would fill up with "one.c (N).pdf".
    for path in (os.path.join(work, "out"), os.path.join(work, "home/Listings"), shm):
        if os.path.isdir(path):
            for name in os.listdir(path):
                os.unlink(os.path.join(path, name))

print(f"{rounds} interleaved rounds, medians")
print(f"{'run':<70} {'ms':>7} {'MB':>6}  loaded")
for name, argv in runs:
    cups = "-" if argv[0] == "/bin/true" else loaded(argv)
    mb = statistics.median(memory[name]) if memory[name] else float("nan")
    print(f"{name:<70} {statistics.median(times[name]):7.2f} {mb:6.2f}  {cups}")
PY
