#!/usr/bin/env python3
"""Writes C-like source files for the whole-program timings: COUNT files of
LINES lines each, with tabs, comments and long lines, ended by line feeds.
With --utf8 last, the files hold Cyrillic and CJK text in UTF-8 instead.
  generate_sources.py FOLDER COUNT LINES [--utf8]"""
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


def utf8_text(index, lines):
    out = []
    for n in range(lines):
        kind = n % 7
        if kind == 0:
            out.append("/* Файл %d, блок %d: создан для замеров. 这是为计时生成的文件。 */" % (index, n))
        elif kind == 1:
            out.append("Съешь же ещё этих мягких французских булок, да выпей же чаю. %d" % n)
        elif kind == 2:
            out.append("敏捷的棕色狐狸跳过了懒狗。我们为第%d行计时。" % n)
        elif kind == 3:
            out.append("\tЗначение %d умножено на коэффициент;\t/* 加权的总和 */" % n)
        elif kind == 4:
            out.append("\tШирокая электрификация южных губерний даст мощный толчок подъёму "
                       "сельского хозяйства %d; 天地玄黄，宇宙洪荒，日月盈昃，辰宿列张。" % index)
        elif kind == 5:
            out.append("\t返回结果 %d 并且检查边界。" % n)
        else:
            out.append("}")
    return "\n".join(out) + "\n"


def main():
    folder, count, lines = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    utf8 = len(sys.argv) > 4 and sys.argv[4] == "--utf8"
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        name = "source_%03d.%s" % (i, "txt" if utf8 else "c")
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
            f.write(utf8_text(i, lines) if utf8 else source_text(i, lines))


if __name__ == "__main__":
    main()
