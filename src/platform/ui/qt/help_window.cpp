/*
 * Shows HTML pages in a text browser with contents, back and forward buttons. Show turns a command
 * into a URL, either a built-in page or the help file with an anchor, and Open loads it and brings
 * the window to the front. The browser's signals then update the buttons and the title.
 */
#include "platform/ui/qt/help_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/resources/resources.h"

namespace lw::ui::qt {
namespace {

constexpr char kBuiltInScheme[] = "lwhelp";

QString Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  if (name.scheme() == QLatin1String(kBuiltInScheme)) {
    // The URL "lwhelp:using_help.html" has the path "using_help.html", so the resource looked up
    // is "help/using_help.html".
    auto bytes = FindResource("help/" + name.path().toStdString());
    if (!bytes) return {};
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
  }
  return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(const HelpWindowTexts& texts) : QWidget(nullptr, Qt::Window) {
  browser_ = new HelpBrowser(this);
  contents_ = new QPushButton(this);
  back_ = new QPushButton(this);
  forward_ = new QPushButton(this);
  for (QPushButton* button : {contents_, back_, forward_}) button->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_);
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);
  // Both start disabled, since the browser signals only when its history changes.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
  connect(contents_, &QPushButton::clicked, this, [this] {
    // Does nothing until Show has accepted a file; the built-in page leaves file_ as it was.
    if (!file_.isEmpty()) {
      QUrl url = QUrl::fromLocalFile(file_);
      url.setFragment(QStringLiteral("index"));
      Open(url);
    }
  });
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? Text(texts_.title) : title);
  });
  // Needs the buttons, whose captions it sets.
  SetTexts(texts);
  resize(640, 560);
}

void HelpWindow::SetTexts(const HelpWindowTexts& texts) {
  texts_ = texts;
  contents_->setText(Text(texts.contents));
  back_->setText(Text(texts.back));
  forward_->setText(Text(texts.forward));
  // Only an empty title is filled, so new texts do not replace the title of the page shown.
  if (windowTitle().isEmpty()) setWindowTitle(Text(texts.title));
}

void HelpWindow::Open(const QUrl& url) {
  // The type is given so that Qt reads the page as HTML whatever the file's extension.
  browser_->setSource(url, QTextDocument::HtmlResource);
  show();
  raise();
  activateWindow();
}

bool HelpWindow::Show(const std::string& path, HelpCommand command, int context) {
  if (command == HelpCommand::kHelpOnHelp) {
    Open(QUrl(QStringLiteral("%1:using_help.html").arg(QLatin1String(kBuiltInScheme))));
    return true;
  }
  QFileInfo info(Text(path));
  // Checked before file_ changes, so after a failure the contents button still opens the former
  // file.
  if (!info.isFile() || !info.isReadable()) return false;
  file_ = info.absoluteFilePath();
  QUrl url = QUrl::fromLocalFile(file_);
  // Context 12 opens the anchor "12"; the remaining commands open "index".
  url.setFragment(command == HelpCommand::kContext ? QString::number(context)
                                                   : QStringLiteral("index"));
  Open(url);
  return true;
}

}  // namespace lw::ui::qt
