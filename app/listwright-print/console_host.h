// The print host of the command-line front end: the progress window is a
// status line on standard error (file, page, percentage or line), and the
// pumps turn an interrupt request into the progress window's Cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "console_stream.h"
#include "listing/print_host.h"

namespace lw::cli {

// "main.c: 12 pages -> ~/Listings/main.c.pdf": the file's bare name, its
// pages and where its document went.
std::string DeliveryLine(const std::string& path, std::int64_t pages, const std::string& where);

class ConsolePrintHost final : public QuietPrintHost {
 public:
  // `tell_delivery`: one line per document ended says where it went.
  ConsolePrintHost(ConsoleStream& stream, std::function<int()> interrupted,
                   bool tell_delivery = false)
      : stream_(stream), interrupted_(std::move(interrupted)), tell_delivery_(tell_delivery) {}

  int CreateProgressWindow(std::function<void()> cancel) override;
  void ShowProgress(const ProgressEvent& event) override;
  void DestroyProgressWindow() override;
  void PumpMessages() override { CheckInterrupt(); }
  void PumpProgressMessage() override { CheckInterrupt(); }
  // An interrupt while a document's end is written or the run's files are
  // synced is noticed when that is done, as it would be anyway: a step once
  // begun is finished.
  bool PumpsWhileWaiting() const override { return false; }

  // Whether the run was cancelled through an interrupt.
  bool cancelled() const { return cancelled_; }

 private:
  void CheckInterrupt();
  void ShowStatus();

  ConsoleStream& stream_;
  std::function<int()> interrupted_;
  std::function<void()> cancel_;
  bool cancelled_ = false;
  bool tell_delivery_;
  std::int64_t pages_ = 0;  // the highest page number of the file so far
  std::string file_;
  std::string page_;
  std::string count_;
};

}  // namespace lw::cli
