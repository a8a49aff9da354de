/*
 * Keeps a PDF device's page settings and output folder in the devices file, in a section found by
 * the device's name. Reading starts from the defaults and replaces a setting only when its stored
 * text is recognised and in range, so one bad entry leaves the others in force. Saving is
 * stricter: a paper, border or pages-per-sheet value that could not be read back stops the whole
 * save before anything is written. Both directions share the paper table, the orientation words
 * and the limits, which have to stay in step.
 */
#include "platform/device/pdf/pdf_device_settings.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/profile/private_profile.h"
#include "platform/profile/profile_document.h"

namespace lw::device {
namespace {

struct PaperName {
  PaperSize paper;
  std::string_view name;
};

// Reading and saving both go through this table. A paper listed only in kPaperOrder would get an
// empty name from PaperName and be refused by SavePdfDeviceSettings.
constexpr std::array<PaperName, 5> kPaperNames{{{PaperSize::kA4, "A4"},
                                                {PaperSize::kLetter, "Letter"},
                                                {PaperSize::kLegal, "Legal"},
                                                {PaperSize::kA3, "A3"},
                                                {PaperSize::kA5, "A5"}}};

constexpr std::array<PaperSize, 5> kPaperOrder{PaperSize::kA4, PaperSize::kLetter,
                                               PaperSize::kLegal, PaperSize::kA3, PaperSize::kA5};

constexpr std::string_view kPortrait = "portrait";
constexpr std::string_view kLandscape = "landscape";

// A device called "Office" has the section "PDF,Office".
std::string SectionName(const std::string& device) {
  return "PDF," + device;
}

std::optional<PaperSize> PaperFromName(std::string_view name) {
  for (const PaperName& paper : kPaperNames) {
    if (profile::NamesEqual(paper.name, name)) return paper.paper;
  }
  return std::nullopt;
}

std::optional<std::string_view> NameOfPaper(PaperSize paper) {
  for (const PaperName& known : kPaperNames) {
    if (known.paper == paper) return known.name;
  }
  return std::nullopt;
}

// The whole text must be a decimal number from 0 to kMaxPdfBorder. "12x" parses as 12 but stops
// before the end, so it gives none, as do empty text and a number too large for 32 bits.
std::optional<std::int32_t> BorderFromText(std::string_view text) {
  std::int32_t border = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), border);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (border < 0 || border > kMaxPdfBorder) return std::nullopt;
  return border;
}

}  // namespace

// The span views a constant array, so it stays valid for the whole run.
std::span<const PaperSize> PdfPaperSizes() {
  return kPaperOrder;
}

std::string_view PaperName(PaperSize paper) {
  return NameOfPaper(paper).value_or(std::string_view());
}

std::optional<std::string> ReadPdfOutputFolder(const SettingsFiles& files,
                                               const std::string& device) {
  const std::string& file = files.devices_path;
  if (file.empty()) return std::nullopt;
  std::string folder =
      GetPrivateProfileString(SectionName(device), "folder", std::nullopt, file, files.cache.get());
  if (folder.empty()) return std::nullopt;
  return folder;
}

PdfPageSettings ReadPdfDeviceSettings(const SettingsFiles& files, const std::string& device) {
  PdfPageSettings settings = DefaultPdfPageSettings();
  const std::string& file = files.devices_path;
  if (file.empty()) return settings;
  std::string section = SectionName(device);
  auto value = [&](std::string_view key) {
    return GetPrivateProfileString(section, key, std::nullopt, file, files.cache.get());
  };
  // An unknown paper name leaves the default in place.
  if (std::optional<PaperSize> paper = PaperFromName(value("paper"))) settings.paper = *paper;
  std::string orientation = value("orientation");
  if (profile::NamesEqual(orientation, kLandscape)) {
    settings.orientation = Orientation::kLandscape;
  } else if (profile::NamesEqual(orientation, kPortrait)) {
    settings.orientation = Orientation::kPortrait;
  }
  if (std::optional<std::int32_t> border = BorderFromText(value("border"))) {
    settings.border = *border;
  }
  const std::string pages = value("pages_per_sheet");
  int pages_per_sheet = 0;
  auto [end, error] = std::from_chars(pages.data(), pages.data() + pages.size(), pages_per_sheet);
  // Trailing characters or a count that ValidPagesPerSheet refuses keep the default.
  if (error == std::errc() && end == pages.data() + pages.size() &&
      ValidPagesPerSheet(pages_per_sheet)) {
    settings.pages_per_sheet = pages_per_sheet;
  }
  return settings;
}

// Gives 0, with nothing written, when there is no devices file or the settings cannot be expressed
// as entries, as with a custom page.
int SavePdfDeviceSettings(const SettingsFiles& files, const std::string& device,
                          const PdfPageSettings& settings, const std::string& folder) {
  const std::string& file = files.devices_path;
  std::optional<std::string_view> paper = NameOfPaper(settings.paper);
  if (file.empty() || !paper || settings.custom || settings.border < 0 ||
      settings.border > kMaxPdfBorder || !ValidPagesPerSheet(settings.pages_per_sheet)) {
    return 0;
  }
  std::vector<ProfileEntry> entries{
      {"paper", std::string(*paper)},
      {"orientation",
       std::string(settings.orientation == Orientation::kLandscape ? kLandscape : kPortrait)},
      {"border", std::to_string(settings.border)}};
  // One page per sheet is stored as no entry at all, so it reads back as the default, which must
  // therefore remain 1.
  if (settings.pages_per_sheet != 1) {
    entries.push_back({"pages_per_sheet", std::to_string(settings.pages_per_sheet)});
  }
  // Quoted, so that blanks at either end of the name read back.
  if (!folder.empty()) entries.push_back({"folder", '"' + folder + '"'});
  return ReplacePrivateProfileSection(SectionName(device), entries, file, files.lock_wait);
}

}  // namespace lw::device
