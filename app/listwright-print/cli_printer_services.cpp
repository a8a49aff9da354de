#include "cli_printer_services.h"

#include "common/report_message.h"
#include "platform/device/device_context.h"
#include "printer/device_faces.h"
#include "printer/printer_settings_readers.h"
#include "printer/size_list.h"

namespace lw::cli {
namespace {

// The size a face is printed in when none is asked for: 10 points for a
// scalable face, else its first size.
std::int32_t DefaultHeight(device::DeviceContext& dc, const std::string& face) {
  std::int32_t height = 0;
  std::vector<std::string> sizes = SizeList(dc, face, height);
  if (height == 0 && !sizes.empty()) height = std::stoi(sizes.front()) * device::kTwipsPerPoint;
  return height > 0 ? height : 10 * device::kTwipsPerPoint;
}

}  // namespace

// The printer's saved font when the printer offers it, else the face asked
// for, else the printer's first face. Each face is checked by itself, so a
// listing in the PDF printer's Courier never lists the installed fonts.
void CliPrinterServices::CheckPrinterFont(PrintSettings& settings, device::DeviceContext& dc) {
  PrintFont& font = settings.font;
  ReadPrinterFont(paths_, settings.current_printer.device_name, font);
  font.font_checked = 1;
  bool saved = false;
  if (request_.face) {
    font.font_face = *request_.face;
    if (!DeviceOffersFace(dc, font.font_face)) font.font_face.clear();
  } else {
    saved = !font.font_face.empty() && DeviceOffersFace(dc, font.font_face);
    if (!saved) font.font_face = FirstDeviceFace(dc);
  }
  if (font.font_face.empty()) return;
  if (request_.height) {
    font.font_height = request_.height;
  } else if (request_.face || !saved || font.font_height <= 0) {
    font.font_height = DefaultHeight(dc, font.font_face);
  }
}

void CliPrinterServices::RunFontDialog(PrintSettings&) {
  ReportMessage(sink_, nullptr, kMsgFontNotAvailable, nullptr,
                TaskModal(MessageIcon::kInformation));
}

}  // namespace lw::cli
