#!/usr/bin/env python3
"""Writes C-like source files for the whole-program timings: COUNT files of
LINES lines each, with tabs, comments and long lines, ended by line feeds."""
import os
import sys


def source_text(index, lines):
    out = []
    for n in range(lines):
        kind = n % 7
        if kind == 0:
            out.append("/* file %d, block %d: generated for the timings */" % (index, n))
        elif kind == 1:
            out.append("static int compute_%d_%d(int alpha, int beta)" % (index, n))
        elif kind == 2:
            out.append("{")
        elif kind == 3:
            out.append("\tint total = alpha * %d + beta;\t/* weighted */" % n)
        elif kind == 4:
            out.append("\tfor (int i = 0; i < %d; ++i) total += table[i] * factor(i, alpha, beta, "
                       "%d) - correction(i);" % (n, index))
        elif kind == 5:
            out.append("\treturn total;")
        else:
            out.append("}")
    return "\n".join(out) + "\n"


def main():
    folder, count, lines = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        with open(os.path.join(folder, "source_%03d.c" % i), "w", newline="") as f:
            f.write(source_text(i, lines))


if __name__ == "__main__":
    main()
