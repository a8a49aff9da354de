// The print passes of one file and their page loops. Each file is one
// print document; with reverse order a formatting pass first records where
// each page begins, and the printing pass prints the pages last to first.
#pragma once

#include <cstdint>

namespace lw {

struct PrintJob;

// Prints the file as one print document; leaves failed and cancelled for
// the caller.
void PrintingPass(PrintJob& job);
// Lays the file out without drawing and fills the page table; 1 when
// neither cancelled nor failed is set afterwards.
int FormattingPass(PrintJob& job);

void ListText(PrintJob& job);
void ListHexDump(PrintJob& job);
void PrintTextReverse(PrintJob& job);
// Draws page job.page_number of a text listing from its page record, as
// printing in reverse order draws it, and leaves the page open.
void PrintTextPage(PrintJob& job);
void BuildHexPageTable(PrintJob& job);
void PrintHexForward(PrintJob& job);
void PrintHexReverse(PrintJob& job);
// Draws page `page_number` of a hex dump from its page record, leaving it
// open (job.page_number is the number its header shows).
void PrintHexPage(PrintJob& job, std::int64_t page_number);

}  // namespace lw
