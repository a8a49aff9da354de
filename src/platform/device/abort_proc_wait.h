// Running a long step of a document's end (writing or sending the whole
// document) on a helper thread while the thread that asked for it keeps
// calling the abort procedure, as a driver does while it spools: the
// program's windows stay answered and nothing of the program's own state
// leaves its thread.
#pragma once

#include <chrono>
#include <functional>

#include "platform/device/device_context.h"
#include "platform/device/step_thread.h"

namespace lw::device {

// How often the abort procedure is called while the step runs.
inline constexpr std::chrono::milliseconds kAbortProcInterval{5};

// Runs `step` on a helper thread and gives its result once it is done. In
// the meantime `abort_proc` (when set) is called with 0 on this thread every
// kAbortProcInterval, until it gives 0 (a Cancel): the step touches only
// the document it finishes, so the handlers the abort procedure runs never
// meet it. A step once begun is finished; a Cancel during it ends the print
// after this document.
bool RunWhileCallingAbortProc(const std::function<bool()>& step, const AbortProc& abort_proc);

// The same on `thread`, which a context keeps for its documents.
bool RunWhileCallingAbortProc(StepThread& thread, const std::function<bool()>& step,
                              const AbortProc& abort_proc);

}  // namespace lw::device
