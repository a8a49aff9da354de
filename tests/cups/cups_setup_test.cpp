/*
 * Checks how a queue's set-up is read, saved and edited against the real test server.
 * ReadCupsSetup fills a CupsSetup from the queue and the user's options, a test changes some
 * values, and SaveCupsSetup writes them to the user's lpoptions, which are then read as plain text
 * or through a second ReadCupsSetup. The last test drives the same steps through RunCupsSetup,
 * with hooks in place of the dialog and the messages. The lpoptions file is state shared by all
 * the tests, so the fixture removes it before and after each one that runs.
 */
#include "platform/device/cups/cups_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cups/cups_server.h"
#include "platform/device/cups/cups_driver.h"
#include "platform/device/cups/cups_media.h"
#include "support/run_tool.h"

namespace lw::device::cups {
namespace {

using testing::CupsServerTest;
using testing::kA4Queue;
using testing::kLetterQueue;
using testing::LpoptionsFile;
using testing::RemoveLpoptions;

class CupsSetupTest : public CupsServerTest {
 protected:
  void SetUp() override {
    CupsServerTest::SetUp();
    if (IsSkipped()) return;
    RemoveLpoptions();
  }
  void TearDown() override {
    // GoogleTest calls TearDown even when SetUp skipped. Outside the test server's environment
    // HOME may be the user's own, and its lpoptions must not be deleted.
    if (!IsSkipped()) RemoveLpoptions();
  }
};

TEST_F(CupsSetupTest, ReadsWhatTheQueueTakesAndItsDefaults) {
  CupsSetup setup;
  ASSERT_EQ(ReadCupsSetup(kA4Queue, setup), 1);
  EXPECT_EQ(setup.media, "iso_a4_210x297mm");
  EXPECT_EQ(setup.media_supported,
            (std::vector<std::string>{"iso_a4_210x297mm", "na_letter_8.5x11in"}));
  // Same order as media_supported: entry i here is the display name of entry i there.
  EXPECT_EQ(setup.media_names, (std::vector<std::string>{"A4", "Letter"}));
  EXPECT_EQ(setup.sides, "one-sided");
  EXPECT_EQ(setup.sides_supported,
            (std::vector<std::string>{"one-sided", "two-sided-long-edge", "two-sided-short-edge"}));
  EXPECT_EQ(setup.orientation, kPortrait);
}

TEST_F(CupsSetupTest, SavedChoiceIsTheUsersLpoptionsAndSetsThePage) {
  CupsSetup setup;
  ASSERT_EQ(ReadCupsSetup(kA4Queue, setup), 1);
  setup.media = "na_letter_8.5x11in";
  setup.sides = "two-sided-long-edge";
  setup.orientation = kLandscape;
  ASSERT_EQ(SaveCupsSetup(kA4Queue, setup), 1);

  // LpoptionsFile is asked after the save, because for root its answer depends on which file
  // exists by then.
  std::string saved = testing::ReadFile(LpoptionsFile());
  EXPECT_NE(saved.find(" Office_A4 "), std::string::npos) << saved;
  // The leading blank makes the match start at an option's name and not inside a longer one.
  EXPECT_NE(saved.find(" media=na_letter_8.5x11in"), std::string::npos) << saved;
  EXPECT_NE(saved.find(" sides=two-sided-long-edge"), std::string::npos) << saved;
  // 4 is the IPP value for landscape.
  EXPECT_NE(saved.find(" orientation-requested=4"), std::string::npos) << saved;

  CupsSetup reread;
  ASSERT_EQ(ReadCupsSetup(kA4Queue, reread), 1);
  EXPECT_EQ(reread.media, "na_letter_8.5x11in");
  EXPECT_EQ(reread.sides, "two-sided-long-edge");
  EXPECT_EQ(reread.orientation, kLandscape);

  // Letter turned: the long side runs across.
  PrintableArea area = CupsPrintableArea(CupsDefaultMedia(kA4Queue));
  // Letter is 12240 by 15840. Turned, the length less the top and bottom margins, 15840 - 2 * 720
  // = 14400, becomes the width, and 12240 - 2 * 360 = 11520 the height.
  EXPECT_EQ(area.printable_width, 15840 - 1440);
  EXPECT_EQ(area.printable_height, 12240 - 720);
}

TEST_F(CupsSetupTest, ValueTheQueueDoesNotTakeIsNotSaved) {
  CupsSetup setup;
  ASSERT_EQ(ReadCupsSetup(kA4Queue, setup), 1);
  // Each bad copy differs from the set-up just read in a single value, so a refusal can only come
  // from that value.
  CupsSetup bad_media = setup;
  bad_media.media = "iso_a3_297x420mm";
  CupsSetup bad_sides = setup;
  bad_sides.sides = "sideways";
  CupsSetup no_copies = setup;
  no_copies.copies = 0;
  CupsSetup three_up = setup;
  three_up.number_up = 3;
  for (const CupsSetup& bad : {bad_media, bad_sides, no_copies, three_up}) {
    EXPECT_EQ(SaveCupsSetup(kA4Queue, bad), 0);
  }
  // The fixture removed the file beforehand, so its absence shows that a refused save writes
  // nothing, not even the values that were valid.
  EXPECT_FALSE(std::filesystem::exists(LpoptionsFile()));
  EXPECT_EQ(SaveCupsSetup("No_Such_Queue", setup), 0);
  CupsSetup none;
  EXPECT_EQ(ReadCupsSetup("No_Such_Queue", none), 0);
}

// The user's lpoptions name the server's default printer only when the
// user chose one: saving a queue's set-up must not pin today's default.
TEST_F(CupsSetupTest, SavingLeavesTheDefaultPrinterToTheServer) {
  CupsSetup setup;
  ASSERT_EQ(ReadCupsSetup(kLetterQueue, setup), 1);
  setup.orientation = kLandscape;
  ASSERT_EQ(SaveCupsSetup(kLetterQueue, setup), 1);
  std::string saved = testing::ReadFile(LpoptionsFile());
  // libcups starts the default printer's line with "Default" and other queues' lines with "Dest".
  EXPECT_EQ(saved.find("Default"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Dest Office_Letter "), std::string::npos) << saved;

  // A default the user chose stays chosen.
  std::filesystem::create_directories(LpoptionsFile().parent_path());
  // Stands in for a user's earlier choice and replaces what the first save wrote. The folder is
  // created first because the stream would not create it.
  std::ofstream(LpoptionsFile()) << "Default Office_Letter\n";
  // Reads A4's values over those of the Letter queue, so that the save below does not mix the two
  // queues.
  ASSERT_EQ(ReadCupsSetup(kA4Queue, setup), 1);
  setup.orientation = kLandscape;
  ASSERT_EQ(SaveCupsSetup(kA4Queue, setup), 1);
  saved = testing::ReadFile(LpoptionsFile());
  EXPECT_NE(saved.find("Default Office_Letter"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Dest Office_A4 "), std::string::npos) << saved;
}

// A raw queue lists no paper sizes; its orientation can still be saved.
TEST_F(CupsSetupTest, AQueueWithoutPaperSizesSavesTheRest) {
  using lw::testing::Quote;
  using lw::testing::RunTool;
  const std::string queue = "No_Media";
  RunTool("lpadmin -p " + queue + " -E -v file:///dev/null 2>/dev/null");
  CupsSetup setup;
  ASSERT_EQ(ReadCupsSetup(queue, setup), 1);
  EXPECT_TRUE(setup.media_supported.empty());
  setup.orientation = kLandscape;
  EXPECT_EQ(SaveCupsSetup(queue, setup), 1);
  std::string saved = testing::ReadFile(LpoptionsFile());
  // The queue is removed once the saved text is in hand, so that it does not stay on the server
  // for other tests.
  RunTool("lpadmin -x " + Quote(queue));
  // The orientation follows the queue's name directly: a missing paper size leaves no empty option
  // behind.
  EXPECT_NE(saved.find("Dest No_Media orientation-requested=4"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("media="), std::string::npos) << saved;
}

// What the driver's set-up tells the desktop program: an unknown queue,
// and a save that fails, after which the dialog comes back with the
// user's choice.
TEST_F(CupsSetupTest, TheSetUpReportsAnUnknownQueueAndAFailedSave) {
  // Both hooks append to this one list, so it also shows the order of dialogs and reports.
  std::vector<std::string> events;
  CupsSetupHooks hooks;
  hooks.reporter = [&](CupsSetupFailure failure, const std::string& queue) {
    events.push_back(std::string(failure == CupsSetupFailure::kNoQueue    ? "no queue "
                                 : failure == CupsSetupFailure::kNotSaved ? "not saved "
                                                                          : "no server ") +
                     queue);
  };
  int shown = 0;
  hooks.editor = [&](void*, const std::string&, CupsSetup& setup) {
    events.push_back("dialog " + setup.media);
    // The first dialog accepts a bad paper size with 1; the second returns 0 to cancel, which ends
    // the round of dialog and failed save.
    if (++shown == 1) {
      setup.media = "iso_a3_297x420mm";  // the queue does not take it
      return 1;
    }
    return 0;
  };
  EXPECT_EQ(RunCupsSetup(nullptr, "No_Such_Queue", hooks), 0);
  EXPECT_EQ(RunCupsSetup(nullptr, kA4Queue, hooks), 0);
  // The unknown queue is reported without a dialog. The second dialog opens with the A3 choice
  // that failed, not with the queue's A4.
  EXPECT_EQ(events, (std::vector<std::string>{"no queue No_Such_Queue", "dialog iso_a4_210x297mm",
                                              "not saved Office_A4", "dialog iso_a3_297x420mm"}));
}

}  // namespace
}  // namespace lw::device::cups
