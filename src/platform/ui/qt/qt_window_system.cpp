/*
 * Runs dialogs, the main window, the message loop and the help window on top of QApplication.
 * Destroying the main window closes help and posts the quit that ends the loop; a quit posted
 * while the loop is not running is kept for the next RunMessageLoop. Font, session and device mode
 * changes go to the main window's procedure, but only while its widget exists and its window is
 * not marked destroyed.
 */
#include "platform/ui/qt/qt_window_system.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSessionManager>

#include "platform/resources/window_styles.h"
#include "platform/ui/qt/dialog_widget.h"

namespace lw::ui::qt {
namespace {

QWidget* TopOf(Window* window) {
  QtWindow* qt_window = AsQtWindow(window);
  return qt_window ? qt_window->top() : nullptr;
}

}  // namespace

QtWindowSystem::QtWindowSystem() {
  // The program ends when its main window is destroyed, not when its last
  // window closes: a help window left open would keep it alive.
  QApplication::setQuitOnLastWindowClosed(false);
  // With context_ as receiver, the connection ends when this object goes, so the captured pointer
  // is not used after that.
  QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, &context_, [this] {
    if (main_ && !main_->window().destroyed()) main_->procedure().font_change(main_->window());
  });
#ifndef QT_NO_SESSIONMANAGER
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &context_, [this](QSessionManager&) {
    if (main_ && !main_->window().destroyed()) {
      main_->procedure().query_end_session(main_->window());
    }
  });
#endif
}

QtWindowSystem::~QtWindowSystem() {
  // The QPointer is null if the widget is already gone, which makes this delete harmless. The
  // other members still exist here, so the on-destroy callback can use help_.
  delete main_.data();
}

int QtWindowSystem::RunDialog(const DialogTemplate& dialog, Window* owner,
                              DialogProcedure& procedure) {
  auto widget =
      std::make_unique<DialogWidget>(QtWindow::Kind::kModal, dialog, procedure, TopOf(owner));
  QtWindow& window = widget->window();
  window.Init();
  // Init may already end the dialog. Its result is then returned without exec, which would wait
  // for an end that has already happened.
  if (window.ended()) return window.result();
  widget->setModal(true);
  widget->exec();
  return window.result();
}

Window* QtWindowSystem::CreateDialog(const DialogTemplate& dialog, Window* owner,
                                     DialogProcedure& procedure) {
  auto* widget = new DialogWidget(QtWindow::Kind::kModeless, dialog, procedure, TopOf(owner));
  QtWindow& window = widget->window();
  window.Init();
  // A dialog destroyed during its init is reported as null, so the caller gets no pointer to it.
  if (window.destroyed()) return nullptr;
  if (dialog.style & WS_VISIBLE) widget->show();
  return &window;
}

Window* QtWindowSystem::CreateMainWindow(const MainWindowTemplate& main,
                                         MainWindowProcedure& procedure) {
  auto* widget = new MainWindowWidget(main, procedure);
  main_ = widget;
  widget->window().set_on_destroy([this] {
    if (help_) help_->close();
    PostQuitMessage(0);
  });
  return &widget->window();
}

void QtWindowSystem::ShowMainWindow(Window& main) {
  if (QWidget* top = TopOf(&main)) {
    top->show();
    top->raise();
    top->activateWindow();
  }
}

int QtWindowSystem::RunMessageLoop() {
  // A quit posted before the loop is used up here: after PostQuitMessage(3), this returns 3 at
  // once and the next call runs normally.
  if (quit_posted_) {
    quit_posted_ = false;
    return exit_code_;
  }
  in_loop_ = true;
  int code = QApplication::exec();
  in_loop_ = false;
  return code;
}

void QtWindowSystem::PostQuitMessage(int exit_code) {
  // QCoreApplication::exit does nothing without a running event loop, so an early quit has to be
  // remembered instead.
  if (in_loop_) {
    QCoreApplication::exit(exit_code);
    return;
  }
  quit_posted_ = true;
  exit_code_ = exit_code;
}

void QtWindowSystem::ProcessEvents() {
  QCoreApplication::processEvents();
}

bool QtWindowSystem::Help(Window* owner, const std::string& path, HelpCommand command,
                          int context) {
  if (command == HelpCommand::kQuit) {
    if (help_) help_->close();
    return true;
  }
  if (!help_) {
    help_ = std::make_unique<HelpWindow>(help_texts_);
    // Placed only on creation: for an owner at x 100 and 600 wide, topRight is 699 and help starts
    // at 715.
    if (QWidget* top = TopOf(owner)) help_->move(top->geometry().topRight() + QPoint(16, 0));
  }
  return help_->Show(path, command, context);
}

void QtWindowSystem::SetHelpWindowTexts(const HelpWindowTexts& texts) {
  help_texts_ = texts;
  if (help_) help_->SetTexts(texts);
}

std::optional<std::string> QtWindowSystem::ChooseFolder(Window* owner, const std::string& caption,
                                                        const std::string& start) {
  QString folder = QFileDialog::getExistingDirectory(TopOf(owner), QString::fromStdString(caption),
                                                     QString::fromStdString(start));
  // A cancelled chooser gives an empty string.
  if (folder.isEmpty()) return std::nullopt;
  return folder.toStdString();
}

void QtWindowSystem::SendDevModeChange() {
  if (main_ && !main_->window().destroyed()) main_->procedure().devmode_change(main_->window());
}

}  // namespace lw::ui::qt
