// What the print run asks of the printer configuration, answered without
// dialogs: the printable area from mox.ini or the device, and the font the
// command line asks for, else the printer's saved font, else the first
// fixed-pitch face the printer offers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device_faces.h"
#include "listing/printer_services.h"

namespace lw::cli {

struct FontRequest {
  std::optional<std::string> face;  // --font
  std::int32_t height = 0;          // --size in twips; 0: not given
};

class CliPrinterServices final : public PrinterServices {
 public:
  explicit CliPrinterServices(FontRequest request) : request_(std::move(request)) {}

  // The printer is always chosen before the run starts.
  void RunPrinterSetup(PrintSettings&) override {}
  void GetPrintableArea(PrintSettings& settings) override;
  void CheckPrinterFont(PrintSettings& settings, device::DeviceContext& dc) override;
  // Takes the first face for a run without a font, or reports message 19
  // when the face asked for is not offered.
  void RunFontDialog(PrintSettings& settings) override;

 private:
  const DeviceFace* Find(const std::string& name) const;

  FontRequest request_;
  std::vector<DeviceFace> faces_;
};

}  // namespace lw::cli
