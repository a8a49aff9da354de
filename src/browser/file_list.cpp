/*
 * Fills the file list from a set of names and answers its events. Both a change of directory and a
 * rescan end in ShowFileList, which applies the type filter and replaces all rows. Each row pairs
 * a display form for the user with the raw name, from which paths are later built.
 */
#include "browser/file_list.h"

#include "browser/selection_list.h"
#include "common/control_ids.h"
#include "platform/files/directory_listing.h"
#include "platform/files/display_name.h"
#include "platform/ui/control_event.h"

namespace lw {

void AddFileListEntry(std::vector<ui::ListItem>& entries, std::string_view name) {
  entries.push_back(ui::ListItem{files::DisplayName(name), std::string(name), 0});
}

void ShowFileList(ui::Window& window, const BrowserState& state,
                  const std::vector<std::string>& names) {
  window.item(kCurrentDirectoryText).set_text(files::DisplayName(state.current_directory));
  // The refill leaves no row selected, so the button stays off until a selection event finds a
  // selected row.
  window.item(kSelectButton).enable(false);
  std::vector<ui::ListItem> entries;
  entries.reserve(names.size());
  for (const std::string& name : names) {
    // The filter is applied at each fill, so after a change of filter the list must be filled
    // again.
    if (FileTypeShown(state.filter, name)) AddFileListEntry(entries, name);
  }
  window.list(kFileList).Fill(std::move(entries));
}

void RescanDirectory(ui::Window& window, const BrowserState& state) {
  files::DirectoryListing listing;
  files::ListDirectory(state.current_directory, listing);
  ShowFileList(window, state, listing.files);
}

bool OnFileListNotify(ui::Window& window, MessageSink& sink, BrowserState& state,
                      ui::ControlEvent event) {
  switch (event) {
    case ui::ControlEvent::kSelectionChanged:
      window.item(kSelectButton).enable(window.list(kFileList).GetSelCount() > 0);
      return true;
    case ui::ControlEvent::kDoubleClicked:
      // The whole selection is added, not just the row that was clicked.
      AddSelectedFiles(window, sink, state);
      return true;
    default:
      return false;
  }
}

}  // namespace lw
