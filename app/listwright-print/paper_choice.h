// The paper a run asks for, checked against the printer it prints on.
#pragma once

#include <string>

#include "printer/print_settings.h"

namespace lw::cli {

// Puts the printer's own name for `job.paper` in its place: for the PDF
// printer one of its paper sizes, for a CUPS queue a media the queue lists
// (by its PWG name or its name for people, ignoring case). False, with
// `error` a one-line reason, for a paper the printer does not offer. The
// TEXT printer has no paper: anything goes.
bool CheckPaper(const PrinterRecord& printer, device::JobOptions& job, std::string& error);

}  // namespace lw::cli
