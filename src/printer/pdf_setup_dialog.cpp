/*
 * Edits the page settings and output folder of one PDF printer. RunPdfSetup reads the saved values
 * and hands them to the procedure; init shows them, and Ok turns the fields back into settings. Ok
 * checks the border and the folder first, then starts from the old settings and overwrites what
 * the user chose, so nothing is saved until both checks pass. A refusal or a failed write keeps
 * the dialog open with the user's input still in it.
 */
#include "printer/pdf_setup_dialog.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "common/control_ids.h"
#include "common/message_format.h"
#include "common/report_message.h"
#include "common/settings_not_saved.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/device/pdf/pdf_driver.h"
#include "platform/resources/string_table.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"
#include "printer/pages_per_sheet_box.h"

namespace lw {
namespace {

constexpr double kTwipsPerInch = 1440.0;

// Twips as inches, with no more decimals than it needs ("0.25", "1", "0").
std::string InchesText(std::int32_t twips) {
  char text[32];
  // Four decimals are enough for BorderTwips to get the same twip back: 1 twip shows as 0.0007,
  // which gives 1.008 and rounds to 1. The decimal point also stops the trimming below, so 10
  // inches goes from 10.0000 to "10." and then to 10, not to 1.
  std::snprintf(text, sizeof text, "%.4f", twips / kTwipsPerInch);
  std::string inches = text;
  inches.erase(inches.find_last_not_of('0') + 1);
  if (inches.back() == '.') inches.pop_back();
  return inches;
}

// Inches typed as digits with at most one decimal point, in twips; none
// for anything else or a border outside 0 to 2 inches.
std::optional<std::int32_t> BorderTwips(const std::string& text) {
  // from_chars alone would take a minus sign, an exponent or "inf", so the characters are checked
  // first.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
      text.find('.') != text.rfind('.') || text == ".") {
    return std::nullopt;
  }
  double inches = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), inches);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Rounding comes before the range check, so 0.25 gives 360, and 2.0001, which is 2880.144 twips,
  // counts as exactly 2 inches.
  const double twips = std::round(inches * kTwipsPerInch);
  if (twips < 0 || twips > device::kMaxPdfBorder) return std::nullopt;
  return static_cast<std::int32_t>(twips);
}

// The folder PDF files go to, made when it is missing; none when it cannot
// be made, is no folder, or cannot be written.
std::optional<std::string> UsableFolder(const std::string& typed) {
  if (typed.empty()) return std::nullopt;
  std::error_code error;
  std::filesystem::path folder =
      std::filesystem::absolute(device::OutputFolder(typed), error).lexically_normal();
  if (error) return std::nullopt;
  // A typed trailing slash leaves an empty last part, so /srv/out/ becomes /srv/out here. The root
  // has no relative path and stays as it is.
  if (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  // Making files in a folder takes both write and search permission on it.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::nullopt;
  return folder.string();
}

constexpr MessageStyle kInvalidInput = TaskModal(MessageIcon::kWarning);

}  // namespace

PdfSetupProcedure::PdfSetupProcedure(MessageSink& sink, const SettingsFiles& files,
                                     std::string device, std::string folder,
                                     device::PdfPageSettings settings)
    : sink_(sink),
      files_(files),
      device_(std::move(device)),
      folder_(std::move(folder)),
      settings_(settings) {}

bool PdfSetupProcedure::init(ui::Window& dialog) {
  dialog.item(kPdfPrinter).set_text(FormatMessageText("%s on %s", device_, folder_));
  ui::ListControl& papers = dialog.list(kPdfPaper);
  int index = 0;
  // Items are added in the order of PdfPaperSizes, because Ok uses the selected index to look the
  // paper up there.
  for (device::PaperSize paper : device::PdfPaperSizes()) {
    papers.AddString(device::PaperName(paper));
    if (paper == settings_.paper) papers.SetCurSel(index);
    ++index;
  }
  dialog.CheckRadioButton(
      kPdfPortrait, kPdfLandscape,
      settings_.orientation == device::Orientation::kLandscape ? kPdfLandscape : kPdfPortrait);
  dialog.item(kPdfBorder).set_text(InchesText(settings_.border));
  FillPagesPerSheetBox(dialog.list(kPdfPagesPerSheet), settings_.pages_per_sheet);
  dialog.item(kPdfFolder).set_text(folder_);
  return true;
}

bool PdfSetupProcedure::command(ui::Window& dialog, int id, ui::ControlEvent) {
  switch (id) {
    case kPdfBrowse: {
      std::optional<std::string> chosen = ui::ChooseFolder(
          &dialog, LoadString(kStrPdfFolderCaption).value_or(""), dialog.item(kPdfFolder).text());
      if (chosen) dialog.item(kPdfFolder).set_text(*chosen);
      return true;
    }
    case kIdOk:
      return Ok(dialog);
    case kIdCancel:
      dialog.EndDialog(0);
      return true;
    default:
      return false;
  }
}

// Returning true only means that the command was handled; the dialog closes through EndDialog
// alone.
bool PdfSetupProcedure::Ok(ui::Window& dialog) {
  std::optional<std::int32_t> border = BorderTwips(dialog.item(kPdfBorder).text());
  if (!border) {
    MessageBeep(sink_);
    ReportMessage(sink_, nullptr, kMsgPdfBorderInvalid, nullptr, kInvalidInput);
    dialog.item(kPdfBorder).focus();
    return true;
  }
  const std::string typed = dialog.item(kPdfFolder).text();
  std::optional<std::string> folder = UsableFolder(typed);
  if (!folder) {
    MessageBeep(sink_);
    ReportMessage(sink_, nullptr, kMsgCannotUsePdfFolder, nullptr, kInvalidInput, NameArg{typed});
    dialog.item(kPdfFolder).focus();
    return true;
  }
  // Starting from the old settings keeps the paper or the pages per sheet when its box has no
  // selection.
  device::PdfPageSettings chosen = settings_;
  const std::optional<int> paper = dialog.list(kPdfPaper).GetCurSel();
  if (paper && *paper < static_cast<int>(device::PdfPaperSizes().size())) {
    chosen.paper = device::PdfPaperSizes()[static_cast<std::size_t>(*paper)];
  }
  chosen.orientation = dialog.check(kPdfLandscape).checked() ? device::Orientation::kLandscape
                                                             : device::Orientation::kPortrait;
  chosen.border = *border;
  if (std::optional<std::uint32_t> pages = dialog.list(kPdfPagesPerSheet).GetCurSelData()) {
    chosen.pages_per_sheet = static_cast<int>(*pages);
  }
  // The absolute folder from UsableFolder is saved, not the text as typed. The folder exists by
  // now and stays even if this write fails.
  if (!device::SavePdfDeviceSettings(files_, device_, chosen, *folder)) {
    ReportSettingsNotSaved(sink_, files_.devices_path);
    return true;
  }
  dialog.EndDialog(1);
  return true;
}

int RunPdfSetup(ui::Window* owner, MessageSink& sink, const SettingsFiles& files,
                const std::string& device, const std::string& port) {
  std::string folder = device::PrinterOutputFolder(files, device, port);
  PdfSetupProcedure procedure(sink, files, device, folder,
                              device::ReadPdfDeviceSettings(files, device));
  return ui::RunDialog(kStrPdfSetupDlg, owner, procedure) == 1 ? 1 : 0;
}

}  // namespace lw
