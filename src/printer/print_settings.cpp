/*
 * Holds the program's one set of print settings, built with its defaults on first use.
 */
#include "printer/print_settings.h"

namespace lw {

PrintSettings& CurrentPrintSettings() {
  static PrintSettings settings;
  return settings;
}

}  // namespace lw
