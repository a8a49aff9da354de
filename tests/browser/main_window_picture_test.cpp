// The main window browsing a real source tree, with eight types, a deep
// current directory and collected files: every entry, caption and the
// directory's text must read whole. With LW_SCREENSHOT_DIR set the window
// is also written there as MAIN_WINDOW_BROWSING.png (scripts/screenshots).
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <cstdlib>
#include <filesystem>

#include "browser_fixture.h"
#include "common/control_ids.h"

namespace lw::browser_test {
namespace {

namespace fs = std::filesystem;

class MainWindowPicture : public BrowserTest {
 protected:
  MainWindowPicture() {
    for (const char* name : {"include", "platform", "resources", "tests", "build-release"}) {
      fs::create_directory(Path(name));
    }
    for (const char* name : {"main.c", "print_passes.c", "page_layout.h", "Makefile", "notes.txt",
                             "startup.asm", "listing.pas", "README"}) {
      Source(name);
    }
  }

  void Save(const std::string& name) {
    const char* folder = std::getenv("LW_SCREENSHOT_DIR");
    if (!folder) return;
    QDir().mkpath(QString::fromUtf8(folder));
    Top()->grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
  }
};

TEST_F(MainWindowPicture, BrowsingWindowReadsWhole) {
  Start(".c=y\n.h=y\n.asm=y\n.pas=n\n.txt=y\n.=y\n.mak=n\n.cpp=n\n");
  DoubleClickEntry(kFileList, "main.c");
  DoubleClickEntry(kFileList, "print_passes.c");
  ClickEntry(kFileList, "page_layout.h");
  QApplication::processEvents();

  for (int box = kFirstTypeBox; box <= kLastTypeBox; ++box) {
    auto* button = qobject_cast<QAbstractButton*>(Widget(box));
    ASSERT_NE(button, nullptr);
    EXPECT_LE(button->sizeHint().width(), button->width()) << window().GetItemText(box);
  }
  // An entry wider than its list is scrolled to, never cut off.
  for (int id : {kDirectoryList, kFileList, kSelectionList}) {
    auto* view = qobject_cast<QListView*>(Widget(id));
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < view->model()->rowCount(); ++row) {
      const QModelIndex index = view->model()->index(row, 0);
      const QString text = index.data().toString();
      EXPECT_LE(view->fontMetrics().horizontalAdvance(text), view->visualRect(index).width())
          << text.toStdString();
    }
  }
  auto* directory = qobject_cast<QLabel*>(Widget(kCurrentDirectoryText));
  ASSERT_NE(directory, nullptr);
  EXPECT_LE(directory->fontMetrics().horizontalAdvance(directory->text()),
            directory->contentsRect().width());
  Save("MAIN_WINDOW_BROWSING");
}

}  // namespace
}  // namespace lw::browser_test
