/*
 * Runs the file attributes dialog once for each selected row, modally in turn, handing each run a
 * freshly filled record and the entry's tag.
 */
#include "attributes/edit_selected_file_attributes.h"

#include "attributes/file_attributes_dialog.h"
#include "common/control_ids.h"
#include "common/local_heap.h"
#include "common/message_ids.h"
#include "platform/ui/run_dialog.h"

namespace lw {

void EditSelectedFileAttributes(ui::Window& owner, MessageSink& sink,
                                std::vector<SelectionEntry>& entries, FileAttributesTable& files,
                                const TypeAttributesTable& types, LocalHeap& heap) {
  // One record serves all the runs and is reset before each, so no file's settings reach the next.
  // Without it no dialog is shown.
  std::unique_ptr<FileAttributesEdit> edit = AllocLocalObject<FileAttributesEdit>(sink, heap);
  if (!edit) return;
  ui::ListControl& selection = owner.list(kSelectionList);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    if (!selection.IsSelected(static_cast<int>(index))) continue;
    SelectionEntry& entry = entries[index];
    *edit = FileAttributesEdit{};
    edit->shown_path = entry.text;
    edit->full_path = entry.path;
    // A slot of -1 makes the dialog start from the attributes of the file's type.
    edit->slot = HasOverride(entry.tag) ? OverrideSlot(entry.tag) : -1;
    FileAttributesProcedure procedure(sink, *edit, entry.tag, files, types);
    ui::RunDialog(kStrFileAttrDlg, &owner, procedure);
  }
}

}  // namespace lw
