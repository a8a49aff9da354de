#include "shell/print_command.h"

#include "browser/selection_list_source.h"
#include "listing/print_run.h"
#include "listing/table_attributes.h"
#include "shell/desktop_print_host.h"
#include "shell/desktop_printer_services.h"
#include "shell/print_wait.h"

namespace lw {

void PrintFromMainWindow(ui::Window& main, ProgramContext& context) {
  PrintWait wait;
  DesktopPrintHost host(main, wait, context.browser.filter);
  SelectionListSource selection(main, context.browser.selection, context.file_attributes);
  DesktopPrinterServices printer(main, wait, context.device_faces, context.files);
  TableAttributes attributes(context.type_attributes, context.file_attributes);
  PrintSelection({host, selection, printer, attributes, context.print_settings});
}

}  // namespace lw
