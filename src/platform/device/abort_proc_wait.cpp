/*
 * Polls a step's future between calls of the abort procedure; without a procedure the step runs
 * directly on the calling thread.
 */
#include "platform/device/abort_proc_wait.h"

namespace lw::device {

bool RunWhileCallingAbortProc(StepThread& thread, const std::function<bool()>& step,
                              const AbortProc& abort_proc) {
  if (!abort_proc) return step();
  std::future<bool> done = thread.Start(step);
  while (done.wait_for(kAbortProcInterval) != std::future_status::ready) {
    // A 0 ends only the calls: get() below still blocks until the step is done.
    if (abort_proc(0) == 0) break;
  }
  return done.get();
}

bool RunWhileCallingAbortProc(const std::function<bool()>& step, const AbortProc& abort_proc) {
  StepThread thread;
  return RunWhileCallingAbortProc(thread, step, abort_proc);
}

}  // namespace lw::device
