/*
 * Carries out a print run's effects on the desktop's windows. CreateProgressWindow keeps the run's
 * cancel function and connects the progress window to Cancel; ShowProgress then writes each step
 * into its text until DestroyProgressWindow clears progress_. Locking and unlocking the main
 * window share one helper, so both reach the same controls.
 */
#include "shell/desktop_print_host.h"

#include "browser/type_filter_boxes.h"
#include "common/control_ids.h"
#include "common/message_ids.h"
#include "platform/ui/message_pump.h"
#include "platform/ui/run_dialog.h"

namespace lw {
namespace {

constexpr int kLockedControls[] = {kDirectoryList,      kFileList,      kSelectionList,
                                   kDirectoryListLabel, kFileListLabel, kSelectionListLabel};

// The text of the progress window that shows a step.
int ProgressControl(ProgressEvent::Kind kind) {
  switch (kind) {
    case ProgressEvent::Kind::kPrinter:
      return kProgressPrinter;
    case ProgressEvent::Kind::kFileStarted:
      return kProgressFile;
    case ProgressEvent::Kind::kFileAttributes:
      return kProgressStatus;
    case ProgressEvent::Kind::kPage:
      return kProgressPage;
    case ProgressEvent::Kind::kPercent:
    case ProgressEvent::Kind::kLine:
    case ProgressEvent::Kind::kDelivered:
      // These three kinds share one text, so each overwrites the last.
      return kProgressCount;
  }
  return kProgressCount;
}

}  // namespace

DesktopPrintHost::DesktopPrintHost(ui::Window& main, PrintWait& wait, const TypeFilter& filter)
    : main_(main), wait_(wait), filter_(filter) {}

DesktopPrintHost::~DesktopPrintHost() {
  DestroyProgressWindow();
}

void DesktopPrintHost::SetMainTitle(const std::string& title) {
  main_.SetTitle(title);
}

void DesktopPrintHost::EnableMainWindowParts(bool enable) {
  main_.EnableClose(enable);
  main_.EnableMenuBar(enable);
  for (int id : kLockedControls) main_.item(id).enable(enable);
  // With show-all on the boxes are left alone; otherwise unlocking would enable boxes that are not
  // in use.
  if (!filter_.show_all) EnableTypeBoxes(main_, filter_, enable);
}

void DesktopPrintHost::DisableMainWindow() {
  EnableMainWindowParts(false);
}

void DesktopPrintHost::EnableMainWindow() {
  EnableMainWindowParts(true);
}

int DesktopPrintHost::CreateProgressWindow(std::function<void()> cancel) {
  cancel_ = std::move(cancel);
  // Made before the dialog, which is given a reference to it. The callback captures this, so the
  // host must stay in place while the window can call it.
  procedure_ = std::make_unique<ProgressProcedure>([this] { Cancel(); });
  progress_ = ui::CreateModelessDialog(kStrPrintDlg, &main_, *procedure_);
  // The hourglass stops even when the window could not be made.
  wait_.Stop();
  ui::ResetPumpClock();
  return progress_ ? 1 : 0;
}

void DesktopPrintHost::Cancel() {
  // The run hears of the cancel first; the main window is enabled before the progress window goes.
  if (cancel_) cancel_();
  main_.Enable(true);
  DestroyProgressWindow();
}

void DesktopPrintHost::ShowProgress(const ProgressEvent& event) {
  if (progress_) progress_->item(ProgressControl(event.kind)).set_text(event.text);
}

void DesktopPrintHost::DestroyProgressWindow() {
  if (!progress_) return;
  // progress_ is cleared before Destroy, so a repeated or nested call returns at the check above
  // and ShowProgress no longer writes to the window.
  ui::Window* window = progress_;
  progress_ = nullptr;
  window->Destroy();
}

void DesktopPrintHost::PumpMessages() {
  ui::PumpMessages();
}

void DesktopPrintHost::PumpProgressMessage() {
  ui::PumpMessages();
}

}  // namespace lw
