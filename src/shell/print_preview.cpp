/*
 * Shows one entry of the selection list page by page while its layout may still be running.
 * ShowPrintPreview opens the first document and runs the dialog; PreviewProcedure then owns the
 * document and replaces it when the user steps to another entry or refreshes. Page requests go
 * through ShowPage, which shows the page or leaves it in pending_, and a timer calls FollowLayout
 * until the layout is complete. Printing starts only after the dialog has ended, with the entry it
 * ended on.
 */
#include "shell/print_preview.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include "browser/selection_list_source.h"
#include "common/control_ids.h"
#include "common/message_format.h"
#include "common/message_ids.h"
#include "common/parse_unsigned.h"
#include "listing/table_attributes.h"
#include "platform/messages/message_sink.h"
#include "platform/resources/string_table.h"
#include "platform/ui/run_dialog.h"
#include "shell/desktop_printer_services.h"
#include "shell/main_window_state.h"
#include "shell/print_command.h"
#include "shell/print_wait.h"

namespace lw {
namespace {

// The zoom box's entries after "Fit page" and "Fit width".
constexpr std::array<int, 8> kPercents = {50, 75, 100, 125, 150, 200, 300, 400};
// Entries below this have no percentage, so ZoomOf subtracts it to index kPercents: entry 4 gives
// kPercents[2], 100%.
constexpr int kFitEntries = 2;
constexpr int kZoomEntries = kFitEntries + static_cast<int>(kPercents.size());

// How long the window waits for a page being laid out before it lets the
// user go on (and shows the page once it is there), and how often it looks
// at the layout's progress.
constexpr std::chrono::milliseconds kPageWait{250};
constexpr std::chrono::milliseconds kEndWait{100};
constexpr std::chrono::milliseconds kLayoutTick{50};
// The last page, whatever its number.
constexpr int kLastPage = INT32_MAX;

ui::PageZoom ZoomOf(int index) {
  if (index == 0) return {ui::PageZoom::Fit::kPage, 100};
  if (index == 1) return {ui::PageZoom::Fit::kWidth, 100};
  return {ui::PageZoom::Fit::kPercent, kPercents[static_cast<std::size_t>(index - kFitEntries)]};
}

std::string PercentText(int percent) {
  return std::to_string(percent) + "%";
}

// The entry the preview starts on: the first selected, else the first.
int StartEntry(ui::ListControl& list) {
  // Several entries may be selected; the topmost wins. The fallback to 0 relies on the caller
  // having refused an empty list.
  for (int i = 0; i < list.GetCount(); ++i) {
    if (list.IsSelected(i)) return i;
  }
  return 0;
}

}  // namespace

PreviewProcedure::PreviewProcedure(MessageSink& sink, Opener open, int entries, int entry,
                                   std::unique_ptr<PreviewDocument> document)
    : sink_(sink),
      open_(std::move(open)),
      entries_(entries),
      entry_(entry),
      document_(std::move(document)) {}

bool PreviewProcedure::init(ui::Window& window) {
  // Kept because ShowDocument builds each title from it; reading the title back later would pile
  // up file names.
  caption_ = window.GetTitle();
  ui::ListControl& zoom = window.list(kPreviewZoom);
  zoom.AddString(LoadString(kStrFitPage).value_or("Fit page"));
  zoom.AddString(LoadString(kStrFitWidth).value_or("Fit width"));
  for (int percent : kPercents) zoom.AddString(PercentText(percent));
  zoom.SetCurSel(zoom_);
  // Nine digits at most, so a typed number reaches 999999999 and fits an int.
  window.edit(kPreviewPageNumber).limit_text(9);
  window.SetPageZoom(kPreviewPage, ZoomOf(zoom_));
  // document_ is empty from here until UseDocument takes the argument back into it.
  UseDocument(window, std::move(document_));
  window.item(kPreviewPage).focus();
  return true;
}

// Replaces the document but keeps page_, so a refresh stays on its page where it can. A caller
// that wants the first page sets page_ beforehand, as StepEntry does.
void PreviewProcedure::UseDocument(ui::Window& window, std::unique_ptr<PreviewDocument> document) {
  document_ = std::move(document);
  // The first page of a long file is there at once; a file laid out in
  // reverse order shows its first page once all of it is.
  document_->WaitForPage(page_, kPageWait);
  // A page still awaited belonged to the document just replaced.
  pending_ = 0;
  ShowDocument(window);
  // The timer of the previous document may still be running, so it is stopped here even though
  // this document never started one.
  if (document_->laid_out()) {
    window.KillTimer(kPreviewPage);
  } else {
    window.SetTimer(kPreviewPage, kLayoutTick);
  }
}

void PreviewProcedure::ShowDocument(ui::Window& window) {
  window.SetTitle(FormatMessageText("%s - %s", caption_, document_->file_name()));
  ShowCount(window);
  ShowPage(window, page_);
}

void PreviewProcedure::ShowCount(ui::Window& window) {
  const bool final = document_->laid_out();
  const char* fallback = final ? "of %d" : "of %d+";
  window.item(kPreviewPageCount)
      .set_text(
          FormatMessageText(LoadString(final ? kStrPageOf : kStrPageOfSoFar).value_or(fallback),
                            document_->page_count()));
}

// Asked for page 40 with 12 pages laid out, it sets pending_ to 40 and leaves page_ as it was. If
// the layout then ends at 30 pages, FollowLayout asks for 40 again and the page is cut to 30.
void PreviewProcedure::ShowPage(ui::Window& window, int page) {
  // As far as the layout has come now.
  if (document_->Update()) ShowCount(window);
  page = std::max(page, 1);
  if (!document_->laid_out() && !document_->HasPage(page)) {
    // Shown once it is laid out; the page that shows now stays.
    pending_ = page;
    // After a refresh the new layout may not have reached the page shown before; page 1 stands in
    // while that page is pending.
    if (!document_->HasPage(page_)) page_ = 1;
  } else {
    pending_ = 0;
    // The inner max keeps page_ at 1 for a document without pages.
    page_ = std::min(page, std::max(1, document_->page_count()));
  }
  window.ShowPage(kPreviewPage, document_->Page(page_), document_->sheet());
  window.edit(kPreviewPageNumber).set_number(static_cast<unsigned>(page_));
  window.item(kPreviewPrevious).enable(page_ > 1);
  // Next stays enabled on the last page so far, since the layout may still add more.
  window.item(kPreviewNext).enable(page_ < document_->page_count() || !document_->laid_out());
}

void PreviewProcedure::FollowLayout(ui::Window& window) {
  if (!document_->Update()) return;
  ShowCount(window);
  if (document_->laid_out()) window.KillTimer(kPreviewPage);
  // The end of the layout settles the request even when the page never came; ShowPage then shows
  // the last one.
  if (pending_ != 0 && (document_->laid_out() || document_->HasPage(pending_))) {
    ShowPage(window, pending_);
  } else {
    // The page stays, but the layout may just have ended on it, and then Next has to go off.
    window.item(kPreviewNext).enable(page_ < document_->page_count() || !document_->laid_out());
  }
}

void PreviewProcedure::StepEntry(ui::Window& window, int step) {
  const int entry = entry_ + step;
  if (entry < 0 || entry >= entries_) {
    MessageBeep(sink_);
    return;
  }
  // entry_ and page_ change only once the new document is there, so a failed opening leaves the
  // window on the old entry.
  std::unique_ptr<PreviewDocument> document = open_(entry);
  if (!document) return;
  entry_ = entry;
  page_ = 1;
  UseDocument(window, std::move(document));
}

void PreviewProcedure::Zoom(ui::Window& window, int index) {
  // Stepping in from 400%, entry 9, asks for 10 and is held at 9.
  zoom_ = std::clamp(index, 0, kZoomEntries - 1);
  window.list(kPreviewZoom).SetCurSel(zoom_);
  window.SetPageZoom(kPreviewPage, ZoomOf(zoom_));
}

bool PreviewProcedure::command(ui::Window& window, int id, ui::ControlEvent event) {
  switch (id) {
    case kPreviewPage:
      switch (event) {
        case ui::ControlEvent::kPagePrevious:
          ShowPage(window, page_ - 1);
          return true;
        case ui::ControlEvent::kPageNext:
          ShowPage(window, page_ + 1);
          return true;
        case ui::ControlEvent::kPageFirst:
          ShowPage(window, 1);
          return true;
        case ui::ControlEvent::kPageLast:
          // The last page once the whole file is laid out; "of M+" counts
          // up until then.
          document_->WaitForPage(kLastPage, kEndWait);
          ShowCount(window);
          // While the layout runs, the request for kLastPage stays pending and is cut to the real
          // count at the end.
          ShowPage(window, document_->laid_out() ? document_->page_count() : kLastPage);
          return true;
        case ui::ControlEvent::kTimer:
          FollowLayout(window);
          return true;
        // From a fit, the steps start at 100%.
        case ui::ControlEvent::kZoomIn:
          // From a fit this gives entry 4, which is 100%.
          Zoom(window, zoom_ < kFitEntries ? kFitEntries + 2 : zoom_ + 1);
          return true;
        case ui::ControlEvent::kZoomOut:
          // From a fit this gives entry 3, which is 75%. The max holds 50%, entry 2, from slipping
          // back into the fits.
          Zoom(window, zoom_ < kFitEntries ? kFitEntries + 1 : std::max(kFitEntries, zoom_ - 1));
          return true;
        case ui::ControlEvent::kEntryPrevious:
          StepEntry(window, -1);
          return true;
        case ui::ControlEvent::kEntryNext:
          StepEntry(window, 1);
          return true;
        case ui::ControlEvent::kRefresh:
          // When the entry cannot be opened, the document on show stays.
          if (std::unique_ptr<PreviewDocument> document = open_(entry_)) {
            UseDocument(window, std::move(document));
          }
          return true;
        default:
          return false;
      }
    case kPreviewPrevious:
      // On page 1 this asks for page 0, which ShowPage raises to 1.
      ShowPage(window, page_ - 1);
      return true;
    case kPreviewNext:
      ShowPage(window, page_ + 1);
      return true;
    case kPreviewZoom:
      if (event != ui::ControlEvent::kSelectionChanged) return false;
      Zoom(window, window.list(kPreviewZoom).GetCurSel().value_or(0));
      return true;
    case ui::IDOK_COMMAND: {
      // Enter in the page number field goes to that page.
      // A number beyond the last page shows the last.
      const std::optional<std::uint64_t> number =
          ParseUnsigned(window.edit(kPreviewPageNumber).text(), 10, UINT64_MAX);
      // After the beep, ShowPage with page_ writes the current number back over the bad text.
      if (!number || *number == 0) MessageBeep(sink_);
      ShowPage(window, number && *number > 0
                           ? static_cast<int>(std::min<std::uint64_t>(*number, 1u << 30))
                           : page_);
      return true;
    }
    case kPreviewPrint:
      // Only ends the dialog; ShowPrintPreview prints when it sees this result.
      window.EndDialog(kPrint);
      return true;
    case kIdCancel:
    case ui::IDCANCEL_COMMAND:
      window.EndDialog(kClosed);
      return true;
    default:
      return false;
  }
}

void ShowPrintPreview(ui::Window& main, ProgramContext& context) {
  ui::ListControl& list = main.list(kSelectionList);
  const int entries = list.GetCount();
  if (entries == 0) {
    MessageBeep(context.sink);
    return;
  }
  // Run for the first document and again for each step or refresh, so it reads the settings as
  // they are at that moment. It captures by reference, which holds because the dialog ends before
  // this function returns.
  auto open = [&main, &context](int entry) {
    PrintWait wait;
    QuietPrintHost host;
    SelectionListSource selection(main, context.sink, context.browser.selection,
                                  context.file_attributes);
    DesktopPrinterServices printer(main, wait, context.sink, context.drivers, context.device_faces,
                                   context.files);
    TableAttributes attributes(context.type_attributes, context.file_attributes);
    return PreviewDocument::Open(
        {host, selection, printer, attributes, context.print_settings, context.heap, context.sink,
         context.drivers, SystemTime, context.open_source},
        entry);
  };
  int entry = StartEntry(list);
  std::unique_ptr<PreviewDocument> document = open(entry);
  if (!document) return;
  {
    // The document, and a layout still under way, end with the window.
    PreviewProcedure procedure(context.sink, open, entries, entry, std::move(document));
    if (ui::RunDialog(kStrPreviewDlg, &main, procedure) != PreviewProcedure::kPrint) return;
    // The user may have stepped to another entry, so the one to print is read back before the
    // procedure goes.
    entry = procedure.entry();
  }
  // Begun only now, so that it covers the run and not the preview. Its end sets printing to false
  // outright, so it must not be nested in another such scope.
  PrintingScope printing(context.main_window);
  PrintEntryFromMainWindow(main, context, entry);
}

}  // namespace lw
