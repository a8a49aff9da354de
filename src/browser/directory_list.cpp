/*
 * Moves the browser from one directory to another. A change first builds a complete DirectoryView
 * from a base directory, a path and the current mounts; ShowDirectory then moves it into the state
 * and refills both lists. Each directory row carries its index in directory_entries, which a
 * double click turns back into a target path.
 */
#include "browser/directory_list.h"

#include <utility>
#include <vector>

#include "browser/browser_state.h"
#include "browser/file_list.h"
#include "common/control_ids.h"
#include "platform/files/directory_path.h"
#include "platform/files/directory_view.h"
#include "platform/files/system_volumes.h"
#include "platform/ui/control_event.h"

namespace lw {
namespace {

// Makes `view` the browser's directory and shows it in both lists.
void ShowDirectory(ui::Window& window, BrowserState& state, files::DirectoryView view) {
  // The state must be updated before the lists are filled: the rows are made from
  // directory_entries, and ShowFileList shows current_directory.
  state.current_directory = std::move(view.directory);
  state.current_drive_type = view.removable ? DRIVE_REMOVABLE : DRIVE_FIXED;
  state.directory_entries = std::move(view.entries);
  std::vector<ui::ListItem> items;
  items.reserve(state.directory_entries.size());
  for (std::size_t i = 0; i < state.directory_entries.size(); ++i) {
    items.push_back(ui::ListItem{
        files::DirectoryEntryText(state.directory_entries[i]), {}, static_cast<std::uint32_t>(i)});
  }
  window.list(kDirectoryList).Fill(std::move(items));
  ShowFileList(window, state, view.files);
}

}  // namespace

int ChangeDirectory(ui::Window& window, BrowserState& state, std::string_view path) {
  const std::string& current = state.current_directory;
  // Before the start directory is opened there is no current one, so a relative path is taken from
  // the process's directory.
  const std::string base = current.empty() ? files::CurrentDirectory() : current;
  files::DirectoryView view;
  // The view is local, so a failure here leaves the state and the lists as they were.
  if (!files::EnterDirectory(state.volumes(), base, path, view)) return 0;
  ShowDirectory(window, state, std::move(view));
  return 1;
}

void OpenStartDirectory(ui::Window& window, BrowserState& state,
                        const std::optional<std::string>& saved) {
  if (saved && !saved->empty() && ChangeDirectory(window, state, *saved)) return;
  const std::string current = files::CurrentDirectory();
  files::DirectoryView view;
  const files::MountWorld world = state.volumes();
  // The fallback view is put together from the path and the volumes alone. Its files stay empty,
  // but the rows give the user a way to another folder.
  if (!files::EnterDirectory(world, current, "", view)) {
    view.directory = current;
    view.removable = files::IsRemovableFolder(world, current);
    view.entries = files::DirectoryEntries(current, {}, files::SystemVolumes(world));
  }
  ShowDirectory(window, state, std::move(view));
}

bool OnDirectoryListNotify(ui::Window& window, BrowserState& state, ui::ControlEvent event) {
  if (event != ui::ControlEvent::kDoubleClicked) return false;
  const std::optional<std::uint32_t> data = window.list(kDirectoryList).GetCurSelData();
  // A double click with no current row, or with an index past the entries, changes nothing but
  // still counts as handled.
  if (data && *data < state.directory_entries.size()) {
    // A copy: the change replaces the entries.
    const std::string target = state.directory_entries[*data].target;
    ChangeDirectory(window, state, target);
  }
  return true;
}

}  // namespace lw
