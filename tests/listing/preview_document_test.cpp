// The print preview shows the very pages that printing puts out: each page
// drawn alone from its page record gives the drawing calls, positions and
// page numbers that the print run gives for the same page.
#include "listing/preview_document.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <random>
#include <set>

#include "highlight_fake_lexer.h"
#include "print_run_fixture.h"

namespace lw::testing {
namespace {

// A preview device as a printer: what it kept goes to `pages` when the
// print run is done with it.
class KeptPages final : public device::PreviewContext {
 public:
  KeptPages(std::unique_ptr<device::DeviceContext> printer, std::vector<device::PreviewPage>& pages)
      : PreviewContext(std::move(printer)), kept_(pages) {}
  ~KeptPages() override {
    kept_ = pages();
    if (!page().runs.empty()) kept_.push_back(page());
  }

 private:
  std::vector<device::PreviewPage>& kept_;
};

// A print run whose device keeps each page's drawing calls, over the TEXT
// device's metrics.
class PreviewDocumentTest : public ListingTest {
 protected:
  PreviewDocumentTest()
      : recorder_(drivers, [this] {
          device::Driver driver;
          driver.name = "REC";
          driver.create = [this](const std::string&, const std::string&, bool info_only,
                                 const device::JobOptions&) {
            auto metrics = device::CreateTextDevice(device_options, true);
            if (info_only) return std::make_unique<device::PreviewContext>(std::move(metrics));
            return std::unique_ptr<device::PreviewContext>(
                std::make_unique<KeptPages>(std::move(metrics), printed_));
          };
          return driver;
        }()) {
    settings.current_printer = {"Recorder", "REC", "-", 0};
  }

  // The pages the print run draws for the selection's only entry.
  std::vector<device::PreviewPage> PrintedPages() {
    printed_.clear();
    PrintSelection(PrintServices{host, selection, printer, attributes, settings, heap, sink,
                                 drivers, SystemTime, opener, syntax});
    return printed_;
  }

  // The document with its whole file laid out.
  std::unique_ptr<PreviewDocument> Open() {
    std::unique_ptr<PreviewDocument> document = OpenLaying({});
    if (document) document->FinishLayout();
    return document;
  }
  // The document as it opens, its layout still under way; `laid_out` hears
  // of each page on the layout's thread.
  std::unique_ptr<PreviewDocument> OpenLaying(std::function<void(std::int32_t)> laid_out) {
    return PreviewDocument::Open(PrintServices{host, selection, printer, attributes, settings, heap,
                                               sink, drivers, SystemTime, opener, syntax},
                                 0, std::move(laid_out));
  }

  // Every page of the preview equals the printed page in the same place.
  void ExpectPreviewIsPrint(const std::string& label) {
    std::unique_ptr<PreviewDocument> document = Open();
    ASSERT_NE(document, nullptr) << label;
    std::vector<device::PreviewPage> printed = PrintedPages();
    ASSERT_EQ(document->page_count(), static_cast<int>(printed.size())) << label;
    // Out of order, as a user pages about.
    std::vector<int> order;
    for (int n = document->page_count(); n >= 1; --n) order.push_back(n);
    if (!order.empty()) order.push_back(order.size() / 2 + 1);
    for (int n : order) {
      const device::PreviewPage& page = document->Page(n);
      const device::PreviewPage& expected = printed[static_cast<std::size_t>(n - 1)];
      ASSERT_EQ(page.runs.size(), expected.runs.size()) << label << " page " << n;
      for (std::size_t i = 0; i < page.runs.size(); ++i) {
        const device::PreviewRun& a = page.runs[i];
        const device::PreviewRun& b = expected.runs[i];
        EXPECT_EQ(a.text, b.text) << label << " page " << n << " run " << i;
        EXPECT_EQ(a.x, b.x) << label << " page " << n << " run " << i;
        EXPECT_EQ(a.y, b.y) << label << " page " << n << " run " << i;
        EXPECT_EQ(a.cells, b.cells) << label << " page " << n << " run " << i;
        EXPECT_EQ(a.font.lfHeight, b.font.lfHeight);
      }
    }
  }

 private:
  device::ScopedDriver recorder_;
  std::vector<device::PreviewPage> printed_;
};

std::string RandomSource(std::mt19937& random, std::size_t size) {
  static const std::string kBytes =
      "\r\n\r\n\t\t\f\x01\x1b\x7f\xff  abcdefghijklmnop\xc3\xa9\xe4\xb8\xad\xcc\x81";
  std::string text;
  while (text.size() < size) text += random() % 5 == 0 ? '\n' : kBytes[random() % kBytes.size()];
  return text;
}

struct PreviewCase {
  const char* name;
  bool hex;
  bool reverse;
  bool range;  // a line range, or an address range for a hex dump
  std::int16_t line_wrap;
};

class PreviewCases : public PreviewDocumentTest,
                     public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewCases, EveryPageIsThePrintedPage) {
  const PreviewCase& c = GetParam();
  std::mt19937 random(11);
  for (int round = 0; round < 6; ++round) {
    ListingAttributes& a = attributes.type_attributes;
    a.line_wrap = c.line_wrap;
    a.page_headers = static_cast<std::int16_t>(round % 3 != 2);
    a.tab_size = static_cast<std::int16_t>(2 + round);
    if (c.hex) a.flags |= ATTR_HEX_DUMP;
    if (c.range && c.hex) {
      a.flags |= ATTR_ADDRESS_RANGE;
      a.start_address = 37;
      a.end_address = 900;
    } else if (c.range) {
      a.flags |= ATTR_LINE_RANGE;
      a.start_line = 4;
      a.end_line = 60;
    }
    settings.current_printer.reverse_order = c.reverse;
    const std::string path = "/src/p" + std::to_string(round) + ".c";
    AddFile(path, RandomSource(random, 1200 + random() % 2500));
    selection.entries = {{path}};
    ExpectPreviewIsPrint(std::string(c.name) + " round " + std::to_string(round));
  }
  EXPECT_EQ(sink.texts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Listings, PreviewCases,
                         ::testing::Values(PreviewCase{"text", false, false, false, 1},
                                           PreviewCase{"text reverse", false, true, false, 0},
                                           PreviewCase{"text range reverse", false, true, true, 1},
                                           PreviewCase{"hex", true, false, false, 0},
                                           PreviewCase{"hex range reverse", true, true, true, 0}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// Reverse order shows the file's last page first, numbered as printed, and
// the preview leaves the main window's title alone.
TEST_F(PreviewDocumentTest, ReverseOrderShowsTheLastPageFirst) {
  settings.current_printer.reverse_order = 1;
  AddFile("/src/long.c", Lines(1, 40));
  Select("/src/long.c");
  std::unique_ptr<PreviewDocument> document = Open();
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(document->page_count(), 5);
  EXPECT_EQ(document->PrintedNumber(1), 5);
  EXPECT_EQ(document->file_name(), "long.c");
  const device::PreviewPage& first = document->Page(1);
  ASSERT_FALSE(first.runs.empty());
  EXPECT_THAT(first.runs[0].text, ::testing::EndsWith("Page    5"));
  EXPECT_EQ(first.runs.back().text, "  40 line 40");
  EXPECT_TRUE(document->Page(6).runs.empty());
  EXPECT_EQ(host.events, std::vector<std::string>{});
}

// A highlighted listing's preview pages carry the styles printing draws,
// also where a page begins inside a comment and pages come out of order.
TEST_F(PreviewDocumentTest, HighlightedPagesShowThePrintedStyles) {
  syntax = FakeLexer();
  settings.current_printer.reverse_order = 1;
  std::string source;
  for (int i = 0; i < 40; ++i) source += i % 7 == 0 ? "int f(x); /* a comment\n" : "on */ if\n";
  AddFile("/src/styles.c", source);
  Select("/src/styles.c");
  std::unique_ptr<PreviewDocument> document = Open();
  ASSERT_NE(document, nullptr);
  const std::vector<device::PreviewPage> printed = PrintedPages();
  ASSERT_EQ(document->page_count(), static_cast<int>(printed.size()));
  std::set<device::TextStyle> seen;
  for (int n = document->page_count(); n >= 1; --n) {
    const device::PreviewPage& page = document->Page(n);
    const device::PreviewPage& expected = printed[static_cast<std::size_t>(n - 1)];
    ASSERT_EQ(page.runs.size(), expected.runs.size()) << "page " << n;
    for (std::size_t i = 0; i < page.runs.size(); ++i) {
      EXPECT_EQ(page.runs[i].text, expected.runs[i].text) << "page " << n << " run " << i;
      EXPECT_EQ(page.runs[i].styles, expected.runs[i].styles) << "page " << n << " run " << i;
      if (page.runs[i].styles.empty()) seen.insert(device::TextStyle::regular);
      for (const device::StyleRun& run : page.runs[i].styles) seen.insert(run.style);
    }
  }
  EXPECT_EQ(seen, (std::set<device::TextStyle>{device::TextStyle::regular, device::TextStyle::bold,
                                               device::TextStyle::italic}));
}

// The layout held after page 3 until the test lets it go on.
class HeldLayout {
 public:
  std::function<void(std::int32_t)> hook() {
    return [this](std::int32_t page) {
      if (page != 3) return;
      std::unique_lock lock(mutex_);
      held_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return go_on_; });
    };
  }
  void WaitUntilHeld() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return held_; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    go_on_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool held_ = false;
  bool go_on_ = false;
};

// A long file shows its first page while the rest is still being laid out:
// the count says only how far the layout has come, a page beyond it is not
// drawn yet, and once the layout ends the count is the printed one. With
// reverse order the first page is the file's last, so none shows before the
// whole file is laid out.
TEST_F(PreviewDocumentTest, PagesShowWhileTheRestIsLaidOut) {
  AddFile("/src/long.c", Lines(1, 400));
  for (const bool reverse : {false, true}) {
    SCOPED_TRACE(reverse ? "reverse" : "forward");
    settings.current_printer.reverse_order = reverse;
    selection.entries = {{"/src/long.c"}};
    const int printed = static_cast<int>(PrintedPages().size());
    ASSERT_GT(printed, 10);
    selection.entries = {{"/src/long.c"}};
    HeldLayout held;
    std::unique_ptr<PreviewDocument> document = OpenLaying(held.hook());
    ASSERT_NE(document, nullptr);
    held.WaitUntilHeld();
    EXPECT_TRUE(document->Update());
    EXPECT_FALSE(document->laid_out());
    EXPECT_EQ(document->page_count(), 3);
    EXPECT_FALSE(document->HasPage(4));
    EXPECT_TRUE(document->Page(4).runs.empty());
    EXPECT_EQ(document->HasPage(1), !reverse);
    const device::PreviewPage& first = document->Page(1);
    if (reverse) {
      EXPECT_TRUE(first.runs.empty());
    } else {
      ASSERT_FALSE(first.runs.empty());
      EXPECT_THAT(first.runs.front().text, ::testing::EndsWith("Page    1"));
      EXPECT_EQ(first.runs.back().text, "   9 line 9");
    }
    EXPECT_FALSE(document->Update());
    held.Release();
    document->FinishLayout();
    EXPECT_TRUE(document->laid_out());
    EXPECT_EQ(document->page_count(), printed);
    const device::PreviewPage& last = document->Page(reverse ? 1 : printed);
    ASSERT_FALSE(last.runs.empty());
    EXPECT_EQ(last.runs.back().text, " 400 line 400");
  }
  EXPECT_EQ(sink.texts(), std::vector<std::string>{});
}

// A read that fails while the file is laid out in the background ends the
// layout where it failed, and is said once, as printing says it.
TEST_F(PreviewDocumentTest, AReadFailingInTheLayoutIsReportedOnce) {
  AddFile("/src/long.c", Lines(1, 2000));
  Select("/src/long.c");
  seam.fail_read_after = 9000;
  std::unique_ptr<PreviewDocument> document = Open();
  ASSERT_NE(document, nullptr);
  EXPECT_THAT(sink.texts(), ::testing::ElementsAre("Error reading file /src/long.c"));
  EXPECT_FALSE(document->Update());
  // 9000 bytes hold lines 1 to 911, the last without its line end.
  const device::PreviewPage& last = document->Page(document->page_count());
  ASSERT_FALSE(last.runs.empty());
  EXPECT_EQ(last.runs.back().text, " 911 line 911");
  EXPECT_EQ(sink.texts().size(), 1u);
}

// An entry that cannot be printed cannot be previewed, with the message
// printing gives.
TEST_F(PreviewDocumentTest, AnEmptyFileIsReportedAsPrintingReportsIt) {
  AddFile("/src/empty.c", "");
  Select("/src/empty.c");
  EXPECT_EQ(Open(), nullptr);
  EXPECT_THAT(sink.texts(), ::testing::ElementsAre(::testing::HasSubstr("/src/empty.c")));
}

}  // namespace
}  // namespace lw::testing
