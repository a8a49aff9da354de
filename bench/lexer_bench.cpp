// Throughput of the lexers: 60,000 lines of generated C (2.4 MB, the mix
// of a real C file: comments, strings, directives, calls) lexed line
// after line as a listing does, and the program's own C++ sources lexed as
// C++, each reported in bytes per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/lex_line.h"

namespace {

constexpr int kLines = 60000;

std::vector<std::string> GeneratedC() {
  const char* const kTemplates[] = {
      "/*",
      " * Block %d: the comment before a function, as a C file has them, telling",
      " * what it computes and what the caller must hold before calling it.",
      " */",
      "#include <stdio.h>",
      "#define LIMIT_%d (1024 * %d + sizeof(struct entry_%d))",
      "static int compute_%d(const char *name, int alpha, unsigned long beta)",
      "{",
      "\tint total = alpha * %d + (int)beta; /* weighted by the caller */",
      "\tif (name == NULL || *name == '\\0' || alpha < 0)",
      "\t\treturn -1;",
      "\tfor (int i = 0; i < LIMIT_%d && table[i] != NULL; ++i) {",
      "\t\ttotal += table[i]->weight * factor(i, alpha, beta) - correction(i);",
      "\t\tif (total > 0x7fff) break;",
      "\t}",
      "\tprintf(\"%%s: %%d items, %%lu bytes\\n\", name, total, beta);",
      "\t// a line comment with a quote: don't stop here, it ends with the line",
      "\treturn total;",
      "}",
      "",
      "struct entry_%d { char key[32]; double weight; struct entry_%d *next; };",
  };
  std::vector<std::string> lines;
  lines.reserve(kLines);
  char buffer[256];
  for (int n = 0; static_cast<int>(lines.size()) < kLines; ++n) {
    for (const char* line : kTemplates) {
      if (static_cast<int>(lines.size()) == kLines) break;
      std::snprintf(buffer, sizeof buffer, line, n, n, n, n);
      lines.emplace_back(buffer);
    }
  }
  return lines;
}

// The program's own sources, as many lines as there are up to kLines.
std::vector<std::string> OwnSources() {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(LW_SOURCE_DIR) + "/src")) {
    const auto extension = entry.path().extension();
    if (extension == ".cpp" || extension == ".h") paths.push_back(entry.path());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> lines;
  for (const auto& path : paths) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line) && static_cast<int>(lines.size()) < kLines;) {
      lines.push_back(line);
    }
  }
  return lines;
}

void LexAll(benchmark::State& state, lw::Language language, const std::vector<std::string>& lines) {
  std::int64_t bytes = 0;
  for (const std::string& line : lines) bytes += static_cast<std::int64_t>(line.size()) + 1;
  std::vector<lw::SyntaxRun> runs;
  runs.reserve(256);
  for (auto _ : state) {
    lw::LexerState lexer_state;
    std::size_t run_count = 0;
    for (const std::string& line : lines) {
      runs.clear();
      lexer_state = lw::LexLine(language, lexer_state, line, runs);
      run_count += runs.size();
    }
    benchmark::DoNotOptimize(run_count);
    benchmark::DoNotOptimize(lexer_state);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LexGeneratedC(benchmark::State& state) {
  static const std::vector<std::string> lines = GeneratedC();
  LexAll(state, lw::Language::c, lines);
}
BENCHMARK(BM_LexGeneratedC)->Unit(benchmark::kMillisecond);

void BM_LexOwnSourcesAsCpp(benchmark::State& state) {
  static const std::vector<std::string> lines = OwnSources();
  LexAll(state, lw::Language::cpp, lines);
}
BENCHMARK(BM_LexOwnSourcesAsCpp)->Unit(benchmark::kMillisecond);

}  // namespace
