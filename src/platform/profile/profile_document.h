// The text of a private-profile file as lines, with the lookups and the
// one-change edits that the profile functions make. Every byte of the file
// is kept: a line holds its text and its own line end, so an edit changes
// only the lines it touches.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::profile {

enum class LineKind { kOther, kSection, kKey };

struct ProfileLine {
  std::string text;  // the line without its end
  std::string end;   // "\r\n", "\n", "\r", or empty for an unterminated last line
  LineKind kind = LineKind::kOther;
  std::string name;   // section or key name, trimmed
  std::string value;  // key value, trimmed (quotes still on)
};

class ProfileDocument {
 public:
  // Splits `bytes` into lines (CR LF, LF and CR ends) and classifies them.
  explicit ProfileDocument(std::string_view bytes);

  // The file's bytes again.
  std::string Text() const;

  // The value of `key` in `section` as read (trimmed, one pair of matching
  // quotes removed), or none.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // The names of the keys of `section` in file order, each once; empty
  // when the section is missing.
  std::vector<std::string> Keys(std::string_view section) const;
  // The names of all sections in file order, each once.
  std::vector<std::string> Sections() const;

  // The edits give true when they changed the text.
  bool SetValue(std::string_view section, std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view section, std::string_view key);
  bool DeleteSection(std::string_view section);

 private:
  // Index of the first header of `section`, or npos.
  std::size_t FindSection(std::string_view section) const;
  // One past the last line of the section whose header is at `header`.
  std::size_t SectionEnd(std::size_t header) const;
  // The line end that new lines take: the file's first, else LF.
  std::string NewLineEnd() const;
  void Insert(std::size_t at, std::string text);

  std::vector<ProfileLine> lines_;
};

// Names compare without regard to ASCII case.
bool NamesEqual(std::string_view a, std::string_view b);

}  // namespace lw::profile
