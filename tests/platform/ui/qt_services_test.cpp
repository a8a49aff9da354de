// The message box, the hourglass, the help window and the pump on Qt.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>

#include "listing/source_reader.h"
#include "platform/messages/message_sink.h"
#include "platform/ui/message_pump.h"
#include "platform/ui/qt/qt_message_sink.h"
#include "platform/ui/qt/qt_wait_cursor.h"
#include "platform/ui/run_dialog.h"
#include "qt_fixture.h"
#include "support/fake_window_system.h"
#include "support/temp_folder.h"

namespace lw::testing {
namespace {

// The suite adds nothing to QtTest. The base installs system_ for the length of each test, which
// is how the free ui::Help below reaches the same window system whose help_window() the test
// reads.
class Services : public QtTest {};

TEST_F(Services, MessageBoxFollowsTheStyle) {
  ui::qt::QtMessageSink sink("Error");
  // A row gives the style to ask for, the icon it must show, the button to press and the answer
  // that press must return. The yes/no style stands twice because a box takes one press, so each
  // answer needs its own box.
  struct Case {
    MessageStyle style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton press;
    MessageAnswer answer;
  } cases[] = {
      {TaskModal(MessageIcon::kQuestion, MessageButtons::kYesNo), QMessageBox::Question,
       QMessageBox::Yes, MessageAnswer::kYes},
      {TaskModal(MessageIcon::kQuestion, MessageButtons::kYesNo), QMessageBox::Question,
       QMessageBox::No, MessageAnswer::kNo},
      {TaskModal(MessageIcon::kError), QMessageBox::Critical, QMessageBox::Ok, MessageAnswer::kOk},
      {TaskModal(MessageIcon::kWarning), QMessageBox::Warning, QMessageBox::Ok, MessageAnswer::kOk},
      {TaskModal(MessageIcon::kInformation, MessageButtons::kOkCancel), QMessageBox::Information,
       QMessageBox::Cancel, MessageAnswer::kCancel},
  };
  for (const Case& c : cases) {
    // The starting values differ from what the checks expect, so a box that never showed fails
    // them instead of passing by chance.
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Set up before ShowMessage, which does not return until the box is answered. The lambda runs
    // while the box is up, copies out what the checks need, and its click lets ShowMessage go on.
    WhenModalShows([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      format = box->textFormat();
      icon = box->icon();
      QTest::mouseClick(box->button(c.press), Qt::LeftButton);
    });
    // The tags must come through as typed, hence the plain text format. With nullopt for the
    // caption the box takes the sink's own title, "Error".
    EXPECT_EQ(sink.ShowMessage("<b>a.c</b>\nis empty", std::nullopt, c.style), c.answer);
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(text, "<b>a.c</b>\nis empty");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(icon, c.icon);
  }
  QString caption;
  WhenModalShows([&](QWidget* modal) {
    caption = modal->windowTitle();
    QTest::keyClick(modal, Qt::Key_Return);
  });
  // A caption given with the message replaces the sink's "Error". Return presses the default
  // button, which ends the box.
  sink.ShowMessage("x", std::string("Warning"), MessageStyle{});
  EXPECT_EQ(caption, "Warning");
}

// A file name in a message box takes one line and shows its control bytes
// in their display form, as the file lists show it.
TEST_F(Services, MessageBoxShowsANameInItsDisplayForm) {
  TempFolder folder;
  ui::qt::QtMessageSink sink("Error");
  QString text;
  WhenModalShows([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    QTest::keyClick(modal, Qt::Key_Return);
  });
  SourceReader reader;
  reader.sink = &sink;
  // No such file was written, so the open fails with -1 and the reader reports through its sink.
  // The newline byte shows as the four characters \x0A and the escape byte as \x1B, with
  // upper-case digits.
  EXPECT_EQ(OpenSource(reader, folder.file("two\nlines\x1b.c")), -1);
  EXPECT_EQ(text.toStdString(), "Cannot open " + folder.path().string() + "/two\\x0Alines\\x1B.c");
}

// A failure's reason shows under the text, plain, as the command line
// shows it after the text.
TEST_F(Services, MessageBoxShowsTheReasonUnderTheText) {
  ui::qt::QtMessageSink sink("Error");
  QString text, reason;
  Qt::TextFormat format = Qt::AutoText;
  WhenModalShows([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text();
    reason = box->informativeText();
    // QMessageBox has no public call for the format of its informative text, and textFormat()
    // answers for the main text. The label is therefore found by the object name Qt gives it.
    auto* label = box->findChild<QLabel*>("qt_msgbox_informativelabel");
    ASSERT_NE(label, nullptr);
    format = label->textFormat();
    QTest::keyClick(modal, Qt::Key_Return);
  });
  sink.ShowMessageWithReason("Print failed", "cannot write <b>out</b>: no space left on device",
                             std::nullopt, TaskModal(MessageIcon::kWarning));
  EXPECT_EQ(text, "Print failed");
  EXPECT_EQ(reason, "cannot write <b>out</b>: no space left on device");
  EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(Services, WaitCursorOnceAndBack) {
  ui::qt::QtWaitCursor cursor;
  cursor.BeginWait();
  // Qt stacks override cursors, so pushing one for each BeginWait would leave one behind after a
  // single EndWait. The second call must push nothing.
  cursor.BeginWait();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  cursor.EndWait();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // An EndWait with no wait open must leave the cursor stack alone.
  cursor.EndWait();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Services, HelpWindowAtIndexContextAndHelpOnHelp) {
  TempFolder folder;
  std::string help = folder.file("mox.hlp");
  // The anchors are what the commands jump to: kIndex goes to "index", and kContext goes to the
  // anchor named by the context number in decimal, here "20001".
  WriteFile(help,
            "<html><head><title>Listwright Help</title></head><body>"
            "<a name=\"index\"></a><p>Index</p><a name=\"20001\"></a><p>Using</p></body></html>");
  system_.SetHelpWindowTexts({"Help", "&Contents", "&Back", "&Forward"});
  ASSERT_EQ(ui::Help(nullptr, help, ui::HelpCommand::kIndex, 0), 1);
  ui::qt::HelpWindow* window = system_.help_window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->browser()->source().fragment(), "index");
  EXPECT_EQ(window->windowTitle(), "Listwright Help");
  EXPECT_TRUE(window->browser()->toPlainText().contains("Using"));
  ASSERT_EQ(ui::Help(nullptr, help, ui::HelpCommand::kContext, 20001), 1);
  EXPECT_EQ(window->browser()->source().fragment(), "20001");
  // The second call moved the window already open instead of making a new one, so the index page
  // is there to go back to.
  EXPECT_TRUE(window->browser()->isBackwardAvailable());
  ASSERT_EQ(ui::Help(nullptr, {}, ui::HelpCommand::kHelpOnHelp, 0), 1);
  EXPECT_EQ(window->windowTitle(), "Using the help window");
  EXPECT_EQ(ui::Help(nullptr, folder.file("none.hlp"), ui::HelpCommand::kIndex, 0), 0);
  // The window is still read after kQuit, so quitting hides it and must not delete it.
  ui::Help(nullptr, {}, ui::HelpCommand::kQuit, 0);
  EXPECT_FALSE(window->isVisible());
}

// The pump hands messages on at most once per 10 ms.
TEST(MessagePump, AtMostOncePerInterval) {
  FakeWindowSystem system;
  // Starts the 10 ms interval afresh, so pumping done by an earlier test does not count here.
  ui::ResetPumpClock();
  auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(35)) {
    ui::PumpMessages();
  }
  // Calls passed on at 0, 10, 20 and 30 ms make 4 in the 35 ms loop. The bounds leave room for a
  // first call held back and for a slow machine, while a pump without the limit would go far past
  // 5.
  EXPECT_GE(system.process_events, 2);
  EXPECT_LE(system.process_events, 5);
}

}  // namespace
}  // namespace lw::testing
