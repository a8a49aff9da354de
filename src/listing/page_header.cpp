#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "common/place_text.h"
#include "common/visible_name.h"
#include "listing/page_layout.h"
#include "listing/present_time.h"
#include "listing/print_job.h"
#include "listing/source_reader.h"
#include "platform/unicode_width.h"

namespace lw {
namespace {

// Places `text` at `column` of a header line of `columns` characters,
// leaving out what falls at `columns` or beyond.
void PlaceAt(char* line, std::int32_t columns, std::int32_t column, std::string_view text) {
  if (column >= columns) return;
  PlaceText(std::span<char>(line + column, columns - column), text);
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

  // The path as the file system spells it, case kept, in the form a page
  // can show; its length on the page decides which form of it fits.
  const std::int32_t room = c - 10;
  const bool utf8 = DecodesUtf8(job);
  auto name = [&](const std::string& path) { return utf8 ? PageNameUtf8(path) : PageName(path); };
  auto fits = [&](const std::string& text) {
    return (utf8 ? TextColumns(text) : static_cast<std::int32_t>(text.size())) <= room;
  };
  job.header_name = name(job.full_path);
  if (!fits(job.header_name)) job.header_name = name(job.short_path);
  if (!fits(job.header_name)) job.header_name = name(job.file_name);
  PlaceAt(job.header_line1, c - 10, 0, job.header_name);
  PlaceAt(job.header_line1, c, c - 9, "Page");

  char present[16];
  char updated[16];
  FormatStampDate(job.present_time ? job.present_time() : SystemTime(), present);
  FormatStampDate(SourceUpdated(job.reader), updated);
  PlaceAt(job.header_line2, c, 0, "Updated");
  PlaceAt(job.header_line2, c, 8, updated);
  PlaceAt(job.header_line2, c, 23, ";  Printed");
  PlaceAt(job.header_line2, c, 34, present);
}

}  // namespace lw
