// listwright-print: prints files as listings from a terminal or a script.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli_context.h"
#include "cli_options.h"
#include "console_sink.h"
#include "console_stream.h"
#include "interrupt_flag.h"
#include "platform/files/file_size_signal.h"
#include "print_command.h"

// Parses the command line, then runs the first mode found in a fixed order: help, completion,
// version, printer list, font list, printing. Help, completion and version text goes to standard
// output and messages to standard error, so a pipe receives only the former.
int main(int argc, char** argv) {
  using namespace lw::cli;
  ConsoleStream stream(stderr, isatty(fileno(stderr)) == 1);
  ConsoleMessageSink sink(stream);

  CliOptions options;
  std::string error;
  if (!ParseCommandLine(argc, argv, options, error)) {
    stream.Message(error);
    return UsageError();
  }
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return FinishOutput(kExitPrinted);
  }
  if (options.bash_completion) {
    std::fputs(BashCompletionScript().c_str(), stdout);
    return FinishOutput(kExitPrinted);
  }
  if (options.version) {
    std::printf("listwright-print %s\n", LW_VERSION);
    return FinishOutput(kExitPrinted);
  }
  CliContext context{sink};
  if (options.list_printers) return ListPrintersCommand(context);
  if (options.list_fonts) return ListFontsCommand(context, options, stream);
  // Only printing needs a deferred cancel, so the modes above keep the default signal actions.
  // Until the run begins, a signal exits with kExitFailed.
  InstallInterruptHandler(kExitFailed);
  lw::files::IgnoreFileSizeSignal();
  return PrintFilesCommand(context, options, stream);
}
