/*
 * Builds the main window from its templates and passes activation, closing and dropped files to
 * the procedure. The constructor makes the client area first, because the window object creates
 * its controls inside it, and then links the two so that resizes stretch the controls. Once the
 * window object is destroyed, activation and drops no longer reach the procedure and a close
 * simply goes through.
 */
#include "platform/ui/qt/main_window_widget.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>

#include "platform/ui/qt/app_icon.h"
#include "platform/ui/qt/dialog_units.h"

namespace lw::ui::qt {
namespace {

// CustomizeWindowHint drops the default title bar buttons, so each wanted one is named; without
// stretch rules there is no maximize button.
Qt::WindowFlags FlagsFor(const DialogTemplate& client) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint;
  if (!client.stretch.empty()) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The local files of a drag's data, as raw paths; other URLs are left out.
std::vector<std::string> LocalFiles(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  }
  return paths;
}

// The client area: at every resize its controls follow the stretch rules.
class ClientArea final : public QWidget {
 public:
  ClientArea(QWidget* parent, QSize minimum) : QWidget(parent), minimum_(minimum) {}
  void set_window(QtWindow* window) { window_ = window; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // With a minimum of 400 by 300, a client of 500 by 280 passes on 100 by 0, as a negative extra
    // is cut to zero.
    if (window_) window_->Stretch((size() - minimum_).expandedTo(QSize(0, 0)));
  }

 private:
  QSize minimum_;
  QtWindow* window_ = nullptr;
};

}  // namespace

MainWindowWidget::MainWindowWidget(const MainWindowTemplate& main, MainWindowProcedure& procedure)
    : QMainWindow(nullptr, FlagsFor(main.client)), procedure_(procedure) {
  DialogUnits units(font());
  const QSize minimum(units.X(main.client.cx), units.Y(main.client.cy));
  auto* client = new ClientArea(this, minimum);
  const bool resizable = !main.client.stretch.empty();
  if (resizable) {
    client->setMinimumSize(minimum);
  } else {
    client->setFixedSize(minimum);
  }
  setCentralWidget(client);
  setWindowTitle(QString::fromStdString(main.client.caption));
  setWindowIcon(AppIcon(main.icon_name));
  window_ = std::make_unique<QtWindow>(QtWindow::Kind::kMain, main.client, procedure, this, client);
  window_->BuildMenu(menuBar(), main.menu, main.accelerators);
  client->set_window(window_.get());
  // The layout must take in the menu bar and client first, or the size hints read below would be
  // stale.
  layout()->activate();
  if (resizable) {
    setMinimumSize(sizeHint().expandedTo(minimumSizeHint()));
    resize(minimumSize());
  } else {
    setFixedSize(sizeHint());
  }
  move(units.X(main.client.x), units.Y(main.client.y));
  setAcceptDrops(true);
}

MainWindowWidget::~MainWindowWidget() = default;

bool MainWindowWidget::event(QEvent* event) {
  // The type is tested first because setting the title in the constructor already sends an event
  // here, before window_ exists.
  if (event->type() == QEvent::WindowActivate && !window_->destroyed()) {
    procedure_.activate(*window_);
  }
  return QMainWindow::event(event);
}

void MainWindowWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (!window_->destroyed() && !LocalFiles(event->mimeData()).empty() &&
      procedure_.accepts_drop(*window_)) {
    event->acceptProposedAction();
  }
}

void MainWindowWidget::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths = LocalFiles(event->mimeData());
  // The procedure is asked again, as its answer may have changed since the drag entered.
  if (window_->destroyed() || paths.empty() || !procedure_.accepts_drop(*window_)) return;
  event->acceptProposedAction();
  procedure_.drop_files(*window_, paths);
}

void MainWindowWidget::closeEvent(QCloseEvent* event) {
  if (window_->destroyed()) {
    event->accept();
    return;
  }
  // Refused for now: the procedure decides, and Destroy later hides the window itself.
  event->ignore();
  window_->RequestClose();
}

}  // namespace lw::ui::qt
