// PrintHost: the window effects of a print run. The desktop program
// implements it with its main window and a "Printing..." progress window,
// the command-line front end with a terminal; the engine never draws a
// window itself.
#pragma once

#include <functional>
#include <string>

namespace lw {

// Texts of the progress window, by control.
inline constexpr int kProgressPrinter = 4700;  // "%s on %s": device and port
inline constexpr int kProgressStatus = 4701;   // the file's attributes, three lines
inline constexpr int kProgressPage = 4702;     // "Formatting page %d" / "Printing page %d"
inline constexpr int kProgressCount = 4703;    // "%d%%" or "Line %d"
inline constexpr int kProgressFile = 4704;     // the shortened path of the file

class PrintHost {
 public:
  virtual ~PrintHost() = default;

  // The main window's title.
  virtual void SetMainTitle(const std::string& title) = 0;
  // Grays the close command, the menus, the lists and the type boxes for
  // the run, and gives them back afterwards.
  virtual void DisableMainWindow() = 0;
  virtual void EnableMainWindow() = 0;

  // Shows the modeless progress window; gives 1 when it exists. When the
  // user presses its Cancel, the host calls `cancel` (inside one of the
  // pumps below) and then closes the window itself; the engine does not
  // call DestroyProgressWindow after that.
  virtual int CreateProgressWindow(std::function<void()> cancel) = 0;
  virtual void SetProgressText(int control, const std::string& text) = 0;
  virtual void DestroyProgressWindow() = 0;

  // Hands on the waiting messages of every window, and returns when none is
  // left or once Cancel has been pressed. Called at each page end of a
  // printing pass (the printer's abort procedure).
  virtual void PumpMessages() = 0;
  // Handles at most one waiting message of the progress window. Called at
  // each page end of a formatting pass.
  virtual void PumpProgressMessage() = 0;
};

// A host without windows: it shows nothing and is never cancelled. A
// console front end can start from it and override what it shows.
class QuietPrintHost : public PrintHost {
 public:
  void SetMainTitle(const std::string&) override {}
  void DisableMainWindow() override {}
  void EnableMainWindow() override {}
  int CreateProgressWindow(std::function<void()>) override { return 1; }
  void SetProgressText(int, const std::string&) override {}
  void DestroyProgressWindow() override {}
  void PumpMessages() override {}
  void PumpProgressMessage() override {}
};

}  // namespace lw
