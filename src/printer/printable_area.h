// The printable area of the current printer's page, worked out at the
// start of each print run.
#pragma once

#include "platform/device/device_context.h"
#include "platform/device/driver_registry.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "printer/print_settings.h"

namespace lw {

// Under the hourglass: opens an information context on `printer` with one
// of `drivers`; without
// one reports message 11 to `sink` and leaves `area` as it was. Else `area` is the
// printable_area entry of the device when it has exactly two numbers of at
// least 8640 twips, or the device's own printable size in twips, on the
// paper `job` asks for.
void GetPrintableArea(MessageSink& sink, const device::DriverRegistry& drivers,
                      const SettingsFiles& paths, const PrinterRecord& printer, PrintableArea& area,
                      const device::JobOptions& job = {});

// The same on an information context already open on `printer` (MM_TWIPS).
PrintableArea PrintableAreaOf(const SettingsFiles& paths, const PrinterRecord& printer,
                              device::DeviceContext& context);

}  // namespace lw
