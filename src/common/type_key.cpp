#include "common/type_key.h"

#include "platform/ascii_case.h"

namespace lw {

int IsTypeKey(std::string_view text) {
  if (text.empty() || text.size() > 4 || text[0] != '.') return 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '.' || text[i] == ' ') return 0;
  }
  return 1;
}

std::string FileTypeKey(std::string_view name) {
  std::size_t slash = name.rfind('/');
  std::size_t dot = slash == std::string_view::npos ? name.rfind('.') : name.find('.', slash + 1);
  if (dot == std::string_view::npos) return ".";
  return AsciiLowerCase(name.substr(dot));
}

}  // namespace lw
