// The print host of the command-line front end: the progress window is a
// status line on standard error (file, page, percentage or line), and the
// pumps turn an interrupt request into the progress window's Cancel.
#pragma once

#include <functional>
#include <string>

#include "console_stream.h"
#include "listing/print_host.h"

namespace lw::cli {

class ConsolePrintHost final : public QuietPrintHost {
 public:
  ConsolePrintHost(ConsoleStream& stream, std::function<int()> interrupted)
      : stream_(stream), interrupted_(std::move(interrupted)) {}

  int CreateProgressWindow(std::function<void()> cancel) override;
  void ShowProgress(const ProgressEvent& event) override;
  void DestroyProgressWindow() override;
  void PumpMessages() override { CheckInterrupt(); }
  void PumpProgressMessage() override { CheckInterrupt(); }

  // Whether the run was cancelled through an interrupt.
  bool cancelled() const { return cancelled_; }

 private:
  void CheckInterrupt();
  void ShowStatus();

  ConsoleStream& stream_;
  std::function<int()> interrupted_;
  std::function<void()> cancel_;
  bool cancelled_ = false;
  std::string file_;
  std::string page_;
  std::string count_;
};

}  // namespace lw::cli
