// Fixtures of the PDF driver tests: a fresh output folder per test, and the
// poppler tools that read the written PDF back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/device/pdf/pdf_driver.h"
#include "support/run_tool.h"

namespace lw::device::testing {

using ::lw::testing::Quote;
using ::lw::testing::RunTool;

// One word of `pdftotext -bbox`, in points from the top left of the page.
struct BoxWord {
  double x_min = 0;
  double y_min = 0;
  std::string text;
  double x_max = 0;
};

inline std::vector<BoxWord> WordBoxes(const std::string& pdf) {
  std::string xml = RunTool("pdftotext -bbox " + Quote(pdf) + " -");
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
  std::vector<BoxWord> words;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), word); it != std::sregex_iterator();
       ++it) {
    words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[4], std::stod((*it)[3])});
  }
  return words;
}

inline LogFont Font(const std::string& face, std::int32_t height) {
  LogFont font;
  font.lfHeight = height;
  font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  font.lfFaceName = face;
  return font;
}

class PdfOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/lw-pdf-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    root = name.data();
    folder = root + "/Listings";
  }
  // Every PDF a test leaves in the output folder passes qpdf --check.
  void TearDown() override {
    for (const std::string& name : FolderEntries()) {
      if (name.ends_with(".pdf")) {
        EXPECT_TRUE(::lw::testing::PassesQpdfCheck(Pdf(name))) << name;
      }
    }
    std::filesystem::remove_all(root);
  }

  std::unique_ptr<DeviceContext> MakeDC(PdfPageSettings settings = {}) {
    return CreatePdfDeviceContext(folder, false, settings);
  }

  // The names in the output folder, sorted; hidden temporaries included.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string Pdf(const std::string& name) const { return folder + "/" + name; }

  std::string root;
  std::string folder;
};

}  // namespace lw::device::testing
