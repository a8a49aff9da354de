#include "browser/selection_list.h"

#include <string>

#include "common/control_ids.h"
#include "common/report_message.h"
#include "platform/files/directory_path.h"
#include "platform/files/display_name.h"
#include "platform/ui/notifications.h"

namespace lw {
namespace {

void EnableUnselect(ui::Window& window, bool enable) {
  window.EnableItem(kUnselectButton, enable);
  window.EnableMenuItem(kCmdFileAttributes, enable);
}

}  // namespace

void AddSelectedFiles(ui::Window& window, const BrowserState& state) {
  ui::ListControl& files = window.List(kFileList);
  ui::ListControl& selection = window.List(kSelectionList);
  const int count = files.GetCount();
  bool added_all = true;
  selection.SetRedraw(false);
  for (int i = 0; i < count && added_all; ++i) {
    std::string name;
    if (files.GetSel(i) > 0 && files.GetRaw(i, name) >= 0) {
      added_all = AddSelectionEntry(window, state, name) == 1;
    }
  }
  selection.SetRedraw(true);
  if (!added_all) return;
  files.SetSel(-1, false);
  window.EnableItem(kSelectButton, false);
  window.EnableItem(kPrintButton, true);
}

int AddSelectionEntry(ui::Window& window, const BrowserState& state, std::string_view name) {
  const std::string path = files::JoinPath(state.current_directory, name);
  std::string text = files::DisplayName(path);
  const int index = window.List(kSelectionList).AddItem(ui::ListItem{text, path, 0});
  if (index == ui::LB_ERR || index == ui::LB_ERRSPACE) {
    ReportMessage(nullptr, kMsgCannotAddToList, nullptr, TaskModal(MessageIcon::kInformation),
                  text);
    return 0;
  }
  return 1;
}

void RemoveSelectedFiles(ui::Window& window, FileAttributesTable& overrides) {
  ui::ListControl& selection = window.List(kSelectionList);
  selection.SetRedraw(false);
  // Downwards, so the entries still to be visited keep their indices.
  for (int index = selection.GetCount() - 1; index >= 0; --index) {
    if (selection.GetSel(index) > 0) RemoveSelectionEntry(window, overrides, index);
  }
  selection.SetRedraw(true);
  EnableUnselect(window, false);
  if (selection.GetCount() == 0) window.EnableItem(kPrintButton, false);
}

void RemoveSelectionEntry(ui::Window& window, FileAttributesTable& overrides, int index) {
  ui::ListControl& selection = window.List(kSelectionList);
  const std::uint32_t tag = selection.GetItemData(index).value_or(0);
  if (selection.DeleteString(index) == ui::LB_ERR) {
    ReportMessage(nullptr, kMsgCannotDeleteFromList, nullptr, TaskModal(MessageIcon::kInformation));
    return;
  }
  // Only once the entry is gone: a slot released under a surviving entry
  // would be handed to the next override while this entry still names it.
  if (HasOverride(tag)) ReleaseFileOverride(overrides, OverrideSlot(tag));
  if (selection.GetCount() == 0) {
    EnableUnselect(window, false);
    window.EnableItem(kPrintButton, false);
  }
}

int OnSelectionListNotify(ui::Window& window, int code,
                          const std::function<void(ui::Window&)>& edit_attributes) {
  switch (code) {
    case ui::LBN_SELCHANGE:
      EnableUnselect(window, window.List(kSelectionList).GetSelCount() != 0);
      return 1;
    case ui::LBN_DBLCLK:
      if (edit_attributes) edit_attributes(window);
      return 1;
    default:
      return 0;
  }
}

}  // namespace lw
