// Prints, for each file named on the command line, one hash of every run
// and end state its lines lex to, so that two builds of the lexers can be
// compared on many real files: the same hashes mean the same runs, byte for
// byte. The language comes from the file's name (and #! line) as in a
// listing; `--as LANGUAGE` forces one for the files after it, and
// `--lines` prints each line's runs instead of the hash (to see where two
// builds part).
//   bench_lex_runs [--lines] [--as LANGUAGE] FILE ...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/language.h"
#include "syntax/lex_line.h"

namespace {

// FNV-1a over the bytes of `data`.
void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3u;
}

}  // namespace

int main(int argc, char** argv) {
  bool lines = false;
  std::optional<lw::Language> forced;
  std::vector<lw::SyntaxRun> runs;
  for (int a = 1; a < argc; ++a) {
    const std::string_view arg = argv[a];
    if (arg == "--lines") {
      lines = true;
      continue;
    }
    if (arg == "--as" && a + 1 < argc) {
      forced = lw::LanguageNamed(argv[++a]);
      if (!forced) {
        std::fprintf(stderr, "unknown language %s\n", argv[a]);
        return 2;
      }
      continue;
    }
    std::ifstream in(argv[a], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
      std::fprintf(stderr, "cannot read %s\n", argv[a]);
      continue;
    }
    const std::string_view all = text;
    const lw::Language language =
        forced ? *forced : lw::LanguageForFile(arg, all.substr(0, all.find('\n')));
    if (language == lw::Language::none) continue;
    std::uint64_t hash = 0xCBF29CE484222325u;
    lw::LexerState state;
    std::size_t line_number = 0;
    for (std::size_t start = 0; start < all.size(); ++line_number) {
      const std::size_t end = std::min(all.find('\n', start), all.size());
      const std::string_view line = all.substr(start, end - start);
      start = end + 1;
      runs.clear();
      state = lw::LexLine(language, state, line, runs);
      if (lines) {
        std::printf("%s:%zu:", argv[a], line_number + 1);
        for (const lw::SyntaxRun& run : runs) {
          std::printf(" %u+%u/%d", run.start, run.length, static_cast<int>(run.syntax_class));
        }
        std::printf(" | mode %d depth %d\n", state.mode, state.depth);
        continue;
      }
      for (const lw::SyntaxRun& run : runs) {
        Mix(hash, &run.start, sizeof run.start);
        Mix(hash, &run.length, sizeof run.length);
        Mix(hash, &run.syntax_class, sizeof run.syntax_class);
      }
      Mix(hash, &state, sizeof state);
    }
    if (!lines) {
      std::printf("%016llx %d %s\n", static_cast<unsigned long long>(hash),
                  static_cast<int>(language), argv[a]);
    }
  }
  return 0;
}
