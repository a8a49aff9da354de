/*
 * Works on folder paths in two ways: JoinPath and ParentPath handle text alone, while the others
 * ask the file system. ResolveDirectory builds on JoinPath and reports a folder only after testing
 * it.
 */
#include "platform/files/directory_path.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace lw::files {

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string ParentPath(std::string_view folder) {
  std::size_t slash = folder.rfind('/');
  // "/usr" has its only slash at 0, so the parent is "/"; "/usr/lib" gives "/usr".
  if (slash == std::string_view::npos || slash == 0) return "/";
  return std::string(folder.substr(0, slash));
}

std::string CurrentDirectory() {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size())) return buffer.data();
    // ERANGE means the buffer was too short, so it is doubled and tried again.
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
}

bool FolderExists(const std::string& folder) {
  struct stat status {};
  return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int ResolveDirectory(std::string_view base, std::string_view path, std::string& resolved) {
  std::string joined = path.empty()          ? std::string(base)
                       : path.front() == '/' ? std::string(path)
                                             : JoinPath(base, path);
  // Given a null buffer, realpath allocates the result, which must go to free.
  std::unique_ptr<char, decltype(&::free)> real(::realpath(joined.c_str(), nullptr), &::free);
  if (!real) return 0;
  int fd = ::open(real.get(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  ::close(fd);
  // Opening proved only the read right; entering needs the search right too.
  if (::access(real.get(), X_OK) != 0) return 0;
  resolved = real.get();
  return 1;
}

}  // namespace lw::files
