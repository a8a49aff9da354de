/*
 * Matches the requested paper against what the chosen driver offers and rewrites the request in
 * the printer's own spelling. The names passed over on the way are gathered, so that a failed
 * search can list them in the error. The driver name selects the source: a built-in table for the
 * PDF drivers, the queue's setup for CUPS, and no check for others.
 */
#include "paper_choice.h"

#include "platform/ascii_case.h"
#include "platform/device/cups/cups_setup.h"
#include "platform/device/pdf/pdf_device_settings.h"

namespace lw::cli {

bool CheckPaper(const PrinterRecord& printer, device::JobOptions& job, std::string& error) {
  if (!job.paper) return true;
  const std::string& paper = *job.paper;
  std::string offered;
  auto offer = [&offered](std::string_view name) {
    offered += offered.empty() ? "" : ", ";
    offered += name;
  };
  const std::string& driver = printer.driver_name;
  if (AsciiEqualIgnoringCase(driver, "PDF") || AsciiEqualIgnoringCase(driver, "PDFFILE")) {
    for (device::PaperSize size : device::PdfPaperSizes()) {
      if (AsciiEqualIgnoringCase(device::PaperName(size), paper)) {
        job.paper = std::string(device::PaperName(size));
        return true;
      }
      offer(device::PaperName(size));
    }
  } else if (AsciiEqualIgnoringCase(driver, "CUPS")) {
    device::cups::CupsSetup setup;
    // A queue that cannot be asked, or lists no media, gets the name as
    // given: the server has the last word.
    if (!device::cups::ReadCupsSetup(printer.device_name, setup) || setup.media_supported.empty()) {
      return true;
    }
    for (std::size_t i = 0; i < setup.media_supported.size(); ++i) {
      // The list of names can be shorter than the list of media, so the index is checked before it
      // is used.
      const std::string& name = i < setup.media_names.size() ? setup.media_names[i] : "";
      if (AsciiEqualIgnoringCase(setup.media_supported[i], paper) ||
          AsciiEqualIgnoringCase(name, paper)) {
        // Whichever name matched, the job gets the media_supported entry, not the name for people.
        job.paper = setup.media_supported[i];
        return true;
      }
      offer(name.empty() ? setup.media_supported[i] : name);
    }
  } else {
    return true;
  }
  // Reached only when a list was searched to its end without a match, so `offered` is complete
  // here.
  error = "invalid argument '" + paper + "' for '--paper' (" + printer.device_name + " offers " +
          offered + ")";
  return false;
}

}  // namespace lw::cli
