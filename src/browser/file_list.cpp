#include "browser/file_list.h"

#include "browser/browser_state.h"
#include "browser/selection_list.h"
#include "browser/type_filter.h"
#include "common/control_ids.h"
#include "platform/files/directory_listing.h"
#include "platform/files/display_name.h"
#include "platform/ui/notifications.h"

namespace lw {

void AddFileListEntry(std::vector<ui::ListItem>& entries, std::string_view name) {
  entries.push_back(ui::ListItem{files::DisplayName(name), std::string(name), 0});
}

void ShowFileList(ui::Window& window, const std::vector<std::string>& names) {
  const TypeFilter& filter = CurrentTypeFilter();
  window.SetItemText(kCurrentDirectoryText,
                     files::DisplayName(CurrentBrowserState().current_directory));
  window.EnableItem(kSelectButton, false);
  std::vector<ui::ListItem> entries;
  entries.reserve(names.size());
  for (const std::string& name : names) {
    if (FileTypeShown(filter, name)) AddFileListEntry(entries, name);
  }
  window.List(kFileList).Fill(std::move(entries));
}

void RescanDirectory(ui::Window& window) {
  files::DirectoryListing listing;
  files::ListDirectory(CurrentBrowserState().current_directory, listing);
  ShowFileList(window, listing.files);
}

int OnFileListNotify(ui::Window& window, int code) {
  switch (code) {
    case ui::LBN_SELCHANGE:
      window.EnableItem(kSelectButton, window.List(kFileList).GetSelCount() > 0);
      return 1;
    case ui::LBN_DBLCLK:
      AddSelectedFiles(window);
      return 1;
    default:
      return 0;
  }
}

}  // namespace lw
