// The controls on Qt as the program's procedures see them: events
// for what the user does and none for what the program does, plain text,
// raw names, the program's own sort order, limits and lower case, radio
// groups, and dialog units.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTextDocument>
#include <QToolTip>
#include <cmath>

#include "common/control_ids.h"
#include "platform/ui/control_event.h"
#include "platform/ui/qt/list_model.h"
#include "platform/ui/qt/path_label.h"
#include "qt_fixture.h"

namespace lw::testing {
namespace {

using Commands = std::vector<std::pair<int, ui::ControlEvent>>;

// Each line gives class, id, caption, position, size and styles, in dialog units. Several tests
// lean on the details: lists 1 and 4 sort and 11 does not; WS_GROUP on 7 and 9 splits the radio
// buttons into 7-8 and 9-10; box 13 comes after check box 12 and covers it.
constexpr char kControls[] =
    "DIALOG \"Controls\" 0 0 220 150 WS_POPUP|WS_CAPTION\n"
    "LISTBOX 1 \"\" 4 4 80 60 LBS_NOTIFY|LBS_SORT|LBS_EXTENDEDSEL|WS_BORDER|WS_TABSTOP\n"
    "BUTTON 2 \"\" 90 4 60 10 BS_AUTOCHECKBOX|WS_TABSTOP\n"
    "EDIT 3 \"\" 90 18 40 12 ES_LOWERCASE|WS_BORDER|WS_TABSTOP\n"
    "COMBOBOX 4 \"\" 90 34 50 60 CBS_DROPDOWN|CBS_SORT|WS_TABSTOP\n"
    "STATIC 5 \"Label\" 4 70 80 8 SS_LEFT|SS_NOPREFIX\n"
    "BUTTON 6 \"Group\" 90 60 120 40 BS_GROUPBOX\n"
    "BUTTON 7 \"One\" 96 70 40 10 BS_AUTORADIOBUTTON|WS_GROUP|WS_TABSTOP\n"
    "BUTTON 8 \"Two\" 140 70 40 10 BS_AUTORADIOBUTTON\n"
    "BUTTON 9 \"Three\" 96 84 40 10 BS_AUTORADIOBUTTON|WS_GROUP|WS_TABSTOP\n"
    "BUTTON 10 \"Four\" 140 84 40 10 BS_AUTORADIOBUTTON\n"
    "LISTBOX 11 \"\" 4 84 80 40 LBS_NOTIFY|WS_BORDER\n"
    "BUTTON 12 \"Enclosed\" 150 110 60 10 BS_AUTOCHECKBOX\n"
    "BUTTON 13 \"Frame\" 140 104 76 24 BS_GROUPBOX\n";

class ControlsTest : public QtTest {
 protected:
  // Has to stay above dialog_: members are initialized in order of declaration, and Show is handed
  // this procedure.
  ScriptedProcedure procedure_;
  ui::Window& dialog_ = Show(kControls, procedure_);
};

TEST_F(ControlsTest, ListNotifiesUserActionsOnly) {
  ui::ListControl& list = dialog_.list(1);
  for (const char* name : {"b.c", "A.c", "c.c"}) list.AddString(name);
  // From here to SetCurSel the program alone changes the selection. The rows are A.c, b.c, c.c;
  // after row 1 is cleared, rows 0 and 2 are selected, so the deletion below takes away a selected
  // row, and even that must stay silent.
  list.SelectAll(true);
  list.SetSel(1, false);
  list.DeleteItem(0);  // a selected entry
  list.SetCurSel(0);
  EXPECT_TRUE(procedure_.commands.empty());

  ClickRow(dialog_, 1, 1);
  EXPECT_EQ(procedure_.commands, (Commands{{1, ui::ControlEvent::kSelectionChanged}}));
  // A plain click replaces the selection, though the list allows several rows.
  EXPECT_EQ(list.GetSelItems(), std::vector<int>{1});
  procedure_.commands.clear();
  // The first press of a double click may also report a new selection, so the test asks only that
  // the double click comes last and comes once.
  ClickRow(dialog_, 1, 0, /*twice=*/true);
  ASSERT_FALSE(procedure_.commands.empty());
  EXPECT_EQ(procedure_.commands.back(), std::make_pair(1, ui::ControlEvent::kDoubleClicked));
  EXPECT_EQ(std::count(procedure_.commands.begin(), procedure_.commands.end(),
                       std::make_pair(1, ui::ControlEvent::kDoubleClicked)),
            1);
}

// A list rebuilt by its own double click sends that click once and keeps
// working.
TEST_F(ControlsTest, ListRebuiltInItsDoubleClick) {
  // The handler throws away the very row whose double click is being delivered, so the control
  // must not rely on that row after the call.
  procedure_.on_command = [](ui::Window& dialog, int id, ui::ControlEvent event) {
    if (id == 11 && event == ui::ControlEvent::kDoubleClicked) {
      dialog.list(11).ResetContent();
      dialog.list(11).Fill({{"[..]", {}, 1}, {"[lib]", {}, 2}});
    }
    return true;
  };
  dialog_.list(11).Fill({{"[src]", {}, 3}, {"[..]", {}, 1}});
  ClickRow(dialog_, 11, 0, /*twice=*/true);
  // Runs the event loop, so that a second notification left in the queue would arrive before the
  // count.
  QTest::qWait(5);
  EXPECT_EQ(std::count(procedure_.commands.begin(), procedure_.commands.end(),
                       std::make_pair(11, ui::ControlEvent::kDoubleClicked)),
            1);
  EXPECT_EQ(dialog_.list(11).GetText(1), "[lib]");
  EXPECT_EQ(dialog_.list(11).GetItemData(1), 2u);
}

TEST_F(ControlsTest, CheckBoxClickedByTheUserOnly) {
  dialog_.check(2).set_checked(true);
  EXPECT_TRUE(procedure_.commands.empty());
  // Starts empty, so the comparison below also fails if the handler is never called.
  std::optional<ui::CheckState> state_seen;
  procedure_.on_command = [&](ui::Window& dialog, int id, ui::ControlEvent) {
    state_seen = dialog.check(id).state();
    return true;
  };
  Click(dialog_, 2);
  EXPECT_EQ(procedure_.commands, (Commands{{2, ui::ControlEvent::kClicked}}));
  EXPECT_EQ(state_seen, ui::CheckState::kUnchecked);  // an auto check box has toggled already
}

TEST_F(ControlsTest, EditChangesOfEveryKindAndLowerCaseWithLimit) {
  // Unlike the list and the check box, an edit reports text set by the program too, with the
  // updating event before the changed one.
  dialog_.SetItemText(3, "x");
  EXPECT_EQ(procedure_.commands,
            (Commands{{3, ui::ControlEvent::kTextUpdating}, {3, ui::ControlEvent::kTextChanged}}));
  dialog_.LimitText(3, 4);
  dialog_.SetItemText(3, "");
  dialog_.SetFocusItem(3);
  // Drops the events of the empty text and of the focus change, which would spoil the count below.
  procedure_.commands.clear();
  QTest::keyClicks(Control(dialog_, 3), "ABCDE");
  EXPECT_EQ(dialog_.GetItemText(3), "abcd");
  // Four letters are accepted with two events each, which makes 8. The fifth is over the limit and
  // sends nothing.
  EXPECT_EQ(procedure_.commands.size(), 8u);
}

TEST_F(ControlsTest, ComboTypingChoosingAndEnter) {
  ui::ListControl& types = dialog_.list(4);
  for (const char* key : {".h", ".C", ".asm"}) types.AddString(key);
  dialog_.SetItemText(4, ".h");
  // Row 0 is .asm in the sorted list, although .h was added first. Choosing a row by program also
  // copies its text into the edit.
  types.SetCurSel(0);
  EXPECT_EQ(dialog_.GetItemText(4), ".asm");
  dialog_.SetFocusItem(4);
  // Lets anything still queued by the focus change arrive before the events are cleared.
  QTest::qWait(1);
  procedure_.commands.clear();
  auto* combo = qobject_cast<QComboBox*>(Control(dialog_, 4));
  QTest::keyClicks(combo->lineEdit(), "x");
  EXPECT_EQ(procedure_.commands,
            (Commands{{4, ui::ControlEvent::kTextUpdating}, {4, ui::ControlEvent::kTextChanged}}));
  procedure_.commands.clear();
  // Enter adds nothing to the list: there is no default button, so it is
  // command 1.
  QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
  // An editable QComboBox by default inserts the typed text as a new item on Enter, so the count
  // shows that this is turned off.
  EXPECT_EQ(types.GetCount(), 3);
  EXPECT_EQ(procedure_.commands, (Commands{{ui::IDOK_COMMAND, ui::ControlEvent::kClicked}}));
  procedure_.commands.clear();
  // Sent to the combo box itself, not to its line edit. The choice is reported by one selection
  // event, without the text events that typing sends.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(procedure_.commands, (Commands{{4, ui::ControlEvent::kSelectionChanged}}));
  // Sorted without case: .asm, .C, .h.
  EXPECT_EQ(types.GetText(1), ".C");
}

// Leaving a combo box whose edit text names an item of its list chooses
// nothing: no selection event, no selection.
TEST_F(ControlsTest, LeavingAComboChoosesNothing) {
  ui::ListControl& types = dialog_.list(4);
  for (const char* key : {".c", ".h"}) types.AddString(key);
  dialog_.SetFocusItem(4);
  QTest::qWait(1);
  auto* combo = qobject_cast<QComboBox*>(Control(dialog_, 4));
  // Typed in full, this equals the second item, the case in which the combo box could take the
  // text for a choice.
  QTest::keyClicks(combo->lineEdit(), ".h");
  procedure_.commands.clear();
  QTest::mouseClick(Control(dialog_, 3), Qt::LeftButton);
  Commands notifications;
  for (const auto& command : procedure_.commands) {
    // Edit 3 gains the focus from the same click and may report it, so only the events of the
    // combo box are compared.
    if (command.first == 4) notifications.push_back(command);
  }
  EXPECT_EQ(notifications, (Commands{{4, ui::ControlEvent::kFocusLost}}));
  // The edit text and the selected row are separate: the text stays .h while no row is selected.
  EXPECT_EQ(types.GetCurSel(), std::nullopt);
  EXPECT_EQ(dialog_.GetItemText(4), ".h");
}

TEST_F(ControlsTest, ComboFocusNotifications) {
  // The focus starts on another control, so that moving it to the combo box is a real change and
  // sends an event.
  dialog_.SetFocusItem(3);
  QTest::qWait(1);
  procedure_.commands.clear();
  dialog_.SetFocusItem(4);
  dialog_.SetFocusItem(3);
  Commands combo;
  for (const auto& command : procedure_.commands) {
    if (command.first == 4) combo.push_back(command);
  }
  EXPECT_EQ(combo,
            (Commands{{4, ui::ControlEvent::kFocusGained}, {4, ui::ControlEvent::kFocusLost}}));
}

TEST_F(ControlsTest, TextIsPlainAndCaptionsShowTheirAmpersand) {
  dialog_.SetItemText(5, "<b>x</b>.c");
  auto* label = qobject_cast<QLabel*>(Control(dialog_, 5));
  // A QLabel left to detect the format would take this text for markup and show a bold x.
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), "<b>x</b>.c");
  dialog_.SetItemText(2, ".&c");
  // In the text of a Qt button a single ampersand marks the shortcut letter and a double one shows
  // as itself. The control doubles it on the way in and GetItemText undoes that, so the program
  // never sees the doubling.
  EXPECT_EQ(qobject_cast<QCheckBox*>(Control(dialog_, 2))->text(), ".&&c");
  EXPECT_EQ(dialog_.GetItemText(2), ".&c");
  dialog_.list(1).AddString("<i>y</i>");
  auto* view = qobject_cast<QListView*>(Control(dialog_, 1));
  EXPECT_EQ(view->model()->index(0, 0).data().toString(), "<i>y</i>");
}

// A tooltip shows an entry whole where the list is narrower than it, and
// shows a name that looks like markup as itself.
TEST_F(ControlsTest, EntriesWiderThanTheirListShowATooltip) {
  const std::string wide = "<b>" + std::string(60, 'w') + "</b>.c";
  dialog_.list(11).AddString("a.c");
  dialog_.list(11).AddString(wide);
  auto* view = qobject_cast<QListView*>(Control(dialog_, 11));
  // Lets pending layout finish, since the row's rectangle is measured next.
  QApplication::processEvents();
  auto tooltip_at = [&](int row) {
    // Hides the tooltip of the previous call, so that an empty result means this row showed none.
    QToolTip::hideText();
    const QPoint point = view->visualRect(view->model()->index(row, 0)).topLeft() + QPoint(4, 4);
    // A hand-made help event stands in for a resting mouse pointer. It goes to the viewport, whose
    // coordinates visualRect uses.
    QHelpEvent event(QEvent::ToolTip, point, view->viewport()->mapToGlobal(point));
    QApplication::sendEvent(view->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  EXPECT_EQ(tooltip_at(0), QString());
  const QString shown = tooltip_at(1);
  // The tooltip is rich text, so the name must be in it escaped. Reading it back through a
  // document below shows that it displays as the original name.
  EXPECT_TRUE(shown.contains(QString::fromStdString(wide).toHtmlEscaped())) << shown.toStdString();
  QTextDocument document;
  document.setHtml(shown);
  EXPECT_EQ(document.toPlainText(), QString::fromStdString(wide));
  QToolTip::hideText();
}

// The statics that show a path or a printer give up the middle of a long
// text to an ellipsis, keep its end, and fit their width.
using PathTextTest = QtTest;
TEST_F(PathTextTest, LongPathsElideInTheMiddle) {
  // This path has 93 characters, meant to be wider than any of the three labels.
  const std::string deep = "/home/user/" + std::string(20, 'd') + "/" + std::string(30, 'e') + "/" +
                           std::string(20, 'f') + "/listing.c";
  const std::pair<const char*, int> cases[] = {{"MAIN_DLG", kCurrentDirectoryText},
                                               {"PRINT_DLG", kProgressFile},
                                               {"PRINT_DLG", kProgressPrinter}};
  for (const auto& [name, id] : cases) {
    SCOPED_TRACE(name + std::string(" ") + std::to_string(id));
    ScriptedProcedure procedure;
    ui::Window* window = system_.CreateDialog(*LoadDialogTemplate(name), nullptr, procedure);
    ASSERT_NE(window, nullptr);
    modeless_.push_back(window);
    window->SetItemText(id, deep);
    // The cast gives null for a label of another class, so the check below also proves that the
    // template's static became a PathLabel.
    auto* label = dynamic_cast<ui::qt::PathLabel*>(Control(*window, id));
    ASSERT_NE(label, nullptr);
    const QString shown = label->ShownText();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/listing.c"))) << shown.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
    // Only the drawn text is shortened; the program still reads back the whole path.
    EXPECT_EQ(window->GetItemText(id), deep);
  }
}

TEST_F(ControlsTest, EntriesKeepTheirRawBytesAndData) {
  ui::ListControl& list = dialog_.list(1);
  // The first string is the text to show, with the UTF-8 replacement character where the name has
  // a byte that is not valid UTF-8. The second is the name's own bytes, which must come back
  // unchanged. The number needs more than 16 bits, so a cut to 16 would show.
  list.AddItem({"caf\xef\xbf\xbd.c", "caf\xe9.c", 0x10005});
  EXPECT_EQ(list.GetRaw(0), "caf\xe9.c");
  EXPECT_EQ(list.GetItemData(0), 0x10005u);
  auto* view = qobject_cast<QListView*>(Control(dialog_, 1));
  EXPECT_EQ(view->model()->index(0, 0).data(ui::qt::kRawBytesRole).toByteArray(),
            QByteArray("caf\xe9.c"));
  // The list has one entry, so row 1 is past the end: it gives no value rather than an empty one.
  EXPECT_EQ(list.GetRaw(1), std::nullopt);
  EXPECT_FALSE(list.GetItemData(1));
}

TEST_F(ControlsTest, SortedListsInsertAndFillInTheProgramsOrder) {
  ui::ListControl& list = dialog_.list(1);
  for (const char* name : {"b", "A", "c", "B"}) list.AddString(name);
  std::vector<std::string> added;
  for (int i = 0; i < list.GetCount(); ++i) added.push_back(list.GetText(i).value_or(""));
  // B was added last but goes before b: equal without case, they are ordered by their bytes, upper
  // case first.
  EXPECT_EQ(added, (std::vector<std::string>{"A", "B", "b", "c"}));
  // Fill replaces the old rows. The loop below relies on it, as it runs to the list's count and
  // added holds four names.
  list.Fill({{"b", {}, 0}, {"A", {}, 0}, {"c", {}, 0}, {"B", {}, 0}});
  for (int i = 0; i < list.GetCount(); ++i) {
    EXPECT_EQ(list.GetText(i), added[static_cast<std::size_t>(i)]);
  }
  // The unsorted list keeps the order of adding.
  dialog_.list(11).AddString("b");
  dialog_.list(11).AddString("A");
  EXPECT_EQ(dialog_.list(11).GetText(0), "b");
}

TEST_F(ControlsTest, RadioGroupsEndAtTheNextGroup) {
  Click(dialog_, 7);
  Click(dialog_, 9);
  // Clears 7, its neighbour in the group, and leaves 9 alone. Radio buttons with one parent are a
  // single exclusive set in Qt unless they are grouped, and then this click would clear 9 as well.
  Click(dialog_, 8);
  EXPECT_FALSE(dialog_.check(7).checked());
  EXPECT_TRUE(dialog_.check(8).checked());
  EXPECT_TRUE(dialog_.check(9).checked());
  // The arguments are the first and last id of the range and the one to check.
  dialog_.CheckRadioButton(9, 10, 10);
  EXPECT_FALSE(dialog_.check(9).checked());
  // An exclusive group in Qt does not let its checked button be cleared, so the control has to get
  // round that to leave the group with none.
  dialog_.check(8).set_checked(false);
  EXPECT_FALSE(dialog_.check(8).checked());
}

// A group box made after the controls inside it does not take their clicks.
TEST_F(ControlsTest, GroupBoxesLieBehind) {
  Click(dialog_, 12);
  EXPECT_TRUE(dialog_.check(12).checked());
}

TEST_F(ControlsTest, DialogUnitsFromTheExactAverageWidth) {
  QFontMetricsF metrics(Top(dialog_)->font());
  // The mean width of the 52 letters stays fractional and only the final pixel value is rounded.
  // With an average of 6.5, 80 units give 80 * 6.5 / 4 = 130 pixels; an average rounded to 7 first
  // would give 140.
  double average =
      metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52;
  QRect label = Control(dialog_, 5)->geometry();
  EXPECT_EQ(label.x(), std::lround(4 * average / 4));
  EXPECT_EQ(label.width(), std::lround(80 * average / 4));
  // Vertical units are eighths of the font height, where horizontal ones are quarters of the
  // average width.
  EXPECT_EQ(label.y(), std::lround(70 * metrics.height() / 8));
  EXPECT_EQ(label.height(), std::lround(8 * metrics.height() / 8));
  EXPECT_EQ(Top(dialog_)->width(), std::lround(220 * average / 4));
}

TEST_F(ControlsTest, MissingIdsAnswerAsWindowsDoes) {
  EXPECT_FALSE(dialog_.HasItem(999));
  dialog_.SetItemText(999, "x");
  EXPECT_EQ(dialog_.GetItemText(999), "");
  // Id 2 exists but is a check box, so the list calls on it answer as for an id that is not there.
  EXPECT_EQ(dialog_.list(2).AddString("x"), std::nullopt);
  EXPECT_EQ(dialog_.list(999).GetCount(), 0);
  // Here the list exists and the row does not: list 1 is still empty.
  EXPECT_EQ(dialog_.list(1).GetText(0), std::nullopt);
  EXPECT_FALSE(dialog_.list(1).DeleteItem(0));
  EXPECT_FALSE(dialog_.list(11).IsSelected(3));
}

}  // namespace
}  // namespace lw::testing
