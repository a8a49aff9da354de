// The PDF printer's device settings: paper size, orientation and the
// unprintable border of each PDF printer, kept in its own section
// [PDF,<device>] of the drivers' settings file devices.ini beside mox.ini
// (SettingsFiles::devices_path):
//
//   paper=A4          A4, Letter, Legal, A3 or A5
//   orientation=portrait   or landscape
//   border=360        twips on each side, 0 to 2880
//   pages_per_sheet=2   1, 2 or 4; written only when it is not 1
//   folder="/home/me/Listings"   the output folder its set-up chose
//
// Without a folder of its own a PDF printer writes to the folder its port
// names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/profile/file_paths.h"

namespace lw::device {

// Highest unprintable border, in twips (2 inches).
inline constexpr std::int32_t kMaxPdfBorder = 2880;

// The settings of `device` in `files`' devices.ini; a key that is missing
// or bad takes its value from DefaultPdfPageSettings(), and so does every
// key when `files` names no devices.ini.
PdfPageSettings ReadPdfDeviceSettings(const SettingsFiles& files, const std::string& device);

// The paper sizes the settings name, in the order a set-up offers them,
// and the name of each as devices.ini writes it ("A4", "Letter", ...).
std::span<const PaperSize> PdfPaperSizes();
std::string_view PaperName(PaperSize paper);

// The output folder the set-up of `device` chose, as written; none when it
// chose none.
std::optional<std::string> ReadPdfOutputFolder(const SettingsFiles& files,
                                               const std::string& device);

// Writes the whole section of `device` in one replace, with `folder` as its
// output folder (empty: none of its own); a wait for another writer's lock
// is told to `files.lock_wait`. 1 on success; 0 when the file could not be
// written (or `files` names none), or the settings, the folder or the name
// cannot be stored (nothing is then written).
int SavePdfDeviceSettings(const SettingsFiles& files, const std::string& device,
                          const PdfPageSettings& settings,
                          const std::string& folder = std::string());

}  // namespace lw::device
