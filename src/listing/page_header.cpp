#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "common/place_text.h"
#include "listing/page_layout.h"
#include "listing/present_time.h"
#include "listing/print_job.h"
#include "listing/source_reader.h"

namespace lw {
namespace {

// Places `text` at `column` of a header line of `columns` characters,
// leaving out what falls at `columns` or beyond.
void PlaceAt(char* line, std::int32_t columns, std::int32_t column, std::string_view text) {
  if (column >= columns) return;
  PlaceText(std::span<char>(line + column, columns - column), text);
}

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

void FormatStampDate(std::time_t time, std::span<char, 16> text) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm local{};
  localtime_r(&time, &local);
  std::snprintf(text.data(), text.size(), "%02d:%02d %02d %s %02d", local.tm_hour, local.tm_min,
                local.tm_mday, kMonths[local.tm_mon], (local.tm_year + 1900) % 100);
}

void BuildHeaderLines(PrintJob& job) {
  const std::int32_t c = job.columns;
  std::memset(job.header_line1, ' ', 2 * static_cast<std::size_t>(c + 1));

  const std::size_t room = static_cast<std::size_t>(c - 10);
  const std::string& name = job.full_path.size() <= room    ? job.full_path
                            : job.short_path.size() <= room ? job.short_path
                                                            : job.file_name;
  PlaceAt(job.header_line1, c - 10, 0, UpperCase(name));
  PlaceAt(job.header_line1, c, c - 9, "Page");

  char present[16];
  char updated[16];
  FormatStampDate(PresentTime(), present);
  FormatStampDate(SourceUpdated(), updated);
  PlaceAt(job.header_line2, c, 0, "Updated");
  PlaceAt(job.header_line2, c, 8, updated);
  PlaceAt(job.header_line2, c, 23, ";  Printed");
  PlaceAt(job.header_line2, c, 34, present);
}

}  // namespace lw
