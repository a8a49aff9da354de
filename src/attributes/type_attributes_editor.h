// TYPE_ATTR_DLG: the type attributes editor, in which the user looks at,
// changes, adds and deletes the listing attributes of file types and saves
// them to section formatting of the settings file.
#pragma once

#include <string>

#include "attributes/listing_attributes.h"
#include "attributes/type_attributes_table.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/dialog_procedure.h"

namespace lw {

// What the editor keeps while it is open.
struct TypeEditorState {
  std::string current_type;     // the type key last read from the type box
  std::int16_t type_valid = 0;  // current_type is a key the table can hold
  std::int16_t type_typed = 0;  // the box text was last changed by typing
  std::int16_t type_box_focused = 0;
  std::int16_t values_changed = 0;    // shown values changed and not yet used
  std::int16_t filling_controls = 0;  // the editor is writing its own controls
};

// EDITTYPEATTRPROC over `table`. Enter in the type box shows the typed
// type; Enter elsewhere beeps; Escape does nothing; the window manager's
// close ends the dialog without offering to use changed values.
class TypeAttributesProcedure final : public ui::DialogProcedure {
 public:
  // Save writes the table to the settings file `paths`.
  TypeAttributesProcedure(MessageSink& sink, TypeAttributesTable& table, const SettingsFiles& paths)
      : sink_(sink), table_(table), paths_(paths) {}

  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;
  bool close(ui::Window& dialog) override;

 private:
  bool TypeBoxCommand(ui::Window& dialog, ui::ControlEvent event);
  int ShowTypeAttributes(ui::Window& dialog);
  void FillTypeControls(ui::Window& dialog, const ListingAttributes& attributes);
  int ReadTypeControls(ui::Window& dialog, ListingAttributes& attributes, bool read_key);
  int ReadTypeKey(ui::Window& dialog, bool complain);
  void OfferToUseValues(ui::Window& dialog);
  void UseTypeValues(ui::Window& dialog, bool read_key);
  void EnableTextOptions(ui::Window& dialog, bool on);
  void DeleteType(ui::Window& dialog);
  void Save(ui::Window& dialog);
  void ValuesChanged(ui::Window& dialog);

  MessageSink& sink_;
  TypeAttributesTable& table_;
  const SettingsFiles& paths_;
  TypeEditorState state_;
};

// Runs TYPE_ATTR_DLG over `owner` on `table`; its result is
// not used.
void EditTypeAttributes(ui::Window& owner, MessageSink& sink, TypeAttributesTable& table,
                        const SettingsFiles& paths);

}  // namespace lw
