// The port of a PDF printer as the folder its files really go to.
#pragma once

#include "platform/profile/file_paths.h"
#include "printer/print_settings.h"

namespace lw {

// A printer of the PDF driver writes into the folder its set-up saved in
// the devices.ini of `paths`, whatever port was saved or listed with it (a
// set-up confirmed in a Printer Setup that was then cancelled leaves the
// saved printer choice naming the old folder). When there is such a folder,
// `printer`'s port becomes it, as the PDF driver expands it; any other
// printer, and a PDF printer without a folder of its own, keeps its port.
void TakePdfSetUpFolder(const SettingsFiles& paths, PrinterRecord& printer);

}  // namespace lw
