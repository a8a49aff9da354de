/*
 * Cuts the text of a resource script into numbered lines of words and turns single words into
 * numbers or ids. ReadResourceScript takes one line at a time and hands it to Words, which
 * resolves escapes through Escaped; one bad line makes the whole read give none. ScriptId checks
 * the name part of a word and leaves the digits to ScriptNumber. Nothing is kept between calls.
 */
#include "platform/resources/resource_script.h"

#include <cctype>
#include <charconv>

namespace lw {
namespace {

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r';
}

char Escaped(char ch) {
  switch (ch) {
    case 'n':
      return '\n';
    case 't':
      return '\t';
    case 'b':
      return '\b';
    default:
      return ch;
  }
}

// The words of one line; none for an unclosed quote.
std::optional<std::vector<std::string>> Words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char ch = line[i++];
        if (ch == '"') {
          closed = true;
          break;
        }
        // Taking the escaped character here keeps \" from closing the text.
        if (ch == '\\' && i < line.size()) ch = Escaped(line[i++]);
        word += ch;
      }
      // The text has to close on its own line, since the caller passes one line at a time.
      if (!closed) return std::nullopt;
    } else {
      while (i < line.size() && !IsBlank(line[i])) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

std::optional<std::vector<ScriptLine>> ReadResourceScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line break; npos + 1 would wrap to 0 and read the same text again
    // without end.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before the skip below, so numbers match the file's lines, blanks and comments
    // included.
    ++number;
    std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    auto words = Words(line);
    if (!words) return std::nullopt;
    lines.push_back({number, std::move(*words)});
  }
  return lines;
}

std::optional<long long> ScriptNumber(std::string_view word) {
  int base = 10;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    base = 16;
  }
  if (word.empty()) return std::nullopt;
  long long value = 0;
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  // The whole word must be used up: "12a" stops at 'a' and gives none, as does "0x", which is too
  // short for the prefix and stops at 'x'.
  if (ec != std::errc() || ptr != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<long long> ScriptId(std::string_view word) {
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos) return ScriptNumber(word);
  // With "kIdOk=902" the name is "kIdOk" and 902 is returned; the name is only checked for its
  // form.
  const std::string_view name = word.substr(0, equals);
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return std::nullopt;
  for (char ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') return std::nullopt;
  }
  return ScriptNumber(word.substr(equals + 1));
}

}  // namespace lw
