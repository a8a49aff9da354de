// A window of the window API on Qt widgets: the controls of its template by
// id, its procedure, the dialog manager's keys and the rules of the
// program's dialogs (events for user actions only, plain text,
// Enter and Escape as commands). The top-level widget owns it.
#pragma once

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/resources/accelerator_table.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"
#include "platform/ui/dialog_procedure.h"
#include "platform/ui/null_list.h"
#include "platform/ui/window.h"

class QKeyEvent;
class QButtonGroup;

namespace lw::ui::qt {

class QtWindow final : public Window {
 public:
  enum class Kind { kModal, kModeless, kMain };

  // Builds the controls of `dialog` into `client`, the top-level widget
  // `top` itself or the main window's client area.
  QtWindow(Kind kind, const DialogTemplate& dialog, DialogProcedure& procedure, QWidget* top,
           QWidget* client);
  ~QtWindow() override;
  QtWindow(const QtWindow&) = delete;
  QtWindow& operator=(const QtWindow&) = delete;

  void SetTitle(std::string_view title) override;
  void ShowTitleFor(std::string_view title, std::chrono::milliseconds shown) override;
  std::string GetTitle() const override;
  void Enable(bool enable) override;
  bool IsEnabled() const override;
  bool IsMinimized() const override;
  std::optional<WindowSize> GetWindowSize() const override;
  void SetWindowSize(const WindowSize& size) override;
  void EnableClose(bool enable) override;
  void Close() override;
  void EndDialog(int result) override;
  void Destroy() override;
  void PostCommand(int id, ControlEvent event) override;

  bool HasItem(int id) const override;
  void SetItemText(int id, std::string_view text) override;
  std::string GetItemText(int id) const override;
  CheckState GetCheck(int id) const override;
  void SetCheck(int id, CheckState state) override;
  void EnableItem(int id, bool enable) override;
  bool IsItemEnabled(int id) const override;
  void ShowItem(int id, bool show) override;
  bool IsItemVisible(int id) const override;
  void SetFocusItem(int id) override;
  int GetFocusItem() const override;
  void LimitText(int id, int limit) override;
  void ShowPage(int id, const device::PreviewPage& page,
                const device::PreviewSheet& sheet) override;
  void SetPageZoom(int id, PageZoom zoom) override;
  void SetTimer(int id, std::chrono::milliseconds interval) override;
  void KillTimer(int id) override;
  ListControl& list(int id) override;

  void EnableMenuItem(int id, bool enable) override;
  bool IsMenuItemEnabled(int id) const override;
  void CheckMenuItem(int id, bool check) override;
  bool IsMenuItemChecked(int id) const override;
  void EnableMenuBar(bool enable) override;

  // For the window system, the screenshots and the tests.
  Kind kind() const { return kind_; }
  QWidget* top() const { return top_; }
  QWidget* client() const { return client_; }
  // The widget of control `id`, none when there is no such control.
  QWidget* control(int id) const;
  QAction* menu_action(int id) const;
  const DialogTemplate& dialog_template() const { return template_; }
  bool ended() const { return ended_; }
  int result() const { return result_; }
  bool destroyed() const { return destroyed_; }
  bool close_enabled() const { return close_enabled_; }

  // The menu bar and accelerators of the main window.
  void BuildMenu(QMenuBar* bar, const MenuTemplate& menu, const std::vector<Accelerator>& keys);
  // The procedure's init; then the focus to the first tab stop unless the
  // procedure moved it. Gives init's answer.
  bool Init();
  // Once shown: the focus where the procedure put it.
  void OnShown();
  // A command for the procedure, unless the window is destroyed.
  void Deliver(int id, ControlEvent event);
  // The window manager's close, refused while the close is disabled.
  void RequestClose();
  // Enter and Escape as the dialog manager handles them (Enter in a
  // single-selection list of the main window is its double-click); true
  // when used.
  bool HandleKey(QKeyEvent* event);
  // Keyboard focus arriving at or leaving a control's widget.
  void HandleFocus(QWidget* widget, bool in);
  // Moves and sizes the controls that the template's stretch rules name
  // for a client area `extra` pixels wider and higher than the template.
  void Stretch(QSize extra);
  // Runs when the window is destroyed, before it goes.
  void set_on_destroy(std::function<void()> on_destroy) { on_destroy_ = std::move(on_destroy); }

 private:
  struct Control {
    ControlTemplate layout;
    QWidget* widget = nullptr;
    QRect box;  // its place at the template's size
    std::unique_ptr<ListControl> list;
    bool has_focus = false;
  };

  Control* Find(int id);
  const Control* Find(int id) const;
  const Control* ControlOf(const QWidget* widget) const;
  void Connect(Control& control);
  void BuildRadioGroups();
  int FocusedPushButton() const;
  void FocusFirstTabStop();

  Kind kind_;
  DialogTemplate template_;
  DialogProcedure& procedure_;
  QWidget* top_;
  QWidget* client_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<QButtonGroup*> radio_groups_;
  QObject* key_filter_ = nullptr;
  std::map<int, QAction*> menu_actions_;
  std::map<int, QPointer<QTimer>> timers_;  // by SetTimer's id, owned by top_
  std::vector<QMenu*> menus_;
  NullList null_list_;
  bool menu_bar_enabled_ = true;
  bool close_enabled_ = true;
  bool ended_ = false;
  int result_ = 0;
  bool destroyed_ = false;
  bool focus_moved_ = false;
  int pending_focus_ = 0;  // a focus asked for before the window showed
  std::function<void()> on_destroy_;
};

// The QtWindow behind a window of the API, none for another kind.
QtWindow* AsQtWindow(Window* window);

}  // namespace lw::ui::qt
