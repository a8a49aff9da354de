/*
 * Rereads the current directory while keeping the user's place in the file list. Selection and top
 * entry are remembered by raw name, the list is refilled, and the names are then looked up among
 * the new rows. If the folder no longer exists, the browser climbs to a parent instead and reports
 * it.
 */
#include "browser/directory_refresh.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "browser/directory_list.h"
#include "browser/file_list.h"
#include "common/control_ids.h"
#include "common/report_message.h"
#include "platform/files/directory_path.h"

namespace lw {
namespace {

// Changes to the nearest folder above `gone` that can be entered and says
// why. The root, at worst, is tried last.
void LeaveGoneDirectory(ui::Window& window, MessageSink& sink, BrowserState& state) {
  const std::string gone = state.current_directory;
  std::string folder = gone;
  // With /a/b/c gone this tries /a/b, /a and then /. The test for "/" ends the loop even if the
  // root cannot be entered.
  do {
    folder = files::ParentPath(folder);
  } while (!ChangeDirectory(window, state, folder) && folder != "/");
  ReportMessage(sink, nullptr, kMsgFolderGone, nullptr, TaskModal(MessageIcon::kInformation),
                NameArg{gone}, NameArg{state.current_directory});
}

}  // namespace

void RefreshDirectory(ui::Window& window, MessageSink& sink, BrowserState& state) {
  if (!state.current_directory.empty() && !files::FolderExists(state.current_directory)) {
    LeaveGoneDirectory(window, sink, state);
    return;
  }
  ui::ListControl& list = window.list(kFileList);
  std::set<std::string> selected;
  // Names are kept, not row numbers, because files added or removed meanwhile shift the rows.
  for (int row : list.GetSelItems()) selected.insert(list.GetRaw(row).value_or(""));
  const int top_row = list.GetTopIndex();
  const std::optional<std::string> top = list.GetRaw(top_row);

  RescanDirectory(window, state);

  // Used when the old top entry is gone: old row 10 with 4 rows left gives 3, and an empty list
  // gives 0.
  int new_top = std::min(top_row, std::max(list.GetCount() - 1, 0));
  for (int row = 0; row < list.GetCount(); ++row) {
    const std::string raw = list.GetRaw(row).value_or("");
    if (selected.count(raw)) list.SetSel(row, true);
    if (top && raw == *top) new_top = row;
  }
  list.SetTopIndex(new_top);
  // The refill disabled the button, so it is set again from the restored selection.
  window.item(kSelectButton).enable(list.GetSelCount() > 0);
}

}  // namespace lw
