#include "platform/device/abort_proc_wait.h"

#include <future>

namespace lw::device {

bool RunWhileCallingAbortProc(const std::function<bool()>& step, const AbortProc& abort_proc) {
  if (!abort_proc) return step();
  std::future<bool> done = std::async(std::launch::async, step);
  while (done.wait_for(kAbortProcInterval) != std::future_status::ready) {
    if (abort_proc(0) == 0) break;
  }
  return done.get();
}

}  // namespace lw::device
