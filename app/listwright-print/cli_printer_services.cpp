#include "cli_printer_services.h"

#include "common/report_message.h"
#include "platform/device/device_context.h"
#include "printer/device_faces.h"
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

void CliPrinterServices::CheckPrinterFont(PrintSettings& settings, device::DeviceContext& dc) {
  PrintFont& font = settings.font;
  DeviceFaceTable& table = CurrentDeviceFaces();
  lw::CheckPrinterFont(settings.current_printer, dc, font, table);
  const bool saved = !font.font_face.empty();
  if (request_.face) {
    font.font_face = *request_.face;
    ValidateFontFace(font, table);
  } else if (!saved && !table.faces.empty()) {
    font.font_face = table.faces.front();
  }
  if (font.font_face.empty()) return;
  if (request_.height) {
    font.font_height = request_.height;
  } else if (request_.face || !saved || font.font_height <= 0) {
    font.font_height = DefaultHeight(dc, font.font_face);
  }
}

void CliPrinterServices::RunFontDialog(PrintSettings&) {
  ReportMessage(nullptr, kMsgFontNotAvailable, nullptr, 0);
}

}  // namespace lw::cli
