// The window system behind the window API: the Qt implementation in the
// desktop program, a recording fake in tests. It is installed once, at the
// start of the program; without one no window can be made.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"
#include "platform/ui/dialog_procedure.h"
#include "platform/ui/help_request.h"
#include "platform/ui/window.h"

namespace lw::ui {

// What the main window is made from.
struct MainWindowTemplate {
  DialogTemplate client;  // the client area (MAIN_DLG)
  MenuTemplate menu;
  std::vector<Accelerator> accelerators;  // bound to the menu's commands
  std::string icon_name;                  // of res/icons/
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // A modal dialog owned by `owner` (none: no owner): the procedure's init,
  // then the dialog until EndDialog, whose result it gives; -1 when the
  // dialog cannot be made.
  virtual int RunDialog(const DialogTemplate& dialog, Window* owner,
                        DialogProcedure& procedure) = 0;
  // A modeless dialog, shown after the procedure's init; none when it
  // cannot be made. It lives until Destroy; the procedure must outlive it.
  virtual Window* CreateDialog(const DialogTemplate& dialog, Window* owner,
                               DialogProcedure& procedure) = 0;
  // The main window, not yet shown; none when it cannot be made. Destroying
  // it closes the help window and ends the message loop.
  virtual Window* CreateMainWindow(const MainWindowTemplate& main,
                                   MainWindowProcedure& procedure) = 0;
  virtual void ShowMainWindow(Window& main) = 0;

  // The message loop: runs until PostQuitMessage, whose code it gives.
  virtual int RunMessageLoop() = 0;
  // Ends the loop once the current message is handled; before the loop
  // starts, it makes the loop end at once.
  virtual void PostQuitMessage(int exit_code) = 0;
  // Hands on every waiting message once (the pumps of long operations).
  virtual void ProcessEvents() = 0;

  // The help window on the HTML help file `path` (WinHelp): true when it
  // did what was asked, false when the file cannot be shown.
  virtual bool Help(Window* owner, const std::string& path, HelpCommand command, int context) = 0;
  virtual void SetHelpWindowTexts(const HelpWindowTexts& texts) = 0;

  // A folder chosen by the user, starting at `start`; none for Cancel.
  virtual std::optional<std::string> ChooseFolder(Window* owner, const std::string& caption,
                                                  const std::string& start) = 0;

  // Sends the main window WM_DEVMODECHANGE.
  virtual void SendDevModeChange() = 0;
};

// Installs `system` (none: no window system); gives the previous one.
WindowSystem* InstallWindowSystem(WindowSystem* system);

// The installed system, or none.
WindowSystem* CurrentWindowSystem();

}  // namespace lw::ui
