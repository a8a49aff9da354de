/*
 * Finds the home folder and shortens paths that lie under it.
 */
#include "platform/files/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace lw::files {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset.
  if (home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

std::string HomeAsTilde(std::string_view path) {
  const std::string home = HomeFolder();
  if (home.size() <= 1 || !path.starts_with(home)) return std::string(path);
  if (path.size() == home.size()) return "~";
  // With home "/home/u", the path "/home/u2" shares the prefix but lies outside, so it stays
  // whole.
  if (path[home.size()] != '/') return std::string(path);
  return "~" + std::string(path.substr(home.size()));
}

}  // namespace lw::files
