/*
 * Serves numbered texts from the resource strings.txt. The first LoadString call makes Table find
 * and parse the resource, and later calls search the same map, which stays unchanged.
 */
#include "platform/resources/string_table.h"

#include <charconv>
#include <map>
#include <string_view>

#include "platform/resources/resources.h"

namespace lw {
namespace {

// Undoes the two escapes of the table file: \n and \\.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char next = text[i + 1];
      if (next == 'n') {
        out += '\n';
        ++i;
        continue;
      }
      // A doubled backslash is consumed as a pair, so "\\n" in the file gives a backslash and an
      // 'n', not a line break. Other escapes fall through and keep their backslash.
      if (next == '\\') {
        out += '\\';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// Each entry is an id, a tab and the text; lines without a tab or with anything but a number
// before it are skipped. Later tabs belong to the text.
std::map<int, std::string> ParseTable(std::string_view data) {
  std::map<int, std::string> table;
  while (!data.empty()) {
    std::size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    int id = 0;
    auto [ptr, ec] = std::from_chars(line.data(), line.data() + tab, id);
    if (ec != std::errc() || ptr != line.data() + tab) continue;
    // emplace leaves an existing entry alone, so the first of two lines with the same id wins.
    table.emplace(id, Unescape(line.substr(tab + 1)));
  }
  return table;
}

const std::map<int, std::string>& Table() {
  // Parsed once, on first use; without the resource the table is empty and each lookup gives none.
  static const std::map<int, std::string> table =
      ParseTable(FindResource("strings.txt").value_or(std::string_view()));
  return table;
}

}  // namespace

std::optional<std::string> LoadString(int id) {
  const auto& table = Table();
  auto it = table.find(id);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace lw
