/*
 * Shows a CUPS queue's settings in a dialog and writes the user's changes back into the caller's
 * CupsSetup. EditCupsSetup runs the procedure over a reference to that struct: init fills the
 * controls from it, and OK goes through command to Ok, which copies the controls back. The list
 * rows carry indexes into the queue's own value lists, so the screen can show readable names while
 * the struct keeps the server's values. The failure reports are separate and share no state with
 * the dialog.
 */
#include "printer/cups_setup_dialog.h"

#include <algorithm>

#include "common/control_ids.h"
#include "common/report_message.h"
#include "platform/device/cups/cups_connection.h"
#include "platform/resources/string_table.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"
#include "printer/pages_per_sheet_box.h"

namespace lw {
namespace {

using device::cups::CupsSetup;
using device::cups::CupsSetupFailure;
using device::cups::kLandscape;
using device::cups::kPortrait;
using device::cups::kReverseLandscape;

constexpr const char* kOneSided = "one-sided";

// Copies typed as a whole number from 1 to kMaxCupsCopies; none else.
std::optional<int> CopiesFrom(const std::string& text) {
  // The digits-only and length tests come first because stoi throws on text without a number and
  // on overflow. Four digits are enough for the limit, so "0007" gives 7, while "00007", "+5" and
  // " 5" are refused.
  if (text.empty() || text.size() > 4 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int copies = std::stoi(text);
  // Reached with at most 9999, so this mainly turns away zero, as in "0" or "000".
  if (copies < 1 || copies > device::cups::kMaxCupsCopies) return std::nullopt;
  return copies;
}

// The words for an IPP sides value; the value itself for one we have none
// for.
std::string SidesName(const std::string& sides) {
  // When the string table has no text, the raw value is shown instead, so that a row is never
  // blank for that reason.
  if (sides == kOneSided) return LoadString(kStrOneSided).value_or(sides);
  if (sides == "two-sided-long-edge") return LoadString(kStrTwoSidedLongEdge).value_or(sides);
  if (sides == "two-sided-short-edge") return LoadString(kStrTwoSidedShortEdge).value_or(sides);
  return sides;
}

// Gives the position of the first equal value, or -1, which init passes on to SetCurSel as no row.
int IndexOf(const std::vector<std::string>& values, const std::string& value) {
  auto it = std::find(values.begin(), values.end(), value);
  return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

// An empty list means that the queue did not say what it takes, so every orientation counts as
// offered.
bool Takes(const CupsSetup& setup, int orientation) {
  const std::vector<int>& offered = setup.orientations_supported;
  return offered.empty() || std::find(offered.begin(), offered.end(), orientation) != offered.end();
}

}  // namespace

CupsSetupProcedure::CupsSetupProcedure(MessageSink& sink, std::string queue, CupsSetup& setup)
    : sink_(sink), queue_(std::move(queue)), setup_(setup) {}

bool CupsSetupProcedure::init(ui::Window& dialog) {
  dialog.item(kCupsQueue).set_text(queue_);

  ui::ListControl& papers = dialog.list(kCupsPaper);
  for (std::size_t i = 0; i < setup_.media_supported.size(); ++i) {
    // The names may be fewer than the media values; a size without a name of its own is shown by
    // its value.
    const std::string& name =
        i < setup_.media_names.size() ? setup_.media_names[i] : setup_.media_supported[i];
    // The item's data is the index into media_supported, which Ok uses to get from the shown name
    // back to the value.
    papers.AddItem({name, {}, static_cast<std::uint32_t>(i)});
  }
  // Uses the index as a row number, so the rows must stand in the order in which they were added.
  // The same holds for the sides below.
  papers.SetCurSel(IndexOf(setup_.media_supported, setup_.media));
  dialog.item(kCupsPaper).enable(!setup_.media_supported.empty());

  ui::ListControl& sides = dialog.list(kCupsSides);
  // True as soon as one value differs from one-sided. An empty list, or one with one-sided alone,
  // leaves the box unfilled and disabled.
  const bool two_sided = std::any_of(setup_.sides_supported.begin(), setup_.sides_supported.end(),
                                     [](const std::string& s) { return s != kOneSided; });
  if (two_sided) {
    for (std::size_t i = 0; i < setup_.sides_supported.size(); ++i) {
      sides.AddItem({SidesName(setup_.sides_supported[i]), {}, static_cast<std::uint32_t>(i)});
    }
    int chosen = IndexOf(setup_.sides_supported, setup_.sides);
    // A current value that the queue does not list falls back to the one-sided row, if there is
    // one.
    sides.SetCurSel(chosen >= 0 ? chosen : IndexOf(setup_.sides_supported, kOneSided));
  }
  dialog.item(kCupsSides).enable(two_sided);

  dialog.item(kCupsCopies).set_text(std::to_string(setup_.copies));
  ui::ListControl& sheets = dialog.list(kCupsPagesPerSheet);
  FillPagesPerSheetBox(sheets, setup_.number_up);
  // GetCurSel gives an optional, so a selected row 0 still counts as a selection. Only when
  // filling the box selected nothing is the first row taken.
  if (!sheets.GetCurSel()) sheets.SetCurSel(0);

  // Two buttons stand for more than two orientations: both landscape values check Landscape, and
  // whatever else is there checks Portrait. The state is remembered so that Ok can tell whether
  // the user switched.
  landscape_at_open_ = setup_.orientation == kLandscape || setup_.orientation == kReverseLandscape;
  dialog.CheckRadioButton(kCupsPortrait, kCupsLandscape,
                          landscape_at_open_ ? kCupsLandscape : kCupsPortrait);
  dialog.item(kCupsPortrait).enable(Takes(setup_, kPortrait));
  dialog.item(kCupsLandscape).enable(Takes(setup_, kLandscape));
  return true;
}

bool CupsSetupProcedure::command(ui::Window& dialog, int id, ui::ControlEvent) {
  switch (id) {
    case kIdOk:
      // A refusal leaves the dialog open, yet the command still counts as handled.
      if (Ok(dialog)) dialog.EndDialog(1);
      return true;
    case kIdCancel:
      dialog.EndDialog(0);
      return true;
    default:
      return false;
  }
}

// Checks the copies before it writes anything, so a refused OK leaves setup_ wholly unchanged.
// After that nothing can fail, and each list without a selection leaves its field as it was.
bool CupsSetupProcedure::Ok(ui::Window& dialog) {
  const std::optional<int> copies = CopiesFrom(dialog.item(kCupsCopies).text());
  if (!copies) {
    MessageBeep(sink_);
    ReportMessage(sink_, nullptr, kMsgCopiesInvalid, nullptr, TaskModal(MessageIcon::kWarning));
    dialog.item(kCupsCopies).focus();
    return false;
  }
  setup_.copies = *copies;
  if (std::optional<std::uint32_t> pages = dialog.list(kCupsPagesPerSheet).GetCurSelData()) {
    setup_.number_up = static_cast<int>(*pages);
  }
  ui::ListControl& papers = dialog.list(kCupsPaper);
  if (std::optional<std::uint32_t> media = papers.GetCurSelData()) {
    setup_.media = setup_.media_supported[*media];
  }
  ui::ListControl& sides = dialog.list(kCupsSides);
  if (std::optional<std::uint32_t> chosen = sides.GetCurSelData()) {
    setup_.sides = setup_.sides_supported[*chosen];
  }
  // An orientation left as it was keeps its exact value (a reversed one).
  const bool landscape = dialog.check(kCupsLandscape).checked();
  // Compares with the state at opening, not with the stored value: a reverse landscape left on
  // Landscape stays reversed, while a switch to Portrait stores kPortrait.
  if (landscape != landscape_at_open_) setup_.orientation = landscape ? kLandscape : kPortrait;
  return true;
}

int EditCupsSetup(ui::Window* owner, MessageSink& sink, const std::string& queue,
                  CupsSetup& setup) {
  CupsSetupProcedure procedure(sink, queue, setup);
  // Whatever RunDialog gives other than 1 becomes 0, so callers can take 1 to mean that `setup`
  // holds an accepted choice.
  return ui::RunDialog(kStrCupsSetupDlg, owner, procedure) == 1 ? 1 : 0;
}

void ReportCupsSetupFailure(MessageSink& sink, CupsSetupFailure failure, const std::string& queue) {
  MessageBeep(sink);
  switch (failure) {
    case CupsSetupFailure::kNoServer:
      // This message names the server, since no queue was reached; the other two name the queue.
      ReportMessage(sink, nullptr, kMsgPrintServerUnreachable, nullptr,
                    TaskModal(MessageIcon::kError), device::cups::CupsServerName());
      return;
    case CupsSetupFailure::kNoQueue:
      ReportMessage(sink, nullptr, kMsgPrinterUnknownToServer, nullptr,
                    TaskModal(MessageIcon::kError), queue);
      return;
    case CupsSetupFailure::kNotSaved:
      ReportMessage(sink, nullptr, kMsgPrinterSetupNotSaved, nullptr,
                    TaskModal(MessageIcon::kError), queue);
      return;
  }
}

}  // namespace lw
