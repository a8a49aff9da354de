#include "printer/font_dialog.h"

#include "common/control_ids.h"
#include "common/message_format.h"
#include "common/parse_decimal.h"
#include "common/report_message.h"
#include "common/settings_not_saved.h"
#include "platform/device/driver_registry.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/notifications.h"
#include "platform/ui/run_dialog.h"
#include "printer/printer_settings_writers.h"
#include "printer/size_list.h"

namespace lw {

FontDialogProcedure::FontDialogProcedure(PrintSettings& settings, device::DeviceContext& context,
                                         const DeviceFaceTable& faces)
    : settings_(settings), context_(context), faces_(faces) {}

int FontDialogProcedure::init(ui::Window& dialog) {
  dialog.EnableClose(false);
  const PrinterRecord& printer = settings_.current_printer;
  dialog.SetItemText(kFontPrinter,
                     FormatMessageText("%s on %s", printer.device_name, printer.port_name));
  ui::ListControl& faces = dialog.List(kFontFaceBox);
  for (const std::string& face : faces_.faces) faces.AddString(face);
  PrintFont& font = settings_.font;
  if (!font.font_face.empty()) {
    int found = ui::LB_ERR;
    std::string text;
    for (int index = 0; faces.GetText(index, text) != ui::LB_ERR; ++index) {
      if (text == font.font_face) {
        found = index;
        break;
      }
    }
    if (found == ui::LB_ERR) {
      font.font_face.clear();
    } else {
      faces.SetCurSel(found);
    }
  }
  if (!font.font_face.empty()) FillSizeList(dialog);
  return 1;
}

void FontDialogProcedure::FillSizeList(ui::Window& dialog) {
  ui::ListControl& faces = dialog.List(kFontFaceBox);
  std::string face;
  faces.GetText(faces.GetCurSel(), face);
  ui::ListControl& sizes = dialog.List(kFontSizeBox);
  sizes.ResetContent();
  std::int32_t& height = settings_.font.font_height;
  for (const std::string& size : SizeList(context_, face, height)) sizes.AddString(size);
  if (height == 0) {
    sizes.SetCurSel(0);
  } else {
    dialog.SetItemInt(kFontSizeBox, static_cast<unsigned>(height / device::kTwipsPerPoint));
  }
}

int FontDialogProcedure::command(ui::Window& dialog, int id, int notification) {
  switch (id) {
    case kIdOk:
      return Ok(dialog);
    case kIdCancel:
      dialog.EndDialog(0);
      return 1;
    case kFontFaceBox:
      if (notification != ui::CBN_SELCHANGE) return 0;
      settings_.font.font_height = 0;
      FillSizeList(dialog);
      return 1;
    default:
      return 0;
  }
}

int FontDialogProcedure::Ok(ui::Window& dialog) {
  PrintFont& font = settings_.font;
  font.font_face = dialog.GetItemText(kFontFaceBox);
  const std::int16_t points = ParseDecimal(dialog.GetItemText(kFontSizeBox));
  if (points <= 0) {
    MessageBeep();
    ReportMessage(nullptr, kMsgFontSizeInvalid, nullptr, TaskModal(MessageIcon::kInformation));
    dialog.SetFocusItem(kFontSizeBox);
    return 1;
  }
  font.font_height = static_cast<std::int32_t>(points) * device::kTwipsPerPoint;
  if (!SavePrinterFont(settings_.current_printer.device_name, font.font_face, points)) {
    ReportSettingsNotSaved(CurrentSettingsFiles().settings_path);
    return 1;
  }
  dialog.EndDialog(0);
  return 1;
}

void RunFontDialog(ui::Window* owner, PrintSettings& settings, DeviceFaceTable& faces) {
  const PrinterRecord& printer = settings.current_printer;
  std::unique_ptr<device::DeviceContext> context =
      device::CreateIC(printer.driver_name, printer.device_name, printer.port_name);
  if (!context) {
    ReportMessage(nullptr, kMsgNoPrinterIC, nullptr, MessageStyle{MessageIcon::kError});
    return;
  }
  context->SetMapMode(device::MM_TWIPS);
  if (!settings.font.font_checked) CheckPrinterFont(printer, *context, settings.font, faces);
  FontDialogProcedure procedure(settings, *context, faces);
  ui::RunDialog(kStrFontDlg, owner, procedure);
}

}  // namespace lw
