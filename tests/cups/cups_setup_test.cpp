#include "platform/device/cups/cups_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cups/cups_server.h"
#include "platform/device/cups/cups_media.h"

namespace lw::device::cups {
namespace {

using testing::CupsServerTest;
using testing::kA4Queue;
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
    if (!IsSkipped()) RemoveLpoptions();
  }
};

TEST_F(CupsSetupTest, ReadsWhatTheQueueTakesAndItsDefaults) {
  CupsSetup setup;
  ASSERT_EQ(ReadCupsSetup(kA4Queue, setup), 1);
  EXPECT_EQ(setup.media, "iso_a4_210x297mm");
  EXPECT_EQ(setup.media_supported,
            (std::vector<std::string>{"iso_a4_210x297mm", "na_letter_8.5x11in"}));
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

  std::string saved = testing::ReadFile(LpoptionsFile());
  EXPECT_NE(saved.find(" Office_A4 "), std::string::npos) << saved;
  EXPECT_NE(saved.find(" media=na_letter_8.5x11in"), std::string::npos) << saved;
  EXPECT_NE(saved.find(" sides=two-sided-long-edge"), std::string::npos) << saved;
  EXPECT_NE(saved.find(" orientation-requested=4"), std::string::npos) << saved;

  CupsSetup reread;
  ASSERT_EQ(ReadCupsSetup(kA4Queue, reread), 1);
  EXPECT_EQ(reread.media, "na_letter_8.5x11in");
  EXPECT_EQ(reread.sides, "two-sided-long-edge");
  EXPECT_EQ(reread.orientation, kLandscape);

  // Letter turned: the long side runs across.
  PrintableArea area = CupsPrintableArea(CupsDefaultMedia(kA4Queue));
  EXPECT_EQ(area.printable_width, 15840 - 1440);
  EXPECT_EQ(area.printable_height, 12240 - 720);
}

TEST_F(CupsSetupTest, ValueTheQueueDoesNotTakeIsNotSaved) {
  CupsSetup setup;
  ASSERT_EQ(ReadCupsSetup(kA4Queue, setup), 1);
  CupsSetup bad_media = setup;
  bad_media.media = "iso_a3_297x420mm";
  CupsSetup bad_sides = setup;
  bad_sides.sides = "sideways";
  for (const CupsSetup& bad : {bad_media, bad_sides}) {
    EXPECT_EQ(SaveCupsSetup(kA4Queue, bad), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(LpoptionsFile()));
  EXPECT_EQ(SaveCupsSetup("No_Such_Queue", setup), 0);
  CupsSetup none;
  EXPECT_EQ(ReadCupsSetup("No_Such_Queue", none), 0);
}

}  // namespace
}  // namespace lw::device::cups
