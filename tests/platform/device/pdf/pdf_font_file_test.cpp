// A font file is read once, when its face is first selected: the document
// embeds the face it was laid out with whatever happens to the file
// meanwhile, and one that cannot be read fails the document with a reason
// that names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "pdf_test_support.h"
#include "platform/device/pdf/folder_destination.h"
#include "platform/device/pdf/pdf_device_context.h"
#include "platform/fonts/font_file_metrics.h"

namespace lw::device::testing {
namespace {

namespace fs = std::filesystem;

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const kLiberation = "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";

class PdfFontFileTest : public PdfOutputTest {
 protected:
  void SetUp() override {
    PdfOutputTest::SetUp();
    fs::create_directories(root + "/fonts");
    font_path = root + "/fonts/TestMono.ttf";
    fs::copy_file(kDejaVu, font_path);
  }

  // A context that offers Courier and "Test Mono", the face of font_path
  // as it is now.
  std::unique_ptr<DeviceContext> MakeContext() {
    fonts::FixedPitchFont font{"Test Mono", font_path, "",    fonts::FontFormat::kTrueType,
                               400,         false,     false, {}};
    font.metrics = fonts::ReadFontFileMetrics(font_path, font.format).value();
    std::vector<fonts::FixedPitchFace> faces{fonts::CourierFace(), {"Test Mono", {font}}};
    return std::make_unique<PdfDeviceContext>(
        PdfPageSettings{}, [faces] { return faces; }, std::make_unique<FolderDestination>(folder));
  }

  // Replaces the font file with another face, as a package upgrade does.
  void ReplaceFontFile() {
    fs::copy_file(kLiberation, font_path + ".new");
    fs::rename(font_path + ".new", font_path);
  }

  std::string Objects(const std::string& pdf) {
    const std::string readable = root + "/readable.pdf";
    RunTool("qpdf --qdf --object-streams=disable " + Quote(pdf) + " " + Quote(readable));
    std::ifstream in(readable, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string font_path;
};

TEST_F(PdfFontFileTest, AFileReplacedDuringAPrintLeavesTheFaceItWasLaidOutWith) {
  auto dc = MakeContext();
  ASSERT_EQ(dc->SelectFont(Font("Test Mono", 200)), 1);
  ASSERT_EQ(dc->StartDoc("MOX - /a/replaced.c"), 1);
  ASSERT_EQ(dc->TextOut(0, 0, "abc"), 1);
  ReplaceFontFile();
  ASSERT_EQ(dc->NewFrame(), 1);
  // Each page selects the font again, as the listing engine does.
  ASSERT_EQ(dc->SelectFont(Font("Test Mono", 200)), 1);
  const std::uint8_t cells[] = {1, 1, 1};
  ASSERT_EQ(dc->TextOutCells(0, 0, "\xce\xb1\xce\xb2\xce\xb3", cells), 1);
  ASSERT_EQ(dc->EndDoc(), 1) << dc->failure_reason();

  const std::string document = Objects(Pdf("replaced.c.pdf"));
  // Both fonts (the simple one and the CID-keyed one) hold DejaVu's glyphs
  // under DejaVu's width (1233 of 2048 units).
  EXPECT_NE(document.find("+DejaVuSansMono"), std::string::npos);
  EXPECT_EQ(document.find("Liberation"), std::string::npos);
  EXPECT_NE(document.find("/MissingWidth 602"), std::string::npos);
  EXPECT_NE(document.find("/DW 602"), std::string::npos);
  EXPECT_EQ(RunTool("pdftotext " + Quote(Pdf("replaced.c.pdf")) + " -"),
            "abc\n\n\f\xce\xb1\xce\xb2\xce\xb3\n\n\f");
}

TEST_F(PdfFontFileTest, AFileRemovedAfterItWasSelectedStillPrints) {
  auto dc = MakeContext();
  ASSERT_EQ(dc->SelectFont(Font("Test Mono", 200)), 1);
  ASSERT_EQ(dc->StartDoc("MOX - /a/removed.c"), 1);
  ASSERT_EQ(dc->TextOut(0, 0, "abc"), 1);
  fs::remove(font_path);
  ASSERT_EQ(dc->NewFrame(), 1);
  ASSERT_EQ(dc->EndDoc(), 1) << dc->failure_reason();
  EXPECT_EQ(RunTool("pdftotext " + Quote(Pdf("removed.c.pdf")) + " -"), "abc\n\n\f");
}

TEST_F(PdfFontFileTest, AFileThatCannotBeReadFailsTheDocumentNamingIt) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> spoil;
    std::string reason;
  };
  const std::vector<Case> cases{
      {"removed", [](const std::string& path) { fs::remove(path); }, "no such file or directory"},
      {"not a font", [](const std::string& path) { std::ofstream(path) << "not a font"; },
       "not a font"},
      {"no longer fixed pitch",
       [](const std::string& path) {
         fs::remove(path);
         fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", path);
       },
       "no longer a fixed-pitch font"},
  };
  for (const Case& c : cases) {
    auto dc = MakeContext();
    // Found when the faces were listed, gone or changed when selected.
    c.spoil(font_path);
    EXPECT_EQ(dc->SelectFont(Font("Test Mono", 200)), 1) << c.name;
    EXPECT_EQ(dc->StartDoc("MOX - /a/main.c"), SP_ERROR) << c.name;
    EXPECT_EQ(dc->failure_reason(), "cannot read " + font_path + ": " + c.reason) << c.name;
    EXPECT_TRUE(FolderEntries().empty()) << c.name;
    fs::remove(font_path);
    fs::copy_file(kDejaVu, font_path);
  }
}

}  // namespace
}  // namespace lw::device::testing
