// The print passes of one file and their page loops. Each file is one
// print document; with reverse order a formatting pass first records where
// each page begins, and the printing pass prints the pages last to first.
#pragma once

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
void BuildHexPageTable(PrintJob& job);
void PrintHexForward(PrintJob& job);
void PrintHexReverse(PrintJob& job);

}  // namespace lw
