// PrintHost: the window effects of a print run. The desktop program
// implements it with its main window and a "Printing..." progress window,
// the command-line front end with a terminal; the engine never draws a
// window itself, and it tells the host its progress as events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lw {

// One step of a run's progress, with the text that shows it.
struct ProgressEvent {
  enum class Kind {
    kPrinter,         // the run began on a printer: "%s on %s", device and port
    kFileStarted,     // a file was opened: its shortened path
    kFileAttributes,  // the file's listing attributes, three lines
    kPage,            // a page began: "Formatting page %d" / "Printing page %d"
    kPercent,         // the share of the file listed: "%d%%"
    kLine,            // the next line of a line range: "Line %d"
    kDelivered,       // a document ended: where it went (empty when unknown)
  };
  Kind kind;
  std::string text;
  std::int64_t value = 0;  // the page number, the percentage or the line number
};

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
  // user asks to cancel, the host calls `cancel` (inside one of the pumps
  // below) and then closes the window itself; the engine does not call
  // DestroyProgressWindow after that.
  virtual int CreateProgressWindow(std::function<void()> cancel) = 0;
  // Shows a step of the progress while the window exists.
  virtual void ShowProgress(const ProgressEvent& event) = 0;
  virtual void DestroyProgressWindow() = 0;

  // Hands on the waiting messages of every window, and returns when none is
  // left or once Cancel has been pressed. Called at each page end of a
  // printing pass (the printer's abort procedure).
  virtual void PumpMessages() = 0;
  // Handles at most one waiting message of the progress window. Called at
  // each page end of a formatting pass.
  virtual void PumpProgressMessage() = 0;
  // Whether PumpMessages is wanted while the printer waits on the end of a
  // document or of the run, too: a host without windows to keep answered
  // lets the printer wait without it.
  virtual bool PumpsWhileWaiting() const { return true; }
};

// A host without windows: it shows nothing and is never cancelled. A
// console front end can start from it and override what it shows.
class QuietPrintHost : public PrintHost {
 public:
  void SetMainTitle(const std::string&) override {}
  void DisableMainWindow() override {}
  void EnableMainWindow() override {}
  int CreateProgressWindow(std::function<void()>) override { return 1; }
  void ShowProgress(const ProgressEvent&) override {}
  void DestroyProgressWindow() override {}
  void PumpMessages() override {}
  void PumpProgressMessage() override {}
};

}  // namespace lw
