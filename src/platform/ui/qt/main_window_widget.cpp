#include "platform/ui/qt/main_window_widget.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

#include "platform/ui/qt/app_icon.h"
#include "platform/ui/qt/dialog_units.h"

namespace lw::ui::qt {

MainWindowWidget::MainWindowWidget(const MainWindowTemplate& main, MainWindowProcedure& procedure)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      procedure_(procedure) {
  auto* client = new QWidget(this);
  DialogUnits units(client->font());
  client->setFixedSize(units.X(main.client.cx), units.Y(main.client.cy));
  setCentralWidget(client);
  setWindowTitle(QString::fromStdString(main.client.caption));
  setWindowIcon(AppIcon(main.icon_name));
  window_ = std::make_unique<QtWindow>(QtWindow::Kind::kMain, main.client, procedure, this, client);
  window_->BuildMenu(menuBar(), main.menu, main.accelerators);
  layout()->activate();
  setFixedSize(sizeHint());
  move(units.X(main.client.x), units.Y(main.client.y));
}

MainWindowWidget::~MainWindowWidget() = default;

bool MainWindowWidget::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !window_->destroyed()) {
    procedure_.activate(*window_);
  }
  return QMainWindow::event(event);
}

void MainWindowWidget::closeEvent(QCloseEvent* event) {
  if (window_->destroyed()) {
    event->accept();
    return;
  }
  event->ignore();
  window_->RequestClose();
}

}  // namespace lw::ui::qt
