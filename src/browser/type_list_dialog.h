// TYPE_LIST_DLG "File Type Selection": edits which eight types the type
// boxes stand for and how each starts, show-all and the automatic rescan,
// on a working copy that only OK takes over and only Save writes.
#pragma once

#include "browser/browser_state.h"
#include "browser/type_filter.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/dialog_procedure.h"

namespace lw {

// Reads the fields into `working`: each key lower-cased, with its box's
// state. A key that is no type key, or that the settings file cannot hold
// as a key ('=' in it), gives message 8 with the focus on its field, and 0;
// later fields are not read. Then show-all and auto-refresh; 1.
int ReadTypeListDialog(ui::Window& dialog, MessageSink& sink, TypeFilter& working);

// Takes `working` over into `filter`: keys, and each box's default and live
// state; show-all and auto-refresh.
void CommitTypeListDialog(const TypeFilter& working, TypeFilter& filter);

// Writes `working` to section select and general auto_refresh of the
// settings file `paths`. 1, or 0
// after a message naming the settings file.
int SaveTypeFilter(ui::Window& dialog, MessageSink& sink, const TypeFilter& working,
                   const SettingsFiles& paths);

// TYPEDLGPROC: starts from the main window's boxes as they stand; OK reads
// and takes over, Cancel drops everything, Save reads and writes and stays.
class TypeListProcedure final : public ui::DialogProcedure {
 public:
  TypeListProcedure(MessageSink& sink, TypeFilter& filter, const SettingsFiles& paths)
      : sink_(sink), filter_(filter), paths_(paths) {}

  bool init(ui::Window& dialog) override;
  bool command(ui::Window& dialog, int id, ui::ControlEvent event) override;

 private:
  MessageSink& sink_;
  TypeFilter& filter_;
  const SettingsFiles& paths_;
  TypeFilter working_;
};

// Command 10301: the dialog over `window`; after OK the boxes show their
// new defaults and the directory is read again.
void RunTypeListDialog(ui::Window& window, MessageSink& sink, BrowserState& state,
                       const SettingsFiles& paths);

}  // namespace lw
