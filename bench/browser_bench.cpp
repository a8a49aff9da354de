// Rescanning a folder of 10,000 files through the file browser on the real
// main window, offscreen: the listing, the type filter and one fill of the
// file list; then the same with the window drawn afterwards, and a change
// into the folder, which refills the directory list as well.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "browser/browser_state.h"
#include "browser/directory_list.h"
#include "browser/file_list.h"
#include "browser/type_filter.h"
#include "common/control_ids.h"
#include "common/message_ids.h"
#include "platform/messages/standard_error_sink.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/run_dialog.h"
#include "shell/desktop_program.h"
#include "shell/main_window.h"
#include "shell/program_context.h"
#include "shell/subsystems.h"

namespace {

constexpr int kFiles = 10000;

// A temporary folder of `kFiles` empty sources, two thirds .c and one third
// .h, with a few subfolders; removed when the program ends.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lw-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
    char name[64];
    for (int i = 0; i < kFiles; ++i) {
      std::snprintf(name, sizeof name, "/Module_%05d.%s", i, i % 3 ? "c" : "h");
      std::string file = path_ + name;
      int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (fd < 0) throw std::runtime_error(file);
      ::close(fd);
    }
    for (int i = 0; i < 20; ++i)
      std::filesystem::create_directory(path_ + "/lib" + std::to_string(i));
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The desktop program's main window, shown offscreen, in the bench folder,
// listing the types .c and .h.
class Browser {
 public:
  Browser() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char program[] = "browser_bench";
    static char* argv[] = {program, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
    system_ = std::make_unique<lw::ui::qt::QtWindowSystem>();
    lw::ui::InstallWindowSystem(system_.get());
    window_ = lw::ui::CreateMainWindow(lw::kStrMainDlg, lw::kStrMainMenu, lw::kStrMainIcon,
                                       lw::kMainAccelerators, procedure_);
    if (!window_) throw std::runtime_error("no main window");
    lw::TypeFilter& filter = context_.browser.filter;
    filter.entries[0] = {".c", 1, 1};
    filter.entries[1] = {".h", 1, 1};
    lw::ui::ShowMainWindow(*window_);
    if (!lw::ChangeDirectory(*window_, state(), folder_.path()))
      throw std::runtime_error("cannot enter");
    QApplication::processEvents();
  }

  lw::ui::Window& window() { return *window_; }
  lw::BrowserState& state() { return context_.browser; }
  const std::string& folder() const { return folder_.path(); }

 private:
  BenchFolder folder_;
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<lw::ui::qt::QtWindowSystem> system_;
  lw::StandardErrorSink sink_;
  lw::ProgramContext context_{sink_};
  lw::Subsystems subsystems_{context_};
  lw::WindowProcedure procedure_{subsystems_};
  lw::ui::Window* window_ = nullptr;
};

Browser& TheBrowser() {
  static Browser* browser = new Browser;
  return *browser;
}

void BM_RescanDirectory(benchmark::State& state) {
  lw::ui::Window& window = TheBrowser().window();
  for (auto _ : state) lw::RescanDirectory(window, TheBrowser().state());
  state.counters["files"] = window.list(lw::kFileList).GetCount();
}

void BM_RescanDirectoryAndDraw(benchmark::State& state) {
  lw::ui::Window& window = TheBrowser().window();
  for (auto _ : state) {
    lw::RescanDirectory(window, TheBrowser().state());
    QApplication::processEvents();
  }
  state.counters["files"] = window.list(lw::kFileList).GetCount();
}

void BM_ChangeDirectory(benchmark::State& state) {
  Browser& browser = TheBrowser();
  for (auto _ : state) lw::ChangeDirectory(browser.window(), browser.state(), browser.folder());
  state.counters["files"] = browser.window().list(lw::kFileList).GetCount();
}

BENCHMARK(BM_RescanDirectory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RescanDirectoryAndDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeDirectory)->Unit(benchmark::kMillisecond);

}  // namespace
