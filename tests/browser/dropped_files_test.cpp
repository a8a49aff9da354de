// Files dropped on the main window from a file manager: local files join
// the selection list as Select adds them, a folder becomes the current
// directory, other URLs are left out, and nothing is taken while printing.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "browser_fixture.h"
#include "common/control_ids.h"

namespace lw::browser_test {
namespace {

namespace fs = std::filesystem;

class DroppedFiles : public BrowserTest {
 protected:
  // Drags `urls` over the main window and drops them; gives whether the
  // window took the drag.
  bool Drop(const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = Top()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(Top(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(Top(), &drop);
    return enter.isAccepted();
  }
  static QUrl Local(const std::string& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path));
  }
};

TEST_F(DroppedFiles, FilesJoinTheSelectionAndAFolderIsEntered) {
  fs::create_directories(Path("sub"));
  fs::create_directories(Path("other"));
  Source("a.c");
  Source("sub/b.c");
  Source("sub/in.c");
  Start();
  EXPECT_TRUE(Drop({Local(Path("a.c")), QUrl("https://example.org/x.c"), Local(Path("sub")),
                    Local(Path("sub/b.c")), Local(Path("other"))}));
  EXPECT_EQ(ListTexts(kSelectionList), (Texts{Path("a.c"), Path("sub/b.c")}));
  EXPECT_EQ(context_.browser.selection.size(), 2u);
  EXPECT_TRUE(Enabled(kPrintButton));
  EXPECT_EQ(context_.browser.current_directory, Path("sub"));
  EXPECT_EQ(ListTexts(kFileList), (Texts{"b.c", "in.c"}));
  EXPECT_TRUE(sink.messages.empty());

  // A file that went away before the drop is reported as a named file is.
  EXPECT_TRUE(Drop({Local(Path("gone.c"))}));
  EXPECT_EQ(sink.texts(), Texts{"Cannot open " + Path("gone.c")});
  EXPECT_EQ(ListTexts(kSelectionList).size(), 2u);
}

TEST_F(DroppedFiles, NothingButLocalFilesAndNothingWhilePrinting) {
  Source("a.c");
  Start();
  EXPECT_FALSE(Drop({QUrl("https://example.org/a.c")}));
  {
    PrintingScope printing(context_.main_window);
    EXPECT_FALSE(Drop({Local(Path("a.c"))}));
  }
  EXPECT_TRUE(ListTexts(kSelectionList).empty());
  EXPECT_TRUE(context_.browser.selection.empty());
  EXPECT_FALSE(Enabled(kPrintButton));
}

}  // namespace
}  // namespace lw::browser_test
