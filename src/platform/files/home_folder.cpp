#include "platform/files/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace lw::files {

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

}  // namespace lw::files
