// A recording fake of the window API for procedure tests: windows built
// from the real templates in memory, answering as the Windows dialog
// manager does (nothing for a bad row, auto buttons that toggle before
// they report the click, Enter to the focused push button or the default
// button or command 1, Escape as command 2, events for what the user does
// and a text change event for every text change), with the user's actions
// as calls.
// Modal dialogs run the script a test gave for their template.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/resources/window_styles.h"
#include "platform/ui/control_event.h"
#include "platform/ui/control_traits.h"
#include "platform/ui/list_order.h"
#include "platform/ui/null_list.h"
#include "platform/ui/window_system.h"

namespace lw::testing {

// Stands in for the window system while it exists, so that dialog procedures run against controls
// held as plain data. A window copies its template into control records, which its list objects
// edit in place. A user action first changes the record, then sends the event to the procedure and
// logs it, and last delivers the commands posted meanwhile. All of this happens inside the call,
// with no event loop. A modal dialog's script must be registered before the code that opens the
// dialog runs, and its window is gone once that call returns; other windows stay until the system
// goes.
class FakeWindowSystem;

// One control as the dialog manager keeps it.
struct FakeControl {
  ControlTemplate layout;
  std::string text;
  ui::CheckState check = ui::CheckState::kUnchecked;
  bool enabled = true;
  bool visible = true;
  // Zero means no limit. It binds typing only; text set by the program is stored whole.
  int limit = 0;
  std::vector<ui::ListItem> items;
  // One flag per row, kept the same length as `items` by each insert, delete, reset and fill.
  std::vector<bool> selected;
  int current = -1;  // the selected row of a single selection
  // Only recorded, for a test to look at; the list works the same while it is off.
  bool redraw = true;
};

// The list calls on one FakeControl. It keeps no state of its own, so a test reading the control
// sees the same rows. No call here sends an event: only the user's actions in FakeWindow report a
// selection.
class FakeList final : public ui::ListControl {
 public:
  explicit FakeList(FakeControl& control) : c_(control) {}

  // The row is chosen before `item` is moved away: the sorted position in a sorted list, else the
  // end.
  std::optional<int> AddItem(ui::ListItem item) override {
    int row = ui::IsSortedList(c_.layout) ? ui::SortedInsertRow(c_.items, item.text) : GetCount();
    return InsertItem(row, std::move(item));
  }
  std::optional<int> InsertItem(int index, ui::ListItem item) override {
    // -1 appends, even in a sorted list; any other row outside 0 to the count is refused.
    if (index == -1) index = GetCount();
    if (index < 0 || index > GetCount()) return std::nullopt;
    c_.items.insert(c_.items.begin() + index, std::move(item));
    c_.selected.insert(c_.selected.begin() + index, false);
    // Keeps the selection on the same entry: with row 2 current, an insert at row 1 makes it 3.
    // Without a selection, -1 is below any valid index and stays.
    if (c_.current >= index) ++c_.current;
    return index;
  }
  bool DeleteItem(int index) override {
    if (!Valid(index)) return false;
    c_.items.erase(c_.items.begin() + index);
    c_.selected.erase(c_.selected.begin() + index);
    // Deleting the selected row leaves no selection; deleting one above it moves it up, so current
    // 3 becomes 2 when row 1 goes. After the first test sets -1 the second cannot hold, since
    // `index` is at least 0.
    if (c_.current == index) c_.current = -1;
    if (c_.current > index) --c_.current;
    return true;
  }
  void ResetContent() override {
    c_.items.clear();
    c_.selected.clear();
    c_.current = -1;
  }
  void Fill(std::vector<ui::ListItem> items) override {
    ResetContent();
    if (ui::IsSortedList(c_.layout)) ui::SortListItems(items);
    // The flags take their size from `items` before the move, which leaves that vector without a
    // dependable size.
    c_.selected.assign(items.size(), false);
    c_.items = std::move(items);
  }
  int GetCount() const override { return static_cast<int>(c_.items.size()); }
  std::optional<std::string> GetText(int index) const override {
    if (!Valid(index)) return std::nullopt;
    return c_.items[index].text;
  }
  std::optional<std::string> GetRaw(int index) const override {
    if (!Valid(index)) return std::nullopt;
    // An entry without raw text of its own answers with its shown text.
    return c_.items[index].raw.empty() ? c_.items[index].text : c_.items[index].raw;
  }
  std::optional<std::uint32_t> GetItemData(int index) const override {
    if (!Valid(index)) return std::nullopt;
    return c_.items[index].data;
  }
  bool SetItemData(int index, std::uint32_t data) override {
    if (!Valid(index)) return false;
    c_.items[index].data = data;
    return true;
  }
  std::optional<int> GetCurSel() const override {
    if (c_.current < 0) return std::nullopt;
    return c_.current;
  }
  // Selects one row and drops all others. A bad row, such as -1, clears the selection and answers
  // false, so false is also the answer to a deliberate deselect. In a combo box the edit text
  // follows: the entry's text, or empty.
  bool SetCurSel(int index) override {
    std::fill(c_.selected.begin(), c_.selected.end(), false);
    if (!Valid(index)) {
      c_.current = -1;
      if (c_.layout.kind == ControlKind::kComboBox) c_.text.clear();
      return false;
    }
    c_.current = index;
    c_.selected[index] = true;
    if (c_.layout.kind == ControlKind::kComboBox) c_.text = c_.items[index].text;
    return true;
  }
  bool IsSelected(int index) const override { return Valid(index) && c_.selected[index]; }
  bool SetSel(int index, bool select) override {
    // Refused for a single selection, where SetCurSel has to keep `current` and the flags in step.
    if (!ui::IsMultipleSelection(c_.layout) || !Valid(index)) return false;
    c_.selected[index] = select;
    return true;
  }
  void SelectAll(bool select) override {
    if (ui::IsMultipleSelection(c_.layout)) {
      std::fill(c_.selected.begin(), c_.selected.end(), select);
    }
  }
  int GetSelCount() const override {
    return static_cast<int>(std::count(c_.selected.begin(), c_.selected.end(), true));
  }
  std::vector<int> GetSelItems() const override {
    std::vector<int> rows;
    for (int i = 0; i < GetCount(); ++i) {
      if (c_.selected[i]) rows.push_back(i);
    }
    return rows;
  }
  void SetRedraw(bool redraw) override { c_.redraw = redraw; }

 private:
  bool Valid(int index) const { return index >= 0 && index < GetCount(); }
  FakeControl& c_;
};

class FakeWindow final : public ui::Window {
 public:
  enum class Kind { kModal, kModeless, kMain };

  // The template is copied, but `system` and `procedure` are kept by reference and must outlive
  // the window. The procedure is not called here; that starts with Init.
  FakeWindow(FakeWindowSystem& system, Kind kind, const DialogTemplate& dialog,
             ui::DialogProcedure& procedure)
      : system_(system), kind_(kind), template_(dialog), procedure_(procedure) {
    title_ = dialog.caption;
    for (const ControlTemplate& layout : dialog.controls) {
      auto control = std::make_unique<FakeControl>();
      control->layout = layout;
      // An edit field starts empty whatever text its template carries.
      control->text = layout.kind == ControlKind::kEdit ? "" : layout.text;
      control->enabled = (layout.style & WS_DISABLED) == 0;
      // Every control gets a list object, even a button, so one index serves both `lists_` and
      // `controls_`. The list refers to the control on the heap, whose address stays the same as
      // the vectors grow.
      lists_.push_back(std::make_unique<FakeList>(*control));
      controls_.push_back(std::move(control));
    }
  }

  // The window API.
  void SetTitle(std::string_view title) override { title_ = title; }
  std::string GetTitle() const override { return title_; }
  void Enable(bool enable) override { enabled_ = enable; }
  bool IsEnabled() const override { return enabled_; }
  bool IsMinimized() const override { return minimized; }
  void EnableClose(bool enable) override { close_enabled_ = enable; }
  void Close() override {
    if (destroyed_) return;
    // The procedure's `close` is asked first; only when it answers false does the close turn into
    // the cancel command.
    if (!procedure_.close(*this)) Send(ui::IDCANCEL_COMMAND, ui::ControlEvent::kClicked);
  }
  void EndDialog(int result) override {
    // The first result stands: EndDialog(1) followed by EndDialog(2) gives 1. The window is only
    // marked as ended, and its controls can still be read until RunDialog returns.
    if (kind_ != Kind::kModal || ended_) return;
    ended_ = true;
    result_ = result;
  }
  void Destroy() override;
  void PostCommand(int id, ui::ControlEvent event) override { posted_.emplace_back(id, event); }

  bool HasItem(int id) const override { return Find(id) != nullptr; }
  void SetItemText(int id, std::string_view text) override {
    FakeControl* c = Find(id);
    if (!c) return;
    c->text = text;
    // Both events reach the procedure before this call returns, even when the text is the same as
    // before. A handler that sets its own field on every change would therefore call itself
    // without end.
    if (c->layout.kind == ControlKind::kEdit) {
      Send(id, ui::ControlEvent::kTextUpdating);
      Send(id, ui::ControlEvent::kTextChanged);
    }
  }
  std::string GetItemText(int id) const override {
    const FakeControl* c = Find(id);
    return c ? c->text : std::string();
  }
  ui::CheckState GetCheck(int id) const override {
    const FakeControl* c = Find(id);
    return c ? c->check : ui::CheckState::kUnchecked;
  }
  // Sets just this button: no event is sent, and the other radio buttons of its group keep their
  // state, unlike after a click.
  void SetCheck(int id, ui::CheckState state) override {
    if (FakeControl* c = Find(id);
        c && (ui::IsCheckBox(c->layout) || ui::IsRadioButton(c->layout))) {
      c->check = state;
    }
  }
  void EnableItem(int id, bool enable) override {
    if (FakeControl* c = Find(id)) c->enabled = enable;
  }
  bool IsItemEnabled(int id) const override {
    const FakeControl* c = Find(id);
    return c && c->enabled;
  }
  void ShowItem(int id, bool show) override {
    if (FakeControl* c = Find(id)) c->visible = show;
  }
  bool IsItemVisible(int id) const override {
    const FakeControl* c = Find(id);
    return c && c->visible;
  }
  void SetFocusItem(int id) override {
    if (!Find(id)) return;
    // Tells Init that the procedure chose the focus itself, so the first tab stop does not take
    // it. An unknown id leaves the flag alone.
    focus_moved_ = true;
    MoveFocus(id);
  }
  int GetFocusItem() const override { return focus_; }
  void LimitText(int id, int limit) override {
    if (FakeControl* c = Find(id)) c->limit = limit;
  }
  // An id that is no list box or combo box gets the null list, so callers always hold a usable
  // reference.
  ui::ListControl& list(int id) override {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      const auto kind = controls_[i]->layout.kind;
      if (controls_[i]->layout.id == id &&
          (kind == ControlKind::kListBox || kind == ControlKind::kComboBox)) {
        return *lists_[i];
      }
    }
    return null_list_;
  }

  void EnableMenuItem(int id, bool enable) override {
    if (auto it = menu_.find(id); it != menu_.end()) it->second.enabled = enable;
  }
  bool IsMenuItemEnabled(int id) const override {
    auto it = menu_.find(id);
    return it != menu_.end() && it->second.enabled;
  }
  void CheckMenuItem(int id, bool check) override {
    if (auto it = menu_.find(id); it != menu_.end()) it->second.checked = check;
  }
  bool IsMenuItemChecked(int id) const override {
    auto it = menu_.find(id);
    return it != menu_.end() && it->second.checked;
  }
  void EnableMenuBar(bool enable) override { menu_bar_enabled_ = enable; }

  // What the user does; each sends what Windows sends, then the commands
  // posted meanwhile.
  void Click(int id) {
    FakeControl* c = Find(id);
    ASSERT_NE(c, nullptr) << "no control " << id;
    if (!c->enabled || !enabled_) return;
    if (ui::IsAutoButton(c->layout) && ui::IsCheckBox(c->layout)) {
      const bool three = (c->layout.style & BS_TYPEMASK) == BS_AUTO3STATE;
      // The state changes before the event goes out, so the handler reads the new one. Three
      // states go unchecked, checked, indeterminate, unchecked; two states just alternate.
      c->check = c->check == ui::CheckState::kUnchecked          ? ui::CheckState::kChecked
                 : c->check == ui::CheckState::kChecked && three ? ui::CheckState::kIndeterminate
                                                                 : ui::CheckState::kUnchecked;
    } else if (ui::IsAutoButton(c->layout) && ui::IsRadioButton(c->layout)) {
      // The indices come from the template and fit `controls_` because the constructor adds the
      // controls in template order. The whole group is cleared, this button included, before it is
      // checked.
      for (int index : ui::RadioGroupOf(template_, IndexOf(id))) {
        controls_[index]->check = ui::CheckState::kUnchecked;
      }
      c->check = ui::CheckState::kChecked;
    }
    // The focus moves first, so a field being left reports its loss before the click arrives.
    MoveFocus(id);
    User(id, ui::ControlEvent::kClicked);
  }
  // Types `text` into an edit field or a combo box's edit field over what
  // it held: the first character replaces it, the others follow, each a
  // change of its own. Limit and ES_LOWERCASE apply.
  void Type(int id, std::string_view text) {
    FakeControl* c = Find(id);
    ASSERT_NE(c, nullptr) << "no control " << id;
    if (!c->enabled) return;
    MoveFocus(id);
    // Clearing a field counts as one change, since there are no characters to send one by one.
    if (text.empty()) {
      c->text.clear();
      Typed(*c);
      return;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
      char ch = text[i];
      // The style bit has this meaning only on an edit field, hence the test of the kind. The cast
      // to unsigned char is needed because `tolower` is undefined for negative values.
      if (c->layout.style & ES_LOWERCASE && c->layout.kind == ControlKind::kEdit) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      }
      // Typing "ab" over "old" gives "a", then "ab", with a pair of events after each. Later
      // characters join the control's present text, so what a handler changed in between is kept.
      std::string next = (i == 0 ? std::string() : c->text) + ch;
      // With a limit of 3, "abcd" stops at "abc" and the fourth character sends nothing.
      if (c->limit > 0 && static_cast<int>(next.size()) > c->limit) break;
      c->text = next;
      Typed(*c);
    }
  }
  // A click on entry `index` of a list box or combo box.
  void Choose(int id, int index) {
    FakeControl* c = Find(id);
    ASSERT_NE(c, nullptr) << "no control " << id;
    if (!c->enabled) return;
    lists_[IndexOf(id)]->SetCurSel(index);
    MoveFocus(id);
    // A combo box always reports the choice, a list box only with LBS_NOTIFY. The row is already
    // selected by then, so the handler can read it.
    if (c->layout.kind == ControlKind::kComboBox || c->layout.style & LBS_NOTIFY) {
      User(id, ui::ControlEvent::kSelectionChanged);
    }
  }
  // A Ctrl+click in a list of multiple selection: the entry toggles.
  void ChooseMore(int id, int index) {
    FakeControl* c = Find(id);
    ASSERT_NE(c, nullptr) << "no control " << id;
    // `at` throws for a row that does not exist. The row becomes current even when the click
    // deselects it.
    c->selected.at(index) = !c->selected.at(index);
    c->current = index;
    MoveFocus(id);
    if (c->layout.style & LBS_NOTIFY) User(id, ui::ControlEvent::kSelectionChanged);
  }
  void DoubleClick(int id, int index) {
    // The first click of the pair selects, so the procedure gets the selection change before the
    // double click.
    Choose(id, index);
    FakeControl* c = Find(id);
    if (c->layout.kind == ControlKind::kListBox && c->layout.style & LBS_NOTIFY) {
      User(id, ui::ControlEvent::kDoubleClicked);
    }
  }
  void Focus(int id) {
    MoveFocus(id);
    DeliverPosted();
  }
  void PressEnter() {
    const FakeControl* focused = Find(focus_);
    // 0 stands for "none" in both button ids passed to EnterCommand, and a command of 0 sends
    // nothing.
    int focused_button = focused && ui::IsPushButton(focused->layout) ? focus_ : 0;
    int default_id = ui::DefaultButtonId(template_);
    const FakeControl* fallback = default_id ? Find(default_id) : nullptr;
    int command =
        ui::EnterCommand(focused_button, fallback ? default_id : 0, fallback && fallback->enabled);
    if (command) User(command, ui::ControlEvent::kClicked);
  }
  void PressEscape() { User(ui::IDCANCEL_COMMAND, ui::ControlEvent::kClicked); }
  void CloseByWindowManager() {
    // EnableClose(false) stops only this path; the program's own Close still works.
    if (close_enabled_) Close();
    DeliverPosted();
  }
  // A menu item chosen, or an accelerator pressed: nothing while the item
  // or the menu bar is gray.
  void ChooseMenu(int id) {
    auto it = menu_.find(id);
    ASSERT_NE(it, menu_.end()) << "no menu item " << id;
    if (menu_bar_enabled_ && it->second.enabled) User(id, ui::ControlEvent::kClicked);
  }
  void PressAccelerator(int key, bool control) {
    for (const Accelerator& accelerator : accelerators_) {
      if (accelerator.key != key || accelerator.control != control) continue;
      auto it = menu_.find(accelerator.command);
      // An accelerator whose command is in no menu still works. The first entry matching key and
      // Ctrl decides: if its item is gray, no later entry is tried.
      if (!menu_bar_enabled_ || (it != menu_.end() && !it->second.enabled)) return;
      User(accelerator.command, ui::ControlEvent::kAccelerator);
      return;
    }
  }
  void Activate();

  // The state a test looks at.
  bool open() const { return !ended_ && !destroyed_; }
  bool ended() const { return ended_; }
  bool destroyed() const { return destroyed_; }
  int result() const { return result_; }
  bool close_enabled() const { return close_enabled_; }
  bool menu_bar_enabled() const { return menu_bar_enabled_; }
  const DialogTemplate& dialog_template() const { return template_; }
  FakeControl& control(int id) {
    FakeControl* c = Find(id);
    EXPECT_NE(c, nullptr) << "no control " << id;
    return *c;
  }
  // Every command the procedure received: id and event.
  std::vector<std::pair<int, ui::ControlEvent>> commands;
  bool minimized = false;

  // For the system.
  bool Init() {
    const bool answer = procedure_.init(*this);
    // The first enabled tab stop gets the focus unless the procedure ended the dialog, answered
    // false or moved the focus itself. No focus events are sent for this.
    if (!ended_ && answer && !focus_moved_) {
      for (const auto& c : controls_) {
        if (ui::IsTabStop(c->layout) && c->enabled) {
          focus_ = c->layout.id;
          break;
        }
      }
    }
    DeliverPosted();
    return answer;
  }
  void SetMenu(const MenuTemplate& menu, const std::vector<Accelerator>& keys) {
    for (const PopupTemplate& popup : menu.popups) {
      for (const MenuItemTemplate& item : popup.items) {
        // All popups share one map by id; separators are left out because no command addresses
        // them.
        if (!item.separator) menu_[item.id] = {!item.grayed, item.checked};
      }
    }
    accelerators_ = keys;
  }
  void DeliverPosted() {
    while (!posted_.empty() && !destroyed_) {
      auto [id, event] = posted_.front();
      // Removed before it is sent, as the handler may post more or cause a nested delivery. What
      // it posts is delivered by this same loop; once the window is destroyed the rest stays
      // undelivered.
      posted_.pop_front();
      Send(id, event);
    }
  }

 private:
  struct MenuItem {
    bool enabled = true;
    bool checked = false;
  };

  FakeControl* Find(int id) {
    for (auto& c : controls_) {
      if (c->layout.id == id) return c.get();
    }
    return nullptr;
  }
  const FakeControl* Find(int id) const {
    for (const auto& c : controls_) {
      if (c->layout.id == id) return c.get();
    }
    return nullptr;
  }
  int IndexOf(int id) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      if (controls_[i]->layout.id == id) return static_cast<int>(i);
    }
    return -1;
  }
  void Send(int id, ui::ControlEvent event) {
    if (destroyed_) return;
    // Logged before the procedure runs, so a command comes ahead of those its handler causes: a
    // click that fills an edit field reads as click, text updating, text changed.
    commands.emplace_back(id, event);
    procedure_.command(*this, id, event);
  }
  void User(int id, ui::ControlEvent event) {
    Send(id, event);
    DeliverPosted();
  }
  void Typed(FakeControl& c) {
    if (c.layout.kind == ControlKind::kComboBox) {
      // Typed text no longer stands for an entry, so the combo box has no current row.
      c.current = -1;
    }
    User(c.layout.id, ui::ControlEvent::kTextUpdating);
    User(c.layout.id, ui::ControlEvent::kTextChanged);
  }
  // Focus events as Windows sends them when the focus moves.
  void MoveFocus(int id) {
    if (id == focus_) return;
    int old = focus_;
    // Set before either event, so GetFocusItem already answers the new control while the old one
    // reports its loss. Moving from an edit field to a button sends only the loss, as buttons do
    // not notify.
    focus_ = id;
    Notify(old, false);
    Notify(id, true);
  }
  void Notify(int id, bool in) {
    const FakeControl* c = Find(id);
    if (!c) return;
    if (c->layout.kind == ControlKind::kEdit || c->layout.kind == ControlKind::kComboBox) {
      Send(id, in ? ui::ControlEvent::kFocusGained : ui::ControlEvent::kFocusLost);
    }
  }

  FakeWindowSystem& system_;
  Kind kind_;
  DialogTemplate template_;
  ui::DialogProcedure& procedure_;
  std::string title_;
  std::vector<std::unique_ptr<FakeControl>> controls_;
  std::vector<std::unique_ptr<FakeList>> lists_;
  ui::NullList null_list_;
  std::map<int, MenuItem> menu_;
  std::vector<Accelerator> accelerators_;
  std::deque<std::pair<int, ui::ControlEvent>> posted_;
  int focus_ = 0;
  bool focus_moved_ = false;
  bool enabled_ = true;
  bool close_enabled_ = true;
  bool menu_bar_enabled_ = true;
  bool ended_ = false;
  bool destroyed_ = false;
  int result_ = 0;
};

struct HelpCall {
  std::string path;
  ui::HelpCommand command;
  int context;
};

class FakeWindowSystem final : public ui::WindowSystem {
 public:
  // The system installed before is kept and put back by the destructor, so nested fakes must go in
  // reverse order.
  FakeWindowSystem() : previous_(ui::InstallWindowSystem(this)) {}
  ~FakeWindowSystem() override { ui::InstallWindowSystem(previous_); }
  FakeWindowSystem(const FakeWindowSystem&) = delete;
  FakeWindowSystem& operator=(const FakeWindowSystem&) = delete;

  // What the user does in the next modal dialog of template `name`; the
  // scripts of one name run in the order given. A dialog without a script,
  // or left open by its script, is a fault of the test.
  void OnDialog(const std::string& name, std::function<void(FakeWindow&)> script) {
    scripts_[name].push_back(std::move(script));
  }
  // What the user does while the message loop runs.
  std::function<void(FakeWindow& main)> on_message_loop;

  int RunDialog(const DialogTemplate& dialog, ui::Window*,
                ui::DialogProcedure& procedure) override {
    dialogs_run.push_back(dialog.name);
    auto window = std::make_unique<FakeWindow>(*this, FakeWindow::Kind::kModal, dialog, procedure);
    window->Init();
    // A dialog that its `init` ends needs no script and uses none up; a script registered for it
    // waits for the next dialog of that name.
    if (!window->ended()) {
      auto& scripts = scripts_[dialog.name];
      if (scripts.empty()) {
        ADD_FAILURE() << dialog.name << " opened without a script";
        return 0;
      }
      // Taken off the queue before it runs, so a dialog of the same template opened from within
      // the script gets the next one.
      auto script = std::move(scripts.front());
      scripts.pop_front();
      script(*window);
      if (!window->ended()) ADD_FAILURE() << dialog.name << " left open";
    }
    return window->result();
  }
  ui::Window* CreateDialog(const DialogTemplate& dialog, ui::Window*,
                           ui::DialogProcedure& procedure) override {
    windows_.push_back(
        std::make_unique<FakeWindow>(*this, FakeWindow::Kind::kModeless, dialog, procedure));
    // The pointer stays good when `init` opens further windows and `windows_` grows, and after the
    // window is destroyed, until the system goes.
    FakeWindow* window = windows_.back().get();
    window->Init();
    return window->destroyed() ? nullptr : window;
  }
  ui::Window* CreateMainWindow(const ui::MainWindowTemplate& main,
                               ui::MainWindowProcedure& procedure) override {
    windows_.push_back(
        std::make_unique<FakeWindow>(*this, FakeWindow::Kind::kMain, main.client, procedure));
    main_ = windows_.back().get();
    main_procedure_ = &procedure;
    // Fills the menu only; the procedure's `init` is not run here.
    main_->SetMenu(main.menu, main.accelerators);
    return main_;
  }
  void ShowMainWindow(ui::Window&) override { main_shown = true; }
  int RunMessageLoop() override {
    // The callback runs once and stands for the whole loop; a quit posted beforehand skips it.
    // With PostQuitMessage(3) called inside it the loop returns 3, and `quit_posted()` is false
    // again afterwards.
    if (!quit_posted_ && on_message_loop && main_) on_message_loop(*main_);
    quit_posted_ = false;
    return exit_code_;
  }
  void PostQuitMessage(int exit_code) override {
    quit_posted_ = true;
    exit_code_ = exit_code;
  }
  void ProcessEvents() override { ++process_events; }
  bool Help(ui::Window*, const std::string& path, ui::HelpCommand command, int context) override {
    help_calls.push_back({path, command, context});
    // Quitting always succeeds. A refused request, with `help_answer` false, is still recorded and
    // leaves `help_open` as it was.
    if (command == ui::HelpCommand::kQuit) help_open = false;
    if (command != ui::HelpCommand::kQuit && help_answer) help_open = true;
    return command == ui::HelpCommand::kQuit || help_answer;
  }
  void SetHelpWindowTexts(const ui::HelpWindowTexts& texts) override { help_texts = texts; }
  std::optional<std::string> ChooseFolder(ui::Window*, const std::string&,
                                          const std::string&) override {
    return next_folder;
  }
  void SendDevModeChange() override {
    if (main_ && main_procedure_) main_procedure_->devmode_change(*main_);
  }

  // The main window while it exists, and its procedure.
  FakeWindow* main_window() const { return main_; }
  ui::MainWindowProcedure* main_procedure() const { return main_procedure_; }
  bool quit_posted() const { return quit_posted_; }
  void OnMainDestroyed() {
    // Open help is closed first, which adds a kQuit entry to `help_calls`. `main_` is cleared
    // last, and from then on SendDevModeChange does nothing.
    if (help_open) Help(nullptr, {}, ui::HelpCommand::kQuit, 0);
    PostQuitMessage(0);
    main_ = nullptr;
  }

  std::vector<std::string> dialogs_run;  // template names in order
  int process_events = 0;
  std::vector<HelpCall> help_calls;
  bool help_answer = true;
  bool help_open = false;
  ui::HelpWindowTexts help_texts;
  // The answer of every ChooseFolder call until changed; empty means the user cancelled.
  std::optional<std::string> next_folder;
  bool main_shown = false;

 private:
  ui::WindowSystem* previous_;
  std::map<std::string, std::deque<std::function<void(FakeWindow&)>>> scripts_;
  std::vector<std::unique_ptr<FakeWindow>> windows_;
  FakeWindow* main_ = nullptr;
  ui::MainWindowProcedure* main_procedure_ = nullptr;
  bool quit_posted_ = false;
  int exit_code_ = 0;
};

// Defined after FakeWindowSystem because it calls into it. A modal dialog ends with result 0
// instead, so `destroyed()` stays false for it.
inline void FakeWindow::Destroy() {
  if (kind_ == Kind::kModal) {
    EndDialog(0);
    return;
  }
  if (destroyed_) return;
  // Set before the system is told, so a second Destroy meanwhile returns at once and no further
  // command reaches the procedure.
  destroyed_ = true;
  if (kind_ == Kind::kMain) system_.OnMainDestroyed();
}

inline void FakeWindow::Activate() {
  if (kind_ != Kind::kMain || destroyed_ || !system_.main_procedure()) return;
  system_.main_procedure()->activate(*this);
  DeliverPosted();
}

}  // namespace lw::testing
