/*
 * Turns page range text into ranges and back, and tests pages against them. Parsing is all or
 * nothing: one bad part rejects the whole text. An open end is stored as the largest int, so the
 * page test needs no special case for it.
 */
#include "platform/device/job_options.h"

#include <algorithm>
#include <charconv>

namespace lw::device {
namespace {

// A page number: decimal digits only, from 1.
std::optional<int> PageNumber(std::string_view text) {
  int value = 0;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The digit check has already refused signs; a number too large for int fails here as out of
  // range, and 0 by the last test.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<PageRange>> ParsePageRanges(std::string_view text) {
  std::vector<PageRange> ranges;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    const std::size_t dash = part.find('-');
    PageRange range;
    // Without a dash, npos makes substr take the whole part. An empty part, as after the comma of
    // "1,", is refused here.
    std::optional<int> first = PageNumber(part.substr(0, dash));
    if (!first) return std::nullopt;
    range.first = range.last = *first;
    if (dash != std::string_view::npos) {
      const std::string_view end = part.substr(dash + 1);
      if (end.empty()) {
        range.last = kOpenEnd;
      } else {
        std::optional<int> last = PageNumber(end);
        if (!last || *last < *first) return std::nullopt;
        range.last = *last;
      }
    }
    ranges.push_back(range);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return ranges;
}

std::string PageRangesText(const std::vector<PageRange>& ranges) {
  std::string text;
  for (const PageRange& range : ranges) {
    if (!text.empty()) text += ',';
    text += std::to_string(range.first);
    // A typed end of 2147483647 equals kOpenEnd, so "5-2147483647" comes back as "5-".
    if (range.last == kOpenEnd) {
      text += '-';
    } else if (range.last != range.first) {
      text += '-' + std::to_string(range.last);
    }
  }
  return text;
}

bool PageSelected(const std::vector<PageRange>& ranges, int page) {
  return ranges.empty() || std::any_of(ranges.begin(), ranges.end(), [page](const PageRange& r) {
           return page >= r.first && page <= r.last;
         });
}

}  // namespace lw::device
