#include "printer_choice.h"

#include "shell/printer_settings_readers.h"
#include "system_printers.h"

namespace lw::cli {

int ChoosePrinter(const CliOptions& options, PrinterRecord& printer, std::string& error) {
  switch (options.printer) {
    case PrinterChoice::kText:
      printer = PrinterRecord{kTextPrinterName, "TEXT", "-", 0};
      break;
    case PrinterChoice::kPdf: {
      printer = PrinterRecord{kPdfPrinterName, "PDF", "", 0};
      if (options.pdf_dir) {
        printer.port_name = *options.pdf_dir;
      } else if (auto pdf = FindPrinter(LoadSystemPrinters(), kPdfPrinterName)) {
        printer.port_name = pdf->port_name;
      }
      break;
    }
    case PrinterChoice::kNamed: {
      auto named = FindPrinter(LoadSystemPrinters(), options.printer_name);
      if (!named) {
        error = "no printer '" + options.printer_name + "' (see --list-printers)";
        return 0;
      }
      printer = *named;
      printer.reverse_order = ReadPrinterReverseOrder(printer.device_name);
      break;
    }
    case PrinterChoice::kSaved:
      if (!ReadPrinterChoice(printer)) {
        auto system = LoadSystemPrinters().default_printer;
        if (!system) {
          error = "no printer installed; use --pdf or --text";
          return -1;
        }
        printer = *system;
      }
      break;
  }
  if (options.reverse) printer.reverse_order = *options.reverse ? 1 : 0;
  return 1;
}

}  // namespace lw::cli
