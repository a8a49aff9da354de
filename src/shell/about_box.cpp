/*
 * Shows the About box: init puts the version text, built from LW_VERSION, into the dialog, and
 * command closes it on OK.
 */
#include "shell/about_box.h"

#include <charconv>
#include <string_view>

#include "common/control_ids.h"
#include "common/message_format.h"
#include "common/message_ids.h"
#include "platform/ui/run_dialog.h"

namespace lw {

std::string AboutVersionText() {
  // from_chars leaves a number untouched when it finds no digits, so missing parts stay 0: "2.1"
  // gives 2.01.000.
  int numbers[3] = {0, 0, 0};
  std::string_view version = LW_VERSION;
  for (int& number : numbers) {
    auto [end, ec] = std::from_chars(version.data(), version.data() + version.size(), number);
    (void)ec;
    // Drops the digits just read, then one dot: "2.1.9" becomes "1.9" for the next round.
    version.remove_prefix(static_cast<std::size_t>(end - version.data()));
    if (!version.empty() && version.front() == '.') version.remove_prefix(1);
  }
  return FormatMessageText("%d.%02d.%03d", numbers[0], numbers[1], numbers[2]);
}

bool AboutProcedure::init(ui::Window& dialog) {
  dialog.item(kAboutVersion).set_text(AboutVersionText());
  return true;
}

bool AboutProcedure::command(ui::Window& dialog, int id, ui::ControlEvent) {
  if (id != kIdOk) return false;
  dialog.EndDialog(0);
  return true;
}

void ShowAbout(ui::Window& owner) {
  AboutProcedure procedure;
  ui::RunDialog(kStrAboutDlg, &owner, procedure);
}

}  // namespace lw
