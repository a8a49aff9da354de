// The page layout: geometry, page headers, line slots, page ends.
#pragma once

#include <cstdint>
#include <ctime>
#include <span>

namespace lw {

struct PrintJob;

// Bytes on one line of a hex dump.
inline constexpr int kHexBytesPerLine = 16;
// Line slots that a page header takes: its two lines and a blank.
inline constexpr std::int32_t kHeaderSlots = 3;

// With the printing font selected and MM_TWIPS set, sets the geometry of
// the job from the printable area, the margins and the font's metrics;
// 0 when fewer than 28 characters fit on a line or fewer than 4 line
// slots on a page, else 1.
int ComputePageGeometry(PrintJob& job);

// Prepares both header lines for the file just opened.
void BuildHeaderLines(PrintJob& job);

// Draws the line buffer in the next slot, empties it and ends the page
// when its last slot has been used.
void EmitLine(PrintJob& job);
// Empties the line buffer and clears continuation.
void ResetLine(PrintJob& job);
// Starts a page: records it (formatting pass) or draws its header.
void OpenPage(PrintJob& job);
// Ends the current page; abandons the pass when the print failed or was
// cancelled.
void EndPage(PrintJob& job);
void RecordPage(PrintJob& job, std::int32_t page, std::int64_t start, std::int32_t first_line,
                std::int64_t length, std::int16_t continues);

// The 15-character stamp 'hh:mm dd Mon yy' of `time` in local time, with a
// terminating zero.
void FormatStampDate(std::time_t time, std::span<char, 16> text);

}  // namespace lw
