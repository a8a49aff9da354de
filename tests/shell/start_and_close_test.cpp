// The start-up order, the close with and without changed formatting, the
// failed save that keeps the program open, and the end of the session.
#include <filesystem>

#include "attributes/type_attributes_settings.h"
#include "common/control_ids.h"
#include "desktop_fixture.h"
#include "support/temp_folder.h"

namespace lw::testing {
namespace {

using Calls = std::vector<std::string>;

class StartAndClose : public DesktopTest {
 protected:
  // A change of the type attributes not yet saved.
  void ChangeFormatting() {
    ListingAttributes attributes;
    SetDefaultAttributes(attributes);
    attributes.tab_size = 4;
    StoreTypeAttributes(context_.sink, context_.type_attributes, ".pas", attributes);
    context_.type_attributes.formatting_changed = 1;
  }
};

// Each step of the start-up sees what the steps before it read, and none
// of what the steps after it read.
TEST_F(StartAndClose, StartUpInOrderUnderTheHourglass) {
  WriteSettings(
      "[select]\n.c=y\n*=n\n"
      "[general]\ndirectory=/srv/src\nreset_dir=y\nauto_refresh=n\n"
      "printer=Preview,TEXT,-,y\n"
      "[formatting]\n.c=y,y,n,4,n\n");
  std::string expected_ini = ini();
  context_.files = SettingsFiles{};
  subsystems_.replaced["apply_type_filter"] = [&](ui::Window&) {
    calls.push_back("apply_type_filter");
    EXPECT_EQ(context_.files.settings_path, expected_ini);
    EXPECT_EQ(context_.browser.filter.entries[0].key, ".c");
    EXPECT_EQ(context_.browser.filter.show_all, 0);
    EXPECT_EQ(context_.browser.filter.auto_refresh, 1);  // general is not read yet
    EXPECT_EQ(context_.print_settings.options.reset_dir, 0);
  };
  subsystems_.replaced["open_start_directory"] = [&](ui::Window&) {
    calls.push_back("open_start_directory");
    EXPECT_EQ(context_.general.directory, "/srv/src");
    EXPECT_EQ(context_.print_settings.options.reset_dir, 1);
    EXPECT_EQ(context_.browser.filter.auto_refresh, 0);
    EXPECT_FALSE(HasPrinter(context_.print_settings.current_printer));
    EXPECT_TRUE(context_.type_attributes.entries.empty());
  };
  window_ =
      ui::CreateMainWindow(kStrMainDlg, kStrMainMenu, kStrMainIcon, kMainAccelerators, procedure_);
  ASSERT_NE(window_, nullptr);
  context_.main_window.main_window = window_;
  EXPECT_EQ(InitMainWindow(subsystems_, *window_), 1);
  EXPECT_EQ(calls, (Calls{"wait", "apply_type_filter", "open_start_directory", "end wait"}));
  EXPECT_EQ(context_.print_settings.current_printer.device_name, "Preview");
  EXPECT_EQ(context_.print_settings.current_printer.reverse_order, 1);
  ListingAttributes c;
  EXPECT_EQ(LookupTypeAttributes(context_.type_attributes, ".c", c), 1);
  EXPECT_EQ(c.tab_size, 4);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(StartAndClose, CloseWithoutChangesSavesTheDirectoryOnly) {
  Start();
  Top(*window_)->close();
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_NE(Settings().find("directory=/srv/src"), std::string::npos) << Settings();
  EXPECT_EQ(Settings().find("[formatting]"), std::string::npos);
}

// The size comes back at the next start; a value that is no size leaves
// the template's size.
TEST_F(StartAndClose, WindowSizeSavedAtCloseAndRestoredAtStart) {
  Start();
  const QSize minimum = Top(*window_)->size();
  window_->SetWindowSize({900, 640, false});
  Top(*window_)->close();
  ASSERT_TRUE(Closed());
  EXPECT_NE(Settings().find("window=900,640,n"), std::string::npos) << Settings();
  Start();
  EXPECT_EQ(Top(*window_)->size(), QSize(900, 640));
  Top(*window_)->close();
  ASSERT_TRUE(Closed());
  for (const char* value : {"0,640,n", "900,x,n", "900,640", "100001,640,n"}) {
    WriteSettings(std::string("[general]\nwindow=") + value + "\n");
    Start();
    EXPECT_EQ(Top(*window_)->size(), minimum) << value;
    Top(*window_)->close();
    ASSERT_TRUE(Closed());
  }
}

TEST_F(StartAndClose, CloseOnARemovableVolumeKeepsTheSavedDirectory) {
  WriteSettings("[general]\ndirectory=/srv/old\n");
  Start();
  subsystems_.removable = true;
  subsystems_.current_directory = "/media/usb/src";
  Top(*window_)->close();
  EXPECT_TRUE(Closed());
  EXPECT_NE(Settings().find("directory=/srv/old"), std::string::npos) << Settings();
}

TEST_F(StartAndClose, ChangedFormattingYesWritesItNoDoesNot) {
  for (MessageAnswer answer : {MessageAnswer::kNo, MessageAnswer::kYes}) {
    SCOPED_TRACE(answer == MessageAnswer::kYes ? "Yes" : "No");
    WriteSettings("");
    Start();
    ChangeFormatting();
    sink.answers = {answer};
    sink.clear();
    ChooseMenuItem(*window_, kCmdExit);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Save changes to default\nformatting data?");
    EXPECT_EQ(sink.messages[0].caption, "Listwright");
    EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kQuestion, MessageButtons::kYesNo));
    EXPECT_TRUE(Closed());
    bool written = Settings().find("[formatting]\n.pas=y,y,n,4,n") != std::string::npos;
    EXPECT_EQ(written, answer == MessageAnswer::kYes) << Settings();
    window_ = nullptr;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A save that fails after Yes is reported with the settings file's name,
// and the program stays open so nothing is lost.
TEST_F(StartAndClose, FailedSaveIsReportedAndTheProgramStaysOpen) {
  Start();
  ChangeFormatting();
  // A folder where the settings file should be: no write can replace it.
  std::filesystem::create_directories(ini() + "/blocked");
  sink.answers = {MessageAnswer::kYes};
  Top(*window_)->close();
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[1].text, "Cannot save the settings to\n" + ini());
  EXPECT_EQ(sink.messages[1].style, TaskModal(MessageIcon::kError));
  EXPECT_EQ(sink.beeps.size(), 1u);
  EXPECT_FALSE(Closed());
  EXPECT_TRUE(Top(*window_)->isVisible());
  // The offer comes again at the next close.
  EXPECT_EQ(context_.type_attributes.formatting_changed, 1);
}

// The end of the session asks and never refuses.
TEST_F(StartAndClose, SessionEndOffersTheSave) {
  Start();
  ChangeFormatting();
  sink.answers = {MessageAnswer::kYes};
  procedure_.query_end_session(*window_);
  EXPECT_EQ(sink.texts(), (Calls{"Save changes to default\nformatting data?"}));
  EXPECT_NE(Settings().find(".pas=y,y,n,4,n"), std::string::npos);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(Settings().find("directory="), std::string::npos);
}

TEST_F(StartAndClose, FontAndDriverChangesCheckTheFontAgain) {
  Start();
  context_.print_settings.font.font_checked = 1;
  ui::SendDevModeChange();
  EXPECT_EQ(context_.print_settings.font.font_checked, 0);
  context_.print_settings.font.font_checked = 1;
  Q_EMIT qApp->fontDatabaseChanged();
  EXPECT_EQ(context_.print_settings.font.font_checked, 0);
}

}  // namespace
}  // namespace lw::testing
