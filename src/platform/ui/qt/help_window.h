// The help window: the HTML help file with its contents (the anchor
// "index"), back and forward, opened at an anchor named by a context
// number; and a built-in page on using the help window.
#pragma once

#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>
#include <string>

#include "platform/ui/help_request.h"

namespace lw::ui::qt {

class HelpBrowser final : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // The built-in pages (scheme lwhelp) come from res/help/; others as
  // QTextBrowser finds them.
  QVariant loadResource(int type, const QUrl& name) override;
};

class HelpWindow final : public QWidget {
 public:
  explicit HelpWindow(const HelpWindowTexts& texts);

  void SetTexts(const HelpWindowTexts& texts);
  // Shows what `command` asks for; true when done, false when the file cannot be
  // read. kQuit is not for this window.
  bool Show(const std::string& path, HelpCommand command, int context);

  HelpBrowser* browser() const { return browser_; }

 private:
  void Open(const QUrl& url);

  HelpWindowTexts texts_;
  HelpBrowser* browser_;
  QPushButton* contents_;
  QPushButton* back_;
  QPushButton* forward_;
  QString file_;
};

}  // namespace lw::ui::qt
