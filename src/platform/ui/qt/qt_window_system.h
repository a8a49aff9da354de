// The window system on Qt 6 Widgets. Needs a QApplication; the desktop
// program installs one of these at its start (InstallWindowSystem).
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "platform/ui/qt/help_window.h"
#include "platform/ui/qt/main_window_widget.h"
#include "platform/ui/window_system.h"

namespace lw::ui::qt {

class QtWindowSystem final : public WindowSystem {
 public:
  QtWindowSystem();
  ~QtWindowSystem() override;
  QtWindowSystem(const QtWindowSystem&) = delete;
  QtWindowSystem& operator=(const QtWindowSystem&) = delete;

  int RunDialog(const DialogTemplate& dialog, Window* owner, DialogProcedure& procedure) override;
  Window* CreateDialog(const DialogTemplate& dialog, Window* owner,
                       DialogProcedure& procedure) override;
  Window* CreateMainWindow(const MainWindowTemplate& main, MainWindowProcedure& procedure) override;
  void ShowMainWindow(Window& main) override;
  int RunMessageLoop() override;
  void PostQuitMessage(int exit_code) override;
  void ProcessEvents() override;
  bool Help(Window* owner, const std::string& path, HelpCommand command, int context) override;
  void SetHelpWindowTexts(const HelpWindowTexts& texts) override;
  std::optional<std::string> ChooseFolder(Window* owner, const std::string& caption,
                                          const std::string& start) override;
  void SendDevModeChange() override;

  // The help window, none until help was first asked for.
  HelpWindow* help_window() const { return help_.get(); }
  // The main window while it exists.
  MainWindowWidget* main_window() const { return main_; }

 private:
  QObject context_;  // the receiver of the application's signals
  QPointer<MainWindowWidget> main_;
  std::unique_ptr<HelpWindow> help_;
  HelpWindowTexts help_texts_;
  bool in_loop_ = false;
  bool quit_posted_ = false;
  int exit_code_ = 0;
};

}  // namespace lw::ui::qt
