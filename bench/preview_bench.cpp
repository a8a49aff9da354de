// The print preview of a 20 MB file through the PDF printer's metrics:
// opening the document up to its first page drawn, and drawing one page,
// the first, one in the middle and the last, as a user pages about. A hex
// dump's page table is arithmetic, so neither grows with the file; a text
// listing is laid out in the background, so its first page does not wait
// for the rest (the whole layout is timed on its own).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "listing/preview_document.h"
#include "listing/print_host.h"
#include "platform/device/builtin_drivers.h"
#include "platform/messages/standard_error_sink.h"
#include "platform/profile/file_paths.h"

namespace {

constexpr std::int64_t kDumpBytes = 20 * 1024 * 1024;

// Random bytes, or for a text listing lines of 0 to 99 letters; removed
// when the program ends.
struct DumpSource {
  explicit DumpSource(bool text)
      : path((std::filesystem::temp_directory_path() /
              ("lw_preview_bench_" + std::to_string(::getpid()) + (text ? ".c" : ".bin")))
                 .string()) {
    std::mt19937 random(3);
    std::ofstream out(path, std::ios::binary);
    std::string block(1 << 16, '\0');
    for (std::int64_t written = 0; written < kDumpBytes; written += block.size()) {
      for (char& c : block) {
        c = static_cast<char>(random());
        if (text) c = random() % 50 == 0 ? '\n' : static_cast<char>('a' + random() % 26);
      }
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
  }
  ~DumpSource() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  std::string path;
};

const std::string& DumpPath(bool text) {
  static const DumpSource dump(false);
  static const DumpSource source(true);
  return text ? source.path : dump.path;
}

struct OneFile final : lw::SelectionSource {
  explicit OneFile(bool text) : text_(text) {}
  void ClearHighlight() override {}
  int Count() const override { return 1; }
  int GetText(int, std::string& text) const override {
    text = DumpPath(text_);
    return 1;
  }
  bool text_;
  std::uint32_t GetOverrideTag(int) const override { return 0; }
  void RemoveEntry(int) override {}
};

// Letter with the PDF driver's own printable area.
struct PdfPrinter final : lw::PrinterServices {
  void RunPrinterSetup(lw::PrintSettings&) override {}
  void GetPrintableArea(lw::PrintSettings& s) override { s.area = {12240 - 720, 15840 - 720}; }
  void CheckPrinterFont(lw::PrintSettings& s, lw::device::DeviceContext&) override {
    s.font.font_checked = 1;
  }
  void RunFontDialog(lw::PrintSettings&) override {}
};

struct Attributes final : lw::AttributesSource {
  explicit Attributes(bool hex) : hex_(hex) {}
  void LookupTypeAttributes(const std::string&, lw::ListingAttributes& a) override {
    lw::SetDefaultAttributes(a);
    if (hex_) a.flags |= lw::ATTR_HEX_DUMP;
  }
  bool hex_;
  void GetFileOverride(std::uint16_t, lw::ListingAttributes& a) override {
    lw::SetDefaultAttributes(a);
  }
};

struct Preview {
  explicit Preview(bool text) : selection(text), attributes(!text) {
    lw::device::RegisterBuiltInDrivers(drivers, files);
    settings.current_printer = {"PDF", "PDF", std::filesystem::temp_directory_path().string(), 0};
    settings.font = {"Courier", 200, 1};
    DumpPath(text);
  }
  std::unique_ptr<lw::PreviewDocument> Open() {
    return lw::PreviewDocument::Open(
        lw::PrintServices{host, selection, printer, attributes, settings, heap, sink, drivers}, 0);
  }
  lw::QuietPrintHost host;
  lw::LocalHeap heap;
  lw::StandardErrorSink sink;
  lw::SettingsFiles files = lw::BuildFilePaths();
  lw::device::DriverRegistry drivers;
  OneFile selection;
  PdfPrinter printer;
  Attributes attributes;
  lw::PrintSettings settings;
};

void Open(benchmark::State& state, bool text) {
  Preview preview(text);
  for (auto _ : state) {
    std::unique_ptr<lw::PreviewDocument> document = preview.Open();
    if (!document) {
      state.SkipWithError("the preview could not be opened");
      return;
    }
    document->WaitForPage(1, std::chrono::seconds(10));
    benchmark::DoNotOptimize(document->Page(1).runs.data());
    if (document->Page(1).runs.empty()) state.SkipWithError("no first page");
    // For a text listing: the pages laid out by the time the first shows.
    state.counters["pages"] = document->page_count();
  }
}

// Opening a text listing and laying all of it out.
void BM_LayOutText20MB(benchmark::State& state) {
  Preview preview(true);
  for (auto _ : state) {
    std::unique_ptr<lw::PreviewDocument> document = preview.Open();
    if (!document) {
      state.SkipWithError("the preview could not be opened");
      return;
    }
    document->FinishLayout();
    state.counters["pages"] = document->page_count();
  }
}

void Page(benchmark::State& state, bool text) {
  Preview preview(text);
  std::unique_ptr<lw::PreviewDocument> document = preview.Open();
  if (!document) {
    state.SkipWithError("the preview could not be opened");
    return;
  }
  document->FinishLayout();
  const int count = document->page_count();
  const int pages[] = {1, count / 2, count};
  int turn = 0;
  for (auto _ : state) {
    // A page other than the one held, so that each turn draws one.
    benchmark::DoNotOptimize(document->Page(pages[turn++ % 3]).runs.data());
  }
}

void BM_OpenHexDump20MB(benchmark::State& state) {
  Open(state, false);
}
void BM_PageOfHexDump20MB(benchmark::State& state) {
  Page(state, false);
}
void BM_OpenText20MB(benchmark::State& state) {
  Open(state, true);
}
void BM_PageOfText20MB(benchmark::State& state) {
  Page(state, true);
}

BENCHMARK(BM_OpenHexDump20MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageOfHexDump20MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenText20MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutText20MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageOfText20MB)->Unit(benchmark::kMillisecond);

}  // namespace
