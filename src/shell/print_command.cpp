#include "shell/print_command.h"

#include "browser/selection_list_source.h"
#include "listing/print_run.h"
#include "shell/desktop_print_host.h"
#include "shell/desktop_printer_services.h"
#include "shell/print_wait.h"
#include "shell/program_attributes.h"

namespace lw {

void PrintFromMainWindow(ui::Window& main) {
  PrintWait wait;
  DesktopPrintHost host(main, wait);
  SelectionListSource selection(main);
  DesktopPrinterServices printer(main, wait);
  ProgramAttributes attributes;
  PrintSelection({host, selection, printer, attributes, CurrentPrintSettings()});
}

}  // namespace lw
