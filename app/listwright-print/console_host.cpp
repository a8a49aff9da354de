#include "console_host.h"

#include <algorithm>
#include <cstdlib>

namespace lw::cli {
namespace {

constexpr int kBarWidth = 20;

// "[#####...............] 25%" for a percentage; any other count as it is.
std::string CountDisplay(const std::string& count) {
  if (count.empty() || count.back() != '%') return count;
  // A file that grows while it prints goes past 100%; the bar stays full.
  const int percent = std::clamp(std::atoi(count.c_str()), 0, 100);
  const int filled = percent * kBarWidth / 100;
  return "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] " + count;
}

}  // namespace

int ConsolePrintHost::CreateProgressWindow(std::function<void()> cancel) {
  cancel_ = std::move(cancel);
  return 1;
}

void ConsolePrintHost::SetProgressText(int control, const std::string& text) {
  switch (control) {
    case kProgressFile:
      file_ = text;
      page_.clear();
      count_.clear();
      break;
    case kProgressPage:
      page_ = text;
      break;
    case kProgressCount:
      count_ = text;
      break;
    default:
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
  std::function<void()> cancel = std::move(cancel_);
  cancel_ = nullptr;
  cancelled_ = true;
  stream_.ClearStatus();
  cancel();
}

void ConsolePrintHost::ShowStatus() {
  std::string line = file_;
  if (!page_.empty()) line += "  " + page_;
  if (!count_.empty()) line += "  " + CountDisplay(count_);
  stream_.Status(line);
}

}  // namespace lw::cli
