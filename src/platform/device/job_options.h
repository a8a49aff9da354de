// What one print run asks of the printer beside the pages the engine draws:
// copies, paper, orientation, sides, which pages and how many on a sheet.
// A field left unset keeps the printer's own setting (its set-up, the
// user's lpoptions). Each driver does with them what it can: the PDF
// printer makes the copies, selects and imposes the pages itself, a CUPS
// queue gets them as job options.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw::device {

// Pages `first` to `last` of a document, counted from 1 in the order they
// are printed; `last` is kOpenEnd for "to the end".
struct PageRange {
  int first = 1;
  int last = 1;
};
inline constexpr int kOpenEnd = INT_MAX;

struct JobOptions {
  std::optional<int> copies;
  std::optional<std::string> paper;  // a paper name, or a CUPS queue's media
  std::optional<bool> landscape;
  std::optional<std::string> sides;  // an IPP sides keyword
  std::vector<PageRange> pages;      // none: every page
  std::optional<int> pages_per_sheet;
  // Where a PDF printer writes its files, in place of the folder its set-up
  // or its port names.
  std::optional<std::string> output_folder;
  // The engine prints the pages of each document last to first.
  bool reverse_order = false;
};

// "1-3,7,10-": ranges separated by commas, each N, N-M or N- with
// 1 <= N <= M; none for anything else.
std::optional<std::vector<PageRange>> ParsePageRanges(std::string_view text);
// The ranges in that form again.
std::string PageRangesText(const std::vector<PageRange>& ranges);
// Whether page `page` is printed: every page with no ranges.
bool PageSelected(const std::vector<PageRange>& ranges, int page);

}  // namespace lw::device
