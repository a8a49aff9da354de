// How the desktop program answers while it prints: a hex dump of about
// 4,000 pages printed to the PDF printer with the Print button, a 5 ms
// timer ticking throughout. Gives the longest gap between two ticks (the
// document's end included), the time from Cancel to the end of the run,
// and the print's time beside listwright-print's on the same file, over
// five runs each. Run under Xvfb by bench/desktop_bench.sh.
//
//   bench_desktop_print LISTWRIGHT_PRINT [PAGES]
#include <stdlib.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/type_attributes_table.h"
#include "common/control_ids.h"
#include "common/message_ids.h"
#include "platform/device/builtin_drivers.h"
#include "platform/messages/standard_error_sink.h"
#include "platform/ui/qt/dialog_widget.h"
#include "platform/ui/qt/qt_wait_cursor.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/run_dialog.h"
#include "platform/ui/wait_cursor.h"
#include "printer/driver_setups.h"
#include "shell/desktop_program.h"
#include "shell/dispatch_command.h"
#include "shell/main_window.h"
#include "shell/main_window_state.h"
#include "shell/program_context.h"
#include "shell/start_up.h"
#include "shell/subsystems.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Keeps the fraction, so a gap of 5.3 ms is not cut to 5; callers divide by 1000 where they want
// seconds.
double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The command goes through the shell, so callers put paths in single quotes. The exit status is
// dropped and a failed popen gives an empty string: callers judge success by the output or by the
// PDF left behind.
std::string Run(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    // Waits for the command to end, so a time taken around Run covers the whole process.
    pclose(pipe);
  }
  return output;
}

// Takes the number after "Pages:" (six characters; stoi skips the blanks). Without that line, as
// when pdfinfo finds no PDF, the count is 0.
int PdfPages(const std::string& pdf) {
  std::string info = Run("pdfinfo '" + pdf + "' 2>/dev/null");
  std::size_t at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// Writes whole 64 KiB blocks and then the rest: 200,000 bytes are three blocks of 65,536 and a
// last piece of 3,392.
void WriteBytes(const std::string& path, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  std::string block(1 << 16, '\0');
  // The bytes run 3, 10, 17 and so on modulo 256. As 7 is odd, each value turns up once in every
  // 256 bytes, and the pattern goes on unbroken from block to block.
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7 + 3);
  for (std::size_t left = size; left > 0;) {
    std::size_t n = std::min(left, block.size());
    out.write(block.data(), static_cast<std::streamsize>(n));
    left -= n;
  }
}

// Finds the progress window by its title among the visible top-level widgets; null while none is
// open, which the ticker takes as "try again at the next tick".
lw::ui::qt::DialogWidget* ProgressWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = dynamic_cast<lw::ui::qt::DialogWidget*>(widget);
    if (dialog && dialog->isVisible() && dialog->windowTitle() == "Printing...") return dialog;
  }
  return nullptr;
}

// cancel_to_end_ms stays 0 when Cancel was not pressed.
struct Result {
  double seconds = 0;
  double longest_gap_ms = 0;
  double cancel_to_end_ms = 0;
};

// One press of Print with the 5 ms timer ticking; with `cancel_at_page`, the
// progress window's Cancel is pressed once that page is printing.
Result PrintOnce(lw::Subsystems& subsystems, lw::ui::Window& main, const std::string& file,
                 int cancel_at_page) {
  // The file is put straight into the selection list, without the file browser. The list is
  // emptied again at the end, so each call starts with this one entry.
  main.list(lw::kSelectionList).AddItem({file, {}, 0});
  main.item(lw::kPrintButton).enable(true);
  std::vector<Clock::time_point> ticks;
  // The default time point stands for "Cancel not pressed yet", both in the ticker and in the
  // result.
  Clock::time_point cancelled;
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.setInterval(5);
  // Runs on this same thread, so it ticks only when the print lets Qt handle events; a long gap
  // between ticks is time in which the window could not answer.
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    ticks.push_back(Clock::now());
    // The tick is already recorded here, so these early returns lose none. The second test keeps
    // Cancel from being pressed twice.
    if (!cancel_at_page || cancelled != Clock::time_point()) return;
    lw::ui::qt::DialogWidget* progress = ProgressWindow();
    if (!progress) return;
    std::string page = progress->window().GetItemText(lw::kProgressPage);
    // The prefix has 14 characters, so "Printing page 2000" gives 2000. The test is "at least",
    // not "equal", because several pages can go by between two ticks.
    if (page.rfind("Printing page ", 0) != 0 || std::stoi(page.substr(14)) < cancel_at_page) return;
    for (QPushButton* button : progress->findChildren<QPushButton*>()) {
      if (button->text() == "Cancel") {
        // Taken before click(), which runs the button's handlers before it returns; their time
        // belongs to the figure.
        cancelled = Clock::now();
        button->click();
        break;
      }
    }
  });
  ticker.start();
  const Clock::time_point start = Clock::now();
  lw::DispatchCommand(subsystems, main, lw::kPrintButton, lw::ui::ControlEvent::kClicked);
  const Clock::time_point end = Clock::now();
  ticker.stop();

  Result result;
  result.seconds = Ms(end - start) / 1000;
  // The gaps are measured from the start and, after the loop, up to the end. With ticks at 5, 10
  // and 42 ms and the end at 45, they are 5, 5, 32 and 3, so 32 is kept; without a tick the whole
  // run is one gap.
  Clock::time_point last = start;
  for (Clock::time_point tick : ticks) {
    result.longest_gap_ms = std::max(result.longest_gap_ms, Ms(tick - last));
    last = tick;
  }
  result.longest_gap_ms = std::max(result.longest_gap_ms, Ms(end - last));
  if (cancelled != Clock::time_point()) result.cancel_to_end_ms = Ms(end - cancelled);
  main.list(lw::kSelectionList).ResetContent();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before argv is read, since Qt takes its own options out of argc and argv.
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s LISTWRIGHT_PRINT [PAGES]\n", argv[0]);
    return 2;
  }
  const std::string cli = argv[1];
  const int pages = argc > 2 ? std::atoi(argv[2]) : 4000;

  std::string pattern = (fs::temp_directory_path() / "lw-desktop-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  const fs::path work = pattern;
  const std::string out = (work / "out").string();
  // Set before the program context exists, so that the settings come from the work folder and not
  // from the user's own.
  setenv("LISTWRIGHT_CONFIG_DIR", work.c_str(), 1);
  setenv("LISTWRIGHT_WIN_INI", (work / "win.ini").c_str(), 1);
  std::ofstream(work / "win.ini") << "[windows]\ndevice=PDF Printer,PDF," << out
                                  << "\n[PrinterPorts]\nPDF Printer=PDF," << out << "\n";
  // The same font and size as on listwright-print's command lines below, so that both programs lay
  // out the same pages.
  std::ofstream(work / "mox.ini") << "[fonts]\nPDF Printer=Courier,10\n";

  // A file of about PAGES pages: bytes per page from a short dump.
  const std::string probe = (work / "probe.bin").string();
  WriteBytes(probe, 200000);
  Run("'" + cli + "' --pdf='" + (work / "probe").string() + "' --hex --font=Courier --size=10 '" +
      probe + "' 2>/dev/null");
  const int probe_pages = PdfPages((work / "probe" / "probe.bin.pdf").string());
  // Also keeps the division below from a zero page count.
  if (probe_pages < 2) {
    std::fprintf(stderr, "listwright-print made no PDF of the probe\n");
    return 1;
  }
  // Rounded down to a multiple of 16: a probe of 66 pages gives 3,030 bytes a page, rounded to
  // 3,024, and 4,000 pages then make a file of 12,096,000 bytes.
  const std::size_t per_page = 200000 / static_cast<std::size_t>(probe_pages) / 16 * 16;
  const std::string file = (work / "dump.bin").string();
  WriteBytes(file, per_page * static_cast<std::size_t>(pages));

  lw::ui::qt::QtWindowSystem window_system;
  lw::ui::InstallWindowSystem(&window_system);
  lw::ui::qt::QtWaitCursor wait_cursor;
  lw::SetWaitCursor(&wait_cursor);
  // Static, so that the procedure the main window was created with, and what it refers to, outlive
  // the application and window system, which are locals of main.
  static lw::StandardErrorSink sink;
  static lw::ProgramContext context{sink};
  lw::device::RegisterBuiltInDrivers(context.drivers, context.files, lw::DialogDriverSetups(sink));
  static lw::Subsystems subsystems(context);
  static lw::WindowProcedure procedure(subsystems);
  lw::ui::Window* main = lw::ui::CreateMainWindow(
      lw::kStrMainDlg, lw::kStrMainMenu, lw::kStrMainIcon, lw::kMainAccelerators, procedure);
  if (!main) return 1;
  context.main_window.main_window = main;
  lw::ui::ShowMainWindow(*main);
  lw::InitMainWindow(subsystems, *main);
  // Stands in for the command line's --hex: the attributes stored for .bin apply to dump.bin.
  lw::ListingAttributes hex;
  lw::SetDefaultAttributes(hex);
  hex.flags |= lw::ATTR_HEX_DUMP;
  lw::StoreTypeAttributes(sink, context.type_attributes, ".bin", hex);
  // Lets the window's first drawing finish before anything is timed.
  QApplication::processEvents();

  // Each figure over several runs: the fastest print of each program, and
  // the worst gap and Cancel seen.
  constexpr int kRuns = 5;
  Result whole{1e9, 0, 0};
  Result cancel;
  int printed = 0;
  bool left_nothing = true;
  double cli_seconds = 1e9;
  for (int run = 0; run < kRuns; ++run) {
    const Result one = PrintOnce(subsystems, *main, file, 0);
    whole.seconds = std::min(whole.seconds, one.seconds);
    whole.longest_gap_ms = std::max(whole.longest_gap_ms, one.longest_gap_ms);
    // Counted before the output is removed. The removal lets the cancelled print start without old
    // output, so whatever is found after it is its own.
    printed = PdfPages(out + "/dump.bin.pdf");
    fs::remove_all(out);
    const Result stopped = PrintOnce(subsystems, *main, file, pages / 2);
    cancel.longest_gap_ms = std::max(cancel.longest_gap_ms, stopped.longest_gap_ms);
    cancel.cancel_to_end_ms = std::max(cancel.cancel_to_end_ms, stopped.cancel_to_end_ms);
    // One run that leaves something makes the answer "some" for good.
    left_nothing = left_nothing && (!fs::exists(out) || fs::is_empty(out));

    const Clock::time_point cli_start = Clock::now();
    Run("'" + cli + "' --pdf='" + (work / "cli").string() + "' --hex --font=Courier --size=10 '" +
        file + "' 2>/dev/null");
    cli_seconds = std::min(cli_seconds, Ms(Clock::now() - cli_start) / 1000);
    fs::remove_all(work / "cli");
  }

  std::printf("pages printed                         %d\n", printed);
  std::printf("print time, desktop (best of %d)       %.3f s\n", kRuns, whole.seconds);
  std::printf("print time, listwright-print          %.3f s (its start-up included)\n",
              cli_seconds);
  std::printf("ratio desktop / listwright-print      %.2f\n", whole.seconds / cli_seconds);
  std::printf("longest gap between 5 ms ticks        %.1f ms (whole print, its end included)\n",
              whole.longest_gap_ms);
  std::printf("longest gap until Cancel              %.1f ms\n", cancel.longest_gap_ms);
  std::printf("Cancel to the end of the run (worst)  %.1f ms (output left: %s)\n",
              cancel.cancel_to_end_ms, left_nothing ? "none" : "some");

  // The window goes, and its pending events are handled, while the window system is still
  // installed.
  main->Destroy();
  QApplication::processEvents();
  lw::SetWaitCursor(nullptr);
  lw::ui::InstallWindowSystem(nullptr);
  fs::remove_all(work);
  return 0;
}
