// What listwright-print does once its command line is read: print the
// files, or list the printers or the fonts. Each gives the exit status.
#pragma once

#include "cli_context.h"
#include "cli_options.h"
#include "console_stream.h"
#include "exit_status.h"

namespace lw::cli {

// Prints a one-line hint to --help after a usage error; gives kExitUsage.
int UsageError();

int PrintFilesCommand(CliContext& context, const CliOptions& options, ConsoleStream& stream);
int ListPrintersCommand(CliContext& context);
// `status`, or kExitFailed when standard output could not be written.
int FinishOutput(int status);
int ListFontsCommand(CliContext& context, const CliOptions& options, ConsoleStream& stream);

}  // namespace lw::cli
