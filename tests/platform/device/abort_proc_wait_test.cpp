// A document's end that takes a while runs on a helper thread while the
// printing thread keeps calling the abort procedure, and stops calling it
// once it says stop.
#include "platform/device/abort_proc_wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace lw::device {
namespace {

using namespace std::chrono_literals;

TEST(RunWhileCallingAbortProc, CallsTheAbortProcedureOnThisThreadWhileTheStepRuns) {
  const std::thread::id caller = std::this_thread::get_id();
  std::thread::id stepper;
  int calls = 0;
  bool other_thread = false;
  std::atomic<bool> step_running = false;
  bool result = RunWhileCallingAbortProc(
      [&] {
        stepper = std::this_thread::get_id();
        step_running = true;
        std::this_thread::sleep_for(120ms);
        step_running = false;
        return true;
      },
      [&](int code) {
        EXPECT_EQ(code, 0);
        other_thread |= std::this_thread::get_id() != caller;
        ++calls;
        return 1;
      });
  EXPECT_TRUE(result);
  EXPECT_NE(stepper, caller);
  EXPECT_FALSE(other_thread);
  // Every 5 ms over 120 ms, give or take a loaded machine.
  EXPECT_GE(calls, 5);
  EXPECT_LE(calls, 30);
  EXPECT_FALSE(step_running);
}

TEST(RunWhileCallingAbortProc, ACancelStopsTheCallsButNotTheStep) {
  int calls = 0;
  bool finished = false;
  bool result = RunWhileCallingAbortProc(
      [&] {
        std::this_thread::sleep_for(60ms);
        finished = true;
        return false;
      },
      [&](int) { return ++calls < 2 ? 1 : 0; });
  EXPECT_FALSE(result);
  EXPECT_TRUE(finished);
  EXPECT_EQ(calls, 2);
}

TEST(RunWhileCallingAbortProc, WithoutAnAbortProcedureTheStepRunsHere) {
  std::thread::id stepper;
  EXPECT_TRUE(RunWhileCallingAbortProc(
      [&] {
        stepper = std::this_thread::get_id();
        return true;
      },
      nullptr));
  EXPECT_EQ(stepper, std::this_thread::get_id());
}

TEST(RunWhileCallingAbortProc, AFailingStepThrowsOnTheCallersThread) {
  EXPECT_THROW(RunWhileCallingAbortProc([]() -> bool { throw std::runtime_error("disk"); },
                                        [](int) { return 1; }),
               std::runtime_error);
}

}  // namespace
}  // namespace lw::device
