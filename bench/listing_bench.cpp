// Throughput of the text listing and the hex dump over a generated 10 MB
// source, printed into a device that discards what it is given; reverse
// order against forward; and of the text listing of a 10 MB source of
// Cyrillic and CJK text read as UTF-8.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <string>

#include "listing/print_host.h"
#include "listing/print_run.h"
#include "platform/device/driver_registry.h"
#include "platform/messages/standard_error_sink.h"

namespace {

// Both the size at which each generated source stops and the bytes credited per iteration,
// 10,485,760, so the two must stay equal for the throughput to be right.
constexpr std::int64_t kSourceBytes = 10 * 1024 * 1024;

// Reports a page of 80 by 66 pixels at 10 by 6 pixels to the inch, so one pixel stands for one
// character cell. Output calls report success and draw nothing, which leaves the cost of the
// listing itself to be timed.
class DiscardDevice final : public lw::device::DeviceContext {
 public:
  bool IsInformationContext() const override { return false; }
  int GetDeviceCaps(int index) const override {
    switch (index) {
      case lw::device::HORZRES:
        return 80;
      case lw::device::VERTRES:
        return 66;
      case lw::device::LOGPIXELSX:
        return 10;
      case lw::device::LOGPIXELSY:
        return 6;
      default:
        return 0;
    }
  }
  int SelectFont(const lw::device::LogFont&) override { return 1; }
  int GetTextMetrics(lw::device::TextMetrics& metrics) const override {
    metrics = {};
    // Agrees with the resolution above: 6 lines of 240 and 10 characters of 144 both make 1440
    // units to the inch.
    metrics.tmHeight = 240;
    metrics.tmAveCharWidth = 144;
    return 1;
  }
  int EnumFonts(const std::string*, const lw::device::FontEnumProc&) override { return 1; }
  int TextOut(std::int32_t, std::int32_t, std::string_view text,
              std::span<const lw::device::StyleRun> = {}) override {
    // Makes the compiler treat the pointer as used; the text itself is not read.
    benchmark::DoNotOptimize(text.data());
    return 1;
  }
  int TextOutCells(std::int32_t, std::int32_t, std::string_view text,
                   std::span<const std::uint8_t> cells,
                   std::span<const lw::device::StyleRun> = {}) override {
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(cells.data());
    return 1;
  }
  int SetAbortProc(lw::device::AbortProc proc) override {
    abort_ = std::move(proc);
    return 1;
  }
  int StartDoc(std::string_view) override { return 1; }
  // An empty procedure is not called and counts as consent; one that returns false ends the job
  // with SP_APPABORT.
  int NewFrame() override { return abort_ && !abort_(0) ? lw::device::SP_APPABORT : 1; }
  int EndDoc() override { return 1; }
  int AbortDoc() override { return 1; }

 private:
  lw::device::AbortProc abort_;
};

// The UTF-8 of `code`, below U+10000.
std::string Utf8(char32_t code) {
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  if (code < 0x800) {
    // U+0430 gives D0 B0: the upper five bits follow the 110 prefix, the lower six the 10 prefix.
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
  }
  // U+4E00 gives E4 B8 80, its bits split 4, 6 and 6.
  return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

// A character of a source line: a tab now and then, else a letter; ASCII
// letters, or for the UTF-8 source blanks, Cyrillic letters and CJK
// ideographs.
std::string SourceCharacter(std::mt19937& random, bool utf8) {
  // One draw of 0 to 39 picks the kind of character, so a tab comes once in 40 on average.
  const int r = static_cast<int>(random() % 40);
  if (r == 0) return "\t";
  // With r from 1 to 39, the letters b to n come up twice as often as the others.
  if (!utf8) return std::string(1, static_cast<char>('a' + r % 26));
  if (r < 5) return " ";
  // Here r is 5 to 21, so the letters run from U+0435 to U+0445; 17 draws in 40 land here.
  if (r < 22) return Utf8(0x0430 + r % 32);
  // The other 18 in 40 take a second draw, for U+4E00 to U+55CF.
  return Utf8(0x4E00 + random() % 2000);
}

// Source lines of 0 to 100 characters, some with tabs, ended by line feeds;
// the file is removed when the program ends.
struct BenchSource {
  // The process id keeps runs at the same time apart, and the endings keep the two sources of one
  // run apart.
  explicit BenchSource(bool utf8)
      : path((std::filesystem::temp_directory_path() /
              ("lw_bench_" + std::to_string(::getpid()) + (utf8 ? "_utf8.txt" : ".c")))
                 .string()) {
    // Written line by line, so that the process never holds the source.
    std::mt19937 random(1);
    std::ofstream out(path, std::ios::binary);
    std::string line;
    std::int64_t written = 0;
    while (written < kSourceBytes) {
      line.clear();
      int length = static_cast<int>(random() % 101);
      for (int i = 0; i < length; ++i) line += SourceCharacter(random, utf8);
      line += '\n';
      // Cuts the last line so that the file has exactly kSourceBytes: with 30 bytes to go, a line
      // of 101 gives its first 30 and loses its line feed.
      std::int64_t take = std::min<std::int64_t>(line.size(), kSourceBytes - written);
      out.write(line.data(), take);
      written += take;
    }
  }
  ~BenchSource() {
    // The overload with an error code does not throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  // A copy would remove the file while the original still names it.
  BenchSource(const BenchSource&) = delete;
  BenchSource& operator=(const BenchSource&) = delete;

  std::string path;
};

// The first call writes both sources, whichever is asked for; later calls only return a path.
const std::string& SourcePath(bool utf8) {
  static const BenchSource ascii(false);
  static const BenchSource mixed(true);
  return utf8 ? mixed.path : ascii.path;
}

// Holds no state that printing can change, so every iteration finds the same single entry.
struct OneFile final : lw::SelectionSource {
  explicit OneFile(bool utf8) : utf8_(utf8) {}
  void ClearHighlight() override {}
  int Count() const override { return 1; }
  int GetText(int, std::string& text) const override {
    text = SourcePath(utf8_);
    return 1;
  }
  bool utf8_;
  std::uint32_t GetOverrideTag(int) const override { return 0; }
  void RemoveEntry(int) override {}
};

struct FixedPrinter final : lw::PrinterServices {
  void RunPrinterSetup(lw::PrintSettings&) override {}
  // 11520 by 15840, which is 80 columns and 66 lines in the metrics of DiscardDevice.
  void GetPrintableArea(lw::PrintSettings& s) override { s.area = {80 * 144, 66 * 240}; }
  void CheckPrinterFont(lw::PrintSettings& s, lw::device::DeviceContext&) override {
    s.font.font_checked = 1;
  }
  void RunFontDialog(lw::PrintSettings&) override {}
};

struct Attributes final : lw::AttributesSource {
  explicit Attributes(bool hex) : hex_(hex) {}
  void LookupTypeAttributes(const std::string&, lw::ListingAttributes& a) override {
    lw::SetDefaultAttributes(a);
    // Added after the defaults are set, so the other flags they leave stay as they are.
    if (hex_) a.flags |= lw::ATTR_HEX_DUMP;
  }
  void GetFileOverride(std::uint16_t, lw::ListingAttributes& a) override {
    lw::SetDefaultAttributes(a);
  }
  bool hex_;
};

void PrintSource(benchmark::State& state, bool hex, bool reverse, bool utf8 = false) {
  lw::device::DriverRegistry drivers;
  // The name must match the driver named in current_printer below; each call of the factory makes
  // a new device.
  drivers.Register({"DISCARD",
                    [](const std::string&, const std::string&, bool,
                       const lw::device::JobOptions&) { return std::make_unique<DiscardDevice>(); },
                    {}});
  lw::QuietPrintHost host;
  OneFile selection(utf8);
  FixedPrinter printer;
  Attributes attributes(hex);
  lw::PrintSettings settings;
  settings.current_printer = {"Discard", "DISCARD", "", static_cast<std::int16_t>(reverse)};
  settings.font = {"Mono", 240, 1};
  settings.options.clear_after = 0;
  // Writes the sources before the loop, so that their generation is not timed.
  SourcePath(utf8);
  lw::LocalHeap heap;
  lw::StandardErrorSink sink;
  for (auto _ : state) {
    lw::PrintSelection(
        lw::PrintServices{host, selection, printer, attributes, settings, heap, sink, drivers});
  }
  state.SetBytesProcessed(state.iterations() * kSourceBytes);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process so far, not of this
  // benchmark alone.
  state.counters["max_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_TextForward(benchmark::State& state) {
  PrintSource(state, false, false);
}
void BM_TextReverse(benchmark::State& state) {
  PrintSource(state, false, true);
}
void BM_Utf8TextForward(benchmark::State& state) {
  PrintSource(state, false, false, true);
}
void BM_Utf8TextReverse(benchmark::State& state) {
  PrintSource(state, false, true, true);
}
void BM_HexForward(benchmark::State& state) {
  PrintSource(state, true, false);
}
void BM_HexReverse(benchmark::State& state) {
  PrintSource(state, true, true);
}

// Benchmarks run in the order registered by default, so max_rss_mb can only stay level or rise
// from one to the next.
BENCHMARK(BM_TextForward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextReverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8TextForward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Utf8TextReverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HexForward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HexReverse)->Unit(benchmark::kMillisecond);

}  // namespace
