/*
 * Connects the main window's requests to the subsystems' free functions, giving each the parts of
 * the ProgramContext it works on. The class keeps nothing but a reference to that context, so a
 * call sees the state as it is at that moment, and the context must outlive the object. Most
 * members share their name with the function they call.
 */
#include "shell/subsystems.h"

#include <optional>

#include "attributes/edit_selected_file_attributes.h"
#include "attributes/type_attributes_editor.h"
#include "browser/directory_list.h"
#include "browser/directory_refresh.h"
#include "browser/dropped_files.h"
#include "browser/file_list.h"
#include "browser/selection_list.h"
#include "browser/type_filter_boxes.h"
#include "browser/type_list_dialog.h"
#include "platform/process/start_program.h"
#include "printer/font_dialog.h"
#include "printer/margins_dialog.h"
#include "printer/options_dialog.h"
#include "printer/printer_setup_dialog.h"
#include "shell/print_command.h"

namespace lw {

void Subsystems::ApplyTypeFilter(ui::Window& window) {
  // The lw:: is needed here and in the members like it: inside the class the plain name finds the
  // member, which hides the free function and does not take these arguments.
  lw::ApplyTypeFilter(window, context_.browser.filter);
}

void Subsystems::EnableTypeBoxes(ui::Window& window, bool enable) {
  lw::EnableTypeBoxes(window, context_.browser.filter, enable);
}

void Subsystems::OpenStartDirectory(ui::Window& window) {
  // The directory saved at the last close, when the options ask to start
  // there again.
  std::optional<std::string> start;
  // The option and the directory come from LoadGeneralSettings, which must have run before. With
  // the option on but no directory saved, start stays empty just as with the option off.
  if (context_.print_settings.options.reset_dir) start = context_.general.directory;
  lw::OpenStartDirectory(window, context_.browser, start);
}

void Subsystems::RescanDirectory(ui::Window& window) {
  lw::RescanDirectory(window, context_.browser);
}

void Subsystems::RefreshDirectory(ui::Window& window) {
  lw::RefreshDirectory(window, context_.sink, context_.browser);
}

bool Subsystems::OnDirectoryListNotify(ui::Window& window, ui::ControlEvent event) {
  return lw::OnDirectoryListNotify(window, context_.browser, event);
}

bool Subsystems::OnFileListNotify(ui::Window& window, ui::ControlEvent event) {
  return lw::OnFileListNotify(window, context_.sink, context_.browser, event);
}

bool Subsystems::OnSelectionListNotify(ui::Window& window, ui::ControlEvent event) {
  // The lambda calls the virtual member, not the free function, so a derived class that overrides
  // EditSelectedFileAttributes also receives the edits begun from the list.
  return lw::OnSelectionListNotify(
      window, event, [this](ui::Window& owner) { EditSelectedFileAttributes(owner); });
}

void Subsystems::AddSelectedFiles(ui::Window& window) {
  lw::AddSelectedFiles(window, context_.sink, context_.browser);
}

void Subsystems::AddDroppedFiles(ui::Window& window, const std::vector<std::string>& paths) {
  lw::AddDroppedFiles(window, context_.sink, context_.browser, paths);
}

void Subsystems::RemoveSelectedFiles(ui::Window& window) {
  // The overrides of the selected files are kept in a table apart from the selection, so removal
  // is given both.
  lw::RemoveSelectedFiles(window, context_.sink, context_.browser.selection,
                          context_.file_attributes);
}

void Subsystems::RunTypeListDialog(ui::Window& window) {
  lw::RunTypeListDialog(window, context_.sink, context_.browser, context_.files);
}

std::string Subsystems::BrowsedDirectory() {
  // Returns a copy, which a later change of directory leaves as it was.
  return context_.browser.current_directory;
}

bool Subsystems::OnRemovableVolume() {
  return lw::OnRemovableVolume(context_.browser);
}

void Subsystems::PrintSelection(ui::Window& window) {
  // The print run gets the whole context, where the other members pass only parts of it.
  PrintFromMainWindow(window, context_);
}

void Subsystems::RunOptionsDialog(ui::Window& window) {
  // Only the options go in, as only the margins go to RunMarginsDialog; the font and printer
  // dialogs get the whole print settings.
  lw::RunOptionsDialog(&window, context_.sink, context_.print_settings.options, context_.files);
}

void Subsystems::RunFontDialog(ui::Window& window) {
  lw::RunFontDialog(&window, context_.sink, context_.drivers, context_.print_settings,
                    context_.device_faces, context_.files);
}

void Subsystems::RunMarginsDialog(ui::Window& window) {
  lw::RunMarginsDialog(&window, context_.sink, context_.print_settings.margins, context_.files);
}

void Subsystems::RunPrinterSetup(ui::Window& window) {
  lw::RunPrinterSetup(&window, context_.sink, context_.drivers, context_.print_settings,
                      context_.files);
}

void Subsystems::EditTypeAttributes(ui::Window& window) {
  lw::EditTypeAttributes(window, context_.sink, context_.type_attributes, context_.files);
}

void Subsystems::EditSelectedFileAttributes(ui::Window& window) {
  // Takes the type table beside the file table but, unlike EditTypeAttributes, no settings paths.
  lw::EditSelectedFileAttributes(window, context_.sink, context_.browser.selection,
                                 context_.file_attributes, context_.type_attributes, context_.heap);
}

int Subsystems::StartProgram(const std::vector<std::string>& argv) {
  return lw::StartProgram(argv);
}

}  // namespace lw
