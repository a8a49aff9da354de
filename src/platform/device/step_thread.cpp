/*
 * Passes one step at a time to a lasting thread through a slot guarded by a mutex. Start fills the
 * slot, Loop empties and runs it.
 */
#include "platform/device/step_thread.h"

namespace lw::device {

StepThread::~StepThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

std::future<bool> StepThread::Start(std::function<bool()> step) {
  std::packaged_task<bool()> task(std::move(step));
  std::future<bool> result = task.get_future();
  {
    std::lock_guard lock(mutex_);
    task_ = std::move(task);
    has_task_ = true;
  }
  if (!thread_.joinable()) {
    thread_ = std::thread([this] { Loop(); });
  } else {
    wake_.notify_one();
  }
  return result;
}

void StepThread::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return has_task_ || stopping_; });
    // A step still waiting is run before a stop is obeyed.
    if (!has_task_) return;
    std::packaged_task<bool()> task = std::move(task_);
    // Cleared before the step runs, so a Start made once the future is ready is not lost.
    has_task_ = false;
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace lw::device
