// Every line of the corpus lexes to the classes its markers expect, each
// case lexed line after line from the start of a file as a listing would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "syntax/lex_line.h"
#include "syntax/syntax_corpus.h"

namespace lw {
namespace {

std::vector<std::string> CorpusPaths() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(LW_TEST_DATA_DIR "/syntax")) {
    if (entry.path().extension() == ".txt") paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(SyntaxCorpus, EveryLineLexesToItsMarkers) {
  const std::vector<std::string> paths = CorpusPaths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const testing::CorpusFile file = testing::ReadCorpusFile(path);
    ASSERT_EQ(file.error, "");
    EXPECT_FALSE(file.cases.empty()) << path;
    for (const testing::CorpusCase& corpus_case : file.cases) {
      LexerState state;
      for (const testing::CorpusLine& line : corpus_case.lines) {
        std::vector<SyntaxRun> runs;
        state = LexLine(file.language, state, line.source, runs);
        EXPECT_EQ(testing::MarkersOf(runs, line.source.size()), line.markers)
            << path << ":" << line.file_line << " (" << corpus_case.title << ")\n"
            << "  line     |" << line.source;
      }
    }
  }
}

}  // namespace
}  // namespace lw
