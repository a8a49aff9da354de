// A small lexer of a C-like language for the listing's highlighting tests,
// so they do not depend on the real lexers: block comments over lines
// (state mode 1), line comments, double-quoted strings, digits, the
// keywords int, return and if, the type char, a name before '(' as a
// function name, and '#' at a line's start as a preprocessor line. Files
// whose names end in ".c" are of its language.
#pragma once

#include <cctype>
#include <string_view>
#include <vector>

#include "listing/syntax_lexer.h"

namespace lw::testing {

inline Language FakeLanguage(std::string_view file_name, std::string_view) {
  return file_name.ends_with(".c") ? Language::c : Language::none;
}

inline LexerState FakeLexLine(Language, const LexerState& state, std::string_view line,
                              std::vector<SyntaxRun>& runs) {
  LexerState out = state;
  std::size_t i = 0;
  auto add = [&](std::size_t start, std::size_t end, SyntaxClass c) {
    if (end > start) {
      runs.push_back(
          {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start), c});
    }
  };
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  if (out.mode == 1) {
    std::size_t end = line.find("*/");
    if (end == std::string_view::npos) {
      add(0, line.size(), SyntaxClass::comment);
      return out;
    }
    add(0, end + 2, SyntaxClass::comment);
    out.mode = 0;
    i = end + 2;
  } else if (!line.empty() && line[0] == '#') {
    add(0, line.size(), SyntaxClass::preprocessor);
    return out;
  }
  while (i < line.size()) {
    const std::size_t start = i;
    if (line.substr(i, 2) == "/*") {
      std::size_t end = line.find("*/", i + 2);
      if (end == std::string_view::npos) {
        add(i, line.size(), SyntaxClass::comment);
        out.mode = 1;
        return out;
      }
      i = end + 2;
      add(start, i, SyntaxClass::comment);
    } else if (line.substr(i, 2) == "//") {
      add(i, line.size(), SyntaxClass::comment);
      return out;
    } else if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
      }
      i = std::min(line.size(), i + 1);
      add(start, i, SyntaxClass::string);
    } else if (std::isdigit(static_cast<unsigned char>(line[i]))) {
      while (i < line.size() && word(line[i])) ++i;
      add(start, i, SyntaxClass::number);
    } else if (word(line[i])) {
      while (i < line.size() && word(line[i])) ++i;
      const std::string_view name = line.substr(start, i - start);
      if (name == "int" || name == "return" || name == "if") {
        add(start, i, SyntaxClass::keyword);
      } else if (name == "char") {
        add(start, i, SyntaxClass::type);
      } else if (i < line.size() && line[i] == '(') {
        add(start, i, SyntaxClass::function_name);
      }
    } else {
      ++i;
    }
  }
  return out;
}

inline SyntaxLexer FakeLexer() {
  return SyntaxLexer{FakeLanguage, FakeLexLine};
}

}  // namespace lw::testing
