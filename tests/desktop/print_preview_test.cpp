// The print preview as a user works it, offscreen, on the PDF printer: the
// window on the selected entry, its keys, its pages against the PDF that
// printing the same entry writes (text and positions, by pdftotext -bbox),
// and its Print.
#include <gmock/gmock.h>

#include <QDir>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <regex>
#include <sstream>

#include "attributes/listing_attributes.h"
#include "common/control_ids.h"
#include "desktop_print_fixture.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/files/source_file.h"
#include "platform/ui/qt/page_view.h"
#include "support/run_tool.h"

namespace lw::testing {
namespace {

namespace fs = std::filesystem;

// One word on a page, in points from the top left of the printable area
// (preview) or of the sheet (PDF).
struct Word {
  double x = 0;
  double y = 0;
  std::string text;
};

std::vector<Word> PreviewWords(const device::PreviewPage& page) {
  std::vector<Word> words;
  for (const device::PreviewRun& run : page.runs) {
    // A byte is a cell in these listings (ASCII).
    for (std::size_t i = 0; i < run.text.size();) {
      if (run.text[i] == ' ') {
        ++i;
        continue;
      }
      std::size_t end = run.text.find(' ', i);
      if (end == std::string::npos) end = run.text.size();
      words.push_back({(run.x + static_cast<double>(i) * run.advance) / 20.0, run.y / 20.0,
                       run.text.substr(i, end - i)});
      i = end;
    }
  }
  return words;
}

std::vector<Word> PdfWords(const std::string& pdf, int page) {
  std::string xml = RunTool("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                            std::to_string(page) + " " + Quote(pdf) + " -");
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator();
       ++it) {
    std::string text = (*it)[3];
    for (auto [from, to] : {std::pair<std::string, std::string>{"&lt;", "<"},
                            {"&gt;", ">"},
                            {"&quot;", "\""},
                            {"&apos;", "'"},
                            {"&amp;", "&"}}) {
      for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
      }
    }
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), text});
  }
  return words;
}

// The size of the PDF's first page, in points.
std::pair<double, double> PdfPageSize(const std::string& pdf) {
  const std::string info = RunTool("pdfinfo " + Quote(pdf));
  static const std::regex size(R"re(Page size:\s+([0-9.]+) x ([0-9.]+) pts)re");
  std::smatch match;
  if (!std::regex_search(info, match, size)) return {0, 0};
  return {std::stod(match[1]), std::stod(match[2])};
}

int PdfPages(const std::string& pdf) {
  std::string info = RunTool("pdfinfo " + Quote(pdf));
  std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// Top to bottom, left to right (pdftotext gives its own reading order).
std::vector<Word> Sorted(std::vector<Word> words) {
  std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
    if (std::lround(a.y * 10) != std::lround(b.y * 10)) return a.y < b.y;
    return a.x < b.x;
  });
  return words;
}

// Less the time and date after "Printed": preview and print read the clock
// apart, and a minute may turn between them.
std::vector<Word> WithoutPrintTime(std::vector<Word> words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].text == "Printed" && i + 4 <= words.size()) {
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                  words.begin() + static_cast<std::ptrdiff_t>(i) + 4);
    }
  }
  return words;
}

// The same words, each at the same place once the PDF's unprintable border
// (the first word's offset) is taken off; to within the rounding of a
// glyph's box.
void ExpectSameWords(std::vector<Word> preview, std::vector<Word> pdf, const std::string& label) {
  preview = WithoutPrintTime(Sorted(std::move(preview)));
  pdf = WithoutPrintTime(Sorted(std::move(pdf)));
  ASSERT_EQ(preview.size(), pdf.size()) << label;
  ASSERT_FALSE(preview.empty()) << label;
  const double dx = pdf[0].x - preview[0].x;
  const double dy = pdf[0].y - preview[0].y;
  for (std::size_t i = 0; i < preview.size(); ++i) {
    EXPECT_EQ(preview[i].text, pdf[i].text) << label << " word " << i;
    EXPECT_NEAR(preview[i].x + dx, pdf[i].x, 0.6) << label << " word " << i;
    EXPECT_NEAR(preview[i].y + dy, pdf[i].y, 0.6) << label << " word " << i;
  }
}

class PrintPreview : public DesktopPrintTest {
 protected:
  PrintPreview() {
    WritePrinters("PDF Printer,PDF," + pdf_folder_);
    WriteSettings("[fonts]\nPDF Printer=Courier,10\n");
  }

  void StartOnPdf() {
    Start();
    context_.print_settings.current_printer = {"PDF Printer", "PDF", pdf_folder_, 0};
  }

  std::string File(const std::string& name, const std::string& bytes) {
    std::string path = folder_.file(name);
    WriteFile(path, bytes);
    return path;
  }

  static std::string Source(int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) {
      text += "int line_" + std::to_string(i) + " = " + std::to_string(i * 7) + ";\n";
    }
    return text;
  }

  static ui::qt::PageView* View(ui::Window& preview) {
    return dynamic_cast<ui::qt::PageView*>(Control(preview, kPreviewPage));
  }
  static const device::PreviewPage& Shown(ui::Window& preview) { return View(preview)->page(); }
  static std::string Header(ui::Window& preview) {
    const device::PreviewPage& page = Shown(preview);
    return page.runs.empty() ? std::string() : page.runs.front().text;
  }
  static void Key(ui::Window& preview, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(View(preview), static_cast<Qt::Key>(key), modifiers);
  }
  static int PageNumber(ui::Window& preview) {
    return std::stoi(preview.item(kPreviewPageNumber).text());
  }

  static std::string Count(ui::Window& preview) { return preview.item(kPreviewPageCount).text(); }
  // Lets the window follow the layout until all of the file is laid out
  // ("of M" without its "+").
  static void WaitUntilLaidOut(ui::Window& preview) {
    for (int i = 0; i < 2000 && Count(preview).ends_with('+'); ++i) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
      QTest::qWait(5);
    }
    EXPECT_FALSE(Count(preview).ends_with('+'));
  }

  // Opens the preview with Ctrl+V and runs `actions` in it, once the entry
  // is laid out (or as it opens).
  void Preview(std::function<void(ui::Window&)> actions, bool laid_out = true) {
    // As the browser grays and restores it with Print.
    window_->EnableMenuItem(kCmdPrintPreview, true);
    InDialog([actions = std::move(actions), laid_out](ui::Window& preview) {
      if (laid_out) WaitUntilLaidOut(preview);
      actions(preview);
    });
    QTest::keyClick(Top(*window_), Qt::Key_V, Qt::ControlModifier);
  }
};

// A file whose reads beyond its first `from` bytes wait until the test lets
// them go on (for a while at most): laying it out stops there, as in a file
// too long to lay out at once, while its first page is read and drawn.
class HeldReads {
 public:
  explicit HeldReads(std::int64_t from) : from_(from) {}
  // The program's opener for such files.
  files::SourceOpener opener() {
    return [this](const std::string& path, files::OpenFailure& failure) {
      std::unique_ptr<files::SourceFile> file = files::OpenRegularFile(path, failure);
      if (!file) return file;
      return std::unique_ptr<files::SourceFile>(std::make_unique<File>(std::move(file), *this));
    };
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  // Until a read waits.
  void WaitUntilHeld() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(20), [this] { return held_; });
  }

 private:
  class File final : public files::SourceFile {
   public:
    File(std::unique_ptr<files::SourceFile> file, HeldReads& held)
        : file_(std::move(file)), held_(held) {}
    std::int64_t Read(std::span<unsigned char> buffer) override {
      if (at_ + static_cast<std::int64_t>(buffer.size()) > held_.from_) held_.Wait();
      const std::int64_t n = file_->Read(buffer);
      if (n > 0) at_ += n;
      return n;
    }
    std::int64_t Seek(std::int64_t offset) override { return at_ = file_->Seek(offset); }
    int Status(std::int64_t& size, std::time_t& modified) override {
      return file_->Status(size, modified);
    }

   private:
    std::unique_ptr<files::SourceFile> file_;
    HeldReads& held_;
    std::int64_t at_ = 0;
  };

  void Wait() {
    std::unique_lock lock(mutex_);
    held_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
  }

  std::int64_t from_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool released_ = false;
};

// A long file opens at its first page while the rest is laid out: the count
// is provisional ("of M+") and counts up; End waits for the last page, which
// shows once it is laid out; then the count, and the last page word for word,
// are the PDF's.
TEST_F(PrintPreview, ALongFileShowsItsFirstPageWhileTheRestIsLaidOut) {
  StartOnPdf();
  HeldReads held(100000);
  context_.open_source = held.opener();
  Select(File("long.c", Source(40000)));
  int count = 0;
  device::PreviewPage last;
  Preview(
      [&](ui::Window& preview) {
        EXPECT_EQ(PageNumber(preview), 1);
        EXPECT_THAT(Header(preview), ::testing::EndsWith("Page    1"));
        EXPECT_THAT(Count(preview), ::testing::MatchesRegex("of [0-9]+\\+"));
        // Once the layout has come as far as it can, the count follows it.
        held.WaitUntilHeld();
        for (int i = 0; i < 2000 && Count(preview) == "of 1+"; ++i) QTest::qWait(5);
        EXPECT_THAT(Count(preview), ::testing::Not(::testing::StartsWith("of 1+")));
        Key(preview, Qt::Key_PageDown);
        EXPECT_THAT(Header(preview), ::testing::EndsWith("Page    2"));
        // End waits for the last page; the one shown stays until then.
        Key(preview, Qt::Key_End);
        EXPECT_EQ(PageNumber(preview), 2);
        EXPECT_THAT(Count(preview), ::testing::EndsWith("+"));
        held.Release();
        WaitUntilLaidOut(preview);
        count = PageNumber(preview);
        EXPECT_EQ(Count(preview), "of " + std::to_string(count));
        last = Shown(preview);
        EXPECT_THAT(last.runs.back().text, ::testing::HasSubstr("int line_40000 = 280000;"));
        Click(preview, kPreviewPrint);
      },
      false);
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  const std::string pdf = pdf_folder_ + "/long.c.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(PdfPages(pdf), count);
  ExpectSameWords(PreviewWords(last), PdfWords(pdf, count), "last");
}

TEST_F(PrintPreview, CtrlVShowsTheSelectedEntryPageByPage) {
  StartOnPdf();
  Select(File("notes.txt", "a note\n"));
  const std::string source = File("main.c", Source(200));
  Select(source);
  window_->list(kSelectionList).SetSel(1, true);
  int last = 0;
  std::vector<std::string> titles;
  Preview([&](ui::Window& preview) {
    titles.push_back(preview.GetTitle());
    EXPECT_EQ(PageNumber(preview), 1);
    EXPECT_THAT(Header(preview), ::testing::HasSubstr("main.c"));
    EXPECT_THAT(Header(preview), ::testing::EndsWith("Page    1"));
    Key(preview, Qt::Key_PageDown);
    EXPECT_EQ(PageNumber(preview), 2);
    EXPECT_THAT(Header(preview), ::testing::EndsWith("Page    2"));
    Key(preview, Qt::Key_End);
    last = PageNumber(preview);
    EXPECT_EQ(preview.item(kPreviewPageCount).text(), "of " + std::to_string(last));
    EXPECT_THAT(Shown(preview).runs.back().text, ::testing::HasSubstr("int line_200 = 1400;"));
    Key(preview, Qt::Key_PageDown);
    EXPECT_EQ(PageNumber(preview), last);
    Key(preview, Qt::Key_Home);
    EXPECT_EQ(PageNumber(preview), 1);
    // The page number field: Enter goes to the page typed.
    TypeInto(preview, kPreviewPageNumber, "3");
    QTest::keyClick(Control(preview, kPreviewPageNumber), Qt::Key_Return);
    EXPECT_THAT(Header(preview), ::testing::EndsWith("Page    3"));
    // The entry before, and back; nothing beyond the list's end.
    Key(preview, Qt::Key_Left, Qt::AltModifier);
    titles.push_back(preview.GetTitle());
    EXPECT_EQ(preview.item(kPreviewPageCount).text(), "of 1");
    Key(preview, Qt::Key_Right, Qt::AltModifier);
    Key(preview, Qt::Key_Right, Qt::AltModifier);
    titles.push_back(preview.GetTitle());
    QTest::keyClick(View(preview), Qt::Key_Escape);
  });
  EXPECT_EQ(titles, (std::vector<std::string>{"Print Preview - main.c", "Print Preview - notes.txt",
                                              "Print Preview - main.c"}));
  EXPECT_GT(last, 2);
  // Nothing was printed, and the list is as it was.
  EXPECT_FALSE(fs::exists(pdf_folder_ + "/main.c.pdf"));
  EXPECT_EQ(SelectionEntries().size(), 2u);

  // The same listing printed: as many pages as the preview had.
  window_->list(kSelectionList).DeleteItem(0);
  context_.browser.selection.erase(context_.browser.selection.begin());
  PressPrint();
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  EXPECT_EQ(PdfPages(pdf_folder_ + "/main.c.pdf"), last);
}

// The zoom: the box, Ctrl++ and Ctrl+- step it; a fit scales with the view.
TEST_F(PrintPreview, ZoomStepsThroughTheBox) {
  StartOnPdf();
  Select(File("main.c", Source(10)));
  Preview([&](ui::Window& preview) {
    ui::qt::PageView* view = View(preview);
    const double dpi = view->logicalDpiX();
    EXPECT_EQ(preview.item(kPreviewZoom).text(), "Fit page");
    Key(preview, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(preview.item(kPreviewZoom).text(), "100%");
    EXPECT_NEAR(view->scale(), dpi / 1440.0, 1e-9);
    Key(preview, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(preview.item(kPreviewZoom).text(), "125%");
    Key(preview, Qt::Key_Minus, Qt::ControlModifier);
    Key(preview, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(preview.item(kPreviewZoom).text(), "75%");
    PickComboRow(preview, kPreviewZoom, 9);
    EXPECT_EQ(preview.item(kPreviewZoom).text(), "400%");
    EXPECT_NEAR(view->scale(), 4 * dpi / 1440.0, 1e-9);
    Click(preview, kIdCancel);
  });
  EXPECT_TRUE(sink.messages.empty());
}

// Pictures of the preview while a long file is laid out, and at fit page and
// at 100%, written to LW_SCREENSHOT_DIR when it is set (scripts/screenshots,
// under Xvfb).
TEST_F(PrintPreview, Pictures) {
  const char* folder = std::getenv("LW_SCREENSHOT_DIR");
  StartOnPdf();
  // A long file, first while it is being laid out ("of M+").
  HeldReads held(200000);
  context_.open_source = held.opener();
  Select(File("main.c", Source(40000)));
  Preview(
      [&](ui::Window& preview) {
        auto save = [&](const char* name) {
          if (!folder) return;
          QDir().mkpath(QString::fromUtf8(folder));
          QApplication::processEvents();
          Top(preview)->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
        };
        save("PREVIEW_DLG-laying-out");
        held.Release();
        WaitUntilLaidOut(preview);
        save("PREVIEW_DLG-fit");
        Key(preview, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(preview.item(kPreviewZoom).text(), "100%");
        save("PREVIEW_DLG-100");
        Click(preview, kIdCancel);
      },
      false);
  EXPECT_TRUE(sink.messages.empty());
}

struct PrintedAsCase {
  const char* name;
  bool landscape_letter_with_margins;
  bool hex_range;
  bool reverse;
};

class PreviewIsPrint : public PrintPreview, public ::testing::WithParamInterface<PrintedAsCase> {};

// The preview's first and last page, word for word and place for place, are
// those of the PDF that the preview's Print writes.
TEST_P(PreviewIsPrint, FirstAndLastPagesAreThePdfs) {
  const PrintedAsCase& c = GetParam();
  if (c.landscape_letter_with_margins) {
    device::PdfPageSettings page;
    page.paper = device::PaperSize::kLetter;
    page.orientation = device::Orientation::kLandscape;
    page.border = 360;
    ASSERT_EQ(device::SavePdfDeviceSettings(files_, "PDF Printer", page, ""), 1);
  }
  StartOnPdf();
  if (c.landscape_letter_with_margins) {
    context_.print_settings.margins = {1, 1, 1, 1};
  }
  context_.print_settings.current_printer.reverse_order = c.reverse;
  std::string name = "main.c";
  if (c.hex_range) {
    ListingAttributes hex;
    SetDefaultAttributes(hex);
    hex.flags |= ATTR_HEX_DUMP | ATTR_ADDRESS_RANGE;
    hex.start_address = 0x123;
    hex.end_address = 0x2F00;
    StoreTypeAttributes(context_.sink, context_.type_attributes, ".bin", hex);
    name = "data.bin";
    std::string bytes;
    for (int i = 0; i < 0x4000; ++i) bytes += static_cast<char>('A' + i % 26);
    Select(File(name, bytes));
  } else {
    Select(File(name, Source(150)));
  }
  std::vector<device::PreviewPage> pages;
  device::PreviewSheet sheet;
  int count = 0;
  Preview([&](ui::Window& preview) {
    sheet = View(preview)->sheet();
    pages.push_back(Shown(preview));
    Key(preview, Qt::Key_End);
    count = PageNumber(preview);
    pages.push_back(Shown(preview));
    Click(preview, kPreviewPrint);
  });
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  const std::string pdf = pdf_folder_ + "/" + name + ".pdf";
  ASSERT_TRUE(fs::exists(pdf));
  ASSERT_EQ(PdfPages(pdf), count);
  ASSERT_GT(count, 1);
  ExpectSameWords(PreviewWords(pages[0]), PdfWords(pdf, 1), std::string(c.name) + " first");
  // The sheet is the PDF's paper, and the printable area sits on it where the
  // PDF's page has it: the preview's words plus its offset are the PDF's.
  const auto [paper_width, paper_height] = PdfPageSize(pdf);
  EXPECT_NEAR(sheet.width / 20.0, paper_width, 0.5) << c.name;
  EXPECT_NEAR(sheet.height / 20.0, paper_height, 0.5) << c.name;
  const std::vector<Word> preview = Sorted(PreviewWords(pages[0]));
  const std::vector<Word> printed = Sorted(PdfWords(pdf, 1));
  ASSERT_FALSE(preview.empty());
  ASSERT_FALSE(printed.empty());
  EXPECT_NEAR(preview[0].x + sheet.printable_x / 20.0, printed[0].x, 0.6) << c.name;
  EXPECT_NEAR(preview[0].y + sheet.printable_y / 20.0, printed[0].y, 0.6) << c.name;
  ExpectSameWords(PreviewWords(pages[1]), PdfWords(pdf, count), std::string(c.name) + " last");
  // The print took the entry alone and left the list as printing leaves it.
  EXPECT_EQ(SelectionEntries().size(), context_.print_settings.options.clear_after ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Printers, PreviewIsPrint,
                         ::testing::Values(PrintedAsCase{"landscape_letter", true, false, false},
                                           PrintedAsCase{"hex_range", false, true, false},
                                           PrintedAsCase{"reverse", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lw::testing
