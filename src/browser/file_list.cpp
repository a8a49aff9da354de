#include "browser/file_list.h"

#include "browser/selection_list.h"
#include "common/control_ids.h"
#include "platform/files/directory_listing.h"
#include "platform/files/display_name.h"
#include "platform/ui/notifications.h"

namespace lw {

void AddFileListEntry(std::vector<ui::ListItem>& entries, std::string_view name) {
  entries.push_back(ui::ListItem{files::DisplayName(name), std::string(name), 0});
}

void ShowFileList(ui::Window& window, const BrowserState& state,
                  const std::vector<std::string>& names) {
  window.SetItemText(kCurrentDirectoryText, files::DisplayName(state.current_directory));
  window.EnableItem(kSelectButton, false);
  std::vector<ui::ListItem> entries;
  entries.reserve(names.size());
  for (const std::string& name : names) {
    if (FileTypeShown(state.filter, name)) AddFileListEntry(entries, name);
  }
  window.List(kFileList).Fill(std::move(entries));
}

void RescanDirectory(ui::Window& window, const BrowserState& state) {
  files::DirectoryListing listing;
  files::ListDirectory(state.current_directory, listing);
  ShowFileList(window, state, listing.files);
}

int OnFileListNotify(ui::Window& window, const BrowserState& state, int code) {
  switch (code) {
    case ui::LBN_SELCHANGE:
      window.EnableItem(kSelectButton, window.List(kFileList).GetSelCount() > 0);
      return 1;
    case ui::LBN_DBLCLK:
      AddSelectedFiles(window, state);
      return 1;
    default:
      return 0;
  }
}

}  // namespace lw
