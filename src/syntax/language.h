// The languages the lexers know, and which one a file is written in.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lw {

enum class Language : std::uint8_t {
  none,  // plain text: nothing is highlighted
  c,
  cpp,
  java,
  csharp,
  javascript,  // and TypeScript
  go,
  rust,
  python,
  shell,
  makefile,
  pascal,
  sql,
};

// The language of a file, from its name by the extension table in the
// resources and, for a name the table does not know, from a `#!` first line
// (`first_line` is the file's first line without its line end; empty when
// not known). Language::none when neither tells.
Language LanguageForFile(std::string_view file_name, std::string_view first_line);

// The language a table names: "none", "c", "cpp", "java", "csharp",
// "javascript", "go", "rust", "python", "shell", "makefile", "pascal", "sql".
std::optional<Language> LanguageNamed(std::string_view name);

}  // namespace lw
