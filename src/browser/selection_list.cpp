/*
 * Keeps the selection list and the entries behind it in step while files are added and removed.
 * Files come from the file list or as full paths, and each change is made in the list control
 * first and in the entries after it succeeds. Row and entry share one index, so code that touches
 * one must touch the other. The buttons and menu items follow from what is selected and whether
 * entries remain.
 */
#include "browser/selection_list.h"

#include <filesystem>
#include <string>

#include "common/control_ids.h"
#include "common/report_message.h"
#include "platform/files/directory_path.h"
#include "platform/files/display_name.h"
#include "platform/ui/control_event.h"

namespace lw {
namespace {

// The button and the menu item both act on selected entries, so they are switched together.
void EnableUnselect(ui::Window& window, bool enable) {
  window.item(kUnselectButton).enable(enable);
  window.EnableMenuItem(kCmdFileAttributes, enable);
}

// The print preview can be had whenever the list can be printed.
void EnablePrint(ui::Window& window, bool enable) {
  window.item(kPrintButton).enable(enable);
  window.EnableMenuItem(kCmdPrintPreview, enable);
}

}  // namespace

void AddSelectedFiles(ui::Window& window, MessageSink& sink, BrowserState& state) {
  ui::ListControl& files = window.list(kFileList);
  ui::ListControl& selection = window.list(kSelectionList);
  const int count = files.GetCount();
  bool added_all = true;
  // Redrawing is off during the batch, so the list is not repainted for each added file; it must
  // be turned on again before any return.
  selection.SetRedraw(false);
  for (int i = 0; i < count && added_all; ++i) {
    if (!files.IsSelected(i)) continue;
    // A row without a raw name is passed over and does not count as a failure.
    if (const std::optional<std::string> name = files.GetRaw(i)) {
      added_all = AddSelectionEntry(window, sink, state, *name) == 1;
    }
  }
  selection.SetRedraw(true);
  // After a refusal the file list keeps its selection; the files added before it stay in the
  // selection list.
  if (!added_all) return;
  files.SelectAll(false);
  window.item(kSelectButton).enable(false);
  EnablePrint(window, true);
}

int AddSelectionEntry(ui::Window& window, MessageSink& sink, BrowserState& state,
                      std::string_view name) {
  // The full path is stored, so the entry stays valid when the browser moves to another directory.
  std::string path = files::JoinPath(state.current_directory, name);
  std::string text = files::DisplayName(path);
  // The control is asked first; pushing the entry before a refusal would leave an entry without a
  // row.
  if (!window.list(kSelectionList).AddItem(ui::ListItem{text, path, 0})) {
    ReportMessage(sink, nullptr, kMsgCannotAddToList, nullptr, TaskModal(MessageIcon::kInformation),
                  text);
    return 0;
  }
  state.selection.push_back(SelectionEntry{std::move(path), std::move(text), 0});
  return 1;
}

int AddNamedFiles(ui::Window& window, MessageSink& sink, BrowserState& state,
                  const std::vector<std::string>& paths) {
  int added = 0;
  for (const std::string& path : paths) {
    // With an error code the test does not throw; a path that cannot be examined counts as no
    // regular file.
    std::error_code error;
    const std::string text = files::DisplayName(path);
    if (!std::filesystem::is_regular_file(path, error)) {
      ReportMessage(sink, nullptr, kMsgCannotOpen, nullptr, TaskModal(MessageIcon::kInformation),
                    text);
      // A bad path costs only itself, while a refusal by the list below ends the loop, leaving the
      // remaining paths untried.
      continue;
    }
    if (!window.list(kSelectionList).AddItem(ui::ListItem{text, path, 0})) {
      ReportMessage(sink, nullptr, kMsgCannotAddToList, nullptr,
                    TaskModal(MessageIcon::kInformation), text);
      break;
    }
    state.selection.push_back(SelectionEntry{path, text, 0});
    ++added;
  }
  // This looks at the whole list, not at `added`, so files from earlier calls count too.
  if (window.list(kSelectionList).GetCount() > 0) EnablePrint(window, true);
  return added;
}

// `entries` must be the vector the list shows, because row numbers are used as indices into it.
void RemoveSelectedFiles(ui::Window& window, MessageSink& sink,
                         std::vector<SelectionEntry>& entries, FileAttributesTable& overrides) {
  ui::ListControl& selection = window.list(kSelectionList);
  selection.SetRedraw(false);
  // Downwards, so the entries still to be visited keep their indices.
  for (int index = selection.GetCount() - 1; index >= 0; --index) {
    if (selection.IsSelected(index)) RemoveSelectionEntry(window, sink, entries, overrides, index);
  }
  selection.SetRedraw(true);
  EnableUnselect(window, false);
  if (entries.empty()) EnablePrint(window, false);
}

void RemoveSelectionEntry(ui::Window& window, MessageSink& sink,
                          std::vector<SelectionEntry>& entries, FileAttributesTable& overrides,
                          int index) {
  // An index outside the entries, such as -1, is ignored without a message.
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return;
  ui::ListControl& selection = window.list(kSelectionList);
  // The tag is copied now because the erase below removes the entry that holds it.
  const std::uint32_t tag = entries[static_cast<std::size_t>(index)].tag;
  // A refusal returns before the entry and its override are touched, so row, entry and slot still
  // belong together.
  if (!selection.DeleteItem(index)) {
    ReportMessage(sink, nullptr, kMsgCannotDeleteFromList, nullptr,
                  TaskModal(MessageIcon::kInformation));
    return;
  }
  entries.erase(entries.begin() + index);
  // Only once the entry is gone: a slot released under a surviving entry
  // would be handed to the next override while this entry still names it.
  if (HasOverride(tag)) ReleaseFileOverride(overrides, OverrideSlot(tag));
  if (entries.empty()) {
    EnableUnselect(window, false);
    EnablePrint(window, false);
  }
}

bool OnSelectionListNotify(ui::Window& window, ui::ControlEvent event,
                           const std::function<void(ui::Window&)>& edit_attributes) {
  switch (event) {
    case ui::ControlEvent::kSelectionChanged:
      // Deselecting the last row also arrives here and turns the button and menu item off.
      EnableUnselect(window, window.list(kSelectionList).GetSelCount() != 0);
      return true;
    case ui::ControlEvent::kDoubleClicked:
      // Calling an empty std::function would throw, so it is tested first; the event counts as
      // handled either way.
      if (edit_attributes) edit_attributes(window);
      return true;
    default:
      return false;
  }
}

}  // namespace lw
