// The font dialog as a user works it: the printer's faces and sizes, a
// size typed or picked, the refusals of message 16, Cancel, Escape and the
// window's close.
#include "printer/font_dialog.h"

#include "common/control_ids.h"
#include "dialog_fixture.h"
#include "fake_device.h"
#include "printer/device_faces.h"

namespace lw {
namespace {

using testing::Click;
using testing::DeviceFont;
using testing::DialogTest;
using testing::FakeDriver;
using testing::FakeFont;
using testing::InDialog;
using testing::Key;
using testing::PickComboRow;
using testing::Top;
using testing::TypeInto;
using testing::Visible;

// A bold variant that the size list must leave out: at 300 twips it would otherwise show up as
// "15".
FakeFont Bold(const std::string& face, std::int32_t height) {
  FakeFont font = DeviceFont(face, height);
  font.font.lfWeight = 700;
  return font;
}

// An italic variant, left out in the same way: 160 twips would otherwise add an "8".
FakeFont Italic(const std::string& face, std::int32_t height) {
  FakeFont font = DeviceFont(face, height);
  font.font.lfItalic = 1;
  return font;
}

// Gives each test a current printer whose driver name matches the registered FakeDriver, so
// RunFontDialog gets a FakeDevice with the fonts below. The driver registers itself in the
// inherited drivers_, which is built before it and destroyed after it.
class FontDialogTest : public DialogTest {
 protected:
  FontDialogTest() { settings.current_printer = {"Fake", "FAKE", "LPT1:", 0}; }

  // Reads the rows of a list in their shown order. A row without text is kept as an empty string,
  // so the number of rows can still be compared.
  static std::vector<std::string> Items(ui::Window& dialog, int id) {
    std::vector<std::string> texts;
    ui::ListControl& list = dialog.list(id);
    for (int i = 0; i < list.GetCount(); ++i) {
      std::string text;
      text = list.GetText(i).value_or("");
      texts.push_back(text);
    }
    return texts;
  }

  // Mono below an inch in the printer's order, a duplicate among them, and
  // variants that add nothing; Courier scalable.
  FakeDriver driver{
      drivers_,
      {DeviceFont("Mono", 200), DeviceFont("Mono", 240), Bold("Mono", 300), Italic("Mono", 160),
       DeviceFont("Mono", 180), DeviceFont("Mono", 240), DeviceFont("Courier", 1440)}};
  PrintSettings settings;
  DeviceFaceTable faces;
};

TEST_F(FontDialogTest, OpensAtTheSavedFontAmongThePrintersFaces) {
  WriteSettings("[fonts]\nFake=Mono,12\n");
  InDialog([&](ui::Window& dialog) {
    EXPECT_EQ(dialog.GetItemText(kFontPrinter), "Fake on LPT1:");
    // The device reports Mono first, yet Courier heads the box: the faces are sorted. The tests
    // below rely on this when they pick row 0 for Courier and row 1 for Mono.
    EXPECT_EQ(Items(dialog, kFontFaceBox), (std::vector<std::string>{"Courier", "Mono"}));
    EXPECT_EQ(dialog.GetItemText(kFontFaceBox), "Mono");
    // Heights are twips, 20 to a point: 200, 240, 180 and 240 become 10, 12, 9 and 12, in the
    // device's order with the duplicate kept.
    EXPECT_EQ(Items(dialog, kFontSizeBox), (std::vector<std::string>{"10", "12", "9", "12"}));
    EXPECT_EQ(dialog.GetItemText(kFontSizeBox), "12");
    Click(dialog, kIdOk);
  });
  RunFontDialog(nullptr, sink, drivers_, settings, faces, files_);
  EXPECT_EQ(settings.font.font_face, "Mono");
  EXPECT_EQ(settings.font.font_height, 240);
  EXPECT_EQ(settings.font.font_checked, 1);
  EXPECT_EQ(Settings(), "[fonts]\nFake=Mono,12\n");
}

TEST_F(FontDialogTest, AnotherFaceOpensItsSizesAtTheFirstOrAtTenForAScalableFace) {
  WriteSettings("[fonts]\nFake=Mono,12\n");
  InDialog([&](ui::Window& dialog) {
    PickComboRow(dialog, kFontFaceBox, 0);  // Courier
    EXPECT_EQ(Items(dialog, kFontSizeBox), (std::vector<std::string>{"6", "8", "10", "12", "14"}));
    EXPECT_EQ(dialog.GetItemText(kFontSizeBox), "10");
    // Picking a face changes the caller's settings at once, before OK. A scalable face has no
    // first size of its own, so the height becomes 10 points, 200 twips.
    EXPECT_EQ(settings.font.font_height, 200);
    PickComboRow(dialog, kFontFaceBox, 1);  // Mono
    EXPECT_EQ(dialog.GetItemText(kFontSizeBox), "10");
    // For a face with fixed sizes the box shows the first one, but the height stays 0 until OK
    // reads the box.
    EXPECT_EQ(settings.font.font_height, 0);
    Click(dialog, kIdCancel);
  });
  RunFontDialog(nullptr, sink, drivers_, settings, faces, files_);
  // Cancel restores nothing: the height stays as the face change left it.
  EXPECT_EQ(settings.font.font_face, "Mono");
  EXPECT_EQ(settings.font.font_height, 0);
}

TEST_F(FontDialogTest, ASizeThatIsNoPositiveNumberIsRefusedAndATypedOneTaken) {
  InDialog([&](ui::Window& dialog) {
    PickComboRow(dialog, kFontFaceBox, 0);
    // Zero, an empty box and digits followed by a letter are each refused. The sink is cleared on
    // every turn, so each refusal must give exactly one message and one beep and put the focus
    // back on the size.
    for (const char* bad : {"0", "", "12a"}) {
      sink.clear();
      TypeInto(dialog, kFontSizeBox, bad);
      Click(dialog, kIdOk);
      EXPECT_TRUE(Visible(dialog)) << bad;
      EXPECT_EQ(sink.texts(), std::vector<std::string>{"Font size is invalid"}) << bad;
      EXPECT_EQ(sink.messages.at(0).style, TaskModal(MessageIcon::kInformation));
      EXPECT_EQ(sink.beeps.size(), 1u);
      EXPECT_EQ(dialog.GetFocusItem(), kFontSizeBox) << bad;
    }
    // Drops the last refusal, so the check for no messages after the dialog covers the accepted 9
    // alone.
    sink.clear();
    TypeInto(dialog, kFontSizeBox, "9");
    Click(dialog, kIdOk);
  });
  RunFontDialog(nullptr, sink, drivers_, settings, faces, files_);
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(settings.font.font_face, "Courier");
  EXPECT_EQ(settings.font.font_height, 180);
  EXPECT_EQ(Settings(), "[fonts]\nFake=Courier,9\n");
}

// The fake page is 8 inches wide and a font's average character three fifths
// of its height: 34 points leave 28 characters across it, 35 points 27, and
// with both side margins 30 points leave 28 and 31 points 27.
TEST_F(FontDialogTest, ASizeTooLargeForThePageIsRefusedAtOk) {
  // Worked in twips without margins: the page is 8 * 1440 = 11520 wide. At 34 points a character
  // is 680 * 3 / 5 = 408 wide and 28 fit; at 35 points it is 420 and only 27 fit, so 28 is the
  // fewest accepted. At 2000 points a single character is wider than the page.
  const struct {
    const char* size;
    bool side_margins;
    bool fits;
  } cases[] = {
      {"2000", false, false}, {"35", false, false}, {"34", false, true},
      {"31", true, false},    {"30", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    sink.clear();
    settings.margins.margin_left = settings.margins.margin_right = c.side_margins;
    // Starts each case without a height, so that a size accepted by one case does not carry over
    // into the next.
    settings.font.font_height = 0;
    // An accepted case leaves its line in the settings file. A refused one must keep whatever was
    // there, as "31" must keep the line saved by "34", so the text is taken anew for each case.
    const std::string before = Settings();
    InDialog([&](ui::Window& dialog) {
      PickComboRow(dialog, kFontFaceBox, 0);  // Courier
      TypeInto(dialog, kFontSizeBox, c.size);
      Click(dialog, kIdOk);
      // OK has ended the dialog for a size that fits; the checks and the Cancel below are for a
      // dialog that is still open.
      if (c.fits) return;
      EXPECT_TRUE(Visible(dialog));
      EXPECT_EQ(sink.texts(), std::vector<std::string>{"Font size selected is too large"});
      EXPECT_EQ(sink.messages.at(0).style, TaskModal(MessageIcon::kInformation));
      EXPECT_EQ(sink.beeps.size(), 1u);
      EXPECT_EQ(dialog.GetFocusItem(), kFontSizeBox);
      EXPECT_EQ(settings.font.font_height, 200);  // the face's 10 points, not the refused size
      Click(dialog, kIdCancel);
    });
    RunFontDialog(nullptr, sink, drivers_, settings, faces, files_);
    if (c.fits) {
      EXPECT_TRUE(sink.messages.empty());
      EXPECT_EQ(settings.font.font_height, std::stoi(c.size) * 20);
      EXPECT_EQ(Settings(), "[fonts]\nFake=Courier," + std::string(c.size) + "\n");
    } else {
      EXPECT_EQ(Settings(), before);
    }
  }
}

// Neither way out may end the dialog, so the final Cancel is what lets RunFontDialog return.
TEST_F(FontDialogTest, EscapeAndTheWindowsCloseLeaveItOpen) {
  InDialog([&](ui::Window& dialog) {
    Key(dialog, Qt::Key_Escape);
    Top(dialog)->close();
    EXPECT_TRUE(Visible(dialog));
    Click(dialog, kIdCancel);
  });
  RunFontDialog(nullptr, sink, drivers_, settings, faces, files_);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(FontDialogTest, APrinterWithoutFixedPitchFacesOffersNothing) {
  FakeFont variable = DeviceFont("Sans", 240);
  variable.font.lfPitchAndFamily = device::FF_MODERN;
  // Registers a second "FAKE" over the fixture's one until the test ends. Its only font lacks the
  // fixed pitch bit, so no face passes the filter.
  FakeDriver none(drivers_, {variable});
  InDialog([&](ui::Window& dialog) {
    EXPECT_TRUE(Items(dialog, kFontFaceBox).empty());
    EXPECT_TRUE(Items(dialog, kFontSizeBox).empty());
    Click(dialog, kIdOk);
    EXPECT_EQ(sink.texts(), std::vector<std::string>{"Font size is invalid"});
    // The size alone decides whether OK is accepted: with no face to choose, a typed 10 is still
    // taken and saved.
    TypeInto(dialog, kFontSizeBox, "10");
    Click(dialog, kIdOk);
  });
  RunFontDialog(nullptr, sink, drivers_, settings, faces, files_);
  EXPECT_EQ(settings.font.font_face, "");
  // An empty face is written so that it reads back as a field of its own.
  EXPECT_EQ(Settings(), "[fonts]\nFake=\"\" 10\n");
}

TEST_F(FontDialogTest, AFailedSaveIsReportedAndTheDialogStays) {
  Block(ini());
  bool open_after = false;
  InDialog([&](ui::Window& dialog) {
    PickComboRow(dialog, kFontFaceBox, 1);
    Click(dialog, kIdOk);
    // Noted while the dialog runs, because it can no longer be asked once RunFontDialog has
    // returned. The single message expected below also shows that Cancel does not try to save
    // again.
    open_after = Visible(dialog);
    Click(dialog, kIdCancel);
  });
  RunFontDialog(nullptr, sink, drivers_, settings, faces, files_);
  EXPECT_TRUE(open_after);
  EXPECT_EQ(sink.texts(), std::vector<std::string>{"Cannot save the settings to\n" + ini()});
}

TEST_F(FontDialogTest, WithoutAnInformationContextThereIsNoDialog) {
  // With opens false the driver's create returns null. No InDialog is set up, since the call must
  // report the failure and return without showing a dialog.
  FakeDriver closed(drivers_, {}, false);
  RunFontDialog(nullptr, sink, drivers_, settings, faces, files_);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "Cannot obtain printer\ninformation context");
  EXPECT_EQ(sink.messages[0].style, MessageStyle{MessageIcon::kError});
}

}  // namespace
}  // namespace lw
