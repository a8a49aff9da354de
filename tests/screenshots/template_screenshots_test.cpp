// Every dialog template and the main window, built as the program builds
// them and filled with texts of the lengths the program puts there: no
// label, caption or title may be cut off. With LW_SCREENSHOT_DIR set, each
// is also written there as <NAME>.png (scripts/screenshots).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "common/control_ids.h"
#include "platform/resources/resources.h"
#include "platform/ui/qt/qt_window.h"
#include "platform/ui/qt/qt_window_system.h"
#include "platform/ui/run_dialog.h"
#include "support/qt_application.h"

namespace lw {
namespace {

using ui::qt::QtWindow;

// Takes the place of the program's procedures for the main window and the dialogs alike. None of
// their code runs to fill or change a control, so the texts on show are those of the templates and
// those the test sets.
class Idle final : public ui::MainWindowProcedure {
 public:
  bool command(ui::Window&, int, ui::ControlEvent) override { return 1; }
  bool close(ui::Window&) override { return 1; }
  void activate(ui::Window&) override {}
  void query_end_session(ui::Window&) override {}
  void devmode_change(ui::Window&) override {}
  void font_change(ui::Window&) override {}
};

// Texts of the lengths the program sets at run time, by template.
const std::map<std::string, std::map<int, std::string>>& RuntimeTexts() {
  // The outer key is the template's name, the inner one the control's id. Ids 1001 to 1008 of
  // MAIN_DLG are the check boxes that FillLists also ticks. A template without an entry is shown
  // with its own texts.
  static const std::map<std::string, std::map<int, std::string>> texts = {
      {"MAIN_DLG",
       {{kCurrentDirectoryText, "/home/user/src/listwright"},
        {1001, ".c"},
        {1002, ".h"},
        {1003, ".cpp"},
        {1004, ".asm"},
        {1005, ".txt"},
        {1006, "."},
        {1007, ".pas"},
        {1008, ".mak"}}},
      {"ABOUT_DLG", {{kAboutVersion, "2.01.009"}}},
      {"FILE_ATTR_DLG",
       {{kFileAttrPath, "/home/user/src/main.c"},
        {kFileAttrRangeGroup, "Line Range      "},
        {kFileAttrStart, "1"},
        {kFileAttrEnd, "end"},
        {kFileAttrTabSize, "8"}}},
      {"TYPE_ATTR_DLG", {{kTypeAttrTypeBox, ".asm"}, {kTypeAttrTabSize, "16"}}},
      {"TYPE_LIST_DLG", {{4301, ".c"}, {4302, ".h"}, {4303, ".asm"}}},
      {"PRINT_DLG",
       {{kProgressPrinter, "PDF Printer on /home/user/Listings"},
        {kProgressFile, "/home/.../src/main.c"},
        {kProgressStatus,
         "Line numbers off, Page headers off\nLine wrap off, Tab size 16\n(Page size 132 x 66)"},
        {kProgressPage, "Formatting page 1000"},
        {kProgressCount, "100%"}}},
      {"FONT_DLG", {{kFontPrinter, "PDF Printer on /home/user/Listings"}, {kFontSizeBox, "10"}}},
      {"PDF_SETUP_DLG",
       {{kPdfPrinter, "PDF Printer on /home/user/Listings"},
        {kPdfBorder, "0.25"},
        {kPdfFolder, "/home/user/Listings"}}},
      {"CUPS_SETUP_DLG",
       {{kCupsQueue, "Office_Laser on ipp://printer.local/ipp/print"}, {kCupsCopies, "9999"}}},
  };
  return texts;
}

// Sample entries of the lists, so the pictures show filled lists.
void FillLists(const std::string& name, ui::Window& window) {
  if (name == "MAIN_DLG") {
    for (const char* entry : {"[..]", "[include]", "[src]", "[-/-]", "[-/media/usb-]"}) {
      window.list(kDirectoryList).AddString(entry);
    }
    for (const char* entry : {"main.c", "list.c", "print.c", "README.txt"}) {
      window.list(kFileList).AddString(entry);
    }
    window.list(kSelectionList).AddString("/home/user/src/listwright/main.c");
    // Leaves 1002, 1005 and 1008 clear, the multiples of three, so the picture shows boxes in both
    // states.
    for (int id = 1001; id <= 1008; ++id) window.check(id).set_checked(id % 3 != 0);
  } else if (name == "PRT_SETUP_DLG") {
    window.list(kPrinterList).AddString("PDF Printer on /home/user/Listings");
    window.list(kPrinterList).AddString("Office_Laser on ipp://printer.local/ipp/print");
  } else if (name == "FONT_DLG") {
    window.list(kFontFaceBox).AddString("DejaVu Sans Mono");
    // The entry has to be in the list before index 0 can be selected.
    window.list(kFontFaceBox).SetCurSel(0);
  } else if (name == "PDF_SETUP_DLG") {
    window.list(kPdfPaper).AddString("Letter");
    window.list(kPdfPaper).SetCurSel(0);
    window.list(kPdfPagesPerSheet).AddString("4");
    window.list(kPdfPagesPerSheet).SetCurSel(0);
  } else if (name == "CUPS_SETUP_DLG") {
    window.list(kCupsPaper).AddString("A4");
    window.list(kCupsPaper).SetCurSel(0);
    window.list(kCupsSides).AddString("Long edge");
    window.list(kCupsSides).SetCurSel(0);
    window.list(kCupsPagesPerSheet).AddString("4");
    window.list(kCupsPagesPerSheet).SetCurSel(0);
  }
}

QString WithoutMnemonic(QString text) {
  // Parks each "&&" as \x01 while the single '&' marks are removed, then turns it into '&': "A&&B
  // &C" gives "A&B C". Without the parking, the removal would take the literal ones too.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// The texts of `top` that do not fit their controls.
std::vector<std::string> ClippedTexts(QWidget* top) {
  // Labels, buttons and group boxes are measured in separate passes because each kind needs
  // different room around its text. findChildren also reaches nested widgets, and an empty list
  // means that everything fits.
  std::vector<std::string> clipped;
  auto report = [&](QWidget* widget, const QString& text, int needed) {
    clipped.push_back(text.toStdString() + " (" + widget->metaObject()->className() + " " +
                      std::to_string(widget->width()) + "x" + std::to_string(widget->height()) +
                      " px, needs " + std::to_string(needed) + ")");
  };
  for (QLabel* label : top->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    QFontMetrics metrics(label->font());
    QRect room = label->contentsRect();
    // A wrapped label fits when the height it needs at its present width is there. Any other label
    // must fit in one line, by width and by font height.
    bool fits = label->wordWrap() ? label->heightForWidth(room.width()) <= room.height()
                                  : metrics.horizontalAdvance(label->text()) <= room.width() &&
                                        metrics.height() <= room.height();
    // For a wrapped label the figure reported is the width of its text on one line, though it was
    // the height that fell short.
    if (!fits) report(label, label->text(), metrics.horizontalAdvance(label->text()));
  }
  for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty()) continue;
    QFontMetrics metrics(button->font());
    int text = metrics.horizontalAdvance(WithoutMnemonic(button->text()));
    int needed = text;
    // A push button needs its text and a margin on both sides: 60 px of text with a margin of 4
    // needs 68. Check boxes and radio buttons also draw an indicator, which their size hint takes
    // in.
    if (qobject_cast<QPushButton*>(button)) {
      needed += 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    } else {
      needed = button->sizeHint().width();
    }
    if (needed > button->width() || metrics.height() > button->height()) {
      report(button, button->text(), needed);
    }
  }
  for (QGroupBox* box : top->findChildren<QGroupBox*>()) {
    QFontMetrics metrics(box->font());
    // Two average characters are added for the frame around the title: a title of 80 px with
    // characters of 7 needs 94. The report names the 80 alone.
    if (metrics.horizontalAdvance(box->title()) + metrics.averageCharWidth() * 2 > box->width()) {
      report(box, box->title(), metrics.horizontalAdvance(box->title()));
    }
  }
  return clipped;
}

void Save(QWidget* top, const std::string& name) {
  const char* folder = std::getenv("LW_SCREENSHOT_DIR");
  if (!folder) return;
  // Makes missing parent folders and accepts a folder that exists, so it can run before each
  // picture.
  QDir().mkpath(QString::fromUtf8(folder));
  top->grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

class TemplateScreenshots : public ::testing::Test {
 protected:
  // Puts the earlier window system back while system_ is still alive, since members are destroyed
  // only after this body. The installed pointer is thus not left pointing at a dead object.
  ~TemplateScreenshots() override { ui::InstallWindowSystem(previous_); }

  // The order of these members matters, as they are initialised from top to bottom: the
  // application before anything of Qt's windows, then system_, then its installation, which
  // returns the system to restore.
  QApplication& application_ = testing::TestApplication();
  ui::qt::QtWindowSystem system_;
  ui::WindowSystem* previous_ = ui::InstallWindowSystem(&system_);
};

TEST_F(TemplateScreenshots, NoTextIsClipped) {
  auto dialogs = ResourcesUnder("dialogs");
  // The count is exact, so adding or removing a template means changing it here.
  ASSERT_EQ(dialogs.size(), 13u);
  for (const auto& [file, text] : dialogs) {
    std::string name(file.substr(0, file.find('.')));
    SCOPED_TRACE(name);
    // Declared outside the branches because the window refers to it until Destroy() at the end of
    // the pass.
    Idle procedure;
    QtWindow* window = nullptr;
    if (name == "MAIN_DLG") {
      // The main window is made through the free function, which is given no window system and so
      // relies on the one the fixture installed. Dialogs are asked of system_ directly.
      window = ui::qt::AsQtWindow(ui::CreateMainWindow(132, 156, 157, "MAIN_ACCEL", procedure));
    } else {
      auto dialog = LoadDialogTemplate(name);
      ASSERT_TRUE(dialog);
      window = ui::qt::AsQtWindow(system_.CreateDialog(*dialog, nullptr, procedure));
    }
    ASSERT_NE(window, nullptr);
    auto runtime = RuntimeTexts().find(name);
    if (runtime != RuntimeTexts().end()) {
      for (const auto& [id, value] : runtime->second) window->SetItemText(id, value);
    }
    FillLists(name, *window);
    window->top()->show();
    // Qt settles layouts and sizes while it handles the events that follow show(), so the texts
    // are measured only after this.
    QApplication::processEvents();
    for (const std::string& fault : ClippedTexts(window->top())) ADD_FAILURE() << fault;
    Save(window->top(), name);
    if (name == "MAIN_DLG") {
      // The same window grown: nothing in it may be cut off either.
      window->SetWindowSize({1000, 700, false});
      QApplication::processEvents();
      for (const std::string& fault : ClippedTexts(window->top())) ADD_FAILURE() << fault;
      Save(window->top(), name + "-large");
    }
    window->Destroy();
    QApplication::processEvents();
    // processEvents() holds back deletions asked for with deleteLater(), so they are sent by hand.
    // Widgets awaiting deletion are then gone before the next template is built.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace lw
