// The text of a private-profile file with the lookups and the one-change
// edits that the profile functions make. The document keeps the file's
// bytes as they are and, beside them, a record of each section header and
// key line, a hash table of the section names and one of the keys of each
// section, so a lookup or a key list costs no more than the names it
// touches. An edit changes only the lines it must and reads the result anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ascii_case.h"
#include "platform/profile/name_index.h"

namespace lw::profile {

// The characters that names and values lose at either end on reading.
constexpr bool IsProfileBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\v' || ch == '\f';
}

inline constexpr std::uint32_t kNoSection = kNoItem;

// A section header or key line: where it lies in the text, and its mark,
// from which its name and value are found again.
struct ProfileLine {
  std::size_t line = 0;      // offset of the line's first byte
  std::uint32_t length = 0;  // the line without its end
  std::uint32_t mark = 0;    // in the line: a header's last ']', a key's first '='
  // Headers: their key table, kNoSection for a later header of a name
  // already seen (whose keys count for nothing).
  std::uint32_t key_table = kNoSection;
  std::uint8_t end_length = 0;  // 2 for CR LF, 1 for LF or CR, 0 at the end
  bool is_section = false;      // a header, else a key
};

class ProfileDocument {
 public:
  // Splits `bytes` into lines (CR LF, LF and CR ends) and classifies them.
  // A line of 4 GiB or more is kept but counts as no entry.
  explicit ProfileDocument(std::string_view bytes);
  explicit ProfileDocument(std::string&& bytes);

  // The file's bytes.
  const std::string& Text() const { return bytes_; }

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
  // Deletes every `section` and writes it anew at the end with `entries`
  // in order (none: the section is only deleted): the text that deleting
  // the section and then setting each key gives.
  bool ReplaceSection(std::string_view section,
                      std::span<const std::pair<std::string, std::string>> entries);

 private:
  // What the name tables ask of the entries.
  struct EntryNames {
    const ProfileDocument* document;
    std::string_view Name(std::uint32_t entry) const;
  };
  // Where a section's key table lies in key_slots_.
  struct KeyTable {
    std::size_t first = 0;
    std::size_t size = 0;
  };

  void Parse();
  void BuildNameTables(const std::vector<std::uint32_t>& headers);
  std::string_view Name(const ProfileLine& entry) const;
  std::string_view RawValue(const ProfileLine& entry) const;
  std::string_view LineText(const ProfileLine& entry) const;
  // The entry of the first header of `section`, or kNoSection.
  std::uint32_t FindSection(std::string_view section) const;
  // The entry of the first key `key` in the section whose header is
  // `header`, or kNoSection.
  std::uint32_t FindKey(std::uint32_t header, std::string_view key) const;
  // The key table of the first header `header`; empty for other headers.
  std::span<std::uint32_t> KeySlots(std::uint32_t header);
  // One past the last entry of the section whose header is `header`.
  std::uint32_t SectionEnd(std::uint32_t header) const;
  // Appends `lines` at the end, each with the file's line end, ending an
  // unterminated last line first; a new section is set off by a blank line.
  void AppendLines(const std::vector<std::string>& lines, bool new_section);
  // Takes out the byte ranges (in order, not overlapping) and reads anew.
  void Remove(const std::vector<std::pair<std::size_t, std::size_t>>& ranges);
  void Splice(std::size_t at, std::size_t length, std::string_view text);

  std::string bytes_;
  std::string line_end_;  // the file's first line end, else LF
  std::vector<ProfileLine> entries_;
  std::vector<std::uint32_t> section_slots_;  // the first header of each name
  std::vector<KeyTable> key_tables_;          // one per first header
  std::vector<std::uint32_t> key_slots_;      // the key tables, one after another
};

// Names compare without regard to ASCII case.
inline bool NamesEqual(std::string_view a, std::string_view b) {
  return AsciiEqualIgnoringCase(a, b);
}

}  // namespace lw::profile
