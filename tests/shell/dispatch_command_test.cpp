// Every menu item and accelerator of the real main window reaches its
// command; the buttons only beep while printing; the type boxes and
// show-all follow the filter.
#include <QCheckBox>
#include <QMainWindow>
#include <QTextBrowser>

#include "common/control_ids.h"
#include "desktop_fixture.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/ui/qt/dialog_widget.h"
#include "support/temp_folder.h"

namespace lw::testing {
namespace {

using Calls = std::vector<std::string>;

class DispatchTest : public DesktopTest {
 protected:
  void SetUp() override {
    Start();
    WriteFile(help_,
              "<html><body><a name=\"index\"></a>Index<a name=\"20001\"></a>Using"
              "<a name=\"20002\"></a>Commands<a name=\"20003\"></a>Dialogs</body></html>");
    context_.files.help_path = help_;
    window_->EnableMenuItem(kCmdFileAttributes, true);
    // Without a saved filter the program starts showing all files; these
    // tests start from a filter in force.
    ASSERT_EQ(context_.browser.filter.show_all, 1);
    context_.browser.filter.show_all = 0;
  }

  // The About box's version line, read while it is open, then OK.
  void ExpectAboutBox() {
    WhenModalShows([this](QWidget* modal) {
      auto* dialog = dynamic_cast<ui::qt::DialogWidget*>(modal);
      ASSERT_NE(dialog, nullptr);
      about_version_ = dialog->window().GetItemText(kAboutVersion);
      Click(dialog->window(), kIdOk);
    });
  }

  QString HelpFragment() const {
    ui::qt::HelpWindow* help = system_.help_window();
    return help && help->isVisible() ? help->browser()->source().fragment() : QString();
  }

  std::string help_ = folder_.file("mox.hlp");
  std::string about_version_;
};

struct Case {
  int id;
  Qt::Key key;  // its accelerator, or 0
  Calls calls;
};

// What each item leads to when it only calls its hook.
const Case kHookCases[] = {
    {kCmdTypeAttributes, Qt::Key_T, {"edit_type_attributes"}},
    {kCmdFileAttributes, Qt::Key_S, {"edit_selected_file_attributes"}},
    {kCmdEditTypeList, Qt::Key_E, {"run_type_list_dialog"}},
    {kCmdRescan, Qt::Key_R, {"rescan"}},
    {kCmdControlPanel, Qt::Key(0), {"start system-config-printer"}},
    {kCmdFont, Qt::Key_F, {"run_font_dialog"}},
    {kCmdMargins, Qt::Key_P, {"run_margins_dialog"}},
    {kCmdPrinterSetup, Qt::Key(0), {"run_printer_setup"}},
    {kCmdOptions, Qt::Key_O, {"run_options_dialog"}},
};

TEST_F(DispatchTest, EveryMenuItemReachesItsCommand) {
  subsystems_.starts_left = 100;
  for (const Case& c : kHookCases) {
    calls.clear();
    ChooseMenuItem(*window_, c.id);
    EXPECT_EQ(calls, c.calls) << c.id;
  }
  ChooseMenuItem(*window_, kCmdHelpIndex);
  EXPECT_EQ(HelpFragment(), "index");
  for (int context : {kCmdHelpUsing, kCmdHelpCommands, kCmdHelpDialogs}) {
    ChooseMenuItem(*window_, context);
    EXPECT_EQ(HelpFragment(), QString::number(context));
  }
  ChooseMenuItem(*window_, kCmdHelpOnHelp);
  EXPECT_EQ(system_.help_window()->windowTitle(), "Using the help window");
  ExpectAboutBox();
  ChooseMenuItem(*window_, kCmdAbout);
  EXPECT_EQ(about_version_, "2.01.009");
  calls.clear();
  ChooseMenuItem(*window_, kCmdShowAll);
  EXPECT_EQ(calls, (Calls{"disable_type_boxes", "rescan"}));
  ChooseMenuItem(*window_, kCmdExit);
  EXPECT_TRUE(Closed());
  EXPECT_FALSE(system_.help_window()->isVisible());
  EXPECT_TRUE(sink.messages.empty());
}

// The keys work with the focus in a list, whose own Ctrl+A they beat.
TEST_F(DispatchTest, EveryAcceleratorReachesItsCommand) {
  subsystems_.starts_left = 100;
  window_->list(kFileList).AddString("a.c");
  window_->SetFocusItem(kFileList);
  for (const Case& c : kHookCases) {
    if (c.key == Qt::Key(0)) continue;
    calls.clear();
    Key(*window_, c.key, Qt::ControlModifier);
    EXPECT_EQ(calls, c.calls) << c.id;
  }
  calls.clear();
  Key(*window_, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(calls, (Calls{"disable_type_boxes", "rescan"}));
  EXPECT_TRUE(window_->IsMenuItemChecked(kCmdShowAll));
  EXPECT_EQ(context_.browser.filter.show_all, 1);
  EXPECT_EQ(window_->list(kFileList).GetSelCount(), 0);
  calls.clear();
  Key(*window_, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(calls, (Calls{"enable_type_boxes", "rescan"}));
  EXPECT_FALSE(window_->IsMenuItemChecked(kCmdShowAll));
  Key(*window_, Qt::Key_F1);
  EXPECT_EQ(HelpFragment(), "index");
  Key(*window_, Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(Closed());
}

// Show-all rescans even with auto_refresh off; a type box rescans only
// with it on, and its entry follows the box either way.
TEST_F(DispatchTest, TypeBoxesAndShowAll) {
  TypeFilter& filter = context_.browser.filter;
  filter.entries[2].key = ".h";
  filter.entries[2].active = 1;
  window_->SetItemText(1003, ".h");
  window_->check(1003).set_checked(true);
  window_->EnableItem(1003, true);
  filter.auto_refresh = 0;
  Click(*window_, 1003);
  EXPECT_EQ(filter.entries[2].active, 0);
  EXPECT_FALSE(window_->check(1003).checked());
  EXPECT_TRUE(calls.empty());
  filter.auto_refresh = 1;
  Click(*window_, 1003);
  EXPECT_EQ(filter.entries[2].active, 1);
  EXPECT_EQ(calls, (Calls{"rescan"}));
  calls.clear();
  filter.auto_refresh = 0;
  ChooseMenuItem(*window_, kCmdShowAll);
  EXPECT_EQ(calls, (Calls{"disable_type_boxes", "rescan"}));
}

TEST_F(DispatchTest, ButtonsAndListsReachTheirHooksAndGiveTheFocusBack) {
  for (int id : {kSelectButton, kUnselectButton, kPrintButton}) window_->EnableItem(id, true);
  Click(*window_, kSelectButton);
  Click(*window_, kUnselectButton);
  Click(*window_, kPrintButton);
  EXPECT_EQ(calls, (Calls{"add_selected_files", "remove_selected_files", "print_selection"}));
  EXPECT_EQ(window_->GetFocusItem(), kFileList);
  calls.clear();
  window_->list(kDirectoryList).AddString("[..]");
  window_->list(kFileList).AddString("a.c");
  window_->list(kSelectionList).AddString("/srv/a.c");
  ClickRow(*window_, kDirectoryList, 0, /*twice=*/true);
  ClickRow(*window_, kFileList, 0);
  ClickRow(*window_, kSelectionList, 0, /*twice=*/true);
  EXPECT_EQ(calls,
            (Calls{"directory_list:select", "directory_list:double-click", "file_list:select",
                   "selection_list:select", "selection_list:double-click"}));
}

// Control Panel: the printer settings program, else the CUPS web page;
// neither gives no message.
TEST_F(DispatchTest, ControlPanelFallsBackToTheWebPage) {
  subsystems_.starts_left = 0;
  ChooseMenuItem(*window_, kCmdControlPanel);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "start system-config-printer");
  EXPECT_TRUE(calls[1].starts_with("start xdg-open http://")) << calls[1];
  EXPECT_TRUE(calls[1].ends_with(":631/") || calls[1].find(':', 20) != std::string::npos);
  EXPECT_TRUE(sink.messages.empty());
}

// "Open output folder" is there for the PDF printer alone, as Printer
// Setup leaves the choice; it starts xdg-open on the printer's folder, and
// names the folder when xdg-open cannot start.
TEST_F(DispatchTest, OpenOutputFolderFollowsThePrinter) {
  const std::string listings = folder_.file("Listings");
  PrinterRecord chosen{"PDF Printer", "PDF", listings, 0};
  subsystems_.replaced["run_printer_setup"] = [&](ui::Window&) {
    context_.print_settings.current_printer = chosen;
  };
  ChooseMenuItem(*window_, kCmdPrinterSetup);
  ASSERT_TRUE(window_->IsMenuItemEnabled(kCmdOpenOutputFolder));
  subsystems_.starts_left = 1;
  calls.clear();
  ChooseMenuItem(*window_, kCmdOpenOutputFolder);
  EXPECT_EQ(calls, Calls{"start xdg-open " + listings});
  EXPECT_TRUE(sink.messages.empty());
  ChooseMenuItem(*window_, kCmdOpenOutputFolder);
  EXPECT_EQ(sink.texts(), Calls{"Cannot open " + listings});

  chosen = {"Text", "TEXT", folder_.file("out.txt"), 0};
  ChooseMenuItem(*window_, kCmdPrinterSetup);
  EXPECT_FALSE(window_->IsMenuItemEnabled(kCmdOpenOutputFolder));

  // Drivers are found by name whatever its case: a driver spelt "pdf"
  // prints into its folder too.
  chosen = {"PDF Printer", "pdf", listings, 0};
  ChooseMenuItem(*window_, kCmdPrinterSetup);
  EXPECT_TRUE(window_->IsMenuItemEnabled(kCmdOpenOutputFolder));
}

// The folder opened is the one the PDF set-up chose, where the listings go,
// though the printer choice saved before the set-up names another.
TEST_F(DispatchTest, OpenOutputFolderOpensTheFolderThePdfSetUpChose) {
  const std::string chosen = folder_.file("Chosen");
  context_.files = files_;
  ASSERT_TRUE(device::SavePdfDeviceSettings(files_, "PDF Printer", device::DefaultPdfPageSettings(),
                                            chosen));
  subsystems_.replaced["run_printer_setup"] = [&](ui::Window&) {
    context_.print_settings.current_printer = {"PDF Printer", "PDF", folder_.file("Listings"), 0};
  };
  ChooseMenuItem(*window_, kCmdPrinterSetup);
  subsystems_.starts_left = 1;
  calls.clear();
  ChooseMenuItem(*window_, kCmdOpenOutputFolder);
  EXPECT_EQ(calls, Calls{"start xdg-open " + chosen});
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(DispatchTest, MissingHelpFileIsReported) {
  context_.files.help_path = folder_.file("none.hlp");
  Key(*window_, Qt::Key_F1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot open the help file\n" + folder_.file("none.hlp"));
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
  EXPECT_EQ(system_.help_window(), nullptr);
}

}  // namespace
}  // namespace lw::testing
