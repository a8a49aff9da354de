// Fuzz target: any bytes as a source file, listed through the TEXT driver
// with attributes and a page taken from the input's first bytes. On every
// page no line may reach beyond the text area, no slot be drawn twice or lie
// below the page's last one, and reverse order must print forward's pages
// last first.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "listing/attributes_source.h"
#include "listing/present_time.h"
#include "listing/print_host.h"
#include "listing/print_run.h"
#include "listing/selection_source.h"
#include "platform/device/driver_registry.h"
#include "platform/device/text/text_device.h"
#include "platform/messages/message_sink.h"
#include "platform/utf8.h"
#include "printer/printer_services.h"

namespace {

constexpr std::int32_t kCellWidth = 144;   // twips: the TEXT device at 10 per inch
constexpr std::int32_t kCellHeight = 240;  // twips: 6 lines per inch
constexpr std::int32_t kMarginCells = 5;   // a margin of 720 twips across
constexpr std::int32_t kMarginLines = 3;   // and down
constexpr std::size_t kSettingsBytes = 7;

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "listing fuzz: %s\n", what);
    std::abort();
  }
}

// What one input asks for.
struct Request {
  lw::ListingAttributes attributes{};
  lw::Margins margins{};
  std::int16_t no_form_feed = 0;
  std::int16_t utf8 = 1;
  std::int32_t columns = 80;  // cells of the printable area
  std::int32_t lines = 66;
  std::string_view content;
};

Request ReadRequest(const std::uint8_t* data, std::size_t size) {
  std::uint8_t b[kSettingsBytes] = {0x0E, 6, 52, 64, 0, 255, 0};
  std::copy_n(data, std::min(size, kSettingsBytes), b);
  Request r;
  lw::SetDefaultAttributes(r.attributes);
  lw::ListingAttributes& a = r.attributes;
  const bool hex = b[0] & 1;
  if (hex) a.flags |= lw::ATTR_HEX_DUMP;
  a.line_wrap = (b[0] >> 1) & 1;
  a.line_numbers = (b[0] >> 2) & 1;
  a.page_headers = (b[0] >> 3) & 1;
  const bool range = (b[0] >> 4) & 1;
  r.no_form_feed = (b[0] >> 5) & 1;
  r.utf8 = (b[0] >> 6) & 1;
  a.tab_size = static_cast<std::int16_t>(2 + b[1] % 15);
  // Pages from too narrow or too short to start (the run refuses them) to
  // wider and longer than the hex dump's lines and the usual page, and now
  // and then far wider: 250 columns and more, past what a byte counts.
  r.columns = b[2] < 200 ? 20 + b[2] % 100 : 250 + (b[2] - 200) * 4;
  r.lines = 2 + b[3] % 80;
  if (range && hex) {
    a.flags |= lw::ATTR_ADDRESS_RANGE;
    a.start_address = b[4] * 7;
    a.end_address = b[5] == 255 ? -1 : a.start_address + b[5] * 5;
  } else if (range) {
    a.flags |= lw::ATTR_LINE_RANGE;
    a.start_line = 1 + b[4] % 50;
    a.end_line = b[5] == 255 ? -1 : a.start_line + b[5] % 50;
  }
  r.margins = lw::Margins{
      static_cast<std::int16_t>(b[6] & 1), static_cast<std::int16_t>((b[6] >> 1) & 1),
      static_cast<std::int16_t>((b[6] >> 2) & 1), static_cast<std::int16_t>((b[6] >> 3) & 1)};
  if (size > kSettingsBytes) {
    r.content = std::string_view(reinterpret_cast<const char*>(data) + kSettingsBytes,
                                 size - kSettingsBytes);
  }
  return r;
}

// The text area of the page in cells: inside the margins.
struct TextArea {
  std::int32_t left, right, top, bottom;
};

// Forwards to the TEXT device and checks where the engine draws: every line
// inside the text area, no slot drawn twice on a page (a highlighted line
// too is one drawing, its stretches of style covering its text).
class CheckingDevice final : public lw::device::DeviceContext {
 public:
  CheckingDevice(std::unique_ptr<lw::device::DeviceContext> inner, TextArea area)
      : inner_(std::move(inner)), area_(area) {}
  bool IsInformationContext() const override { return inner_->IsInformationContext(); }
  int GetDeviceCaps(int index) const override { return inner_->GetDeviceCaps(index); }
  int SelectFont(const lw::device::LogFont& font) override { return inner_->SelectFont(font); }
  int GetTextMetrics(lw::device::TextMetrics& metrics) const override {
    inner_->SetMapMode(GetMapMode());
    return inner_->GetTextMetrics(metrics);
  }
  int EnumFonts(const std::string* face, const lw::device::FontEnumProc& proc) override {
    return inner_->EnumFonts(face, proc);
  }
  int TextOut(std::int32_t x, std::int32_t y, std::string_view text,
              std::span<const lw::device::StyleRun> styles = {}) override {
    CheckStyles(text, styles);
    CheckLine(x, y, static_cast<std::int64_t>(text.size()));
    inner_->SetMapMode(GetMapMode());
    return inner_->TextOut(x, y, text, styles);
  }
  // UTF-8 text: valid, one cell width per character, as wide as the cells.
  int TextOutCells(std::int32_t x, std::int32_t y, std::string_view utf8,
                   std::span<const std::uint8_t> cells,
                   std::span<const lw::device::StyleRun> styles = {}) override {
    CheckStyles(utf8, styles);
    std::size_t characters = 0;
    for (std::string_view rest = utf8; !rest.empty(); ++characters) {
      char32_t code = 0;
      const std::size_t length = lw::DecodeUtf8(rest, code);
      Check(length > 0, "text drawn as UTF-8 is not UTF-8");
      rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    Check(characters == cells.size(), "not one cell width per character");
    std::int64_t width = 0;
    for (std::uint8_t cell : cells) {
      Check(cell <= 2, "a character wider than two cells");
      width += cell;
    }
    CheckLine(x, y, width);
    inner_->SetMapMode(GetMapMode());
    return inner_->TextOutCells(x, y, utf8, cells, styles);
  }
  int SetAbortProc(lw::device::AbortProc proc) override {
    return inner_->SetAbortProc(std::move(proc));
  }
  int StartDoc(std::string_view name) override {
    rows_.clear();
    return inner_->StartDoc(name);
  }
  int NewFrame() override {
    rows_.clear();
    return inner_->NewFrame();
  }
  int EndDoc() override { return inner_->EndDoc(); }
  int AbortDoc() override { return inner_->AbortDoc(); }

 private:
  // A line's stretches of style: none, or stretches of some bytes each
  // that cover its text.
  void CheckStyles(std::string_view text, std::span<const lw::device::StyleRun> styles) {
    std::size_t length = 0;
    for (const lw::device::StyleRun& run : styles) {
      Check(run.length > 0, "a stretch of style without text");
      length += run.length;
    }
    Check(styles.empty() || length == text.size(), "stretches of style that miss the text");
  }
  // A line of `width` cells at (x, y): on the grid, inside the text area,
  // in a slot of its own.
  void CheckLine(std::int32_t x, std::int32_t y, std::int64_t width) {
    Check(GetMapMode() == lw::device::MM_TWIPS, "text drawn outside MM_TWIPS");
    Check(x % kCellWidth == 0 && y % kCellHeight == 0, "text off the character grid");
    const std::int32_t column = x / kCellWidth;
    const std::int32_t row = -y / kCellHeight;
    Check(column >= area_.left, "a line starts left of the text area");
    Check(column + width <= area_.right, "a line is wider than the page");
    Check(row >= area_.top && row < area_.bottom, "a line below the page's last slot");
    Check(rows_.insert(row).second, "a slot drawn twice on one page");
  }

  std::unique_ptr<lw::device::DeviceContext> inner_;
  TextArea area_;
  std::set<std::int32_t> rows_;
};

class OneFile final : public lw::SelectionSource {
 public:
  explicit OneFile(std::string path) : path_(std::move(path)) {}
  void ClearHighlight() override {}
  int Count() const override { return left_; }
  int GetText(int index, std::string& text) const override {
    if (index != 0 || left_ == 0) return 0;
    text = path_;
    return 1;
  }
  std::uint32_t GetOverrideTag(int) const override { return 0; }
  void RemoveEntry(int) override { left_ = 0; }

 private:
  std::string path_;
  int left_ = 1;
};

class FixedPrinter final : public lw::PrinterServices {
 public:
  explicit FixedPrinter(lw::PrintableArea area) : area_(area) {}
  void RunPrinterSetup(lw::PrintSettings&) override {}
  void GetPrintableArea(lw::PrintSettings& settings) override { settings.area = area_; }
  void CheckPrinterFont(lw::PrintSettings& settings, lw::device::DeviceContext&) override {
    settings.font.font_checked = 1;
  }
  void RunFontDialog(lw::PrintSettings&) override {}

 private:
  lw::PrintableArea area_;
};

class FixedAttributes final : public lw::AttributesSource {
 public:
  explicit FixedAttributes(const lw::ListingAttributes& attributes) : attributes_(attributes) {}
  void LookupTypeAttributes(const std::string&, lw::ListingAttributes& attributes) override {
    attributes = attributes_;
  }
  void GetFileOverride(std::uint16_t, lw::ListingAttributes& attributes) override {
    attributes = attributes_;
  }

 private:
  lw::ListingAttributes attributes_;
};

// Keeps the messages of a run.
class KeptMessages final : public lw::MessageSink {
 public:
  lw::MessageAnswer ShowMessage(const std::string& text, const std::optional<std::string>&,
                                lw::MessageStyle style) override {
    texts.push_back(text);
    return lw::DefaultAnswer(style);
  }
  void Beep() override {}
  std::vector<std::string> texts;
};

struct RunResult {
  std::string output;
  std::vector<std::string> messages;
  lw::PrintOutcome outcome;
};

RunResult Print(const Request& request, const std::string& path, std::int16_t reverse) {
  const TextArea area{request.margins.margin_left ? kMarginCells : 0,
                      request.columns - (request.margins.margin_right ? kMarginCells : 0),
                      request.margins.margin_top ? kMarginLines : 0,
                      request.lines - (request.margins.margin_bottom ? kMarginLines : 0)};
  std::ostringstream output;
  lw::device::Driver driver;
  driver.name = "TEXT";
  driver.create = [&](const std::string&, const std::string&, bool info_only,
                      const lw::device::JobOptions&) {
    lw::device::TextDeviceOptions options;
    options.columns = request.columns;
    options.lines = request.lines;
    options.stream = &output;
    return std::make_unique<CheckingDevice>(lw::device::CreateTextDevice(options, info_only), area);
  };
  lw::device::DriverRegistry drivers;
  drivers.Register(std::move(driver));
  KeptMessages messages;

  lw::PrintSettings settings;
  settings.current_printer = {"Fuzz", "TEXT", "-", reverse};
  settings.font = {lw::device::kTextScalableFace, kCellHeight, 0};
  settings.margins = request.margins;
  settings.options.no_form_feed = request.no_form_feed;
  settings.options.utf8 = request.utf8;
  lw::QuietPrintHost host;
  OneFile selection(path);
  FixedPrinter printer({request.columns * kCellWidth, request.lines * kCellHeight});
  FixedAttributes attributes(request.attributes);
  lw::LocalHeap heap;
  RunResult result;
  // Both orders print with the same time in their headers.
  result.outcome = lw::PrintSelection(lw::PrintServices{host, selection, printer, attributes,
                                                        settings, heap, messages, drivers,
                                                        [] { return std::time_t{731497260}; }});
  result.output = output.str();
  result.messages = std::move(messages.texts);
  return result;
}

// The pages of a TEXT document, split at its form feed lines.
std::vector<std::string> Pages(const std::string& output) {
  std::vector<std::string> pages;
  if (output.empty()) return pages;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = output.find("\f\n", start);
    pages.push_back(output.substr(start, end - start));
    if (end == std::string::npos) return pages;
    start = end + 2;
  }
}

std::string source_folder;
std::string source_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder = (std::filesystem::temp_directory_path() / "lw-fuzz-XXXXXX").string();
  if (::mkdtemp(folder.data())) {
    source_folder = folder;
    source_path = folder + "/source.c";
    // The source folder goes when the run ends.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(source_folder, ignored);
    });
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (source_path.empty()) return 0;
  const Request request = ReadRequest(data, size);
  std::ofstream(source_path, std::ios::binary | std::ios::trunc) << request.content;
  const RunResult forward = Print(request, source_path, 0);
  RunResult reverse = Print(request, source_path, 1);
  Check(forward.messages == reverse.messages, "the orders report differently");
  Check(forward.outcome.files == reverse.outcome.files, "the orders end differently");
  std::vector<std::string> pages = Pages(reverse.output);
  std::reverse(pages.begin(), pages.end());
  Check(Pages(forward.output) == pages, "reverse order is not forward's pages last first");
  return 0;
}
