/*
 * Turns a dialog template into Qt widgets and carries events from them to a procedure. The
 * constructor creates the controls, and Connect ties their signals to Deliver, which passes them
 * to the procedure until the window is destroyed. Keys and focus changes come in through one event
 * filter shared by the window and its controls. Calls by id act on the first control with that id,
 * and an unknown id has no effect. Init lets the procedure set up the window and then places the
 * focus, which is noted while the window is hidden and applied by OnShown.
 */
#include "platform/ui/qt/qt_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "platform/resources/window_styles.h"
#include "platform/ui/control_event.h"
#include "platform/ui/control_traits.h"
#include "platform/ui/qt/combo_list.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/dialog_units.h"
#include "platform/ui/qt/list_box.h"
#include "platform/ui/qt/page_view.h"

namespace lw::ui::qt {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// The dialog manager's keys and the focus events of every control.
class DialogKeyFilter final : public QObject {
 public:
  DialogKeyFilter(QtWindow* window, QObject* parent) : QObject(parent), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        return window_->HandleKey(static_cast<QKeyEvent*>(event));
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        // A popup, such as a combo box's list, takes the focus only for a while, so the control
        // counts as still focused.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
          window_->HandleFocus(qobject_cast<QWidget*>(watched), event->type() == QEvent::FocusIn);
        }
        return false;
      default:
        return false;
    }
  }

 private:
  QtWindow* window_;
};

// Virtual keys are function keys counted from F1; other keys are capital letters pressed with
// Ctrl. So VK_F5 gives F5, and 'C' gives Key_A + 2, Ctrl+C.
QKeySequence KeyOf(const Accelerator& key) {
  if (key.virtual_key) return QKeySequence(Qt::Key_F1 + (key.key - VK_F1));
  return QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + (key.key - 'A')));
}

}  // namespace

QtWindow::QtWindow(Kind kind, const DialogTemplate& dialog, DialogProcedure& procedure,
                   QWidget* top, QWidget* client)
    : kind_(kind), template_(dialog), procedure_(procedure), top_(top), client_(client) {
  key_filter_ = new DialogKeyFilter(this, top_);
  top_->installEventFilter(key_filter_);
  DialogUnits units(client_->font());
  // Lowered in reverse below, so the first one ends lowest and they keep the template's order
  // among themselves.
  std::vector<QWidget*> behind;
  for (const ControlTemplate& layout : template_.controls) {
    auto control = std::make_unique<Control>();
    control->layout = layout;
    control->widget = CreateControlWidget(layout, client_, units);
    control->box = control->widget->geometry();
    control->widget->installEventFilter(key_filter_);
    if (IsGroupBox(layout) || layout.kind == ControlKind::kStatic)
      behind.push_back(control->widget);
    Connect(*control);
    controls_.push_back(std::move(control));
  }
  // Group boxes and frames lie behind the controls they surround.
  for (auto it = behind.rbegin(); it != behind.rend(); ++it) (*it)->lower();
  BuildRadioGroups();
  // Statics with a mnemonic move the focus to the next control.
  for (std::size_t i = 0; i + 1 < controls_.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(controls_[i]->widget);
    if (label && controls_[i]->layout.text.find('&') != std::string::npos &&
        !(controls_[i]->layout.style & SS_NOPREFIX)) {
      // Qt honours a buddy's mnemonic only in plain text.
      label->setTextFormat(Qt::PlainText);
      label->setBuddy(controls_[i + 1]->widget);
    }
  }
}

QtWindow::~QtWindow() = default;

// Chooses the signals by the widget's type. A widget that is none of these, such as a label, sends
// nothing through here. The handlers hold the id, not the Control.
void QtWindow::Connect(Control& control) {
  const ControlTemplate& layout = control.layout;
  const int id = layout.id;
  QWidget* widget = control.widget;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    control.list = std::make_unique<ComboList>(combo, IsSortedList(layout));
    // activated comes only from the user's choice, so a selection the program makes sends no
    // event.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [this, id](int) { Deliver(id, ControlEvent::kSelectionChanged); });
    if (QLineEdit* edit = combo->lineEdit()) {
      // The inner edit field gets keys and focus itself; ControlOf leads from it back to the combo
      // box.
      edit->installEventFilter(key_filter_);
      QObject::connect(edit, &QLineEdit::textEdited, combo, [this, id](const QString&) {
        Deliver(id, ControlEvent::kTextUpdating);
        Deliver(id, ControlEvent::kTextChanged);
      });
    }
    return;
  }
  if (auto* view = qobject_cast<QListView*>(widget)) {
    std::function<void(ControlEvent)> notify;
    if (layout.style & LBS_NOTIFY) notify = [this, id](ControlEvent event) { Deliver(id, event); };
    control.list = std::make_unique<ListBox>(view, IsSortedList(layout),
                                             IsMultipleSelection(layout), std::move(notify));
    return;
  }
  if (auto* view = dynamic_cast<PageView*>(widget)) {
    view->SetNotify([this, id](ControlEvent event) { Deliver(id, event); });
    return;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // Unlike the combo box's textEdited, textChanged also fires when SetItemText changes the text,
    // so a procedure that sets a different text in its handler is called again before that call
    // returns.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this, id](const QString&) {
      Deliver(id, ControlEvent::kTextUpdating);
      Deliver(id, ControlEvent::kTextChanged);
    });
    return;
  }
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (!button) return;
  const bool automatic = IsAutoButton(layout);
  const bool checkable = IsCheckBox(layout) || IsRadioButton(layout);
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [this, id, button, automatic, checkable](bool checked) {
                     // A check box or radio button that is not automatic keeps its state:
                     // the procedure sets it.
                     if (checkable && !automatic) button->setChecked(!checked);
                     // Sent after the state is settled: a procedure that calls GetCheck sees the
                     // new state of an automatic button and the old one of any other check box.
                     Deliver(id, ControlEvent::kClicked);
                   });
}

// Gives each run of automatic radio buttons one exclusive group. `grouped` keeps a button already
// taken in from starting a second group. The indexes of controls_ match those of the template,
// since the constructor adds one control for each entry in order.
void QtWindow::BuildRadioGroups() {
  std::vector<bool> grouped(controls_.size(), false);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (grouped[i] || !IsRadioButton(controls_[i]->layout) || !IsAutoButton(controls_[i]->layout)) {
      continue;
    }
    auto* group = new QButtonGroup(client_);
    group->setExclusive(true);
    for (int index : RadioGroupOf(template_, static_cast<int>(i))) {
      // Exclusivity would change a button whose state the procedure alone sets, so such buttons
      // stay out.
      if (!IsAutoButton(controls_[static_cast<std::size_t>(index)]->layout)) continue;
      grouped[static_cast<std::size_t>(index)] = true;
      group->addButton(qobject_cast<QAbstractButton*>(controls_[index]->widget));
    }
    radio_groups_.push_back(group);
  }
}

QtWindow::Control* QtWindow::Find(int id) {
  for (auto& control : controls_) {
    if (control->layout.id == id) return control.get();
  }
  return nullptr;
}

const QtWindow::Control* QtWindow::Find(int id) const {
  for (const auto& control : controls_) {
    if (control->layout.id == id) return control.get();
  }
  return nullptr;
}

// Climbs from an inner widget, such as a combo box's edit field, to the control that holds it.
// Gives null for null, for client_ itself and for widgets outside every control.
const QtWindow::Control* QtWindow::ControlOf(const QWidget* widget) const {
  for (; widget && widget != client_; widget = widget->parentWidget()) {
    for (const auto& control : controls_) {
      if (control->widget == widget) return control.get();
    }
  }
  return nullptr;
}

QWidget* QtWindow::control(int id) const {
  const Control* found = Find(id);
  return found ? found->widget : nullptr;
}

QAction* QtWindow::menu_action(int id) const {
  auto it = menu_actions_.find(id);
  return it == menu_actions_.end() ? nullptr : it->second;
}

void QtWindow::SetTitle(std::string_view title) {
  top_->setWindowTitle(Text(title));
}

void QtWindow::ShowTitleFor(std::string_view title, std::chrono::milliseconds shown) {
  const QString before = top_->windowTitle();
  const QString temporary = Text(title);
  top_->setWindowTitle(temporary);
  // Puts the old title back only if the temporary one still shows, so a title set meanwhile stays.
  // With top_ as context, the timer does nothing once the window is gone.
  QTimer::singleShot(shown, top_, [top = top_, before, temporary] {
    if (top->windowTitle() == temporary) top->setWindowTitle(before);
  });
}

std::string QtWindow::GetTitle() const {
  return Utf8(top_->windowTitle());
}

void QtWindow::Enable(bool enable) {
  top_->setEnabled(enable);
}

bool QtWindow::IsEnabled() const {
  return top_->isEnabled();
}

bool QtWindow::IsMinimized() const {
  return top_->isMinimized();
}

std::optional<WindowSize> QtWindow::GetWindowSize() const {
  if (kind_ != Kind::kMain || template_.stretch.empty()) return std::nullopt;
  const bool maximized = top_->isMaximized();
  QSize size = top_->size();
  // A maximized window reports the size it would return to, so that saving it does not lose the
  // normal size.
  if (maximized && top_->normalGeometry().isValid()) size = top_->normalGeometry().size();
  return WindowSize{size.width(), size.height(), maximized};
}

void QtWindow::SetWindowSize(const WindowSize& size) {
  if (kind_ != Kind::kMain || template_.stretch.empty()) return;
  // Resized before it is maximized, so this size is the one it returns to; a size below the
  // minimum is raised to it.
  top_->resize(QSize(size.width, size.height).expandedTo(top_->minimumSize()));
  Qt::WindowStates state = top_->windowState() & ~Qt::WindowMaximized;
  if (size.maximized) state |= Qt::WindowMaximized;
  top_->setWindowState(state);
}

void QtWindow::EnableClose(bool enable) {
  close_enabled_ = enable;
  // Before the window shows, its close button can go as well.
  // A template without a system menu never has one.
  if (!top_->isVisible() && kind_ != Kind::kMain) {
    // Qt hides a visible window when its flags change. For a window already shown, or the main
    // window, only close_enabled_ takes effect, in RequestClose.
    top_->setWindowFlag(Qt::WindowCloseButtonHint, enable && (template_.style & WS_SYSMENU));
  }
}

// The procedure comes first; true from it means the close is dealt with. Otherwise an enabled
// Cancel button is pressed, a disabled one blocks the close, and with no such button the cancel
// command is sent directly.
void QtWindow::Close() {
  if (destroyed_ || procedure_.close(*this)) return;
  // Where the dialog has a Cancel button, the close presses it.
  const int cancel = CancelButtonId(template_);
  const Control* button = cancel ? Find(cancel) : nullptr;
  if (button && button->widget->isEnabledTo(top_)) {
    Deliver(cancel, ControlEvent::kClicked);
  } else if (!button) {
    Deliver(IDCANCEL_COMMAND, ControlEvent::kClicked);
  }
}

void QtWindow::RequestClose() {
  // Only closes from outside, such as the title bar's, heed EnableClose; the program's own Close
  // does not.
  if (close_enabled_) Close();
}

// The first result stands; later calls are ignored. Before the dialog is visible, as when init
// ends it, only the result is kept.
void QtWindow::EndDialog(int result) {
  if (kind_ != Kind::kModal || ended_) return;
  ended_ = true;
  result_ = result;
  if (auto* dialog = qobject_cast<QDialog*>(top_); dialog && dialog->isVisible()) {
    dialog->done(result);
  }
}

void QtWindow::Destroy() {
  if (kind_ == Kind::kModal) {
    EndDialog(0);
    return;
  }
  if (destroyed_) return;
  // Set before anything else, so that a second Destroy returns at once and events raised by the
  // callback or by hiding are not delivered.
  destroyed_ = true;
  if (on_destroy_) on_destroy_();
  top_->hide();
  // Deferred, because the call may come from a handler of one of the window's own widgets.
  top_->deleteLater();
}

// Runs from the event loop after the present handler has returned, and not at all if the window is
// destroyed first.
void QtWindow::PostCommand(int id, ControlEvent event) {
  QMetaObject::invokeMethod(
      top_, [this, id, event] { Deliver(id, event); }, Qt::QueuedConnection);
}

bool QtWindow::HasItem(int id) const {
  return Find(id) != nullptr;
}

void QtWindow::SetItemText(int id, std::string_view text) {
  Control* control = Find(id);
  if (!control) return;
  QWidget* widget = control->widget;
  QString value = Text(text);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if ((control->layout.style & SS_TYPEMASK) != SS_ICON) label->setText(value);
  } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    box->setTitle(value);
  } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
    // A push button is also a QAbstractButton, so it must be tested first: its caption keeps & as
    // the mnemonic mark, while the other buttons' captions go through LiteralButtonCaption.
    push->setText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(LiteralButtonCaption(value));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(value);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (combo->isEditable()) {
      combo->setEditText(value);
    } else {
      // A list that cannot be typed in can only select an existing entry; unmatched text leaves
      // the selection alone.
      int index = combo->findText(value, Qt::MatchExactly);
      if (index >= 0) combo->setCurrentIndex(index);
    }
  }
}

std::string QtWindow::GetItemText(int id) const {
  const Control* control = Find(id);
  if (!control) return {};
  QWidget* widget = control->widget;
  if (auto* label = qobject_cast<QLabel*>(widget)) return Utf8(label->text());
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return Utf8(box->title());
  if (auto* push = qobject_cast<QPushButton*>(widget)) return Utf8(push->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QString caption = button->text();
    // In a Qt caption a doubled & stands for one literal &, so "R&&D" reads back as "R&D".
    caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return Utf8(caption);
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return Utf8(edit->text());
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return Utf8(combo->currentText());
  return {};
}

CheckState QtWindow::GetCheck(int id) const {
  const Control* control = Find(id);
  if (!control) return CheckState::kUnchecked;
  if (auto* check = qobject_cast<QCheckBox*>(control->widget)) {
    switch (check->checkState()) {
      case Qt::Checked:
        return CheckState::kChecked;
      case Qt::PartiallyChecked:
        return CheckState::kIndeterminate;
      default:
        return CheckState::kUnchecked;
    }
  }
  if (auto* radio = qobject_cast<QRadioButton*>(control->widget)) {
    return radio->isChecked() ? CheckState::kChecked : CheckState::kUnchecked;
  }
  return CheckState::kUnchecked;
}

void QtWindow::SetCheck(int id, CheckState state) {
  Control* control = Find(id);
  if (!control) return;
  if (auto* check = qobject_cast<QCheckBox*>(control->widget)) {
    // Without a third state, indeterminate becomes checked.
    check->setCheckState(state == CheckState::kIndeterminate && check->isTristate()
                             ? Qt::PartiallyChecked
                         : state != CheckState::kUnchecked ? Qt::Checked
                                                           : Qt::Unchecked);
    return;
  }
  auto* radio = qobject_cast<QRadioButton*>(control->widget);
  if (!radio) return;
  const bool on = state != CheckState::kUnchecked;
  QButtonGroup* group = radio->group();
  // An exclusive group would refuse to uncheck its checked button.
  if (group && !on) group->setExclusive(false);
  radio->setChecked(on);
  // Restored at once, or the next click would leave two buttons of the group checked.
  if (group && !on) group->setExclusive(true);
}

void QtWindow::EnableItem(int id, bool enable) {
  if (Control* control = Find(id)) control->widget->setEnabled(enable);
}

bool QtWindow::IsItemEnabled(int id) const {
  const Control* control = Find(id);
  // isEnabledTo stops at the window, so a control counts as enabled even while Enable(false) holds
  // the whole window.
  return control && control->widget->isEnabledTo(top_);
}

void QtWindow::ShowItem(int id, bool show) {
  if (Control* control = Find(id)) control->widget->setVisible(show);
}

bool QtWindow::IsItemVisible(int id) const {
  const Control* control = Find(id);
  return control && control->widget->isVisibleTo(top_);
}

void QtWindow::SetFocusItem(int id) {
  Control* control = Find(id);
  if (!control) return;
  focus_moved_ = true;
  QWidget* widget = control->widget;
  widget->setFocus(Qt::OtherFocusReason);
  // In a hidden window the choice is noted for OnShown to apply again.
  if (!top_->isVisible()) pending_focus_ = id;
  // Moving to an edit field selects its text, as the dialog manager does.
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
    combo->lineEdit()->selectAll();
  }
}

int QtWindow::GetFocusItem() const {
  if (!top_->isVisible() && pending_focus_) return pending_focus_;
  const Control* control = ControlOf(top_->focusWidget());
  return control ? control->layout.id : 0;
}

void QtWindow::LimitText(int id, int limit) {
  Control* control = Find(id);
  if (!control) return;
  // A limit of 0 or less means no tight limit: 32767 characters, the default of QLineEdit.
  const int length = limit > 0 ? limit : 32767;
  if (auto* edit = qobject_cast<QLineEdit*>(control->widget)) edit->setMaxLength(length);
  if (auto* combo = qobject_cast<QComboBox*>(control->widget); combo && combo->lineEdit()) {
    combo->lineEdit()->setMaxLength(length);
  }
}

void QtWindow::ShowPage(int id, const device::PreviewPage& page,
                        const device::PreviewSheet& sheet) {
  Control* control = Find(id);
  if (auto* view = control ? dynamic_cast<PageView*>(control->widget) : nullptr) {
    view->ShowPage(page, sheet);
  }
}

void QtWindow::SetTimer(int id, std::chrono::milliseconds interval) {
  // One timer for each id, reused: calling again restarts it with the new interval, and it repeats
  // until KillTimer, which stops it but keeps it for the next call.
  QPointer<QTimer>& timer = timers_[id];
  if (!timer) {
    timer = new QTimer(top_);
    QObject::connect(timer, &QTimer::timeout, top_,
                     [this, id] { Deliver(id, ControlEvent::kTimer); });
  }
  timer->start(interval);
}

void QtWindow::KillTimer(int id) {
  const auto found = timers_.find(id);
  if (found != timers_.end() && found->second) found->second->stop();
}

void QtWindow::SetPageZoom(int id, PageZoom zoom) {
  Control* control = Find(id);
  if (auto* view = control ? dynamic_cast<PageView*>(control->widget) : nullptr) {
    view->SetZoom(zoom);
  }
}

ListControl& QtWindow::list(int id) {
  Control* control = Find(id);
  // Callers always get a list to call, never null; an unknown id, or a control without a list,
  // gets null_list_.
  if (!control || !control->list) return null_list_;
  return *control->list;
}

void QtWindow::EnableMenuItem(int id, bool enable) {
  if (QAction* action = menu_action(id)) action->setEnabled(enable);
}

bool QtWindow::IsMenuItemEnabled(int id) const {
  QAction* action = menu_action(id);
  return action && action->isEnabled();
}

void QtWindow::CheckMenuItem(int id, bool check) {
  QAction* action = menu_action(id);
  if (!action) return;
  // Checkable first, since Qt shows a check mark only on a checkable action. Setting it raises
  // toggled, not triggered, so no command is sent.
  action->setCheckable(true);
  action->setChecked(check);
}

bool QtWindow::IsMenuItemChecked(int id) const {
  QAction* action = menu_action(id);
  return action && action->isChecked();
}

void QtWindow::EnableMenuBar(bool enable) {
  // A grayed top-level menu silences its items' keys too, so no
  // accelerator reaches the procedure through a pump of a long operation.
  menu_bar_enabled_ = enable;
  // menu_bar_enabled_ covers what this cannot: the keys BuildMenu adds without a menu item, which
  // hang on the window itself.
  for (QMenu* menu : menus_) menu->menuAction()->setEnabled(enable);
}

void QtWindow::BuildMenu(QMenuBar* bar, const MenuTemplate& menu,
                         const std::vector<Accelerator>& keys) {
  for (const PopupTemplate& popup : menu.popups) {
    QString title = Text(popup.text);
    // A leading backspace character is a mark for a separator before the menu and is not part of
    // the title.
    if (title.startsWith(QLatin1Char('\b'))) {
      title.remove(0, 1);
      bar->addSeparator();
    }
    QMenu* submenu = bar->addMenu(title);
    menus_.push_back(submenu);
    for (const MenuItemTemplate& item : popup.items) {
      if (item.separator) {
        submenu->addSeparator();
        continue;
      }
      QAction* action = submenu->addAction(Text(item.text));
      action->setEnabled(!item.grayed);
      const int id = item.id;
      QObject::connect(action, &QAction::triggered, top_, [this, id] {
        if (menu_bar_enabled_) Deliver(id, ControlEvent::kClicked);
      });
      menu_actions_[id] = action;
      if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
      }
    }
  }
  for (const Accelerator& key : keys) {
    // Menu items come first so that a key finds its item here. The key then shares the item's
    // state, so a grayed item silences it, and it arrives as kClicked rather than kAccelerator.
    QAction* action = menu_action(key.command);
    if (!action) {
      // A key without a menu item still reaches its command.
      action = new QAction(top_);
      top_->addAction(action);
      const int id = key.command;
      QObject::connect(action, &QAction::triggered, top_, [this, id] {
        if (menu_bar_enabled_) Deliver(id, ControlEvent::kAccelerator);
      });
    }
    action->setShortcut(KeyOf(key));
    action->setShortcutContext(Qt::WindowShortcut);
  }
}

bool QtWindow::Init() {
  const bool answer = procedure_.init(*this);
  // The first tab stop gets the focus only if init returned true, did not call SetFocusItem and
  // did not end the dialog.
  if (!ended_ && answer && !focus_moved_) FocusFirstTabStop();
  return answer;
}

void QtWindow::FocusFirstTabStop() {
  for (const auto& control : controls_) {
    if (IsTabStop(control->layout) && control->widget->isEnabledTo(top_) &&
        control->widget->focusPolicy() != Qt::NoFocus) {
      control->widget->setFocus(Qt::TabFocusReason);
      if (!top_->isVisible()) pending_focus_ = control->layout.id;
      return;
    }
  }
}

void QtWindow::OnShown() {
  if (!pending_focus_) return;
  if (QWidget* widget = control(pending_focus_)) widget->setFocus(Qt::OtherFocusReason);
  pending_focus_ = 0;
}

void QtWindow::Deliver(int id, ControlEvent event) {
  // Tested for each event, since the first of two sent in a row, as for a text change, may destroy
  // the window.
  if (destroyed_) return;
  procedure_.command(*this, id, event);
}

int QtWindow::FocusedPushButton() const {
  const Control* control = ControlOf(top_->focusWidget());
  return control && IsPushButton(control->layout) ? control->layout.id : 0;
}

// Returns true to swallow the key. A key with Shift, Ctrl or Alt is left to the focused widget;
// the keypad flag is ignored so that its Enter counts.
bool QtWindow::HandleKey(QKeyEvent* event) {
  if (event->modifiers() & ~Qt::KeypadModifier) return false;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // In the main window, Enter on an entry of a single-selection list
      // that notifies is its double-click (the directory list enters the
      // folder); the multiple-selection lists keep the default button.
      if (const Control* focused = ControlOf(top_->focusWidget());
          kind_ == Kind::kMain && focused && focused->list &&
          focused->layout.kind == ControlKind::kListBox && (focused->layout.style & LBS_NOTIFY) &&
          !IsMultipleSelection(focused->layout)) {
        // With nothing selected the key is still swallowed, so it does not press the default
        // button.
        if (focused->list->GetCurSel()) Deliver(focused->layout.id, ControlEvent::kDoubleClicked);
        return true;
      }
      const int default_id = DefaultButtonId(template_);
      const Control* fallback = default_id ? Find(default_id) : nullptr;
      const int command = EnterCommand(FocusedPushButton(), fallback ? default_id : 0,
                                       fallback && fallback->widget->isEnabledTo(top_));
      if (command) Deliver(command, ControlEvent::kClicked);
      return true;
    }
    case Qt::Key_Escape:
      // Unlike Close, this neither asks the procedure's close nor looks for a Cancel button.
      Deliver(IDCANCEL_COMMAND, ControlEvent::kClicked);
      return true;
    default:
      return false;
  }
}

void QtWindow::HandleFocus(QWidget* widget, bool in) {
  const Control* found = ControlOf(widget);
  if (!found) return;
  auto& control = const_cast<Control&>(*found);
  // A combo box and its edit field lead to the same control, so a repeated state is dropped here.
  // Only edit fields and combo boxes report it; the others just keep the flag.
  if (control.has_focus == in) return;
  control.has_focus = in;
  if (control.layout.kind == ControlKind::kEdit) {
    Deliver(control.layout.id, in ? ControlEvent::kFocusGained : ControlEvent::kFocusLost);
  } else if (control.layout.kind == ControlKind::kComboBox) {
    Deliver(control.layout.id, in ? ControlEvent::kFocusGained : ControlEvent::kFocusLost);
  }
}

void QtWindow::Stretch(QSize extra) {
  // Each edge moves by its share of the extra size, so edges that move
  // alike stay together whatever the rounding.
  const auto share = [](int percent, int pixels) { return percent * pixels / 100; };
  for (const StretchRule& rule : template_.stretch) {
    Control* control = Find(rule.id);
    if (!control) continue;
    const QRect& box = control->box;
    // Measured from the template geometry, not the current one, so rounding does not build up.
    // With x at 10, width 100, both shares 50 percent and 31 extra pixels, left is 10 + 15 = 25
    // and right is 110 + 31 = 141, a width of 116.
    const int left = box.x() + share(rule.x, extra.width());
    const int top = box.y() + share(rule.y, extra.height());
    const int right = box.x() + box.width() + share(rule.x + rule.cx, extra.width());
    const int bottom = box.y() + box.height() + share(rule.y + rule.cy, extra.height());
    control->widget->setGeometry(left, top, right - left, bottom - top);
  }
}

QtWindow* AsQtWindow(Window* window) {
  return dynamic_cast<QtWindow*>(window);
}

}  // namespace lw::ui::qt
