// Throughput of the lexers: 60,000 lines of generated C (2.4 MB, the mix
// of a real C file: comments, strings, directives, calls) lexed line
// after line as a listing does; the C source bench/generate_sources.py
// writes for the whole-listing timings (2.27 MB); the program's own C++
// sources lexed as C++; and generated Python, shell, Makefile, Pascal and
// SQL. Each reported in bytes per second.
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

// The generated sets have exactly this many lines; the program's own sources may have fewer.
constexpr int kLines = 60000;

// kLines lines from `templates` over and over, each line's %d filled in
// with the block number.
template <std::size_t kCount>
std::vector<std::string> Repeated(const char* const (&templates)[kCount]) {
  // The templates are printf formats: a percent sign meant for the text is written %%, and a line
  // may hold at most four %d, each getting the same number. The buffer cuts a line at 255
  // characters.
  std::vector<std::string> lines;
  lines.reserve(kLines);
  char buffer[256];
  // n counts blocks, not lines. The 21 templates of GeneratedC fill 2,857 whole blocks, or 59,997
  // lines.
  for (int n = 0; static_cast<int>(lines.size()) < kLines; ++n) {
    for (const char* line : templates) {
      // Stops within a block, so that the count is exact: for GeneratedC the last three lines are
      // the first three of block 2857.
      if (static_cast<int>(lines.size()) == kLines) break;
      // Arguments beyond a template's own %d are ignored, so lines with none to four of them share
      // this one call.
      std::snprintf(buffer, sizeof buffer, line, n, n, n, n);
      lines.emplace_back(buffer);
    }
  }
  return lines;
}

// The block comment runs over four lines, so the lexer has to carry its state from line to line.
// The apostrophe in the // comment must not open a character constant, and the doubled percent
// signs in the printf line come out single.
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
  return Repeated(kTemplates);
}

// The first file bench/generate_sources.py writes, line for line.
std::vector<std::string> ListingC() {
  // The text has to stay equal to what the script writes; a change to one needs the same change in
  // the other, or this figure no longer speaks for the whole-listing timings.
  std::vector<std::string> lines;
  lines.reserve(kLines);
  char buffer[256];
  for (int n = 0; n < kLines; ++n) {
    // Here n is the line number, unlike in Repeated: the second block has the numbers 7, 8, 10 and
    // 11 in its first, second, fourth and fifth lines. As 60,000 is 8,571 times 7 and 3 over, the
    // last line is an opening brace.
    switch (n % 7) {
      case 0:
        std::snprintf(buffer, sizeof buffer, "/* file 0, block %d: generated for the timings */",
                      n);
        break;
      case 1:
        std::snprintf(buffer, sizeof buffer, "static int compute_0_%d(int alpha, int beta)", n);
        break;
      case 2:
        std::snprintf(buffer, sizeof buffer, "{");
        break;
      case 3:
        std::snprintf(buffer, sizeof buffer, "\tint total = alpha * %d + beta;\t/* weighted */", n);
        break;
      case 4:
        std::snprintf(buffer, sizeof buffer,
                      "\tfor (int i = 0; i < %d; ++i) total += table[i] * factor(i, alpha, beta, "
                      "0) - correction(i);",
                      n);
        break;
      case 5:
        std::snprintf(buffer, sizeof buffer, "\treturn total;");
        break;
      default:
        std::snprintf(buffer, sizeof buffer, "}");
        break;
    }
    lines.emplace_back(buffer);
  }
  return lines;
}

// Has a triple-quoted string that opens and closes on one line, and an f-string with a format
// after the colon, beside plain comments, keywords and numbers.
std::vector<std::string> GeneratedPython() {
  const char* const kTemplates[] = {
      "# Block %d: a comment before the function, as a module has them",
      "def compute_%d(name, alpha, beta=None):",
      "    \"\"\"Weighs the entries of the block and gives the total.\"\"\"",
      "    total = alpha * %d + len(name)",
      "    for i in range(10):",
      "        if table[i] is not None and total > 0x7fff:",
      "            break",
      "        total += factor(i, alpha) - correction(i)",
      "    print(f\"{name}: {total:>10} items\", 'done')",
      "    return total",
      "",
  };
  return Repeated(kTemplates);
}

// Mixes variables inside double quotes, arithmetic in $(( )), tests in brackets, and a comment
// that follows a redirection on the same line.
std::vector<std::string> GeneratedShell() {
  const char* const kTemplates[] = {
      "# Block %d: what the function does and what it needs",
      "compute_%d() {",
      "\tlocal name=\"$1\" total=0",
      "\tfor i in 1 2 3 %d; do",
      "\t\tif [ -n \"$name\" ] && [ \"$total\" -lt 100 ]; then",
      "\t\t\ttotal=$((total + i * 2))",
      "\t\tfi",
      "\tdone",
      "\techo \"$name: $total items\" >&2 # report",
      "}",
      "",
  };
  return Repeated(kTemplates);
}

// The %%.c and %%.o come out as the pattern %.c and %.o. Nested $( ) calls, automatic variables,
// tabbed recipe lines and a conditional are all in the mix.
std::vector<std::string> GeneratedMakefile() {
  const char* const kTemplates[] = {
      "# Block %d: the objects of one library",
      "OBJECTS_%d := $(patsubst %%.c,%%.o,$(wildcard src/part_%d/*.c))",
      "CFLAGS += -O2 -Wall -DBLOCK=%d",
      "lib_%d.a: $(OBJECTS_%d) config.h",
      "\t$(AR) rcs $@ $^ # archive",
      "\t@echo \"built $@ from $(words $^) objects\"",
      "ifeq ($(DEBUG),1)",
      "CFLAGS += -g",
      "endif",
      "",
  };
  return Repeated(kTemplates);
}

// Uses both comment forms, { } and (* *), and a string directly followed by the character codes
// #13#10.
std::vector<std::string> GeneratedPascal() {
  const char* const kTemplates[] = {
      "{ Block %d: the procedure before the main program }",
      "procedure Compute%d(const Name: string; Alpha: Integer);",
      "var",
      "  Total, I: Integer;",
      "begin",
      "  Total := Alpha * %d + Length(Name); (* weighted *)",
      "  for I := 0 to 10 do",
      "    if Table[I] <> nil then Total := Total + Factor(I, Alpha);",
      "  WriteLn(Name, ': ', Total, ' items'#13#10);",
      "end;",
      "",
  };
  return Repeated(kTemplates);
}

std::vector<std::string> GeneratedSql() {
  const char* const kTemplates[] = {
      "-- Block %d: the entries of one table",
      "CREATE TABLE entry_%d (id INTEGER PRIMARY KEY, name VARCHAR(32) NOT NULL, weight REAL);",
      "INSERT INTO entry_%d (id, name, weight) VALUES (%d, 'it''s here', 1.5);",
      "SELECT e.name, COUNT(*) AS total FROM entry_%d e",
      "  WHERE e.weight > 0.5 AND e.name LIKE 'a%%' /* weighted */",
      "  GROUP BY e.name ORDER BY total DESC;",
      "",
  };
  return Repeated(kTemplates);
}

// The program's own sources, as many lines as there are up to kLines.
std::vector<std::string> OwnSources() {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(LW_SOURCE_DIR) + "/src")) {
    const auto extension = entry.path().extension();
    if (extension == ".cpp" || extension == ".h") paths.push_back(entry.path());
  }
  // The directory iterator gives no fixed order. Sorting makes each run lex the same lines in the
  // same order, and the same part of them when kLines cuts the list short.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> lines;
  for (const auto& path : paths) {
    std::ifstream in(path);
    // The size is tested after the read, so once the list is full a line is read and dropped, and
    // each later file is opened but adds nothing.
    for (std::string line; std::getline(in, line) && static_cast<int>(lines.size()) < kLines;) {
      lines.push_back(line);
    }
  }
  return lines;
}

// Times whole passes over `lines`, with one iteration for one pass. The lines are lexed in order
// as one text, so at the border of two files in OwnSources the state simply carries on.
void LexAll(benchmark::State& state, lw::Language language, const std::vector<std::string>& lines) {
  std::int64_t bytes = 0;
  for (const std::string& line : lines) bytes += static_cast<std::int64_t>(line.size()) + 1;
  std::vector<lw::SyntaxRun> runs;
  // The vector is shared by all lines, and clear() keeps its storage, so the passes do not measure
  // an allocation per line.
  runs.reserve(256);
  for (auto _ : state) {
    // A fresh state for each pass, so that none depends on how the one before it ended.
    lw::LexerState lexer_state;
    std::size_t run_count = 0;
    for (const std::string& line : lines) {
      runs.clear();
      // The state a line ends in is the one the next begins with; this is how a comment over
      // several lines stays a comment.
      lexer_state = lw::LexLine(language, lexer_state, line, runs);
      run_count += runs.size();
    }
    // Marks the results as used, so that the compiler cannot drop the lexing as work without
    // effect.
    benchmark::DoNotOptimize(run_count);
    benchmark::DoNotOptimize(lexer_state);
  }
  // The library divides the bytes of all passes by the measured time to get the rate.
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["lines"] = static_cast<double>(lines.size());
  // Millions of bytes, not units of 1,048,576.
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_LexGeneratedC(benchmark::State& state) {
  // Built at the first call, before the timed loop starts, and then kept, because the library may
  // call the function several times while it looks for a fitting iteration count.
  static const std::vector<std::string> lines = GeneratedC();
  LexAll(state, lw::Language::c, lines);
}
// An iteration covers the whole set of lines, hence milliseconds.
BENCHMARK(BM_LexGeneratedC)->Unit(benchmark::kMillisecond);

void BM_LexListingC(benchmark::State& state) {
  static const std::vector<std::string> lines = ListingC();
  LexAll(state, lw::Language::c, lines);
}
BENCHMARK(BM_LexListingC)->Unit(benchmark::kMillisecond);

void BM_LexOwnSourcesAsCpp(benchmark::State& state) {
  // The figure moves with the sources themselves, so two lexer builds compare fairly only over the
  // same source tree.
  static const std::vector<std::string> lines = OwnSources();
  LexAll(state, lw::Language::cpp, lines);
}
BENCHMARK(BM_LexOwnSourcesAsCpp)->Unit(benchmark::kMillisecond);

// This set and those below have as many lines as the generated C but not as many bytes, so compare
// languages by bytes per second and not by the time of a pass.
void BM_LexGeneratedPython(benchmark::State& state) {
  static const std::vector<std::string> lines = GeneratedPython();
  LexAll(state, lw::Language::python, lines);
}
BENCHMARK(BM_LexGeneratedPython)->Unit(benchmark::kMillisecond);

void BM_LexGeneratedShell(benchmark::State& state) {
  static const std::vector<std::string> lines = GeneratedShell();
  LexAll(state, lw::Language::shell, lines);
}
BENCHMARK(BM_LexGeneratedShell)->Unit(benchmark::kMillisecond);

void BM_LexGeneratedMakefile(benchmark::State& state) {
  static const std::vector<std::string> lines = GeneratedMakefile();
  LexAll(state, lw::Language::makefile, lines);
}
BENCHMARK(BM_LexGeneratedMakefile)->Unit(benchmark::kMillisecond);

void BM_LexGeneratedPascal(benchmark::State& state) {
  static const std::vector<std::string> lines = GeneratedPascal();
  LexAll(state, lw::Language::pascal, lines);
}
BENCHMARK(BM_LexGeneratedPascal)->Unit(benchmark::kMillisecond);

void BM_LexGeneratedSql(benchmark::State& state) {
  static const std::vector<std::string> lines = GeneratedSql();
  LexAll(state, lw::Language::sql, lines);
}
BENCHMARK(BM_LexGeneratedSql)->Unit(benchmark::kMillisecond);

}  // namespace
