// Rescans when the main window is activated, except while printing, while
// minimised, on a removable volume, or inside a rescan or a browser
// command; and the print guard of the three buttons, during a real print
// run on the TEXT driver.
#include <sstream>

#include "common/control_ids.h"
#include "desktop_fixture.h"
#include "listing/print_run.h"
#include "listing/print_run_fixture.h"
#include "platform/device/driver_registry.h"
#include "platform/device/text/text_device.h"
#include "platform/ui/message_pump.h"
#include "support/temp_folder.h"

namespace lw::testing {
namespace {

using Calls = std::vector<std::string>;

// A print host whose printing pass hands the window's messages on and lets
// the test act in the middle of the run.
class PumpingHost final : public QuietPrintHost {
 public:
  void PumpMessages() override {
    ui::PumpMessages();
    if (!during) return;
    auto act = std::move(during);
    during = nullptr;
    act();
  }
  std::function<void()> during;
};

class Activation : public DesktopTest {
 protected:
  int Rescans() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "rescan")); }
};

TEST_F(Activation, SwitchingBackRescans) {
  Start();
  SwitchAwayAndBack();
  EXPECT_EQ(calls, (Calls{"rescan"}));
}

TEST_F(Activation, NoRescanOnARemovableVolumeOrMinimised) {
  Start();
  subsystems_.removable = true;
  SwitchAwayAndBack();
  subsystems_.removable = false;
  window_->EnableItem(kSelectButton, true);
  Top(*window_)->showMinimized();
  procedure_.activate(*window_);
  EXPECT_EQ(Rescans(), 0);
  Top(*window_)->showNormal();
  procedure_.activate(*window_);
  EXPECT_EQ(Rescans(), 1);
}

// A message box that closes inside a rescan or a browser command activates
// the window again: that starts no second rescan inside the first.
TEST_F(Activation, NoRescanInsideARescanOrABrowserCommand) {
  Start();
  int depth = 0;
  int deepest = 0;
  subsystems_.replaced["rescan"] = [&](ui::Window& window) {
    calls.push_back("rescan");
    deepest = std::max(deepest, ++depth);
    procedure_.activate(window);
    --depth;
  };
  subsystems_.replaced["add_selected_files"] = [&](ui::Window& window) {
    calls.push_back("add_selected_files");
    procedure_.activate(window);
  };
  SwitchAwayAndBack();
  ChooseMenuItem(*window_, kCmdRescan);
  window_->EnableItem(kSelectButton, true);
  Click(*window_, kSelectButton);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(calls, (Calls{"rescan", "rescan", "add_selected_files"}));
}

TEST_F(Activation, WhilePrintingNoRescanAndTheButtonsOnlyBeep) {
  Start();
  TempFolder files;
  WriteFile(files.file("a.c"), Lines(1, 40));
  std::ostringstream output;
  device::Driver text;
  text.name = "TEXT";
  text.create = [&output](const std::string&, const std::string&, bool info_only,
                          const device::JobOptions&) {
    device::TextDeviceOptions options;
    options.columns = 40;
    options.lines = 12;
    options.stream = &output;
    return device::CreateTextDevice(options, info_only);
  };
  device::ScopedDriver driver(context_.drivers, text);
  PumpingHost host;
  FakeSelection selection;
  selection.entries.push_back({files.file("a.c"), 0});
  FixedPrinter printer;
  printer.area = {40 * 144, 12 * 240};
  FixedAttributes attributes;
  PrintSettings& settings = context_.print_settings;
  settings.current_printer = {"Preview", "TEXT", "-", 0};
  settings.font = {device::kTextScalableFace, 240, 0};
  settings.options.clear_after = 0;
  subsystems_.replaced["print_selection"] = [&](ui::Window&) {
    calls.push_back("print_selection");
    PrintSelection(PrintServices{host, selection, printer, attributes, settings, context_.heap,
                                 context_.sink, context_.drivers});
  };
  bool printing_seen = false;
  host.during = [&] {
    printing_seen = context_.main_window.printing;
    for (int id : {kSelectButton, kUnselectButton, kPrintButton}) Click(*window_, id);
    procedure_.activate(*window_);
  };
  for (int id : {kSelectButton, kUnselectButton, kPrintButton}) window_->EnableItem(id, true);
  Click(*window_, kPrintButton);
  EXPECT_TRUE(printing_seen);
  EXPECT_EQ(calls, (Calls{"print_selection"}));
  EXPECT_EQ(sink.beeps.size(), 3u);
  EXPECT_NE(output.str().find("line 40"), std::string::npos);
  // After the run the buttons work again.
  Click(*window_, kSelectButton);
  EXPECT_EQ(calls.back(), "add_selected_files");
}

}  // namespace
}  // namespace lw::testing
