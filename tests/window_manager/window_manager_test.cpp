// The main window under a window manager (openbox, through
// run-under-openbox): resized to 1000 x 700 its lists take the room and a
// 60-character file name shows whole, the size and the maximized state come
// back at the next start, and nothing is cut off at either size.
#include <QListView>
#include <cstdlib>

#include "browser/browser_fixture.h"
#include "common/control_ids.h"

namespace lw::browser_test {
namespace {

const std::string kLongName = "quarterly_report_generator_for_the_listing_of_old_sources.cc";

class UnderWindowManager : public BrowserTest {
 protected:
  void SetUp() override {
    if (!std::getenv("LW_WINDOW_MANAGER")) GTEST_SKIP() << "no window manager (run-under-openbox)";
  }

  // Waits until the window manager has given the window `size`.
  bool SizeBecomes(QSize size) {
    return QTest::qWaitFor([&] { return Top()->size() == size; }, 5000);
  }
  QRect Box(int id) { return Widget(id)->geometry(); }
  // The window as the screen shows it, frame and all, when pictures are
  // asked for.
  void Picture(const std::string& name) {
    const char* dir = std::getenv("LW_SCREENSHOT_DIR");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    QApplication::processEvents();
    Top()->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
  }
};

TEST_F(UnderWindowManager, ResizedTheListsGrowAndTheSizeComesBack) {
  ASSERT_EQ(kLongName.size(), 60u);
  Source(kLongName);
  Source("a.c");
  Start();
  const QSize minimum = Top()->size();
  const int ids[] = {kDirectoryList, kFileList, kSelectionList, kSelectButton, kPrintButton};
  std::map<int, QRect> before;
  for (int id : ids) before[id] = Box(id);
  Picture("MAIN_DLG-openbox-minimum");

  Top()->resize(1000, 700);
  ASSERT_TRUE(SizeBecomes(QSize(1000, 700))) << Top()->width() << "x" << Top()->height();
  for (int id : {kDirectoryList, kFileList, kSelectionList}) {
    EXPECT_GT(Box(id).width(), before[id].width()) << id;
    EXPECT_EQ(Box(id).height(), before[id].height() + 700 - minimum.height()) << id;
  }
  for (int id : {kSelectButton, kPrintButton}) EXPECT_EQ(Box(id).size(), before[id].size()) << id;
  auto* files = qobject_cast<QListView*>(Widget(kFileList));
  ASSERT_NE(files, nullptr);
  EXPECT_LT(files->fontMetrics().horizontalAdvance(QString::fromStdString(kLongName)),
            files->viewport()->width());
  Picture("MAIN_DLG-openbox-large");

  window().Close();
  window_ = nullptr;
  EXPECT_NE(Settings().find("window=1000,700,n\n"), std::string::npos) << Settings();
  Open();
  EXPECT_TRUE(SizeBecomes(QSize(1000, 700))) << Top()->width() << "x" << Top()->height();

  Top()->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Top()->isMaximized() && Top()->width() > 1000; }, 5000))
      << Top()->width();
  window().Close();
  window_ = nullptr;
  EXPECT_NE(Settings().find("window=1000,700,y\n"), std::string::npos) << Settings();
  Open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Top()->isMaximized(); }, 5000));
}

}  // namespace
}  // namespace lw::browser_test
