#include "cli_printer_services.h"

#include <array>

#include "platform/device/driver_registry.h"
#include "shell/printer_settings_readers.h"
#include "shell/report_message.h"

namespace lw::cli {

const DeviceFace* CliPrinterServices::Find(const std::string& name) const {
  for (const DeviceFace& face : faces_) {
    if (face.name == name) return &face;
  }
  return nullptr;
}

void CliPrinterServices::GetPrintableArea(PrintSettings& settings) {
  const PrinterRecord& printer = settings.current_printer;
  std::unique_ptr<device::DeviceContext> ic =
      device::CreateIC(printer.driver_name, printer.device_name, printer.port_name);
  if (!ic) {
    ReportMessage(nullptr, 11, nullptr, MB_ICONHAND);
    return;
  }
  ic->SetMapMode(device::MM_TWIPS);
  settings.area = PrintableArea{};
  ReadPrintableArea(printer.device_name, settings.area);
  if (settings.area.printable_height == 0) {
    std::array<device::Point, 1> corner{
        device::Point{ic->GetDeviceCaps(device::HORZRES), -ic->GetDeviceCaps(device::VERTRES)}};
    ic->DPtoLP(corner);
    settings.area.printable_width = corner[0].x;
    settings.area.printable_height = corner[0].y;
  }
}

void CliPrinterServices::CheckPrinterFont(PrintSettings& settings, device::DeviceContext& dc) {
  faces_ = ListFixedPitchFaces(dc);
  PrintFont& font = settings.font;
  ReadPrinterFont(settings.current_printer.device_name, font);
  if (request_.face) font.font_face = *request_.face;
  const DeviceFace* face = Find(font.font_face);
  if (!face) {
    font.font_face.clear();
  } else if (request_.height) {
    font.font_height = request_.height;
  } else if (request_.face || font.font_height <= 0) {
    font.font_height = DefaultFaceHeight(*face);
  }
  font.font_checked = 1;
}

void CliPrinterServices::RunFontDialog(PrintSettings& settings) {
  if (request_.face || faces_.empty()) {
    ReportMessage(nullptr, 19, nullptr, 0);
    return;
  }
  settings.font.font_face = faces_.front().name;
  settings.font.font_height = request_.height ? request_.height : DefaultFaceHeight(faces_.front());
}

}  // namespace lw::cli
