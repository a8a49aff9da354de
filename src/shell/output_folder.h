// The PDF printer's output folder as the main window offers it: the title
// bar tells for a few seconds how many listings a print left there, and
// "&Open output folder" in the File menu opens it in the file manager.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "listing/print_outcome.h"
#include "platform/messages/message_sink.h"
#include "platform/profile/file_paths.h"
#include "platform/ui/window.h"
#include "printer/print_settings.h"

namespace lw {

// How long the title bar tells where a print went.
inline constexpr std::chrono::milliseconds kDeliveredTitleTime{5000};

// Whether `printer` writes its listings as files into a folder.
bool PrintsIntoFolder(const PrinterRecord& printer);

// "Open output folder" enabled exactly while the printer writes into a
// folder.
void EnableOutputFolderItem(ui::Window& main, const PrinterRecord& printer);

// After a run on a printer that writes into a folder, the title bar shows
// "Listwright - 3 listings in ~/Listings" for kDeliveredTitleTime, naming
// the folder the printer writes into (its set-up's, read from `paths`);
// nothing when no listing was written.
void ShowDeliveredTitle(ui::Window& main, const PrinterRecord& printer, const PrintOutcome& outcome,
                        const SettingsFiles& paths);

// Opens the printer's folder (as ShowDeliveredTitle names it) with
// xdg-open, started through `start` without a shell (message 1 naming the
// folder when it cannot start); nothing for a printer that writes into no
// folder.
void OpenOutputFolder(const PrinterRecord& printer,
                      const std::function<int(const std::vector<std::string>&)>& start,
                      MessageSink& sink, const SettingsFiles& paths);

}  // namespace lw
