// The corpus of tricky lines under tests/data/syntax/: each file names its
// language and holds cases, each a run of source lines with the class
// expected of every byte.
//
//   language: cpp        the file's first line
//   # ...                a note
//   == title             a case: its lines are lexed from the start of a file
//   |source line         the bytes after '|'
//   :markers             one letter a byte for the line above; a short line
//                        leaves the rest plain (no marker line: all plain)
//
// Letters: k keyword, t type, c comment, s string, n number,
// p preprocessor, f function name, blank plain.
#pragma once

#include <string>
#include <vector>

#include "syntax/language.h"
#include "syntax/syntax_class.h"

namespace lw::testing {

struct CorpusLine {
  std::string source;
  std::string markers;
  int file_line = 0;
};

struct CorpusCase {
  std::string title;
  std::vector<CorpusLine> lines;
};

struct CorpusFile {
  std::string path;
  Language language = Language::none;
  std::vector<CorpusCase> cases;
  std::string error;  // why the file could not be read; empty when it was
};

CorpusFile ReadCorpusFile(const std::string& path);

// The marker letter of a class, and the marker line a line's runs give.
char MarkerOf(SyntaxClass syntax_class);
std::string MarkersOf(const std::vector<SyntaxRun>& runs, std::size_t line_length);

}  // namespace lw::testing
