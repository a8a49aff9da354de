#include <gtest/gtest.h>

#include "pdf_test_support.h"
#include "platform/device/pdf/pdf_device_context.h"

namespace lw::device::testing {
namespace {

LogFont Font(const std::string& face, std::int32_t height) {
  LogFont font;
  font.lfHeight = height;
  font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  font.lfFaceName = face;
  return font;
}

using PdfDocumentTest = PdfOutputTest;

TEST_F(PdfDocumentTest, DrawsOnePageIntoANamedFile) {
  auto dc = MakeDC();
  dc->SetMapMode(MM_TWIPS);
  ASSERT_EQ(dc->SelectFont(Font("Courier", 200)), 1);
  ASSERT_EQ(dc->StartDoc("MOX - /.../src/main.c"), 1);
  EXPECT_EQ(dc->TextOut(0, 0, "int main(void)"), 1);
  ASSERT_EQ(dc->NewFrame(), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"main.c.pdf"});
  EXPECT_NE(RunTool("pdftotext -layout " + Quote(Pdf("main.c.pdf")) + " -").find("int main(void)"),
            std::string::npos);
}

}  // namespace
}  // namespace lw::device::testing
