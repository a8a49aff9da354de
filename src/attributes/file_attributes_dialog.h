// FILE_ATTR_DLG: the listing attributes of one entry of the selection list.
// The dialog edits a copy of the entry's override (or of its type's
// attributes); the File Attributes Table and the entry's override tag
// change only on OK.
#pragma once

#include <cstdint>
#include <string>

#include "attributes/file_attributes_table.h"
#include "attributes/listing_attributes.h"
#include "attributes/type_attributes_table.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/dialog_procedure.h"

namespace lw {

// The working record of one run of the dialog.
struct FileAttributesEdit {
  std::string full_path;   // the file's path as the file system spells it
  std::string shown_path;  // the entry's text, as the list shows it
  int slot = -1;           // the entry's override slot; -1 for none
  ListingAttributes attributes{};
};

// Shows `attributes` in the dialog: the mode, the options, the tab size and
// the range of the mode (an unused range is reset to the whole file).
void ShowFileAttributes(ui::Window& dialog, ListingAttributes& attributes);

// Reads the tab size and the range of the mode into `attributes`: 1 when
// they are valid; else 0 after a beep and a message, with the focus on the
// field at fault (nowhere for an end before the start).
int ValidateFileAttributes(ui::Window& dialog, MessageSink& sink, ListingAttributes& attributes);

// FILEATTRDLGPROC: `edit` for one entry; OK stores the override in
// `overrides` and sets `tag`, the entry's override tag, to its slot.
class FileAttributesProcedure final : public ui::DialogProcedure {
 public:
  FileAttributesProcedure(MessageSink& sink, FileAttributesEdit& edit, std::uint32_t& tag,
                          FileAttributesTable& overrides, const TypeAttributesTable& types)
      : sink_(sink), edit_(edit), tag_(tag), overrides_(overrides), types_(types) {}

  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;

 private:
  void Confirm(ui::Window& dialog);
  void ToggleWholeFile(ui::Window& dialog);

  MessageSink& sink_;
  FileAttributesEdit& edit_;
  std::uint32_t& tag_;
  FileAttributesTable& overrides_;
  const TypeAttributesTable& types_;
};

}  // namespace lw
