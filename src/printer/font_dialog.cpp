/*
 * Lets the user pick a fixed-pitch face and a size for the current printer. RunFontDialog opens a
 * context on the printer, makes sure that the font was checked, and runs the procedure over
 * references to both. The procedure works directly on the font in the settings: init and a change
 * of face go through FillSizeList, which reads the height there, and Ok validates, stores and
 * saves. A height of 0 stands for no size chosen yet.
 */
#include "printer/font_dialog.h"

#include "common/control_ids.h"
#include "common/message_format.h"
#include "common/parse_decimal.h"
#include "common/report_message.h"
#include "common/settings_not_saved.h"
#include "platform/device/driver_registry.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"
#include "printer/font_fits_page.h"
#include "printer/printer_settings_writers.h"
#include "printer/size_list.h"

namespace lw {
namespace {

constexpr std::int32_t kFirstFontPoints = 10;

}  // namespace

FontDialogProcedure::FontDialogProcedure(MessageSink& sink, PrintSettings& settings,
                                         device::DeviceContext& context,
                                         const DeviceFaceTable& faces, const SettingsFiles& paths)
    : sink_(sink), settings_(settings), context_(context), faces_(faces), paths_(paths) {}

bool FontDialogProcedure::init(ui::Window& dialog) {
  dialog.EnableClose(false);
  const PrinterRecord& printer = settings_.current_printer;
  dialog.item(kFontPrinter)
      .set_text(FormatMessageText("%s on %s", printer.device_name, printer.port_name));
  ui::ListControl& faces = dialog.list(kFontFaceBox);
  for (const std::string& face : faces_.faces) faces.AddString(face);
  PrintFont& font = settings_.font;
  if (!font.font_face.empty()) {
    // Looks the face up by its text; the loop ends at the first match because found then has a
    // value.
    std::optional<int> found;
    for (int row = 0; row < faces.GetCount() && !found; ++row) {
      if (faces.GetText(row) == font.font_face) found = row;
    }
    if (!found) {
      font.font_face.clear();
    } else {
      faces.SetCurSel(*found);
    }
  }
  // No font chosen yet (the first Print, say): the first face at 10 points
  // is offered, so that OK is enough.
  if (font.font_face.empty() && faces.GetCount() > 0) {
    faces.SetCurSel(0);
    // Replaces any saved height too, since that belonged to a face that is not used. At 20 twips
    // to the point, 10 points give 200.
    font.font_height = kFirstFontPoints * device::kTwipsPerPoint;
  }
  // A printer without faces has no selection, and the size box then stays empty.
  if (faces.GetCurSel()) FillSizeList(dialog);
  return true;
}

void FontDialogProcedure::FillSizeList(ui::Window& dialog) {
  ui::ListControl& faces = dialog.list(kFontFaceBox);
  const std::optional<int> row = faces.GetCurSel();
  const std::string face = row ? faces.GetText(*row).value_or("") : std::string();
  ui::ListControl& sizes = dialog.list(kFontSizeBox);
  sizes.ResetContent();
  std::int32_t& height = settings_.font.font_height;
  for (const std::string& size : SizeList(context_, face, height)) sizes.AddString(size);
  if (height == 0) {
    sizes.SetCurSel(0);
  } else {
    // Written as text and not selected, so a size missing from the list still shows. The division
    // drops fractions: 230 twips show as 11.
    dialog.edit(kFontSizeBox).set_number(static_cast<unsigned>(height / device::kTwipsPerPoint));
  }
}

bool FontDialogProcedure::command(ui::Window& dialog, int id, ui::ControlEvent event) {
  switch (id) {
    case kIdOk:
      return Ok(dialog);
    case kIdCancel:
      dialog.EndDialog(0);
      return true;
    case kFontFaceBox:
      if (event != ui::ControlEvent::kSelectionChanged) return false;
      // The old size may not exist in the new face; 0 makes FillSizeList select the first size
      // listed.
      settings_.font.font_height = 0;
      FillSizeList(dialog);
      return true;
    default:
      return false;
  }
}

// Returns true on refusals as well, because the command was handled; what keeps the dialog open is
// that EndDialog is not reached.
bool FontDialogProcedure::Ok(ui::Window& dialog) {
  PrintFont& font = settings_.font;
  font.font_face = dialog.item(kFontFaceBox).text();
  const std::int16_t points = ParseDecimal(dialog.item(kFontSizeBox).text());
  // Compared as a signed number, so negative sizes are refused along with 0.
  if (points <= 0) {
    MessageBeep(sink_);
    ReportMessage(sink_, nullptr, kMsgFontSizeInvalid, nullptr,
                  TaskModal(MessageIcon::kInformation));
    dialog.item(kFontSizeBox).focus();
    return true;
  }
  // The size is tried on a copy, so one that does not fit never reaches the settings' height.
  PrintFont chosen = font;
  // Widened because twips outgrow 16 bits: 2000 points are already 40000 twips.
  chosen.font_height = static_cast<std::int32_t>(points) * device::kTwipsPerPoint;
  if (!FontFitsPage(paths_, settings_, chosen, context_)) {
    MessageBeep(sink_);
    ReportMessage(sink_, nullptr, kMsgFontTooLarge, nullptr, TaskModal(MessageIcon::kInformation));
    dialog.item(kFontSizeBox).focus();
    return true;
  }
  font.font_height = chosen.font_height;
  if (!SavePrinterFont(paths_, settings_.current_printer.device_name, font.font_face, points)) {
    ReportSettingsNotSaved(sink_, paths_.settings_path);
    return true;
  }
  // Ends with 0 as Cancel does; RunFontDialog ignores the result, since the choice is already in
  // the settings.
  dialog.EndDialog(0);
  return true;
}

void RunFontDialog(ui::Window* owner, MessageSink& sink, const device::DriverRegistry& drivers,
                   PrintSettings& settings, DeviceFaceTable& faces, const SettingsFiles& paths) {
  const PrinterRecord& printer = settings.current_printer;
  std::unique_ptr<device::DeviceContext> context =
      device::CreateIC(drivers, printer.driver_name, printer.device_name, printer.port_name);
  if (!context) {
    ReportMessage(sink, nullptr, kMsgNoPrinterIC, nullptr, MessageStyle{MessageIcon::kError});
    return;
  }
  // Must come before the check and the dialog, because heights and widths are reckoned in twips.
  context->SetMapMode(device::MM_TWIPS);
  // Once the font is checked, `faces` is used as it was last filled.
  if (!settings.font.font_checked) CheckPrinterFont(paths, printer, *context, settings.font, faces);
  FontDialogProcedure procedure(sink, settings, *context, faces, paths);
  ui::RunDialog(kStrFontDlg, owner, procedure);
}

}  // namespace lw
