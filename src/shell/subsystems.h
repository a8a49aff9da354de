// What the main window asks of the file browser, the printing and the
// attribute dialogs: each member calls its subsystem with the program's
// state. Tests of the shell derive from it to record the calls.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "shell/program_context.h"

namespace lw {

class Subsystems {
 public:
  explicit Subsystems(ProgramContext& context) : context_(context) {}
  virtual ~Subsystems() = default;
  Subsystems(const Subsystems&) = delete;
  Subsystems& operator=(const Subsystems&) = delete;

  ProgramContext& context() { return context_; }

  // The file browser: type filter, directory and file lists, selection list.
  virtual void ApplyTypeFilter(ui::Window& window);
  virtual void EnableTypeBoxes(ui::Window& window, bool enable);
  // The start directory and both lists, at start-up.
  virtual void OpenStartDirectory(ui::Window& window);
  virtual void RescanDirectory(ui::Window& window);
  // The rescan on activation: the file list's selection and scrolling kept.
  virtual void RefreshDirectory(ui::Window& window);
  virtual bool OnDirectoryListNotify(ui::Window& window, ui::ControlEvent event);
  virtual bool OnFileListNotify(ui::Window& window, ui::ControlEvent event);
  virtual bool OnSelectionListNotify(ui::Window& window, ui::ControlEvent event);
  virtual void AddSelectedFiles(ui::Window& window);     // "&Select"
  virtual void RemoveSelectedFiles(ui::Window& window);  // "&Unselect"
  // Files and folders dropped on the main window.
  virtual void AddDroppedFiles(ui::Window& window, const std::vector<std::string>& paths);
  virtual void RunTypeListDialog(ui::Window& window);  // TYPE_LIST_DLG
  // The browser's directory; empty before the start directory is opened.
  virtual std::string BrowsedDirectory();
  virtual bool OnRemovableVolume();  // the browsed directory's volume

  // Printing and the printer's configuration.
  virtual void PrintSelection(ui::Window& window);  // "&Print": the print run
  virtual void RunOptionsDialog(ui::Window& window);
  virtual void RunFontDialog(ui::Window& window);
  virtual void RunMarginsDialog(ui::Window& window);
  virtual void RunPrinterSetup(ui::Window& window);

  // The attribute dialogs.
  virtual void EditTypeAttributes(ui::Window& window);          // TYPE_ATTR_DLG
  virtual void EditSelectedFileAttributes(ui::Window& window);  // FILE_ATTR_DLG per entry

  // Starts a program of the desktop without a shell; 1 when it started.
  virtual int StartProgram(const std::vector<std::string>& argv);

 private:
  ProgramContext& context_;
};

}  // namespace lw
