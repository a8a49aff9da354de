/*
 * Reads a corpus file into cases of source lines with their expected markers, and turns lexer runs
 * into the same marker form, so that a test can compare the two as strings. Reading stops at the
 * first malformed line and reports it in the error field, which a caller has to check before using
 * the cases. Both forms are as long as the source line.
 */
#include "syntax/syntax_corpus.h"

#include <fstream>
#include <sstream>

namespace lw::testing {

CorpusFile ReadCorpusFile(const std::string& path) {
  CorpusFile file;
  file.path = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    file.error = "cannot open " + path;
    return file;
  }
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    file.error = path + ":" + std::to_string(number) + ": " + why;
    return file;
  };
  while (std::getline(in, line)) {
    ++number;
    if (number == 1) {
      const std::string prefix = "language: ";
      auto language =
          line.starts_with(prefix) ? LanguageNamed(line.substr(prefix.size())) : std::nullopt;
      if (!language) return fail("the first line must name the language");
      file.language = *language;
      continue;
    }
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with("== ")) {
      file.cases.push_back({line.substr(3), {}});
      continue;
    }
    if (file.cases.empty()) return fail("a line before the first case");
    auto& lines = file.cases.back().lines;
    if (line.starts_with('|')) {
      lines.push_back({line.substr(1), "", number});
    } else if (line.starts_with(':')) {
      if (lines.empty() || !lines.back().markers.empty()) {
        return fail("markers with no source line above");
      }
      lines.back().markers = line.substr(1);
      if (lines.back().markers.size() > lines.back().source.size()) {
        return fail("markers longer than the source line");
      }
    } else {
      return fail("a line that is neither source nor markers");
    }
  }
  // Padding waits for the end of the file because empty markers are how the loop knows that a
  // source line has none yet. For the source "int x;" the markers "ttt" gain three blanks.
  for (auto& corpus_case : file.cases) {
    for (auto& corpus_line : corpus_case.lines) {
      corpus_line.markers.resize(corpus_line.source.size(), ' ');
    }
  }
  return file;
}

char MarkerOf(SyntaxClass syntax_class) {
  switch (syntax_class) {
    case SyntaxClass::plain:
      return ' ';
    case SyntaxClass::keyword:
      return 'k';
    case SyntaxClass::type:
      return 't';
    case SyntaxClass::comment:
      return 'c';
    case SyntaxClass::string:
      return 's';
    case SyntaxClass::number:
      return 'n';
    case SyntaxClass::preprocessor:
      return 'p';
    case SyntaxClass::function_name:
      return 'f';
  }
  return '?';
}

std::string MarkersOf(const std::vector<SyntaxRun>& runs, std::size_t line_length) {
  std::string markers(line_length, ' ');
  for (const SyntaxRun& run : runs) {
    // A run that passes the line end is cut there: start 4 and length 3 in a line of 6 bytes mark
    // bytes 4 and 5.
    for (std::size_t i = run.start; i < run.start + run.length && i < line_length; ++i) {
      markers[i] = MarkerOf(run.syntax_class);
    }
  }
  return markers;
}

}  // namespace lw::testing
