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
#include "platform/ui/notifications.h"
#include "platform/ui/run_dialog.h"

namespace lw {
namespace {

constexpr double kTwipsPerInch = 1440.0;

// Twips as inches, with no more decimals than it needs ("0.25", "1", "0").
std::string InchesText(std::int32_t twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", twips / kTwipsPerInch);
  std::string inches = text;
  inches.erase(inches.find_last_not_of('0') + 1);
  if (inches.back() == '.') inches.pop_back();
  return inches;
}

// Inches typed as digits with at most one decimal point, in twips; none
// for anything else or a border outside 0 to 2 inches.
std::optional<std::int32_t> BorderTwips(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
      text.find('.') != text.rfind('.') || text == ".") {
    return std::nullopt;
  }
  double inches = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), inches);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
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
  if (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::nullopt;
  return folder.string();
}

constexpr MessageStyle kInvalidInput = TaskModal(MessageIcon::kWarning);

}  // namespace

PdfSetupProcedure::PdfSetupProcedure(std::string device, std::string folder,
                                     device::PdfPageSettings settings)
    : device_(std::move(device)), folder_(std::move(folder)), settings_(settings) {}

int PdfSetupProcedure::init(ui::Window& dialog) {
  dialog.SetItemText(kPdfPrinter, FormatMessageText("%s on %s", device_, folder_));
  ui::ListControl& papers = dialog.List(kPdfPaper);
  int index = 0;
  for (device::PaperSize paper : device::PdfPaperSizes()) {
    papers.AddString(device::PaperName(paper));
    if (paper == settings_.paper) papers.SetCurSel(index);
    ++index;
  }
  dialog.CheckRadioButton(
      kPdfPortrait, kPdfLandscape,
      settings_.orientation == device::Orientation::kLandscape ? kPdfLandscape : kPdfPortrait);
  dialog.SetItemText(kPdfBorder, InchesText(settings_.border));
  dialog.SetItemText(kPdfFolder, folder_);
  return 1;
}

int PdfSetupProcedure::command(ui::Window& dialog, int id, int) {
  switch (id) {
    case kPdfBrowse: {
      std::optional<std::string> chosen = ui::ChooseFolder(
          &dialog, LoadString(kStrPdfFolderCaption).value_or(""), dialog.GetItemText(kPdfFolder));
      if (chosen) dialog.SetItemText(kPdfFolder, *chosen);
      return 1;
    }
    case kIdOk:
      return Ok(dialog);
    case kIdCancel:
      dialog.EndDialog(0);
      return 1;
    default:
      return 0;
  }
}

int PdfSetupProcedure::Ok(ui::Window& dialog) {
  std::optional<std::int32_t> border = BorderTwips(dialog.GetItemText(kPdfBorder));
  if (!border) {
    MessageBeep();
    ReportMessage(nullptr, kMsgPdfBorderInvalid, nullptr, kInvalidInput);
    dialog.SetFocusItem(kPdfBorder);
    return 1;
  }
  const std::string typed = dialog.GetItemText(kPdfFolder);
  std::optional<std::string> folder = UsableFolder(typed);
  if (!folder) {
    MessageBeep();
    ReportMessage(nullptr, kMsgCannotUsePdfFolder, nullptr, kInvalidInput, typed);
    dialog.SetFocusItem(kPdfFolder);
    return 1;
  }
  device::PdfPageSettings chosen = settings_;
  const int paper = dialog.List(kPdfPaper).GetCurSel();
  if (paper >= 0 && paper < static_cast<int>(device::PdfPaperSizes().size())) {
    chosen.paper = device::PdfPaperSizes()[static_cast<std::size_t>(paper)];
  }
  chosen.orientation = dialog.IsButtonChecked(kPdfLandscape) == ui::BST_CHECKED
                           ? device::Orientation::kLandscape
                           : device::Orientation::kPortrait;
  chosen.border = *border;
  if (!device::SavePdfDeviceSettings(device_, chosen, *folder)) {
    ReportSettingsNotSaved(device::DeviceSettingsPath());
    return 1;
  }
  dialog.EndDialog(1);
  return 1;
}

int RunPdfSetup(ui::Window* owner, const std::string& device, const std::string& port) {
  std::string folder = device::OutputFolder(device::ReadPdfOutputFolder(device).value_or(port));
  PdfSetupProcedure procedure(device, folder, device::ReadPdfDeviceSettings(device));
  return ui::RunDialog(kStrPdfSetupDlg, owner, procedure) == 1 ? 1 : 0;
}

}  // namespace lw
