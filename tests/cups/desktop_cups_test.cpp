// The desktop program on the test server's queues, offscreen: a listing
// printed with the Print button, the queue's set-up through Printer Setup,
// and the message of a server that cannot be reached.
#include <cups/cups.h>

#include "common/shorten_path.h"
#include "cups/cups_server.h"
#include "desktop/desktop_print_fixture.h"
#include "support/run_tool.h"

namespace lw::testing {
namespace {

using device::cups::testing::CupsServerTest;
using device::cups::testing::kA4Queue;
using device::cups::testing::LpoptionsFile;
using device::cups::testing::RemoveLpoptions;

// Joins two fixtures: it derives from the desktop one for the window, the message sink and the
// selection, and keeps the CUPS server's checks in a member. A test calls Start, works the
// window's controls, and then looks at the sink, at the server's jobs or at the user's lpoptions.
class DesktopCups : public DesktopPrintTest {
 protected:
  void SetUp() override {
    server_.SetUp();
    // GTEST_SKIP marks the running test, not the object it was called on, so a skip raised inside
    // server_ is seen here.
    if (::testing::Test::IsSkipped()) return;
    RemoveLpoptions();
    device::cups::testing::EmptyOutput(kA4Queue);
    // Office_A4 is both the default printer and the only one listed, which is why row 0 of the
    // Printer Setup list is this queue.
    WriteWinIni(
        "[windows]\ndevice=Office_A4,CUPS,ipp://office/a4\n[PrinterPorts]\n"
        "Office_A4=CUPS,ipp://office/a4\n");
    WriteSettings("[fonts]\nOffice_A4=Courier,10\n");
  }
  void TearDown() override {
    // Takes libcups back to its default server, after the test that points it at a missing socket.
    cupsSetServer(nullptr);
    if (!::testing::Test::IsSkipped()) RemoveLpoptions();
  }

  // Runs `in_setup` in the CUPS set-up of Office_A4, opened from Printer
  // Setup, then cancels Printer Setup.
  void ThroughPrinterSetup(std::function<void(ui::Window&)> in_setup) {
    // Each action is handed to InDialog before the click that opens its dialog: the outer one
    // before the menu item, the inner one before the set-up button.
    InDialog([in_setup](ui::Window& setup) {
      ClickRow(setup, kPrinterList, 0);
      // With a null in_setup no action waits for an inner dialog, as when the set-up ends in a
      // message instead.
      if (in_setup) InDialog(in_setup);
      Click(setup, kPrinterDriverSetup);
      Click(setup, kIdCancel);
    });
    ChooseMenuItem(*window_, kCmdPrinterSetup);
  }

  // The server checks of the CUPS tests' own fixture.
  struct Server : CupsServerTest {
    // Overridden as public so that DesktopCups can call it on a member; in CupsServerTest it is
    // protected.
    void SetUp() override { CupsServerTest::SetUp(); }
    // Test is abstract without a body. This object is never run as a test.
    void TestBody() override {}
  } server_;
};

TEST_F(DesktopCups, AListingArrivesTitledWithItsShortPath) {
  Start();
  const std::string path = folder_.file("src/deep/main.c");
  std::filesystem::create_directories(folder_.file("src/deep"));
  WriteFile(path, "int main(void) { return 0; }\n");
  Select(path);
  const int before = device::cups::testing::LatestJobId(kA4Queue);
  PressPrint();
  EXPECT_TRUE(sink.messages.empty());
  const int id = device::cups::testing::LatestJobId(kA4Queue);
  ASSERT_GT(id, before);
  auto job = device::cups::testing::WaitForJobEnd(kA4Queue, id);
  ASSERT_TRUE(job);
  std::string shortened, bare;
  ShortenPath(path, shortened, bare);
  // The expected title is built with ShortenPath because the temporary folder's path is not fixed.
  EXPECT_EQ(job->title, "MOX - " + shortened);
  EXPECT_EQ(job->state, IPP_JSTATE_COMPLETED);
  std::string pdf = folder_.file("arrived.pdf");
  std::filesystem::copy_file(device::cups::testing::OutputFile(kA4Queue), pdf);
  // The leading 1 is the line number that the listing puts before the source line.
  EXPECT_NE(RunTool("pdftotext -layout " + Quote(pdf) + " -").find("1 int main(void)"),
            std::string::npos);
}

TEST_F(DesktopCups, TheSetUpSavesLetterAndLandscapeAsTheUsersOptions) {
  Start();
  std::vector<std::string> papers;
  ThroughPrinterSetup([&](ui::Window& cups) {
    EXPECT_EQ(cups.GetItemText(kCupsQueue), "Office_A4");
    EXPECT_EQ(cups.GetItemText(kCupsPaper), "A4");
    EXPECT_TRUE(cups.IsItemEnabled(kCupsSides));
    // The rows are collected to be compared after the dialog has closed. Their order, A4 then
    // Letter, is what makes row 1 below mean Letter.
    ui::ListControl& list = cups.list(kCupsPaper);
    for (int i = 0; i < list.GetCount(); ++i) {
      std::string text;
      text = list.GetText(i).value_or("");
      papers.push_back(text);
    }
    // Escape must leave the set-up open, since the steps that follow still use it.
    Key(cups, Qt::Key_Escape);
    EXPECT_TRUE(Visible(cups));
    PickComboRow(cups, kCupsPaper, 1);
    Click(cups, kCupsLandscape);
    Click(cups, kIdOk);
  });
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  EXPECT_EQ(papers, (std::vector<std::string>{"A4", "Letter"}));
  std::string saved = ReadFile(LpoptionsFile());
  EXPECT_NE(saved.find("Dest Office_A4 "), std::string::npos) << saved;
  EXPECT_NE(saved.find("media=na_letter_8.5x11in"), std::string::npos) << saved;
  EXPECT_NE(saved.find("orientation-requested=4"), std::string::npos) << saved;
  // Saving a queue's options must not also make it the user's default printer.
  EXPECT_EQ(saved.find("Default"), std::string::npos) << saved;
}

TEST_F(DesktopCups, TheSetUpSavesCopiesAndPagesPerSheetAsTheUsersOptions) {
  Start();
  ThroughPrinterSetup([&](ui::Window& cups) {
    EXPECT_EQ(cups.GetItemText(kCupsCopies), "1");
    EXPECT_EQ(cups.GetItemText(kCupsPagesPerSheet), "1");
    // Below the range, empty, not a number, one above 9999, and negative. Each must keep the
    // dialog open and put the focus back on the field.
    for (const char* bad : {"0", "", "x", "10000", "-2"}) {
      // Cleared in each round, so that exactly one message is expected per bad value.
      sink.clear();
      TypeInto(cups, kCupsCopies, bad);
      Click(cups, kIdOk);
      EXPECT_TRUE(Visible(cups)) << bad;
      EXPECT_EQ(sink.texts(), std::vector<std::string>{"Copies must be a number\nfrom 1 to 9999"})
          << bad;
      EXPECT_EQ(cups.GetFocusItem(), kCupsCopies) << bad;
    }
    // Drops the last bad value's message, or the check for no messages after the dialog would
    // fail.
    sink.clear();
    TypeInto(cups, kCupsCopies, "3");
    // Row 1 is two pages per sheet, saved as number-up=2.
    PickComboRow(cups, kCupsPagesPerSheet, 1);
    Click(cups, kIdOk);
  });
  EXPECT_TRUE(sink.messages.empty()) << sink.texts().front();
  std::string saved = ReadFile(LpoptionsFile());
  EXPECT_NE(saved.find(" copies=3"), std::string::npos) << saved;
  EXPECT_NE(saved.find(" number-up=2"), std::string::npos) << saved;

  // Shown again as saved, and carried by the next job.
  ThroughPrinterSetup([&](ui::Window& cups) {
    // Opening the set-up a second time shows that it starts from the saved options and not from
    // the queue's defaults of 1 and 1.
    EXPECT_EQ(cups.GetItemText(kCupsCopies), "3");
    EXPECT_EQ(cups.GetItemText(kCupsPagesPerSheet), "2");
    Click(cups, kIdCancel);
  });
}

TEST_F(DesktopCups, CancelInTheSetUpSavesNothing) {
  Start();
  ThroughPrinterSetup([&](ui::Window& cups) {
    // A change is made first, so that the missing file shows Cancel dropped it.
    Click(cups, kCupsLandscape);
    Click(cups, kIdCancel);
  });
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(LpoptionsFile()));
}

TEST_F(DesktopCups, AServerThatCannotBeReachedIsNamed) {
  Start();
  // A socket path in the test's own folder that nothing listens on. libcups takes a server name
  // starting with a slash as a local socket.
  const std::string gone = folder_.file("no-cupsd.sock");
  cupsSetServer(gone.c_str());
  ThroughPrinterSetup(nullptr);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot reach the print server\n" + gone);
  EXPECT_EQ(sink.messages[0].style, TaskModal(MessageIcon::kError));
}

// A queue removed from the server since the user chose it: Print names it
// and points to Printer Setup, and sends nothing.
TEST_F(DesktopCups, APrinterGoneFromTheServerIsNamed) {
  Start();
  // Set directly after Start, because neither WIN.INI nor the server has this printer.
  context_.print_settings.current_printer = {"Old_Laser", "CUPS", "ipp://office/old", 0};
  const std::string path = folder_.file("main.c");
  WriteFile(path, "int main(void) { return 0; }\n");
  Select(path);
  PressPrint();
  EXPECT_EQ(sink.texts(), std::vector<std::string>{"The printer Old_Laser has gone\nfrom the print "
                                                   "server.\nChoose another one in\nPrinter > "
                                                   "Printer Setup."});
  EXPECT_EQ(sink.beeps.size(), 1u);
  // The file stays selected, so the user can choose another printer and print again without
  // picking it anew.
  EXPECT_EQ(SelectionEntries(), std::vector<std::string>{path});
}

}  // namespace
}  // namespace lw::testing
