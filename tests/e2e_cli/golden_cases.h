// The golden listings of the installed program: the arguments of each case,
// and the masks for what depends on the machine and the hour.
#pragma once

#include <regex>
#include <string>
#include <vector>

namespace lw::e2e {

struct GoldenCase {
  const char* golden;  // the golden file of the --text output
  std::vector<std::string> args;
};

inline const std::vector<GoldenCase>& GoldenCases() {
  static const std::vector<GoldenCase> cases{
      {"text_listing.golden", {"--no-headers", "listing.c"}},
      {"headers.golden", {"listing.c"}},
      {"wrapped.golden", {"--no-headers", "--wrap", "listing.c"}},
      {"line_range.golden", {"--no-headers", "--lines", "20-25", "listing.c"}},
      {"hex_dump.golden", {"--no-headers", "--hex", "notes.txt"}},
      {"controls.golden", {"--no-headers", "--tab-size", "4", "notes.txt"}},
      {"reverse.golden", {"--no-headers", "--reverse", "notes.txt", "long.txt"}}};
  return cases;
}

// Header times and the file's full path depend on the machine and the hour.
inline std::string MaskHeaders(const std::string& text) {
  static const std::regex time(R"(\d\d:\d\d \d\d [A-Z][a-z][a-z] \d\d)");
  static const std::regex path(R"((^|\n)/\S*( +)Page)");
  std::string masked = std::regex_replace(text, time, "hh:mm dd Mon yy");
  return std::regex_replace(masked, path, "$1<PATH> Page");
}

}  // namespace lw::e2e
