// The golden listings printed to PDF: the text that pdftotext -layout reads
// back from the PDF files stays what it was. Set LW_UPDATE_GOLDENS=1 to
// write the goldens (.pdftext beside the --text ones) from the program's
// output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "golden_cases.h"
#include "installed_program.h"
#include "support/run_tool.h"

namespace lw::e2e {
namespace {

namespace fs = std::filesystem;
using ::lw::testing::Quote;
using ::lw::testing::RunTool;

const fs::path kData = fs::path(LW_TEST_DATA_DIR) / "cli";

class PdfGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PdfGolden, ReadsBackAsBefore) {
  const GoldenCase& c = GetParam();
  TempFolder root;
  Environment env(root.path());
  const fs::path out = root.path() / "out";
  std::vector<std::string> args{"--pdf=" + out.string()};
  args.insert(args.end(), c.args.begin(), c.args.end());
  RunResult r = RunProgram(args, env, kData);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");

  std::vector<fs::path> pdfs;
  for (const auto& entry : fs::directory_iterator(out)) pdfs.push_back(entry.path());
  std::sort(pdfs.begin(), pdfs.end());
  std::string text;
  for (const fs::path& pdf : pdfs) {
    EXPECT_EQ(std::system(("qpdf --check " + Quote(pdf) + " >/dev/null").c_str()), 0) << pdf;
    text += RunTool("pdftotext -layout " + Quote(pdf) + " -");
  }
  const std::string output = MaskHeaders(text);
  const fs::path golden = kData / fs::path(c.golden).replace_extension(".pdftext");
  if (std::getenv("LW_UPDATE_GOLDENS")) WriteFile(golden, output);
  EXPECT_EQ(output, ReadFile(golden)) << "golden " << golden;
}

INSTANTIATE_TEST_SUITE_P(Listings, PdfGolden, ::testing::ValuesIn(GoldenCases()));

}  // namespace
}  // namespace lw::e2e
