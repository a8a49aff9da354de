// The dialog manager on Qt: RunDialog's answers, Enter and Escape, the
// window manager's close, and the focus a dialog opens with.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "common/control_ids.h"
#include "common/message_ids.h"
#include "platform/resources/resources.h"
#include "platform/ui/control_event.h"
#include "platform/ui/run_dialog.h"
#include "qt_fixture.h"

namespace lw::testing {
namespace {

using Commands = std::vector<std::pair<int, ui::ControlEvent>>;

// The edit comes first, so it is the first tab stop and gets the focus. Button 11 is the default
// and 10 is not. No button has id 1 or 2, so those commands can only come from the dialog manager.
constexpr char kButtons[] =
    "DIALOG \"Buttons\" 0 0 120 60 WS_POPUP|WS_CAPTION|WS_SYSMENU\n"
    "EDIT 100 \"\" 4 4 60 12 WS_BORDER|WS_TABSTOP\n"
    "BUTTON 10 \"&Apply\" 4 30 40 14 BS_PUSHBUTTON|WS_TABSTOP\n"
    "BUTTON 11 \"OK\" 60 30 40 14 BS_DEFPUSHBUTTON|WS_TABSTOP\n";

// Has no default button, which leaves Enter in the edit with nothing to press.
constexpr char kNoDefault[] =
    "DIALOG \"No default\" 0 0 120 60 WS_POPUP|WS_CAPTION\n"
    "EDIT 100 \"\" 4 4 60 12 WS_BORDER|WS_TABSTOP\n"
    "BUTTON 10 \"&Use\" 4 30 40 14 BS_PUSHBUTTON|WS_TABSTOP\n";

// Counts the dialogs that show.
class ShowCounter final : public QObject {
 public:
  // Installed on the application, it sees the events of every object, so the cast keeps the
  // widgets inside a dialog out of the count. Returning false lets each event go on.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QDialog*>(object)) ++shown;
    return false;
  }
  int shown = 0;
};

class DialogManager : public QtTest {};

TEST_F(DialogManager, RunDialogAnswers) {
  ScriptedProcedure procedure;
  // 131 has no string, 36 ("on") names no template.
  EXPECT_EQ(ui::RunDialog(131, nullptr, procedure), 0);
  EXPECT_EQ(ui::RunDialog(kMsgOn, nullptr, procedure), -1);
  // Without a window system even a good template gives -1. The system is put back at once, as the
  // rest of the test shows a real dialog.
  ui::InstallWindowSystem(nullptr);
  EXPECT_EQ(ui::RunDialog(kStrAboutDlg, nullptr, procedure), -1);
  ui::InstallWindowSystem(&system_);
  EXPECT_TRUE(procedure.commands.empty());

  procedure.on_command = [](ui::Window& dialog, int id, ui::ControlEvent) {
    if (id == kIdOk) dialog.EndDialog(7);
    return 1;
  };
  // Has to be set up before RunDialog, which returns only after the dialog has ended.
  WhenModalShows([](QWidget* dialog) {
    auto* ok = dialog->findChild<QPushButton*>();
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  EXPECT_EQ(ui::RunDialog(kStrAboutDlg, nullptr, procedure), 7);
}

TEST_F(DialogManager, EndingDuringInitShowsNothing) {
  ShowCounter counter;
  application_.installEventFilter(&counter);
  ScriptedProcedure procedure;
  // The result given during init becomes RunDialog's answer, and the dialog must never flash up on
  // the way.
  procedure.on_init = [](ui::Window& dialog) {
    dialog.EndDialog(5);
    return 1;
  };
  EXPECT_EQ(ui::RunDialog(kStrAboutDlg, nullptr, procedure), 5);
  application_.removeEventFilter(&counter);
  EXPECT_EQ(counter.shown, 0);
}

TEST_F(DialogManager, EnterPressesTheFocusedButtonElseTheDefault) {
  ScriptedProcedure procedure;
  ui::Window& dialog = Show(kButtons, procedure);
  EXPECT_EQ(dialog.GetFocusItem(), 100);  // the first tab stop
  // The focus is in the edit, so this presses the default, 11. The next key finds 10 focused and
  // presses that. The last comes from the edit again with 11 disabled and presses nothing, which
  // leaves two commands.
  Key(dialog, Qt::Key_Return);
  dialog.SetFocusItem(10);
  // The keypad's Enter has its own key code in Qt and must act like Return.
  Key(dialog, Qt::Key_Enter, Qt::KeypadModifier);
  dialog.SetFocusItem(100);
  dialog.EnableItem(11, false);
  Key(dialog, Qt::Key_Return);
  EXPECT_EQ(WithoutFocus(procedure.commands),
            (Commands{{11, ui::ControlEvent::kClicked}, {10, ui::ControlEvent::kClicked}}));
}

TEST_F(DialogManager, EnterWithoutDefaultSendsCommandOne) {
  ScriptedProcedure procedure;
  ui::Window& dialog = Show(kNoDefault, procedure);
  Key(dialog, Qt::Key_Return);
  EXPECT_EQ(WithoutFocus(procedure.commands),
            (Commands{{ui::IDOK_COMMAND, ui::ControlEvent::kClicked}}));
}

// Tab walks the tab stops in template order and comes round again, as the
// margins dialog lists them: the four sides, then OK, Cancel and Save.
TEST_F(DialogManager, TabFollowsTheTemplateOrder) {
  ScriptedProcedure procedure;
  std::optional<std::string_view> text = FindResource("dialogs/MARGINS_DLG.dlg");
  ASSERT_TRUE(text.has_value());
  ui::Window& dialog = Show(*text, procedure);
  // Holds the opening focus and then one entry for each of the seven tabs, eight in all.
  std::vector<int> order{dialog.GetFocusItem()};
  for (int i = 0; i < 7; ++i) {
    Key(dialog, Qt::Key_Tab);
    order.push_back(dialog.GetFocusItem());
  }
  // There are seven tab stops, so the eighth entry is the first again. The ids do not rise in this
  // order, so an order by id would fail.
  EXPECT_EQ(order, (std::vector<int>{4602, 4600, 4603, 4601, 902, 903, 904, 4602}));
}

TEST_F(DialogManager, EscapeAndTheWindowManagersCloseSendCommandTwo) {
  ScriptedProcedure procedure;
  ui::Window& dialog = Show(kButtons, procedure);
  Key(dialog, Qt::Key_Escape);
  Top(dialog)->close();
  // Two commands went out but only one close: Escape sends its command without asking on_close,
  // while the window manager's close asks first and sends the command when the close is not
  // handled.
  EXPECT_EQ(procedure.closes, 1);
  EXPECT_EQ(WithoutFocus(procedure.commands),
            (Commands{{ui::IDCANCEL_COMMAND, ui::ControlEvent::kClicked},
                      {ui::IDCANCEL_COMMAND, ui::ControlEvent::kClicked}}));
  EXPECT_TRUE(Top(dialog)->isVisible());

  // A dialog that handles its close gets no command; a disabled close is
  // refused.
  procedure.on_close = [](ui::Window&) { return true; };
  Top(dialog)->close();
  dialog.EnableClose(false);
  Top(dialog)->close();
  // The handled close raised the count to 2. The disabled one did not even reach the procedure.
  EXPECT_EQ(procedure.closes, 2);
  EXPECT_EQ(WithoutFocus(procedure.commands).size(), 2u);
  EXPECT_TRUE(Top(dialog)->isVisible());
}

// The window manager's close presses a Cancel button where the dialog has
// one (nothing while it is gray); a template without a system menu has no
// close button, even once the close is enabled.
TEST_F(DialogManager, CloseIsCancelAndNoSystemMenuMeansNoCloseButton) {
  ScriptedProcedure procedure;
  ui::Window& dialog = Show(
      "DIALOG \"Cancel\" 0 0 120 60 WS_POPUP|WS_CAPTION\n"
      "BUTTON 902 \"OK\" 4 30 40 14 BS_DEFPUSHBUTTON|WS_TABSTOP\n"
      "BUTTON 903 \"&Cancel\" 60 30 40 14 BS_PUSHBUTTON|WS_TABSTOP\n",
      procedure);
  EXPECT_FALSE(Top(dialog)->windowFlags() & Qt::WindowCloseButtonHint);
  Top(dialog)->close();
  // The command carries the id of the Cancel button, not command 2.
  EXPECT_EQ(WithoutFocus(procedure.commands), (Commands{{903, ui::ControlEvent::kClicked}}));
  dialog.EnableItem(903, false);
  Top(dialog)->close();
  EXPECT_EQ(WithoutFocus(procedure.commands).size(), 1u);

  ScriptedProcedure hidden_procedure;
  ui::Window* hidden = system_.CreateDialog(Template("DIALOG \"\" 0 0 60 30 WS_POPUP|WS_CAPTION\n"),
                                            nullptr, hidden_procedure);
  ASSERT_NE(hidden, nullptr);
  modeless_.push_back(hidden);
  // Enabling the close changes only a close button the template asked for, so this must not add
  // one.
  hidden->EnableClose(true);
  EXPECT_FALSE(Top(*hidden)->windowFlags() & Qt::WindowCloseButtonHint);
}

// Escape in a modal dialog whose procedure ignores command 2 leaves it
// open: the About box, the type list dialog.
TEST_F(DialogManager, EscapeLeavesModalDialogsOpen) {
  for (int name : {kStrAboutDlg, kStrTypeListDlg}) {
    ScriptedProcedure procedure;
    // Only the ids of the two buttons end the dialog. Escape sends command 2, which is neither, so
    // it is left unhandled.
    procedure.on_command = [](ui::Window& dialog, int id, ui::ControlEvent) {
      if (id == kIdOk || id == kIdCancel) dialog.EndDialog(id);
      return id == kIdOk || id == kIdCancel;
    };
    bool open_after_escape = false;
    WhenModalShows([&](QWidget* dialog) {
      // Keys go to the focused widget as a user's would, or to the dialog if nothing has the
      // focus.
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
      open_after_escape = dialog->isVisible();
      // Return presses OK and ends the dialog. Without it RunDialog would not return, so whether
      // the dialog is still open has to be noted before this.
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    });
    EXPECT_EQ(ui::RunDialog(name, nullptr, procedure), kIdOk) << name;
    EXPECT_TRUE(open_after_escape) << name;
    EXPECT_EQ(WithoutFocus(procedure.commands).front(),
              std::make_pair(ui::IDCANCEL_COMMAND, ui::ControlEvent::kClicked));
  }
}

TEST_F(DialogManager, FocusWhereInitPutsIt) {
  ScriptedProcedure procedure;
  procedure.on_init = [](ui::Window& dialog) {
    // Overrides the usual start on the first tab stop, edit 100, even though init returns 1.
    dialog.SetFocusItem(11);
    return 1;
  };
  ui::Window& dialog = Show(kButtons, procedure);
  EXPECT_EQ(dialog.GetFocusItem(), 11);
  EXPECT_EQ(QApplication::focusWidget(), Control(dialog, 11));
}

TEST_F(DialogManager, PostedCommandsComeAfterTheCurrentOne) {
  ScriptedProcedure procedure;
  std::vector<int> order;
  procedure.on_command = [&](ui::Window& dialog, int id, ui::ControlEvent event) {
    // The click can bring focus events of 10 and 100, which would add ids to the recorded order.
    if (event != ui::ControlEvent::kClicked && id != 11) return false;
    order.push_back(id);
    if (id == 10) {
      dialog.PostCommand(11, ui::ControlEvent::kClicked);
      // Marks the end of the handler for 10. Had PostCommand called the procedure directly, 11
      // would stand before this mark.
      order.push_back(-10);
    }
    return true;
  };
  ui::Window& dialog = Show(kButtons, procedure);
  Click(dialog, 10);
  QTest::qWait(5);
  EXPECT_EQ(order, (std::vector<int>{10, -10, 11}));
}

TEST_F(DialogManager, DestroyedDialogGetsNoMoreCommands) {
  ScriptedProcedure procedure;
  procedure.on_command = [](ui::Window& dialog, int id, ui::ControlEvent) {
    if (id == 10) {
      // Leaves a command in the queue of a dialog that is destroyed on the next line; it must be
      // dropped, not delivered.
      dialog.PostCommand(11, ui::ControlEvent::kClicked);
      dialog.Destroy();
    }
    return 1;
  };
  ui::Window& dialog = Show(kButtons, procedure);
  // The handler destroys the dialog itself, so the fixture must not keep it in its list.
  modeless_.clear();
  // Fetched before the click, because the dialog must not be used after it.
  QWidget* top = Top(dialog);
  Click(dialog, 10);
  EXPECT_FALSE(top->isVisible());
  // Gives the posted command its chance to arrive; without this the check below would pass too
  // early.
  QTest::qWait(5);
  EXPECT_EQ(WithoutFocus(procedure.commands), (Commands{{10, ui::ControlEvent::kClicked}}));
}

}  // namespace
}  // namespace lw::testing
