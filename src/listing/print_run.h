// The print run: prints every entry of the selection list, each file as one
// print document, in the list's order or, with reverse order, last to
// first. Everything that touches a window goes through the services.
#pragma once

#include <string>

#include "common/local_heap.h"
#include "listing/attributes_source.h"
#include "listing/present_time.h"
#include "listing/print_host.h"
#include "listing/print_outcome.h"
#include "listing/selection_source.h"
#include "listing/syntax_lexer.h"
#include "platform/device/driver_registry.h"
#include "platform/files/source_file.h"
#include "platform/messages/message_sink.h"
#include "printer/print_settings.h"
#include "printer/printer_services.h"

namespace lw {

struct PrintJob;

struct PrintServices {
  PrintHost& host;
  SelectionSource& selection;
  PrinterServices& printer;
  AttributesSource& attributes;
  PrintSettings& settings;
  LocalHeap& heap;                                           // the job and its work buffers
  MessageSink& sink;                                         // the run's messages
  const device::DriverRegistry& drivers;                     // what opens the device
  PresentClock clock = SystemTime;                           // the time the page headers print
  files::SourceOpener open_source = files::OpenRegularFile;  // how the job opens its files
  SyntaxLexer syntax = {};  // what highlighted listings are lexed with
};

// The Print button: makes sure of a printer and a font, opens the device
// and prints the selection. All failures are reported to the user; the
// outcome says what became of each entry.
PrintOutcome PrintSelection(const PrintServices& services);

// The parts of the run, with the job, device, font, geometry and work
// buffers ready.
void PrintFiles(PrintJob& job, const PrintServices& services, PrintOutcome& outcome);
// Opens the file of entry `index` (its path in job.full_path) and readies
// it; 1 to print it, 0 when it is skipped (reported, file closed).
int PrepareFile(PrintJob& job, const PrintServices& services, int index);
// The entry's override, else its type's attributes; then the range check.
int ChooseAttributes(PrintJob& job, const PrintServices& services, int index,
                     const std::string& type_key);
int AllocWorkBuffers(PrintJob& job, MessageSink& sink, LocalHeap& heap);
// Selects job.font on job.dc, works out the page geometry and allocates the
// work buffers; 1 when all is ready, else 0 with the failure reported.
int ReadyFontAndBuffers(PrintJob& job, MessageSink& sink, LocalHeap& heap);
void FreeWorkBuffers(PrintJob& job);

}  // namespace lw
