// The desktop program. Its main window is not built yet; until it is, this
// says so and points to what works.
#include <cstdio>

#include "platform/resources/string_table.h"

int main() {
  std::printf(
      "%s %s: the desktop program is not built yet.\n"
      "Print from a terminal with build/app/listwright-print/listwright-print --help.\n",
      lw::LoadString(27).value_or("Listwright").c_str(), LW_VERSION);
  return 0;
}
