#include "common/type_key.h"

#include "platform/ascii_case.h"
#include "platform/profile/profile_document.h"

namespace lw {

int IsTypeKey(std::string_view text) {
  if (text.empty() || text.size() > 4 || text[0] != '.') return 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '.' || ch == ' ') return 0;
    // What the settings file cannot hold in a key: a key ends at '=' and
    // its line at a line end, and reading trims its last character.
    if (ch == '=' || ch == '\r' || ch == '\n' || ch == '\0') return 0;
  }
  return profile::IsProfileBlank(text.back()) ? 0 : 1;
}

std::string FileTypeKey(std::string_view name) {
  std::size_t slash = name.rfind('/');
  std::size_t dot = slash == std::string_view::npos ? name.rfind('.') : name.find('.', slash + 1);
  if (dot == std::string_view::npos) return ".";
  return AsciiLowerCase(name.substr(dot));
}

}  // namespace lw
