// Listings printed through the print run to the PDF printer of a WIN.INI
// file, read back with the poppler tools.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "listing/print_host.h"
#include "listing/print_run.h"
#include "platform/device/builtin_drivers.h"
#include "platform/device/driver_registry.h"
#include "platform/device/pdf/pdf_device_settings.h"
#include "platform/device/pdf/pdf_driver.h"
#include "printer/configured_printer_services.h"
#include "printer/current_printer.h"
#include "shell/settings_fixture.h"
#include "support/recording_sink.h"
#include "support/run_tool.h"

namespace lw {
namespace {

using testing::Quote;
using testing::RunTool;
using testing::ScopedEnvironment;
using testing::SettingsTest;
using testing::WriteFile;

std::string Info(const std::string& pdf, const std::string& field) {
  std::smatch match;
  std::string info = RunTool("pdfinfo " + Quote(pdf));
  if (!std::regex_search(info, match, std::regex(field + ":\\s+([^\\n]*)"))) return "";
  return match[1];
}

std::vector<std::string> Pages(const std::string& pdf) {
  std::string text = RunTool("pdftotext -layout " + Quote(pdf) + " -");
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1) {
    pages.push_back(text.substr(start, ff - start));
  }
  return pages;
}

class Selection final : public SelectionSource {
 public:
  explicit Selection(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  void ClearHighlight() override {}
  int Count() const override { return static_cast<int>(paths_.size()); }
  int GetText(int index, std::string& text) const override {
    text = paths_[static_cast<std::size_t>(index)];
    return 1;
  }
  std::uint32_t GetOverrideTag(int) const override { return 0; }
  void RemoveEntry(int index) override { paths_.erase(paths_.begin() + index); }

 private:
  std::vector<std::string> paths_;
};

class DefaultAttributes final : public AttributesSource {
 public:
  void LookupTypeAttributes(const std::string&, ListingAttributes& attributes) override {
    SetDefaultAttributes(attributes);
  }
  void GetFileOverride(std::uint16_t, ListingAttributes& attributes) override {
    SetDefaultAttributes(attributes);
  }
};

// Presses Cancel at the first page end.
class CancellingHost final : public QuietPrintHost {
 public:
  int CreateProgressWindow(std::function<void()> cancel) override {
    cancel_ = std::move(cancel);
    return 1;
  }
  void PumpMessages() override {
    if (cancel_) std::exchange(cancel_, nullptr)();
  }

 private:
  std::function<void()> cancel_;
};

class PdfPrintTest : public SettingsTest {
 protected:
  PdfPrintTest() {
    device::RegisterBuiltInDrivers();
    WriteFile(folder_.file("win.ini"), "[windows]\ndevice=PDF Printer,PDF," + output_ +
                                           "\n[PrinterPorts]\nPDF Printer=PDF," + output_ + "\n");
    std::filesystem::create_directories(folder_.file("src"));
    device::SavePdfDeviceSettings(
        "PDF Printer", {device::PaperSize::kLetter, device::Orientation::kPortrait, 360, {}});
  }

  // A source of `lines` numbered lines (CR LF ends, as the listing engine reads lines).
  std::string Source(const std::string& name, int lines) {
    std::string text;
    for (int i = 1; i <= lines; ++i) text += "line " + std::to_string(i) + " of " + name + "\r\n";
    std::string path = folder_.file("src/" + name);
    WriteFile(path, text);
    return path;
  }

  void Print(std::vector<std::string> paths, PrintHost& host) {
    PrintSettings settings;
    LoadCurrentPrinter(files_, settings.current_printer);
    Selection selection(std::move(paths));
    DefaultAttributes attributes;
    DeviceFaceTable faces;
    ConfiguredPrinterServices printer(faces, files_);
    LocalHeap heap;
    PrintSelection({host, selection, printer, attributes, settings, heap, sink_});
  }
  void Print(std::vector<std::string> paths) {
    QuietPrintHost host;
    Print(std::move(paths), host);
  }

  std::vector<std::string> OutputEntries() const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(output_, error)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Every PDF a test leaves passes qpdf --check.
  void TearDown() override {
    for (const std::string& name : OutputEntries()) {
      if (name.ends_with(".pdf")) {
        EXPECT_TRUE(testing::PassesQpdfCheck(output_ + "/" + name)) << name;
      }
    }
  }

  std::string output_ = folder_.file("Listings");
  ScopedEnvironment win_ini_{"LISTWRIGHT_WIN_INI", folder_.file("win.ini")};
  testing::RecordingSink sink_;
};

TEST_F(PdfPrintTest, ListingLandsAsOnePdfPerFile) {
  WriteSettings("[fonts]\nPDF Printer=DejaVu Sans Mono,10\n");
  Print({Source("main.c", 150), Source("util.h", 3)});
  EXPECT_TRUE(sink_.messages.empty());
  ASSERT_EQ(OutputEntries(), (std::vector<std::string>{"main.c.pdf", "util.h.pdf"}));

  std::string pdf = output_ + "/main.c.pdf";
  std::vector<std::string> pages = Pages(pdf);
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(Info(pdf, "Pages"), std::to_string(pages.size()));
  EXPECT_EQ(Info(pdf, "Page size"), "612 x 792 pts (letter)");
  EXPECT_EQ(Info(pdf, "Title"), "MOX - /.../src/main.c");
  EXPECT_NE(pages.front().find("1 line 1 of main.c"), std::string::npos);
  EXPECT_NE(pages.back().find("150 line 150 of main.c"), std::string::npos);
  std::string fonts = RunTool("pdffonts " + Quote(pdf));
  EXPECT_TRUE(std::regex_search(fonts, std::regex("DejaVuSansMono\\S*\\s+TrueType\\s.*yes")))
      << fonts;
}

TEST_F(PdfPrintTest, ReverseOrderPrintsPagesLastToFirst) {
  WriteSettings("[general]\nprinter=PDF Printer,PDF," + output_ +
                ",y\n[fonts]\nPDF Printer=Courier,10\n");
  Print({Source("main.c", 150)});
  std::vector<std::string> pages = Pages(output_ + "/main.c.pdf");
  ASSERT_GE(pages.size(), 2u);
  EXPECT_NE(pages.front().find("150 line 150 of main.c"), std::string::npos);
  EXPECT_NE(pages.back().find("1 line 1 of main.c"), std::string::npos);
}

TEST_F(PdfPrintTest, CancelledRunLeavesNoFile) {
  WriteSettings("[fonts]\nPDF Printer=Courier,10\n");
  CancellingHost host;
  Print({Source("main.c", 300)}, host);
  EXPECT_TRUE(OutputEntries().empty());
}

// A folder that cannot be made (its parent is a regular file, which stops
// root too) fails the document at its start.
TEST_F(PdfPrintTest, UnwritableFolderLeavesNoFileAndSaysSo) {
  std::string blocker = folder_.file("blocker");
  WriteFile(blocker, "not a folder");
  WriteSettings("[general]\nprinter=PDF Printer,PDF," + blocker +
                "/Listings,n\n[fonts]\nPDF Printer=Courier,10\n");
  Print({Source("main.c", 10)});
  EXPECT_EQ(sink_.texts(), std::vector<std::string>{"Print failed"});
  EXPECT_FALSE(std::filesystem::exists(blocker + "/Listings"));
  EXPECT_EQ(testing::ReadFile(blocker), "not a folder");
}

TEST_F(PdfPrintTest, FullDiskLeavesNoFile) {
  WriteSettings("[fonts]\nPDF Printer=DejaVu Sans Mono,10\n");
  std::string source = Source("main.c", 300);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto previous = signal(SIGXFSZ, SIG_IGN);
  rlimit limit = saved;
  limit.rlim_cur = 20 * 1024;
  setrlimit(RLIMIT_FSIZE, &limit);
  Print({source});
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);
  EXPECT_TRUE(OutputEntries().empty());
}

}  // namespace
}  // namespace lw
