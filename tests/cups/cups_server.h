// The throwaway CUPS server that run-cups-tests starts: its queues, their
// output files, and a fixture that skips when there is no such server.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace lw::device::cups::testing {

inline constexpr const char* kA4Queue = "Office_A4";          // the default
inline constexpr const char* kLetterQueue = "Office_Letter";  // Letter media
inline constexpr const char* kRefusingQueue = "Locked_Door";  // rejects jobs

// The file that a queue's output lands in.
inline std::string OutputFile(const std::string& queue) {
  return std::string(std::getenv("LW_CUPS_OUTPUT_DIR")) + "/" + queue + ".out";
}

class CupsServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* reason = std::getenv("LW_CUPS_UNAVAILABLE")) {
      GTEST_SKIP() << "no test CUPS server: " << reason;
    }
    if (std::getenv("LW_CUPS_OUTPUT_DIR") == nullptr) {
      GTEST_SKIP() << "no test CUPS server: these tests run through tests/cups/run-cups-tests "
                      "(CTest test cups_server)";
    }
  }
};

}  // namespace lw::device::cups::testing
