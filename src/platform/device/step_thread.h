// One helper thread that runs steps handed to it one at a time, kept for
// as long as its owner prints, so that each document's end costs a hand-
// over instead of a new thread. It starts with the first step.
#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace lw::device {

class StepThread {
 public:
  StepThread() = default;
  // Waits for the step under way, then ends the thread.
  ~StepThread();
  StepThread(const StepThread&) = delete;
  StepThread& operator=(const StepThread&) = delete;

  // Starts `step` on the thread; its result (or its exception) comes
  // through the future. One step at a time: the last one must be done.
  std::future<bool> Start(std::function<bool()> step);

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::packaged_task<bool()> task_;
  bool has_task_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace lw::device
