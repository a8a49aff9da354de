// The printer driver's own set-up, run from the Printer Setup dialog.
#pragma once

#include "platform/device/driver_registry.h"
#include "platform/messages/message_sink.h"
#include "printer/print_settings.h"

namespace lw {

// Loads the driver of `printer` from `drivers`; when there is none, reports message 12
// with "<driver>.DRV" and the error code and gives 0. Else runs the
// driver's set-up for the device and port with `owner` (a window of the
// desktop program, or none) and gives its result: 1 when the user saved a
// changed set-up. A driver without a set-up (TEXT) says that it has no
// settings and gives 0.
int RunDriverSetup(void* owner, MessageSink& sink, const device::DriverRegistry& drivers,
                   const PrinterRecord& printer);

}  // namespace lw
