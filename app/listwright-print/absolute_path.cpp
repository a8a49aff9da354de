/*
 * Builds the absolute path by text alone: the working directory goes in front when needed, then
 * the components are rejoined one by one.
 */
#include "absolute_path.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace lw::cli {
namespace {

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (getcwd(buffer.data(), buffer.size())) return buffer.data();
    // Only ERANGE means that a larger buffer can help.
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
  std::string full = path;
  if (path.empty() || path[0] != '/') {
    std::string cwd = CurrentDirectory();
    if (cwd.empty()) return path;
    full = cwd + "/" + path;
  }
  std::string result;
  std::size_t pos = 0;
  while (pos < full.size()) {
    std::size_t next = full.find('/', pos);
    if (next == std::string::npos) next = full.size();
    std::string part = full.substr(pos, next - pos);
    if (!part.empty() && part != ".") result += "/" + part;
    // Steps past the slash: "/a//./b/" yields "", "a", "", "." and "b", so the result is "/a/b".
    pos = next + 1;
  }
  return result.empty() ? "/" : result;
}

}  // namespace lw::cli
