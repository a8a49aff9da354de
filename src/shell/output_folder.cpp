/*
 * Ties the main window to the folder a PDF printer writes into: the menu item, the title after a
 * run and the opening of the folder. PrintsIntoFolder gates all three, so other printers leave the
 * title alone and start nothing. The title and the opening ask PrinterOutputFolder with the same
 * arguments, so they name the same place.
 */
#include "shell/output_folder.h"

#include <algorithm>

#include "common/control_ids.h"
#include "common/message_format.h"
#include "common/message_ids.h"
#include "common/report_message.h"
#include "platform/ascii_case.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/files/display_name.h"
#include "platform/files/home_folder.h"
#include "platform/resources/string_table.h"

namespace lw {
namespace {

// Files cut short or shrunk count too: two printed, one cut short and one with another outcome
// make 3 listings.
bool Delivered(FileOutcome outcome) {
  return outcome == FileOutcome::kPrinted || outcome == FileOutcome::kCutShort ||
         outcome == FileOutcome::kShrank;
}

}  // namespace

bool PrintsIntoFolder(const PrinterRecord& printer) {
  // Drivers are found by name without regard to case.
  return AsciiEqualIgnoringCase(printer.driver_name, "PDF");
}

void EnableOutputFolderItem(ui::Window& main, const PrinterRecord& printer) {
  main.EnableMenuItem(kCmdOpenOutputFolder, PrintsIntoFolder(printer));
}

void ShowDeliveredTitle(ui::Window& main, const PrinterRecord& printer, const PrintOutcome& outcome,
                        const SettingsFiles& paths) {
  if (!PrintsIntoFolder(printer)) return;
  const auto count = std::count_if(outcome.files.begin(), outcome.files.end(), Delivered);
  if (count == 0) return;
  const std::string product = LoadString(kMsgProductName).value_or("Listwright");
  const std::string folder = files::DisplayName(files::HomeAsTilde(
      device::PrinterOutputFolder(paths, printer.device_name, printer.port_name)));
  // The string for one listing takes product and folder, the other product, count and folder; a
  // replacement text must keep that order. The count is cast because %d takes an int.
  const std::string title =
      count == 1
          ? FormatMessageText(LoadString(kStrOneListingIn).value_or("%s - %s"), product, folder)
          : FormatMessageText(LoadString(kStrListingsIn).value_or("%s - %d %s"), product,
                              static_cast<int>(count), folder);
  main.ShowTitleFor(title, kDeliveredTitleTime);
}

void OpenOutputFolder(const PrinterRecord& printer,
                      const std::function<int(const std::vector<std::string>&)>& start,
                      MessageSink& sink, const SettingsFiles& paths) {
  if (!PrintsIntoFolder(printer)) return;
  // The full path, not the title's form with a tilde, which nothing would expand without a shell.
  const std::string folder =
      device::PrinterOutputFolder(paths, printer.device_name, printer.port_name);
  if (!start({"xdg-open", folder})) {
    ReportMessage(sink, nullptr, kMsgCannotOpen, nullptr, TaskModal(MessageIcon::kInformation),
                  NameArg{folder});
  }
}

}  // namespace lw
