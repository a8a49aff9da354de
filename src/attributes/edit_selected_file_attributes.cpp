#include "attributes/edit_selected_file_attributes.h"

#include "attributes/file_attributes_dialog.h"
#include "common/control_ids.h"
#include "common/local_heap.h"
#include "common/message_ids.h"
#include "platform/ui/run_dialog.h"

namespace lw {

void EditSelectedFileAttributes(ui::Window& owner, FileAttributesTable& files,
                                const TypeAttributesTable& types) {
  std::unique_ptr<FileAttributesEdit> edit = AllocLocalObject<FileAttributesEdit>();
  if (!edit) return;
  ui::ListControl& selection = owner.list(kSelectionList);
  for (int index = 0; index < selection.GetCount(); ++index) {
    if (!selection.IsSelected(index)) continue;
    *edit = FileAttributesEdit{};
    edit->shown_path = selection.GetText(index).value_or("");
    edit->full_path = selection.GetRaw(index).value_or("");
    const std::uint32_t tag = selection.GetItemData(index).value_or(0);
    edit->slot = HasOverride(tag) ? OverrideSlot(tag) : -1;
    edit->list_index = index;
    FileAttributesProcedure procedure(*edit, selection, files, types);
    ui::RunDialog(kStrFileAttrDlg, &owner, procedure);
  }
}

}  // namespace lw
