// Fixtures of the PDF driver tests: a fresh output folder per test, and the
// poppler tools that read the written PDF back.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/pdf/pdf_driver.h"

namespace lw::device::testing {

// Standard output of `command` (run by the shell; arguments quoted by Quote).
inline std::string RunTool(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

inline std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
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
  void TearDown() override { std::filesystem::remove_all(root); }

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
