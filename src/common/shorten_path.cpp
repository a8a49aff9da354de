/*
 * Cuts the middle out of a path by locating its slashes from both ends.
 */
#include "common/shorten_path.h"

namespace lw {
namespace {
// The root '/' stands where a drive's 'c:\' stood: one character of prefix.
constexpr std::size_t kPrefixLength = 1;
}  // namespace

void ShortenPath(std::string_view path, std::string& shortened, std::string& bare_name) {
  std::size_t last = path.rfind('/');
  bare_name =
      last == std::string_view::npos ? std::string(path) : std::string(path.substr(last + 1));
  shortened = std::string(path);
  std::size_t first_inner = path.find('/', kPrefixLength);
  // Past this test `last` is at least 2, so `last - 1` cannot wrap.
  if (first_inner == std::string_view::npos || first_inner >= last) return;
  std::size_t second_last = path.rfind('/', last - 1);
  // 'a/b/c' has this '/' at 1 and stays whole; '/a/b/c' has it at 2 and becomes '/.../b/c'.
  if (second_last == std::string_view::npos || second_last < kPrefixLength + 1) return;
  shortened =
      std::string(path.substr(0, kPrefixLength)) + "..." + std::string(path.substr(second_last));
}

}  // namespace lw
