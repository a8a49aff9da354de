// The print run's printer services over the printer configuration: the
// printable area and the font check. The Printer Setup and font dialogs
// belong to the desktop program, which overrides them; here they leave the
// settings as they are, so a run without a printer or a font does not start.
#pragma once

#include "platform/device/driver_registry.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "printer/device_faces.h"
#include "printer/printer_services.h"

namespace lw {

class ConfiguredPrinterServices : public PrinterServices {
 public:
  // The font check fills `faces`, the device face table kept for the run of
  // the program; both read the settings file `paths`. Devices are opened
  // with `drivers`. Failures go to `sink`.
  ConfiguredPrinterServices(MessageSink& sink, const device::DriverRegistry& drivers,
                            DeviceFaceTable& faces, const SettingsFiles& paths)
      : sink_(sink), drivers_(drivers), faces_(faces), paths_(paths) {}

  void RunPrinterSetup(PrintSettings&) override {}
  void GetPrintableArea(PrintSettings& settings) override;
  void CheckPrinterFont(PrintSettings& settings, device::DeviceContext& dc) override;
  void RunFontDialog(PrintSettings&) override {}

 protected:
  MessageSink& sink_;
  const device::DriverRegistry& drivers_;
  DeviceFaceTable& faces_;
  const SettingsFiles& paths_;
};

}  // namespace lw
