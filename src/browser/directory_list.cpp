#include "browser/directory_list.h"

#include <utility>
#include <vector>

#include "browser/browser_state.h"
#include "browser/file_list.h"
#include "common/control_ids.h"
#include "platform/files/directory_path.h"
#include "platform/files/directory_view.h"
#include "platform/files/system_volumes.h"
#include "platform/ui/notifications.h"

namespace lw {
namespace {

// Makes `view` the browser's directory and shows it in both lists.
void ShowDirectory(ui::Window& window, files::DirectoryView view) {
  BrowserState& state = CurrentBrowserState();
  state.current_directory = std::move(view.directory);
  state.current_drive_type = view.removable ? DRIVE_REMOVABLE : DRIVE_FIXED;
  state.directory_entries = std::move(view.entries);
  std::vector<ui::ListItem> items;
  items.reserve(state.directory_entries.size());
  for (std::size_t i = 0; i < state.directory_entries.size(); ++i) {
    items.push_back(ui::ListItem{
        files::DirectoryEntryText(state.directory_entries[i]), {}, static_cast<std::uint32_t>(i)});
  }
  window.List(kDirectoryList).Fill(std::move(items));
  ShowFileList(window, view.files);
}

}  // namespace

int ChangeDirectory(ui::Window& window, std::string_view path) {
  const std::string& current = CurrentBrowserState().current_directory;
  const std::string base = current.empty() ? files::CurrentDirectory() : current;
  files::DirectoryView view;
  if (!files::EnterDirectory(base, path, view)) return 0;
  ShowDirectory(window, std::move(view));
  return 1;
}

void OpenStartDirectory(ui::Window& window, const std::optional<std::string>& saved) {
  if (saved && !saved->empty() && ChangeDirectory(window, *saved)) return;
  const std::string current = files::CurrentDirectory();
  files::DirectoryView view;
  if (!files::EnterDirectory(current, "", view)) {
    view.directory = current;
    view.removable = files::IsRemovableFolder(current);
    view.entries = files::DirectoryEntries(current, {}, files::SystemVolumes());
  }
  ShowDirectory(window, std::move(view));
}

int OnDirectoryListNotify(ui::Window& window, int code) {
  if (code != ui::LBN_DBLCLK) return 0;
  ui::ListControl& list = window.List(kDirectoryList);
  const std::optional<std::uint32_t> data = list.GetItemData(list.GetCurSel());
  const BrowserState& state = CurrentBrowserState();
  if (data && *data < state.directory_entries.size()) {
    // A copy: the change replaces the entries.
    const std::string target = state.directory_entries[*data].target;
    ChangeDirectory(window, target);
  }
  return 1;
}

}  // namespace lw
