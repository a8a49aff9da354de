// The engine side of the progress window: its page and count texts, the
// printer's abort procedure and the pump of a formatting pass.
#pragma once

#include "platform/device/device_context.h"

namespace lw {

struct PrintJob;

// Called for each output line that is started: every tenth one shows the
// percentage done, or the next line number for a line range.
void UpdateProgress(PrintJob& job);
// "Formatting page %d" or "Printing page %d" for the current page.
void ShowPageText(PrintJob& job);
// The abort procedure the driver calls at each page end: hands on waiting
// messages until none is left or Cancel has been pressed; 1 to go on.
device::AbortProc MakeAbortProc(PrintJob& job);
// The Cancel handler of the progress window.
void CancelPrint(PrintJob& job);
// At a page end of a formatting pass: one message of the progress window;
// abandons the pass after a Cancel.
void PumpFormattingPass(PrintJob& job);

}  // namespace lw
