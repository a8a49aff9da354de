// What the browser, the printing and the attribute dialogs give the main
// window: its start-up steps, commands and list notifications. The shell
// calls them; subsystem_hooks.cpp fills them from their subsystems. A hook
// left empty does nothing (a notification hook answers 0).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/window.h"

namespace lw {

struct ShellHooks {
  using Command = std::function<void(ui::Window&)>;
  using Notify = std::function<int(ui::Window&, int notification)>;

  // The file browser: type filter, directory and file lists, selection list.
  Command apply_type_filter;                                 // ApplyTypeFilter
  std::function<void(ui::Window&, bool)> enable_type_boxes;  // EnableTypeBoxes
  Command open_start_directory;  // the start directory and both lists, at start-up
  Command rescan_directory;      // RescanDirectory
  Notify on_directory_list_notify;
  Notify on_file_list_notify;
  Notify on_selection_list_notify;
  Command add_selected_files;     // "&Select"
  Command remove_selected_files;  // "&Unselect"
  Command run_type_list_dialog;   // TYPE_LIST_DLG
  std::function<std::string()> current_directory;
  std::function<bool()> on_removable_volume;  // the current directory's volume

  // Printing and the printer's configuration.
  Command print_selection;  // "&Print": the print run
  Command run_options_dialog;
  Command run_font_dialog;
  Command run_margins_dialog;
  Command run_printer_setup;

  // The attribute dialogs.
  Command edit_type_attributes;           // TYPE_ATTR_DLG
  Command edit_selected_file_attributes;  // FILE_ATTR_DLG for each selected entry

  // Starts a program of the desktop (StartProgram; tests replace it).
  std::function<int(const std::vector<std::string>&)> start_program;
};

// The hooks of the running program, filled by InstallSubsystemHooks.
ShellHooks& CurrentShellHooks();

// Fills the hooks that the subsystems provide so far.
void InstallSubsystemHooks(ShellHooks& hooks);

// A hook called when it is filled.
template <class Signature, class... Args>
void CallHook(const std::function<Signature>& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace lw
