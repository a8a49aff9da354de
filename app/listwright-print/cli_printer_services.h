// The printer services of a command-line run: the printer configuration's
// printable area and font check, then the font the command line asks for,
// else the printer's saved font, else the first fixed-pitch face the
// printer offers. There are no dialogs to fall back on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "printer/configured_printer_services.h"

namespace lw::cli {

struct FontRequest {
  std::optional<std::string> face;  // --font
  std::int32_t height = 0;          // --size in twips; 0: not given
};

class CliPrinterServices final : public ConfiguredPrinterServices {
 public:
  CliPrinterServices(FontRequest request, MessageSink& sink, const device::DriverRegistry& drivers,
                     DeviceFaceTable& faces, const SettingsFiles& paths)
      : ConfiguredPrinterServices(sink, drivers, faces, paths), request_(std::move(request)) {}

  void CheckPrinterFont(PrintSettings& settings, device::DeviceContext& dc) override;
  // Reached only when no face could be chosen: message 19.
  void RunFontDialog(PrintSettings& settings) override;

 private:
  FontRequest request_;
};

}  // namespace lw::cli
