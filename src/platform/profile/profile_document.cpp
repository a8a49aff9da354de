#include "platform/profile/profile_document.h"

namespace lw::profile {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\v' || ch == '\f';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char Lower(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

void Classify(ProfileLine& line, bool first_line) {
  std::string_view text = line.text;
  if (first_line && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  text = Trim(text);
  line.kind = LineKind::kOther;
  line.name.clear();
  line.value.clear();
  if (text.empty() || text.front() == ';') return;
  if (text.front() == '[') {
    std::size_t close = text.rfind(']');
    if (close != std::string_view::npos && close > 0) {
      line.kind = LineKind::kSection;
      line.name = Trim(text.substr(1, close - 1));
      return;
    }
  }
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return;
  std::string_view name = Trim(text.substr(0, equals));
  if (name.empty()) return;
  line.kind = LineKind::kKey;
  line.name = name;
  line.value = Trim(text.substr(equals + 1));
}

std::string Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  for (const auto& known : names) {
    if (NamesEqual(known, name)) return;
  }
  names.push_back(name);
}

}  // namespace

bool NamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

ProfileDocument::ProfileDocument(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t stop = bytes.find_first_of("\r\n", pos);
    ProfileLine line;
    if (stop == std::string_view::npos) {
      line.text = bytes.substr(pos);
      pos = bytes.size();
    } else {
      line.text = bytes.substr(pos, stop - pos);
      std::size_t end_length = bytes.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
      line.end = bytes.substr(stop, end_length);
      pos = stop + end_length;
    }
    Classify(line, lines_.empty());
    lines_.push_back(std::move(line));
  }
}

std::string ProfileDocument::Text() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line.text;
    text += line.end;
  }
  return text;
}

std::size_t ProfileDocument::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == LineKind::kSection && NamesEqual(lines_[i].name, section)) return i;
  }
  return std::string::npos;
}

std::size_t ProfileDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != LineKind::kSection) ++i;
  return i;
}

std::optional<std::string> ProfileDocument::Value(std::string_view section,
                                                  std::string_view key) const {
  std::size_t header = FindSection(Trim(section));
  if (header == std::string::npos) return std::nullopt;
  key = Trim(key);
  for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
    if (lines_[i].kind == LineKind::kKey && NamesEqual(lines_[i].name, key)) {
      return Unquote(lines_[i].value);
    }
  }
  return std::nullopt;
}

std::vector<std::string> ProfileDocument::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  std::size_t header = FindSection(Trim(section));
  if (header == std::string::npos) return keys;
  for (std::size_t i = header + 1, end = SectionEnd(header); i < end; ++i) {
    if (lines_[i].kind == LineKind::kKey) AddOnce(keys, lines_[i].name);
  }
  return keys;
}

std::vector<std::string> ProfileDocument::Sections() const {
  std::vector<std::string> sections;
  for (const auto& line : lines_) {
    if (line.kind == LineKind::kSection) AddOnce(sections, line.name);
  }
  return sections;
}

std::string ProfileDocument::NewLineEnd() const {
  for (const auto& line : lines_) {
    if (!line.end.empty()) return line.end;
  }
  return "\n";
}

void ProfileDocument::Insert(std::size_t at, std::string text) {
  ProfileLine line;
  line.text = std::move(text);
  line.end = NewLineEnd();
  // A line inserted behind an unterminated last line needs that line ended.
  if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = line.end;
  Classify(line, at == 0);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
}

bool ProfileDocument::SetValue(std::string_view section, std::string_view key,
                               std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  std::size_t header = FindSection(section);
  if (header == std::string::npos) {
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) Insert(lines_.size(), "");
    Insert(lines_.size(), "[" + std::string(section) + "]");
    Insert(lines_.size(), std::string(key) + "=" + std::string(value));
    return true;
  }
  std::size_t end = SectionEnd(header);
  std::size_t last_key = header;
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines_[i].kind != LineKind::kKey) continue;
    if (NamesEqual(lines_[i].name, key)) {
      std::string text = lines_[i].name + "=" + std::string(value);
      if (i == 0 && lines_[i].text.starts_with(kByteOrderMark)) {
        text.insert(0, kByteOrderMark);
      }
      if (text == lines_[i].text) return false;
      lines_[i].text = std::move(text);
      Classify(lines_[i], i == 0);
      return true;
    }
    last_key = i;
  }
  Insert(last_key + 1, std::string(key) + "=" + std::string(value));
  return true;
}

bool ProfileDocument::DeleteKey(std::string_view section, std::string_view key) {
  std::size_t header = FindSection(Trim(section));
  if (header == std::string::npos) return false;
  key = Trim(key);
  bool changed = false;
  std::size_t end = SectionEnd(header);
  for (std::size_t i = header + 1; i < end;) {
    if (lines_[i].kind == LineKind::kKey && NamesEqual(lines_[i].name, key)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
      --end;
      changed = true;
    } else {
      ++i;
    }
  }
  return changed;
}

bool ProfileDocument::DeleteSection(std::string_view section) {
  section = Trim(section);
  bool changed = false;
  for (std::size_t header = FindSection(section); header != std::string::npos;
       header = FindSection(section)) {
    std::size_t end = SectionEnd(header);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(end));
    changed = true;
  }
  return changed;
}

}  // namespace lw::profile
