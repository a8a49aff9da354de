/*
 * Picks a file's language by scanning a text table held in the resources. A table line opens with
 * a language name, followed by entries split by blanks: *.ext for an extension, !program for an
 * interpreter, or a whole file name. LanguageForFile scans the table for the file's base name and,
 * only when no entry matches, again for the program its #! line runs. The first match in table
 * order wins.
 */
#include "syntax/language.h"

#include <array>
#include <utility>

#include "platform/ascii_case.h"
#include "platform/resources/resources.h"
#include "syntax/char_classes.h"

namespace lw {
namespace {

// The 13 has to equal the number of rows: a spare element would hold an empty name, which
// LanguageNamed would then find for a blank table line.
constexpr std::array<std::pair<std::string_view, Language>, 13> kNames = {{
    {"none", Language::none},
    {"c", Language::c},
    {"cpp", Language::cpp},
    {"java", Language::java},
    {"csharp", Language::csharp},
    {"javascript", Language::javascript},
    {"go", Language::go},
    {"rust", Language::rust},
    {"python", Language::python},
    {"shell", Language::shell},
    {"makefile", Language::makefile},
    {"pascal", Language::pascal},
    {"sql", Language::sql},
}};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Cuts the first word off `text`, which keeps what follows it. An empty result means no words are
// left and ends the callers' loops.
std::string_view NextWord(std::string_view& text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  std::string_view word = text.substr(start, end - start);
  text.remove_prefix(end);
  return word;
}

// The program a `#!` line runs: the interpreter's base name, or with
// /usr/bin/env the first word after env and its options.
std::string_view Interpreter(std::string_view first_line) {
  if (!first_line.starts_with("#!")) return {};
  std::string_view rest = first_line.substr(2);
  // NextWord splits at blanks and tabs only, so a carriage return would stay stuck to the
  // program's name.
  if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
  std::string_view program = NextWord(rest);
  // Without a slash, npos + 1 wraps to 0 and the whole word is kept.
  program = program.substr(program.find_last_of('/') + 1);
  if (program == "env") {
    do {
      // For `env -S A=1 python3` this passes over -S and A=1 and stops at python3; the empty word
      // at the line's end stops it too.
      program = NextWord(rest);
    } while (program.starts_with('-') || program.find('=') != std::string_view::npos);
    program = program.substr(program.find_last_of('/') + 1);
  }
  return program;
}

// python3.12 names python.
std::string_view WithoutVersion(std::string_view program) {
  while (!program.empty() && (char_classes::IsDigit(program.back()) || program.back() == '.')) {
    program.remove_suffix(1);
  }
  return program;
}

enum class Pass { name, interpreter };

// The language the table gives `base_name` (by extension or whole name) or,
// in the interpreter pass, `program`.
std::optional<Language> Lookup(std::string_view table, Pass pass, std::string_view base_name,
                               std::string_view program) {
  const std::size_t dot = base_name.rfind('.');
  // .bashrc has no extension and can match only as a whole name; a.tar.gz gives gz.
  const std::string_view extension =
      dot == std::string_view::npos || dot == 0 ? std::string_view() : base_name.substr(dot + 1);
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    std::string_view line = table.substr(0, end);
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    if (line.starts_with('#')) continue;
    const std::optional<Language> language = LanguageNamed(NextWord(line));
    if (!language) continue;
    for (std::string_view entry = NextWord(line); !entry.empty(); entry = NextWord(line)) {
      bool match = false;
      if (pass == Pass::interpreter) {
        // python3.12 matches !python3.12 and !python, but not !python3.
        match = entry.starts_with('!') &&
                (entry.substr(1) == program || entry.substr(1) == WithoutVersion(program));
      } else if (entry.starts_with("*.")) {
        match = !extension.empty() && AsciiEqualIgnoringCase(entry.substr(2), extension);
      } else if (!entry.starts_with('!')) {
        match = entry == base_name;
      }
      if (match) return language;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
  for (const auto& [text, language] : kNames) {
    if (text == name) return language;
  }
  return std::nullopt;
}

Language LanguageForFile(std::string_view file_name, std::string_view first_line) {
  const std::string_view table = FindResource("syntax/languages.txt").value_or("");
  const std::string_view base_name = file_name.substr(file_name.find_last_of('/') + 1);
  // An entry listed under none is a match too, so for such a name the #! line is not consulted.
  if (auto language = Lookup(table, Pass::name, base_name, {})) return *language;
  const std::string_view program = Interpreter(first_line);
  if (program.empty()) return Language::none;
  return Lookup(table, Pass::interpreter, base_name, program).value_or(Language::none);
}

}  // namespace lw
