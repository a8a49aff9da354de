/*
 * Holds a profile's bytes and answers lookups and edits through an index over them. Parse cuts the
 * bytes into lines, records the headers and keys, and has BuildNameTables hash their names;
 * records and tables hold offsets and entry numbers, not text. A lookup goes from section name to
 * header entry, through that header's key table to a key entry, and cuts the value out of the
 * bytes. Edits work out their text or byte ranges from the old records, then go through Splice or
 * Remove, which parse again and make earlier entry numbers and views stale.
 */
#include "platform/profile/profile_document.h"

#include <algorithm>
#include <unordered_map>

namespace lw::profile {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsProfileBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsProfileBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A header's name runs from its '[' to its mark, a key's from the line's
// start (less a byte-order mark) to its mark; both trimmed.
std::string_view EntryName(std::string_view line, bool first_line, const ProfileLine& entry) {
  std::string_view head = line.substr(0, entry.mark);
  if (first_line && head.starts_with(kByteOrderMark)) head.remove_prefix(kByteOrderMark.size());
  head = Trim(head);
  // The '[' can go only after trimming, when it is sure to be first. For "  [ Fonts ] x" the mark
  // is 10, the head trims to "[ Fonts", and the name comes out as "Fonts".
  if (entry.is_section) head.remove_prefix(1);
  return Trim(head);
}

// Gives false for a line that is no section header and no key (blank, a
// comment, or without '='); else fills in what the line is and where its
// mark lies: the last ']' of a header, the first '=' of a key.
bool Classify(std::string_view line, bool first_line, ProfileLine& entry) {
  std::string_view text = line;
  if (first_line && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  text = Trim(text);
  if (text.empty() || text.front() == ';') return false;
  if (text.front() == '[') {
    // The search is in `line`, not in the trimmed text, as a mark counts from the line's first
    // byte. The last ']' ends the name, so "[a]b]" names "a]b". Without a ']' the line may still
    // be a key: "[a=1" gives the key "[a".
    if (std::size_t close = line.rfind(']'); close != std::string_view::npos) {
      entry.is_section = true;
      entry.mark = static_cast<std::uint32_t>(close);
      return true;
    }
  }
  std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  entry.is_section = false;
  entry.mark = static_cast<std::uint32_t>(equals);
  // EntryName reads the mark, so the mark must be set first. "=1" has an empty name and is no
  // entry, whereas "[]" is a section with an empty name.
  return !EntryName(line, first_line, entry).empty();
}

std::string Unquote(std::string_view value) {
  // Two characters are needed, so a lone quote stays as it is. Values arrive trimmed, but blanks
  // inside the quotes survive: "' a '" gives " a ".
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// The last line of `bytes` without its end.
std::string_view LastLine(std::string_view bytes) {
  // Just one line end goes, so a text that ends in a blank line gives an empty view: "x=1\n\n"
  // gives "", while "x=1\n" gives "x=1".
  if (bytes.ends_with("\r\n")) {
    bytes.remove_suffix(2);
  } else if (bytes.ends_with('\n') || bytes.ends_with('\r')) {
    bytes.remove_suffix(1);
  }
  std::size_t end = bytes.find_last_of("\r\n");
  return end == std::string_view::npos ? bytes : bytes.substr(end + 1);
}

}  // namespace

std::string_view ProfileDocument::EntryNames::Name(std::uint32_t entry) const {
  // Reads the name from the document's present bytes on each call. An EntryNames is made from
  // `this` where it is needed and not stored, so a copied or moved document keeps no pointer to
  // the old one.
  return document->Name(document->entries_[entry]);
}

ProfileDocument::ProfileDocument(std::string_view bytes) : bytes_(bytes) {
  Parse();
}

ProfileDocument::ProfileDocument(std::string&& bytes) : bytes_(std::move(bytes)) {
  Parse();
}

void ProfileDocument::Parse() {
  entries_.clear();
  line_end_ = "\n";
  bool end_seen = false;
  const std::string_view bytes = bytes_;
  const std::size_t size = bytes.size();
  std::vector<std::uint32_t> headers;
  // Room for as many entries as there can be, so the records are never
  // moved: no more than lines, nor than '=' and '[' together.
  const auto count = [&](char ch) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), ch));
  };
  entries_.reserve(std::min(count('\n') + count('\r') + 1, count('=') + count('[')));
  // The next carriage return and line feed at or after `pos`, found with
  // memchr and kept until passed.
  std::size_t next_cr = bytes.find('\r');
  std::size_t next_lf = bytes.find('\n');
  auto next = [&](std::size_t& found, char ch, std::size_t pos) {
    if (found < pos) found = bytes.find(ch, pos);
  };
  for (std::size_t pos = 0; pos < size;) {
    next(next_cr, '\r', pos);
    next(next_lf, '\n', pos);
    const std::size_t stop = std::min({next_cr, next_lf, size});
    // A CR directly before an LF makes one end of two bytes: in "a\r\nb" the first stop is 1 and
    // the next line begins at 3. A last line without an end stops at `size`, since npos is
    // greater.
    std::size_t end_length = stop == size ? 0 : bytes.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
    if (!end_seen && end_length > 0) {
      line_end_ = bytes.substr(stop, end_length);
      end_seen = true;
    }
    ProfileLine entry;
    // The length must fit the record's 32 bits, and an entry number must stay below kNoSection,
    // which lookups return for nothing found. A line that fails here gets no record but is still
    // part of the text.
    if (stop - pos < UINT32_MAX && entries_.size() < kNoSection - 1 &&
        Classify(bytes.substr(pos, stop - pos), pos == 0, entry)) {
      entry.line = pos;
      entry.length = static_cast<std::uint32_t>(stop - pos);
      entry.end_length = static_cast<std::uint8_t>(end_length);
      // The size before the push is the number this entry is about to get.
      if (entry.is_section) headers.push_back(static_cast<std::uint32_t>(entries_.size()));
      entries_.push_back(entry);
    }
    pos = stop + end_length;
  }
  BuildNameTables(headers);
}

// Only the first of sections of one name counts, and in it the first key of
// each name: the tables hold those.
void ProfileDocument::BuildNameTables(const std::vector<std::uint32_t>& headers) {
  const EntryNames names{this};
  section_slots_.assign(NameTableSize(headers.size()), kNoItem);
  key_tables_.clear();
  std::size_t key_slot_count = 0;
  // This pass only measures. key_slots_ must have its full size before the second pass, whose
  // spans point into it. Entries [a], x, x, [b], y have headers 0 and 3, so the tables are sized
  // for 2 keys and 1 key.
  for (std::size_t h = 0; h < headers.size(); ++h) {
    const std::uint32_t header = headers[h];
    // AddName gives back the entry that holds the name. If that is an earlier header, this one
    // keeps the kNoSection its record began with, and its keys cannot be looked up.
    if (AddName<EntryNames>(section_slots_, names, header) != header) continue;
    const std::size_t end = h + 1 < headers.size() ? headers[h + 1] : entries_.size();
    entries_[header].key_table = static_cast<std::uint32_t>(key_tables_.size());
    key_tables_.push_back({key_slot_count, NameTableSize(end - header - 1)});
    key_slot_count += key_tables_.back().size;
  }
  key_slots_.assign(key_slot_count, kNoItem);
  for (std::uint32_t header : headers) {
    const std::span<std::uint32_t> slots = KeySlots(header);
    if (slots.empty()) continue;
    // Adding in file order is what makes the first key of a name the one found later.
    for (std::uint32_t i = header + 1; i < entries_.size() && !entries_[i].is_section; ++i) {
      AddName<EntryNames>(slots, names, i);
    }
  }
}

std::string_view ProfileDocument::LineText(const ProfileLine& entry) const {
  return std::string_view(bytes_).substr(entry.line, entry.length);
}

std::string_view ProfileDocument::Name(const ProfileLine& entry) const {
  return EntryName(LineText(entry), entry.line == 0, entry);
}

std::string_view ProfileDocument::RawValue(const ProfileLine& entry) const {
  // The mark is the first '=', so later ones belong to the value: "a=b=c" gives "b=c".
  return Trim(LineText(entry).substr(entry.mark + 1));
}

std::span<std::uint32_t> ProfileDocument::KeySlots(std::uint32_t header) {
  const std::uint32_t table = entries_[header].key_table;
  if (table == kNoSection) return {};
  return std::span(key_slots_).subspan(key_tables_[table].first, key_tables_[table].size);
}

std::uint32_t ProfileDocument::FindSection(std::string_view section) const {
  return FindName<EntryNames>(section_slots_, EntryNames{this}, section);
}

std::uint32_t ProfileDocument::FindKey(std::uint32_t header, std::string_view key) const {
  const std::uint32_t table = entries_[header].key_table;
  if (table == kNoSection) return kNoSection;
  const std::span<const std::uint32_t> slots =
      std::span(key_slots_).subspan(key_tables_[table].first, key_tables_[table].size);
  return FindName<EntryNames>(slots, EntryNames{this}, key);
}

std::uint32_t ProfileDocument::SectionEnd(std::uint32_t header) const {
  // A header's keys follow it without a gap in entries_, so a section without keys ends at header
  // + 1.
  std::uint32_t i = header + 1;
  while (i < entries_.size() && !entries_[i].is_section) ++i;
  return i;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section,
                                                  std::string_view key) const {
  // Recorded names are trimmed, so the names asked for must be too. A key above the first header
  // belongs to no section and is not found.
  std::uint32_t header = FindSection(Trim(section));
  if (header == kNoSection) return std::nullopt;
  std::uint32_t entry = FindKey(header, Trim(key));
  if (entry == kNoSection) return std::nullopt;
  return Unquote(RawValue(entries_[entry]));
}

std::vector<std::string> ProfileDocument::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  std::uint32_t header = FindSection(Trim(section));
  if (header == kNoSection) return keys;
  for (std::uint32_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
    std::string_view name = Name(entries_[i]);
    // FindKey returns the first key of a name whatever its case, so "A=1" followed by "a=2" lists
    // "A" alone.
    if (FindKey(header, name) == i) keys.emplace_back(name);
  }
  return keys;
}

std::vector<std::string> ProfileDocument::Sections() const {
  std::vector<std::string> sections;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].is_section) continue;
    std::string_view name = Name(entries_[i]);
    if (FindSection(name) == i) sections.emplace_back(name);
  }
  return sections;
}

void ProfileDocument::Splice(std::size_t at, std::size_t length, std::string_view text) {
  // Parse clears entries_, so a caller must not use a reference into it after this call; SetValue
  // works on copies of its records.
  bytes_.replace(at, length, text);
  Parse();
}

void ProfileDocument::Remove(const std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
  std::string kept;
  std::size_t removed = 0;
  // The bytes between the ranges are copied in one pass and parsed once, however many ranges there
  // are. Ranges out of order would make `begin - pos` wrap around.
  for (const auto& [begin, end] : ranges) removed += end - begin;
  kept.reserve(bytes_.size() - removed);
  std::size_t pos = 0;
  for (const auto& [begin, end] : ranges) {
    kept.append(bytes_, pos, begin - pos);
    pos = end;
  }
  kept.append(bytes_, pos);
  bytes_ = std::move(kept);
  Parse();
}

void ProfileDocument::AppendLines(const std::vector<std::string>& lines, bool new_section) {
  std::string text;
  // After "x=1" a new section is preceded by two line ends, one to close that line and one for the
  // blank line; after "x=1\n\n" by none.
  if (!bytes_.empty() && bytes_.back() != '\n' && bytes_.back() != '\r') text += line_end_;
  if (new_section && !bytes_.empty() && !Trim(LastLine(bytes_)).empty()) text += line_end_;
  for (const auto& line : lines) {
    text += line;
    text += line_end_;
  }
  Splice(bytes_.size(), 0, text);
}

bool ProfileDocument::SetValue(std::string_view section, std::string_view key,
                               std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  const std::uint32_t header = FindSection(section);
  if (header == kNoSection) {
    AppendLines({"[" + std::string(section) + "]", std::string(key) + "=" + std::string(value)},
                true);
    return true;
  }
  if (std::uint32_t found = FindKey(header, key); found != kNoSection) {
    const ProfileLine entry = entries_[found];
    // The file's spelling of the name stays, but blanks around the name and the '=' are lost:
    // setting a to 2 in " A = 1" gives "A=2".
    std::string text = std::string(Name(entry)) + "=" + std::string(value);
    // Name leaves the byte-order mark out, so it has to be put back, or replacing the first line
    // would drop it from the file.
    if (entry.line == 0 && LineText(entry).starts_with(kByteOrderMark)) {
      text.insert(0, kByteOrderMark);
    }
    if (text == LineText(entry)) return false;
    Splice(entry.line, entry.length, text);
    return true;
  }
  // Behind the section's last key, else behind its header.
  const ProfileLine last = entries_[SectionEnd(header) - 1];
  std::string text = std::string(key) + "=" + std::string(value) + line_end_;
  // Only the text's last line can lack an end. "[a]\nx=1" given y=2 gains "\ny=2\n", so the two
  // keys do not run together.
  if (last.end_length == 0) text.insert(0, line_end_);
  Splice(last.line + last.length + last.end_length, 0, text);
  return true;
}

bool ProfileDocument::DeleteKey(std::string_view section, std::string_view key) {
  const std::uint32_t header = FindSection(Trim(section));
  if (header == kNoSection) return false;
  key = Trim(key);
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  // All keys of the name go, since a second one would otherwise become the value once the first is
  // gone. Later sections of the same name are left as they are.
  for (std::uint32_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
    const ProfileLine& entry = entries_[i];
    if (NamesEqual(Name(entry), key)) {
      ranges.emplace_back(entry.line, entry.line + entry.length + entry.end_length);
    }
  }
  if (ranges.empty()) return false;
  Remove(ranges);
  return true;
}

bool ProfileDocument::DeleteSection(std::string_view section) {
  section = Trim(section);
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  // Every section of the name goes, or a later one would become the first and its keys would come
  // into effect.
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    if (!entries_[i].is_section || !NamesEqual(Name(entries_[i]), section)) continue;
    const std::uint32_t end = SectionEnd(i);
    // The range runs to the next header or the end of the text, so comments and blank lines in
    // between go too.
    ranges.emplace_back(entries_[i].line,
                        end < entries_.size() ? entries_[end].line : bytes_.size());
    // The loop's increment then lands on `end`, the next header if there is one.
    i = end - 1;
  }
  if (ranges.empty()) return false;
  Remove(ranges);
  return true;
}

bool ProfileDocument::ReplaceSection(std::string_view section,
                                     std::span<const std::pair<std::string, std::string>> entries) {
  // Deleting comes before the check for entries, so an empty list still removes the section, and
  // the result tells whether there was one.
  const bool deleted = DeleteSection(section);
  if (entries.empty()) return deleted;
  std::vector<std::string> lines = {"[" + std::string(Trim(section)) + "]"};
  // A key given twice keeps its first spelling and place and its last value.
  std::unordered_map<std::string, std::pair<std::size_t, std::string>> placed;
  for (const auto& [key, value] : entries) {
    const std::string_view name = Trim(key);
    auto [it, fresh] = placed.try_emplace(AsciiLowerCase(name), lines.size(), std::string(name));
    if (fresh) lines.emplace_back();
    lines[it->second.first] = it->second.second + "=" + value;
  }
  AppendLines(lines, true);
  return true;
}

}  // namespace lw::profile
