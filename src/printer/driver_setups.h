// The desktop program's set-up dialogs for the printer drivers that have
// one: the PDF printer's and a CUPS queue's.
#pragma once

#include "platform/device/builtin_drivers.h"
#include "platform/messages/message_sink.h"

namespace lw {

// PDF_SETUP_DLG as the PDF driver's set-up and CUPS_SETUP_DLG with its
// failure messages as the CUPS driver's. The owner a driver is given is the
// window of the desktop program that runs the set-up; the set-ups report to
// `sink`, which must outlive the drivers they are given to.
device::DriverSetups DialogDriverSetups(MessageSink& sink);

}  // namespace lw
