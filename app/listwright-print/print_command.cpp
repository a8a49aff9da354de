/*
 * Carries out the print, printer list and font list commands and turns their results into exit
 * statuses. Printing checks the options first, then prepares the printer, loads the type
 * attributes, builds one entry per file and hands everything to PrintSelection. The commands share
 * the CliContext, which holds the paths, settings, drivers and tables that each step fills for the
 * next. Command line options are applied after the saved settings are read, so they win over them.
 */
#include "print_command.h"

#include <unistd.h>

#include <cstdio>
#include <limits>
#include <optional>

#include "absolute_path.h"
#include "attributes/file_attributes_table.h"
#include "attributes/type_attributes_settings.h"
#include "attributes/type_attributes_table.h"
#include "cli_printer_services.h"
#include "common/parse_unsigned.h"
#include "common/report_message.h"
#include "common/type_key.h"
#include "console_host.h"
#include "exit_status.h"
#include "file_selection.h"
#include "interrupt_flag.h"
#include "listing/print_run.h"
#include "listing/table_attributes.h"
#include "listing_override.h"
#include "paper_choice.h"
#include "platform/device/builtin_drivers.h"
#include "platform/device/device_context.h"
#include "platform/device/driver_registry.h"
#include "platform/profile/file_paths.h"
#include "printer/device_faces.h"
#include "printer/printer_settings_readers.h"
#include "printer_choice.h"
#include "stdin_spool.h"
#include "system_printers.h"

namespace lw::cli {
namespace {

void ApplyPageOptions(const CliOptions& options, PrintSettings& settings) {
  if (options.margins) {
    const std::string& sides = *options.margins;
    // A margin is 1 when its letter occurs in the text, else 0: "lt" gives left 1, right 0, top 1,
    // bottom 0.
    auto has = [&](char side) -> std::int16_t { return sides.find(side) != std::string::npos; };
    settings.margins = Margins{has('l'), has('r'), has('t'), has('b')};
  }
  if (options.no_form_feed) settings.options.no_form_feed = 1;
  if (options.utf8) settings.options.utf8 = *options.utf8 ? 1 : 0;
  // Every dealt-with file leaves the list, so what is left after the run is
  // what was never printed.
  settings.options.clear_after = 1;
}

// The font the options ask for; 0 after message 16 (to `sink`) for a bad
// size. A size is 1 to 32767 points; a larger number is refused, never
// wrapped.
int ReadFontRequest(MessageSink& sink, const CliOptions& options, FontRequest& request) {
  request.face = options.font_face;
  if (options.size_points) {
    const std::optional<std::uint64_t> points =
        ParseUnsigned(*options.size_points, 10, std::numeric_limits<std::int16_t>::max());
    if (!points || *points == 0) {
      ReportMessage(sink, nullptr, kMsgFontSizeInvalid, nullptr,
                    TaskModal(MessageIcon::kInformation));
      return 0;
    }
    // The request is held in twips, 20 to a point: 12 points become 240, and the largest size,
    // 32767, becomes 655340, which fits 32 bits.
    request.height = static_cast<std::int32_t>(*points) * device::kTwipsPerPoint;
  }
  return 1;
}

// Sets up the settings file paths, the drivers and the printer; gives 1, or
// the exit status after the reason has been shown.
int PreparePrinter(CliContext& context, const CliOptions& options, ConsoleStream& stream) {
  // The paths must come first, since the drivers, the saved settings and the printer choice below
  // all take them.
  context.files = BuildFilePaths();
  const SettingsFiles& paths = context.files;
  PrintSettings& settings = context.settings;
  device::RegisterBuiltInDrivers(context.drivers, context.files);
  ReadMargins(paths, settings.margins);
  ReadPrintOptions(paths, settings.options);
  std::string error;
  const int chosen = ChoosePrinter(paths, options, settings.current_printer, error);
  if (chosen != 1) {
    stream.Message(error);
    // A 0 means the user named an unknown printer, which is a usage error; -1 means no printer
    // could be determined, which is a failure.
    return chosen == 0 ? UsageError() : kExitFailed;
  }
  // This replaces the whole job record, so it has to come before the output folder and the paper
  // are adjusted in it.
  settings.job = options.job;
  // --pdf=DIR is where this run's files go, whatever folder the PDF
  // printer's set-up chose.
  if (options.pdf_dir) settings.job.output_folder = *options.pdf_dir;
  if (!CheckPaper(settings.current_printer, settings.job, error)) {
    stream.Message(error);
    return UsageError();
  }
  // The value 1 is also kExitSkipped, but the failing paths above return only kExitUsage or
  // kExitFailed, so callers can test against 1.
  return 1;
}

}  // namespace

int UsageError() {
  std::fputs("Try 'listwright-print --help'.\n", stderr);
  return kExitUsage;
}

int PrintFilesCommand(CliContext& context, const CliOptions& options, ConsoleStream& stream) {
  FontRequest font_request;
  if (!ReadFontRequest(context.sink, options, font_request)) return UsageError();
  if (options.HasListingOptions()) {
    // A trial on default attributes: a bad tab size or range ends the command here, before the
    // printer is prepared or standard input is read.
    ListingAttributes check;
    SetDefaultAttributes(check);
    if (!ApplyListingOptions(context.sink, options, check)) return UsageError();
  }

  if (int status = PreparePrinter(context, options, stream); status != 1) return status;
  PrintSettings& settings = context.settings;
  ApplyPageOptions(options, settings);
  TypeAttributesTable& types = context.types;
  LoadFormattingSection(context.files, context.sink, context.heap, types);

  FileAttributesTable& overrides = context.overrides;
  std::vector<FileEntry> entries;
  // Declared outside the loop because the path it gives works only while its descriptor is open,
  // which must last until PrintSelection returns.
  StdinSpool spool;
  for (const std::string& file : options.files) {
    FileEntry entry;
    if (file == kStdinArgument) {
      std::string error;
      std::optional<std::string> path = spool.Spool(error);
      if (!path) {
        stream.Message(error);
        return kExitFailed;
      }
      entry.path = *path;
      entry.display_name = kStdinName;
    } else {
      entry.path = AbsolutePath(file);
    }
    // The title applies to every file and also replaces the name given to standard input.
    if (options.title) entry.display_name = *options.title;
    if (options.HasListingOptions()) {
      ListingAttributes record;
      // Each file starts from the attributes of its own type, so options not given keep that
      // type's values.
      LookupTypeAttributes(types, FileTypeKey(entry.path), record);
      ApplyListingOptions(context.sink, options, record);
      const int slot = PutFileOverride(context.sink, overrides, -1, record);
      if (slot < 0) return kExitFailed;
      // An entry without listing options keeps tag 0; otherwise the tag leads to the slot just
      // filled.
      entry.tag = MakeOverrideTag(slot);
    }
    entries.push_back(std::move(entry));
  }

  ConsolePrintHost host(stream, InterruptRequested, stream.terminal() && !options.quiet);
  // The selection and the attributes below share one override table: the entry's tag names a
  // record there, and removing the entry releases it.
  FileSelection selection(std::move(entries), overrides);
  TableAttributes attributes(types, overrides);
  CliPrinterServices printer(font_request, context.sink, context.drivers, context.faces,
                             context.files);
  DeferInterrupts();
  // Catches a signal that was noted after deferring began but before the run starts, so that
  // nothing is printed for it.
  if (InterruptRequested()) return kExitFailed;
  const PrintOutcome outcome = PrintSelection(PrintServices{
      host, selection, printer, attributes, settings, context.heap, context.sink, context.drivers});
  // Without this the shell's prompt would follow the last status text on the same row.
  stream.ClearStatus();
  return ExitStatus(outcome);
}

int FinishOutput(int status) {
  // What went to standard output must have arrived (a full disk, a closed
  // pipe): otherwise the command failed.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return kExitFailed;
  return status;
}

int ListPrintersCommand(CliContext& context) {
  context.files = BuildFilePaths();
  std::fputs(PrinterListText(context.files).c_str(), stdout);
  return FinishOutput(kExitPrinted);
}

int ListFontsCommand(CliContext& context, const CliOptions& options, ConsoleStream& stream) {
  // The same preparation as for printing, so the faces listed belong to the printer these options
  // would print on.
  if (int status = PreparePrinter(context, options, stream); status != 1) return status;
  const PrinterRecord& printer = context.settings.current_printer;
  std::unique_ptr<device::DeviceContext> ic = device::CreateIC(
      context.drivers, printer.driver_name, printer.device_name, printer.port_name);
  if (!ic) {
    ReportMessage(context.sink, nullptr, kMsgNoPrinterIC, nullptr,
                  MessageStyle{MessageIcon::kError});
    return kExitFailed;
  }
  // Set before the faces are listed, so that the context works in twips while they are read.
  ic->SetMapMode(device::MM_TWIPS);
  DeviceFaceTable& table = context.faces;
  ListDeviceFaces(*ic, table);
  for (const std::string& face : table.faces) std::printf("%s\n", face.c_str());
  return FinishOutput(kExitPrinted);
}

}  // namespace lw::cli
