/*
 * Opens the printer settings tool, or the CUPS web page when start returns 0 for it.
 */
#include "shell/control_panel.h"

#include "platform/process/cups_web_page.h"

namespace lw {

void StartControlPanel(const std::function<int(const std::vector<std::string>&)>& start) {
  if (!start) return;
  if (start({"system-config-printer"})) return;
  start({"xdg-open", CupsWebPageUrl()});
}

}  // namespace lw
