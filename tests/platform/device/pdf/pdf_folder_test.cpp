// The output folder over a run: held while the run lasts, swept of dead
// writers' temporaries once, its documents' names shortened with their
// extension kept, and what was delivered made durable at the run's end.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "pdf_test_support.h"
#include "platform/device/pdf/folder_destination.h"
#include "platform/device/pdf/pdf_device_context.h"

namespace lw::device::testing {
namespace {

namespace fs = std::filesystem;

using PdfFolderTest = PdfOutputTest;

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A folder moved away while a document is written gets the document, or
// loses its temporary when the document is dropped: nothing is left behind
// and nothing lands where the folder was.
TEST_F(PdfFolderTest, AFolderMovedDuringTheDocumentKeepsNoTemporary) {
  const std::string moved = root + "/moved";
  for (bool finish : {true, false}) {
    SCOPED_TRACE(finish ? "finished" : "dropped");
    fs::remove_all(moved);
    auto dc = MakeDC();
    ASSERT_EQ(dc->StartDoc("MOX - /a/main.c"), 1);
    ASSERT_EQ(dc->TextOut(0, 0, "first page"), 1);
    ASSERT_EQ(dc->NewFrame(), 1);
    fs::rename(folder, moved);
    ASSERT_EQ(dc->TextOut(0, 0, "second page"), 1);
    if (finish) {
      EXPECT_EQ(dc->EndDoc(), 1) << dc->failure_reason();
      EXPECT_TRUE(dc->FinishRun());
      EXPECT_EQ(Entries(moved), std::vector<std::string>{"main.c.pdf"});
      EXPECT_TRUE(::lw::testing::PassesQpdfCheck(moved + "/main.c.pdf"));
    } else {
      EXPECT_EQ(dc->AbortDoc(), 1);
      EXPECT_EQ(Entries(moved), std::vector<std::string>{});
    }
    EXPECT_FALSE(fs::exists(folder));
  }
}

// Stale temporaries are swept when a run first writes into the folder, not
// at each document, and only names of our own.
TEST_F(PdfFolderTest, SweepsStaleTemporariesOncePerRun) {
  fs::create_directories(folder);
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  auto make_stale = [&](const std::string& name) {
    std::ofstream(Pdf(name)) << "%PDF-1.3";
    fs::last_write_time(Pdf(name), old);
  };
  for (const char* name : {".listwright-a1b2c3.pdf.part", ".listwright-a1b2c3.pdf.partx",
                           ".listwright-a1b2.pdf.part", "notes.pdf.part"}) {
    make_stale(name);
  }
  const std::vector<std::string> others = {".listwright-a1b2.pdf.part",
                                           ".listwright-a1b2c3.pdf.partx", "notes.pdf.part"};
  {
    auto dc = MakeDC();
    ASSERT_EQ(dc->StartDoc("MOX - /a/one.c"), 1);
    ASSERT_EQ(dc->EndDoc(), 1);
    make_stale(".listwright-d4e5f6.pdf.part");
    ASSERT_EQ(dc->StartDoc("MOX - /a/two.c"), 1);
    ASSERT_EQ(dc->EndDoc(), 1);
    ASSERT_TRUE(dc->FinishRun());
    std::vector<std::string> expected = others;
    expected.insert(expected.begin(), ".listwright-d4e5f6.pdf.part");
    expected.insert(expected.end(), {"one.c.pdf", "two.c.pdf"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(), expected);
  }
  auto dc = MakeDC();
  ASSERT_EQ(dc->StartDoc("MOX - /a/three.c"), 1);
  ASSERT_EQ(dc->EndDoc(), 1);
  std::vector<std::string> expected = others;
  expected.insert(expected.end(), {"one.c.pdf", "three.c.pdf", "two.c.pdf"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries(), expected);
  for (const std::string& name : others) fs::remove(Pdf(name));
}

// A name too long for the folder loses the end of its stem, never its
// extension nor half a UTF-8 character.
TEST(FittedFileNameTest, KeepsTheExtension) {
  std::string accents;
  for (int i = 0; i < 125; ++i) accents += "\xc3\xa9";
  std::string fewer_accents;
  for (int i = 0; i < 124; ++i) fewer_accents += "\xc3\xa9";
  struct Case {
    std::string stem;
    std::string suffix;
    std::string fitted;
  };
  for (const Case& c : {
           Case{std::string(250, 'a') + ".c", ".pdf", std::string(249, 'a') + ".c.pdf"},
           Case{std::string(250, 'a') + ".c", " (2).pdf", std::string(245, 'a') + ".c (2).pdf"},
           Case{std::string(240, 'a') + ".c", ".pdf", std::string(240, 'a') + ".c.pdf"},
           Case{accents + ".c", ".pdf", fewer_accents + ".c.pdf"},
           // No extension to keep: a leading dot, one too long to be one.
           Case{"." + std::string(260, 'b'), ".pdf", "." + std::string(250, 'b') + ".pdf"},
           Case{"x." + std::string(260, 'y'), ".pdf", "x." + std::string(249, 'y') + ".pdf"},
       }) {
    EXPECT_EQ(FittedFileName(c.stem, c.suffix, 255), c.fitted) << c.stem;
  }
}

TEST_F(PdfFolderTest, ALongNameKeepsItsExtensionInTheFolder) {
  const std::string name = std::string(250, 'x') + ".c";
  for (int i = 0; i < 2; ++i) {
    auto dc = MakeDC();
    ASSERT_EQ(dc->StartDoc("MOX - /a/" + name), 1);
    ASSERT_EQ(dc->EndDoc(), 1) << dc->failure_reason();
  }
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{std::string(245, 'x') + ".c (2).pdf",
                                                       std::string(249, 'x') + ".c.pdf"}));
}

// The end of the run syncs what was delivered, however many documents: one
// by one for a few, the file system at once for many. Each file is whole.
TEST_F(PdfFolderTest, TheEndOfTheRunSyncsEveryDocument) {
  for (int documents : {2, 40}) {
    SCOPED_TRACE(documents);
    fs::remove_all(folder);
    FolderDestination destination(folder);
    for (int i = 0; i < documents; ++i) {
      const std::string name = "MOX - /a/" + std::to_string(i) + ".txt";
      ASSERT_TRUE(destination.Begin(name, name));
      const std::string text = "document " + std::to_string(i);
      ASSERT_TRUE(destination.Write(
          std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
      ASSERT_TRUE(destination.Finish());
    }
    EXPECT_TRUE(destination.FinishRun()) << destination.failure_reason();
    EXPECT_EQ(destination.failure_reason(), "");
    EXPECT_EQ(Entries(folder).size(), static_cast<std::size_t>(documents));
    std::ifstream last(folder + "/" + std::to_string(documents - 1) + ".txt.pdf");
    std::string content((std::istreambuf_iterator<char>(last)), {});
    EXPECT_EQ(content, "document " + std::to_string(documents - 1));
    for (const std::string& name : Entries(folder)) fs::remove(folder + "/" + name);
  }
}

}  // namespace
}  // namespace lw::device::testing
