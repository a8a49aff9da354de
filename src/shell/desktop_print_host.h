// The print run's window effects in the desktop program: the main window's
// title and its lock for the run, the "Printing..." window, and the pumps
// that keep every window answered while the run prints.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "browser/type_filter.h"
#include "listing/print_host.h"
#include "platform/ui/window.h"
#include "shell/print_wait.h"
#include "shell/progress_window.h"

namespace lw {

class DesktopPrintHost final : public PrintHost {
 public:
  // `wait` is the run's hourglass, which ends when the progress window
  // shows; `filter` tells whether the type boxes are in use.
  DesktopPrintHost(ui::Window& main, PrintWait& wait, const TypeFilter& filter);
  ~DesktopPrintHost() override;
  DesktopPrintHost(const DesktopPrintHost&) = delete;
  DesktopPrintHost& operator=(const DesktopPrintHost&) = delete;

  void SetMainTitle(const std::string& title) override;
  // DisableMainWindow: the close refused, every top-level menu grayed
  // (which silences the accelerators inside the pumps), the three lists and
  // their labels disabled, and the type boxes when show-all is off.
  void DisableMainWindow() override;
  void EnableMainWindow() override;

  int CreateProgressWindow(std::function<void()> cancel) override;
  // Each step of the progress in its text of the progress window.
  void ShowProgress(const ProgressEvent& event) override;
  void DestroyProgressWindow() override;

  // Both pumps hand on every waiting message, at most once per 10 ms.
  void PumpMessages() override;
  void PumpProgressMessage() override;

  // The progress window while it exists.
  ui::Window* progress_window() const { return progress_; }

 private:
  void EnableMainWindowParts(bool enable);
  void Cancel();

  ui::Window& main_;
  PrintWait& wait_;
  const TypeFilter& filter_;
  std::function<void()> cancel_;
  // Outlives its window, whose going is deferred.
  std::unique_ptr<ProgressProcedure> procedure_;
  ui::Window* progress_ = nullptr;
};

}  // namespace lw
