#!/usr/bin/env python3
"""Writes the decompressed page streams of a PDF that listwright-print made
(each /FlateDecode stream with no /Length1, i.e. not a font file) as a
decimal length, a line feed and the bytes, for bench/floor/pdf_floor.
    page_streams.py PDF OUTPUT"""
import re
import sys
import zlib

data = open(sys.argv[1], "rb").read()
with open(sys.argv[2], "wb") as out:
    for match in re.finditer(rb"<<([^>]*?)/Length (\d+)>>stream\n", data):
        if b"/FlateDecode" not in match.group(1) or b"/Length1" in match.group(1):
            continue
        start = match.end()
        stream = zlib.decompress(data[start:start + int(match.group(2))])
        if b" cm BT\n" not in stream[:40]:
            continue
        out.write(b"%d\n" % len(stream) + stream)
