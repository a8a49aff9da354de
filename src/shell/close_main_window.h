// The orderly close of the main window, and the offer to save the type
// attributes that comes with it and with the end of the session.
#pragma once

#include "attributes/type_attributes_table.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/window.h"
#include "shell/subsystems.h"

namespace lw {

// Asks "Save changes to default\nformatting data?" through `sink` when the type attributes
// in `table` changed, and saves them on Yes to the settings file `paths`. 1 to go on; 0 when the
// save failed (it is then reported, naming the settings file).
int OfferSaveFormatting(ui::Window& window, MessageSink& sink, TypeAttributesTable& table,
                        const SettingsFiles& paths);

// WM_CLOSE: the offer to save (a failed save keeps the program open); the
// current directory saved unless its volume is removable; the help window
// closed; the window destroyed, which ends the program.
void CloseMainWindow(Subsystems& subsystems, ui::Window& window);

}  // namespace lw
