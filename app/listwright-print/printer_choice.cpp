/*
 * Turns the printer options into one PrinterRecord. Text and PDF printers are built in place and
 * always succeed, while a named or saved printer has to be found and can fail with a reason. The
 * reverse option is applied last, on whichever record was chosen.
 */
#include "printer_choice.h"

#include "platform/device/cups/cups_connection.h"
#include "platform/profile/system_profile.h"
#include "printer/current_printer.h"
#include "printer/installed_printers.h"
#include "system_printers.h"

namespace lw::cli {

int ChoosePrinter(const SettingsFiles& paths, const CliOptions& options, PrinterRecord& printer,
                  std::string& error) {
  switch (options.printer) {
    case PrinterChoice::kText:
      printer = PrinterRecord{kTextPrinterName, "TEXT", "-", 0};
      break;
    case PrinterChoice::kPdf: {
      const std::string name(kPdfPrinterName);
      printer = PrinterRecord{name, "PDF", "", 0};
      // A folder on the command line goes straight into the port and skips the lookup; otherwise a
      // saved PDF printer replaces the whole built-in record.
      if (options.pdf_dir) {
        printer.port_name = *options.pdf_dir;
      } else if (auto pdf = FindPrinter(paths, ReadSystemProfileForPdfPrinter(paths), name)) {
        printer = *pdf;
      }
      // An output file wins over both: the driver changes to PDFFILE and the port becomes the
      // file's path.
      if (options.output) {
        printer.driver_name = "PDFFILE";
        printer.port_name = *options.output;
      }
      break;
    }
    case PrinterChoice::kNamed: {
      // The lookup comes first; the server is probed only when the name was not found and no
      // system profile was given, to tell -1 from 0.
      auto named = FindPrinter(paths, options.printer_name);
      // With the server down its queues are not listed: that is no usage
      // error, and the user must know which it is.
      if (!named && !SystemProfileIsGiven() && !device::cups::CupsServerReachable()) {
        error = "cannot look up printer '" + options.printer_name +
                "': the print server cannot be reached";
        return -1;
      }
      if (!named) {
        error = "no printer '" + options.printer_name + "' (see --list-printers)";
        return 0;
      }
      printer = *named;
      break;
    }
    case PrinterChoice::kSaved:
      LoadCurrentPrinter(paths, printer);
      if (!HasPrinter(printer)) {
        error = "no printer installed; use --pdf or --text";
        return -1;
      }
      break;
  }
  // Without the option, the order stored in the record stands.
  if (options.reverse) printer.reverse_order = *options.reverse ? 1 : 0;
  return 1;
}

}  // namespace lw::cli
