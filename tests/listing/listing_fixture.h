// A print run through the TEXT driver with every service answered by the
// test: files under virtual paths, fixed times, a recording host and
// selection, and failure points in the device and the file reader.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "listing/attributes_source.h"
#include "listing/present_time.h"
#include "listing/print_host.h"
#include "listing/print_run.h"
#include "listing/selection_source.h"
#include "platform/device/driver_registry.h"
#include "platform/device/text/text_device.h"
#include "platform/files/source_file.h"
#include "printer/printer_services.h"
#include "support/recording_sink.h"
#include "support/temp_folder.h"

namespace lw::testing {

// 14:05 03 Jan 92 and 09:41 07 Mar 93, UTC.
inline constexpr std::time_t kUpdatedTime = 694447500;
inline constexpr std::time_t kPrintedTime = 731497260;

// The line of the progress window that shows a step.
inline std::string ShownOn(ProgressEvent::Kind kind) {
  switch (kind) {
    case ProgressEvent::Kind::kPrinter:
      return "printer";
    case ProgressEvent::Kind::kFileStarted:
      return "file";
    case ProgressEvent::Kind::kFileAttributes:
      return "status";
    case ProgressEvent::Kind::kPage:
      return "page";
    case ProgressEvent::Kind::kPercent:
    case ProgressEvent::Kind::kLine:
      return "count";
    case ProgressEvent::Kind::kDelivered:
      return "delivered";
  }
  return {};
}

class RecordingHost final : public PrintHost {
 public:
  void SetMainTitle(const std::string& title) override { events.push_back("title:" + title); }
  void DisableMainWindow() override { events.push_back("disable"); }
  void EnableMainWindow() override { events.push_back("enable"); }
  int CreateProgressWindow(std::function<void()> cancel) override {
    events.push_back("create");
    cancel_ = std::move(cancel);
    return window_made;
  }
  void ShowProgress(const ProgressEvent& event) override {
    texts[ShownOn(event.kind)].push_back(event.text);
    if (event.kind == ProgressEvent::Kind::kPercent) percents.push_back(event.value);
  }
  void DestroyProgressWindow() override { events.push_back("destroy"); }
  void PumpMessages() override {
    if (press_cancel) Cancel();
  }
  void PumpProgressMessage() override {
    if (++progress_pumps == cancel_at_progress_pump) Cancel();
  }

  int window_made = 1;  // what CreateProgressWindow gives
  // The user presses Cancel at the next pump of a printing pass.
  bool press_cancel = false;
  // ... or at this page end of a formatting pass (from 1).
  int cancel_at_progress_pump = 0;
  int progress_pumps = 0;
  std::vector<std::string> events;
  // The texts of each line of the progress window, and the percentages.
  std::map<std::string, std::vector<std::string>> texts;
  std::vector<std::int64_t> percents;

  // The user presses the progress window's Cancel (while a message box is
  // up, say).
  void Cancel() {
    press_cancel = false;
    events.push_back("cancel");
    cancel_();
  }

 private:
  std::function<void()> cancel_;
};

struct Entry {
  std::string path;
  std::uint32_t tag = 0;
};

class FakeSelection final : public SelectionSource {
 public:
  void ClearHighlight() override {}
  int Count() const override { return static_cast<int>(entries.size()); }
  int GetText(int index, std::string& text) const override {
    if (index < 0 || index >= Count()) return 0;
    text = entries[index].path;
    return 1;
  }
  std::uint32_t GetOverrideTag(int index) const override { return entries[index].tag; }
  void RemoveEntry(int index) override { entries.erase(entries.begin() + index); }

  std::vector<Entry> entries;
};

// Answers with a fixed printable area; the dialogs change nothing. Records
// which services the run asked for.
class FixedPrinter final : public PrinterServices {
 public:
  void RunPrinterSetup(PrintSettings&) override { calls.push_back("setup"); }
  void GetPrintableArea(PrintSettings& settings) override {
    calls.push_back("area");
    settings.area = area;
  }
  void CheckPrinterFont(PrintSettings& settings, device::DeviceContext&) override {
    calls.push_back("check");
    settings.font.font_checked = 1;
  }
  void RunFontDialog(PrintSettings&) override { calls.push_back("font"); }

  PrintableArea area;
  std::vector<std::string> calls;
};

class FixedAttributes final : public AttributesSource {
 public:
  FixedAttributes() { SetDefaultAttributes(type_attributes); }
  void LookupTypeAttributes(const std::string&, ListingAttributes& attributes) override {
    attributes = type_attributes;
  }
  void GetFileOverride(std::uint16_t slot, ListingAttributes& attributes) override {
    attributes = overrides.at(slot);
  }

  ListingAttributes type_attributes;
  std::map<std::uint16_t, ListingAttributes> overrides;
};

// Failures of a file seen through the reader seam.
struct SeamFaults {
  int fail_seek_from = 0;             // its seeks fail from the n-th on, counted from 1
  std::int64_t fail_read_after = -1;  // its reads fail after so many bytes
  // Before its read number `shrink_at_read` (from 1) the file is cut to
  // `shrink_to` bytes, as when another program truncates it mid-print.
  std::int64_t shrink_to = -1;
  int shrink_at_read = 1;
  // Its status gives the size 0 whatever it holds, as files under /proc do.
  bool size_reported_as_zero = false;
};

// A real file seen through the reader seam: fixed modification time, and
// the failures of `faults`.
class SeamFile final : public files::SourceFile {
 public:
  SeamFile(std::unique_ptr<files::SourceFile> file, std::filesystem::path real,
           const SeamFaults& faults)
      : file_(std::move(file)),
        real_(std::move(real)),
        faults_(faults),
        read_left_(faults.fail_read_after) {}
  std::int64_t Read(std::span<unsigned char> buffer) override {
    if (++reads_ == faults_.shrink_at_read && faults_.shrink_to >= 0) {
      std::filesystem::resize_file(real_, static_cast<std::uintmax_t>(faults_.shrink_to));
    }
    if (read_left_ == 0) return -1;
    if (read_left_ > 0 && static_cast<std::int64_t>(buffer.size()) > read_left_) {
      buffer = buffer.first(read_left_);
    }
    std::int64_t n = file_->Read(buffer);
    if (read_left_ > 0 && n > 0) read_left_ -= n;
    return n;
  }
  std::int64_t Seek(std::int64_t offset) override {
    if (faults_.fail_seek_from > 0 && ++seeks_ >= faults_.fail_seek_from) return -1;
    return file_->Seek(offset);
  }
  int Status(std::int64_t& size, std::time_t& modified) override {
    int ok = file_->Status(size, modified);
    modified = kUpdatedTime;
    if (faults_.size_reported_as_zero) size = 0;
    return ok;
  }

 private:
  std::unique_ptr<files::SourceFile> file_;
  std::filesystem::path real_;
  SeamFaults faults_;
  int seeks_ = 0;
  int reads_ = 0;
  std::int64_t read_left_;
};

// One text run a listing drew: its page (from 0, counted over the run's
// documents), its style, its place and its text. A drawing call's
// stretches of style are each a run of its own, at its first cell.
struct DrawnRun {
  int page = 0;
  device::TextStyle style = device::TextStyle::regular;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string text;
};

// A line drawn in cells: its text and the cell width given for each of its
// characters.
struct DrawnCells {
  std::string text;
  std::vector<std::uint8_t> cells;
};

// What the listings drew, every change of style from one drawn run to the
// next (from regular at the start), and each line drawn in cells.
struct DrawLog {
  std::vector<DrawnRun> runs;
  std::vector<DrawnCells> cell_lines;
  std::vector<device::TextStyle> styles_set;
  int page = 0;
};

// Forwards to the TEXT device and records the names of its documents and
// what it was given to draw.
class SpyDevice final : public device::DeviceContext {
 public:
  SpyDevice(std::unique_ptr<device::DeviceContext> inner, std::vector<std::string>& names,
            DrawLog& log)
      : inner_(std::move(inner)), names_(names), log_(log) {}
  bool IsInformationContext() const override { return inner_->IsInformationContext(); }
  int GetDeviceCaps(int index) const override { return inner_->GetDeviceCaps(index); }
  int SelectFont(const device::LogFont& font) override { return inner_->SelectFont(font); }
  int GetTextMetrics(device::TextMetrics& metrics) const override {
    inner_->SetMapMode(GetMapMode());
    return inner_->GetTextMetrics(metrics);
  }
  int EnumFonts(const std::string* face, const device::FontEnumProc& proc) override {
    return inner_->EnumFonts(face, proc);
  }
  int TextOut(std::int32_t x, std::int32_t y, std::string_view text,
              std::span<const device::StyleRun> styles = {}) override {
    Record(x, y, text, {}, styles);
    inner_->SetMapMode(GetMapMode());
    return inner_->TextOut(x, y, text, styles);
  }
  int TextOutCells(std::int32_t x, std::int32_t y, std::string_view utf8,
                   std::span<const std::uint8_t> cells,
                   std::span<const device::StyleRun> styles = {}) override {
    Record(x, y, utf8, cells, styles);
    if (!IsInformationContext()) {
      log_.cell_lines.push_back({std::string(utf8), {cells.begin(), cells.end()}});
    }
    inner_->SetMapMode(GetMapMode());
    return inner_->TextOutCells(x, y, utf8, cells, styles);
  }
  int SetAbortProc(device::AbortProc proc) override {
    return inner_->SetAbortProc(std::move(proc));
  }
  int StartDoc(std::string_view name) override {
    names_.emplace_back(name);
    return Escaped(inner_->StartDoc(name));
  }
  int NewFrame() override {
    ++log_.page;
    return Escaped(inner_->NewFrame());
  }
  int EndDoc() override { return Escaped(inner_->EndDoc()); }
  int AbortDoc() override { return Escaped(inner_->AbortDoc()); }
  bool FinishRun() override { return Escaped(inner_->FinishRun() ? 1 : 0) != 0; }

 private:
  // The escape's result, with the inner device's reason taken over.
  int Escaped(int result) {
    set_failure_reason(inner_->failure_reason());
    return result;
  }

  // Logs each stretch of a drawing call (all of it when it has none) as a
  // run at its first cell; `cells` empty: one cell per byte.
  void Record(std::int32_t x, std::int32_t y, std::string_view text,
              std::span<const std::uint8_t> cells, std::span<const device::StyleRun> styles) {
    if (IsInformationContext()) return;
    device::TextMetrics metrics;
    GetTextMetrics(metrics);
    std::size_t at = 0;
    std::size_t index = 0;  // of the next character's cells
    auto log = [&](std::size_t length, device::TextStyle style) {
      const std::string_view part = text.substr(at, length);
      if (style != style_) log_.styles_set.push_back(style);
      style_ = style;
      log_.runs.push_back({log_.page, style, x, y, std::string(part)});
      for (char ch : part) {
        if (cells.empty()) {
          x += metrics.tmAveCharWidth;
        } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80 && index < cells.size()) {
          x += cells[index++] * metrics.tmAveCharWidth;
        }
      }
      at += part.size();
    };
    std::size_t covered = 0;
    for (const device::StyleRun& run : styles) {
      EXPECT_GT(run.length, 0u) << text;
      covered += run.length;
      log(run.length, run.style);
    }
    // The stretches cover the text, or there are none.
    EXPECT_TRUE(styles.empty() || covered == text.size()) << text;
    if (at < text.size() || text.empty()) log(text.size() - at, device::TextStyle::regular);
  }

  std::unique_ptr<device::DeviceContext> inner_;
  std::vector<std::string>& names_;
  DrawLog& log_;
  device::TextStyle style_ = device::TextStyle::regular;
};

class ListingTest : public ::testing::Test {
 public:
  ListingTest()
      : opener([this](const std::string& path,
                      files::OpenFailure& failure) -> std::unique_ptr<files::SourceFile> {
          auto it = files_.find(path);
          if (it == files_.end()) {
            failure.reason = files::OpenFailureReason::kNoSuchFile;
            return nullptr;
          }
          auto file = files::OpenRegularFile(it->second.string(), failure);
          if (!file) return nullptr;
          return std::make_unique<SeamFile>(std::move(file), it->second, seam);
        }),
        driver_(drivers, MakeDriver()) {
    setenv("TZ", "UTC", 1);
    tzset();
    settings.current_printer = {"Preview", "TEXT", "-", 0};
    settings.font = {device::kTextScalableFace, 240, 0};
    printer.area = {40 * 144, 12 * 240};
  }

  // Makes a file that the run sees under `path`.
  void AddFile(const std::string& path, const std::string& content) {
    std::filesystem::path real = dir_.path() / std::to_string(files_.size());
    std::ofstream(real, std::ios::binary) << content;
    files_[path] = real;
  }
  void Select(const std::string& path, std::uint32_t tag = 0) {
    selection.entries.push_back({path, tag});
  }
  // Prints the selection; gives what the TEXT device wrote.
  std::string Print() {
    output_.str({});
    outcome =
        PrintSelection(PrintServices{host, selection, printer, attributes, settings, heap, sink,
                                     drivers, [] { return kPrintedTime; }, opener, syntax});
    return output_.str();
  }
  // A file alone, with the type attributes given.
  std::string PrintFile(const std::string& path, const std::string& content) {
    AddFile(path, content);
    Select(path);
    return Print();
  }

  RecordingSink sink;
  PrintOutcome outcome;  // of the last Print
  RecordingHost host;
  FakeSelection selection;
  FixedPrinter printer;
  FixedAttributes attributes;
  PrintSettings settings;
  device::TextDeviceOptions device_options = [] {
    device::TextDeviceOptions o;
    o.columns = 40;
    o.lines = 12;
    return o;
  }();
  std::vector<std::string> document_names;
  DrawLog drawn;       // what the runs drew
  SyntaxLexer syntax;  // what highlighted files are lexed with
  SeamFaults seam;     // failures of every file opened
  LocalHeap heap;
  device::DriverRegistry drivers;  // the TEXT driver over this fixture's output
  // Opens the files AddFile made, with the seam's failures.
  files::SourceOpener opener;

 private:
  device::Driver MakeDriver() {
    device::Driver driver;
    driver.name = "TEXT";
    driver.create = [this](const std::string&, const std::string&, bool info_only,
                           const device::JobOptions&) {
      device::TextDeviceOptions options = device_options;
      options.stream = &output_;
      if (!options.before_abort) options.before_abort = [this] { host.press_cancel = true; };
      return std::make_unique<SpyDevice>(device::CreateTextDevice(options, info_only),
                                         document_names, drawn);
    };
    return driver;
  }

  TempFolder dir_;
  device::ScopedDriver driver_;
  std::map<std::string, std::filesystem::path> files_;
  std::ostringstream output_;
};

// The printed pages, split at the TEXT device's form feed lines.
inline std::vector<std::string> Pages(const std::string& output) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = output.find("\f\n", start);
    pages.push_back(output.substr(start, end - start));
    if (end == std::string::npos) return pages;
    start = end + 2;
  }
}

// The golden file tests/data/listing/<name>.txt; LW_UPDATE_GOLDEN=1 writes it.
inline void ExpectGolden(const std::string& name, const std::string& actual) {
  std::filesystem::path path =
      std::filesystem::path(LW_TEST_DATA_DIR) / "listing" / (name + ".txt");
  if (std::getenv("LW_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no golden file " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(expected.str(), actual) << "golden " << name;
}

}  // namespace lw::testing
