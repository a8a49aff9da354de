/*
 * Shows progress as one status line and reports delivered documents. Events update the file, page
 * and count texts, from which the line is rebuilt. The cancel callback is held from the creation
 * of the progress window until its end or an interrupt, and the pumps poll for interrupts during
 * that time.
 */
#include "console_host.h"

#include <algorithm>
#include <cstdint>

namespace lw::cli {
namespace {

constexpr int kBarWidth = 20;

// "[#####...............] 25%" for a percentage.
std::string PercentDisplay(std::int64_t value, const std::string& text) {
  // A file that grows while it prints goes past 100%; the bar stays full.
  const int percent = static_cast<int>(std::clamp<std::int64_t>(value, 0, 100));
  // Integer division rounds down: 25% gives 25 * 20 / 100 = 5 marks and 99% gives 19, so the bar
  // is full only at 100%.
  const int filled = percent * kBarWidth / 100;
  return "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " + text;
}

}  // namespace

std::string DeliveryLine(const std::string& path, std::int64_t pages, const std::string& where) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name + ": " + std::to_string(pages) + (pages == 1 ? " page -> " : " pages -> ") + where;
}

int ConsolePrintHost::CreateProgressWindow(std::function<void()> cancel) {
  cancel_ = std::move(cancel);
  return 1;
}

void ConsolePrintHost::ShowProgress(const ProgressEvent& event) {
  switch (event.kind) {
    case ProgressEvent::Kind::kFileStarted:
      file_ = event.text;
      page_.clear();
      count_.clear();
      pages_ = 0;
      break;
    case ProgressEvent::Kind::kPage:
      page_ = event.text;
      // Keeps the highest number whatever the order: pages 3, 2, 1 still leave 3 for DeliveryLine.
      pages_ = std::max(pages_, event.value);
      break;
    case ProgressEvent::Kind::kDelivered:
      if (tell_delivery_ && !event.text.empty())
        stream_.Line(DeliveryLine(file_, pages_, event.text));
      return;
    case ProgressEvent::Kind::kPercent:
      count_ = PercentDisplay(event.value, event.text);
      break;
    case ProgressEvent::Kind::kLine:
      count_ = event.text;
      break;
    case ProgressEvent::Kind::kPrinter:
    case ProgressEvent::Kind::kFileAttributes:
      return;
  }
  ShowStatus();
}

void ConsolePrintHost::DestroyProgressWindow() {
  cancel_ = nullptr;
  stream_.ClearStatus();
}

void ConsolePrintHost::CheckInterrupt() {
  if (!cancel_ || !interrupted_()) return;
  // Moved out and cleared before the call, so a pump that runs inside cancel() returns at once and
  // does not cancel again.
  std::function<void()> cancel = std::move(cancel_);
  cancel_ = nullptr;
  cancelled_ = true;
  stream_.ClearStatus();
  cancel();
}

void ConsolePrintHost::ShowStatus() {
  std::string line = file_;
  if (!page_.empty()) line += "  " + page_;
  if (!count_.empty()) line += "  " + count_;
  stream_.Status(line);
}

}  // namespace lw::cli
