/*
 * Draws text into a grid of cells, each holding UTF-8, and writes the grid as lines when a page
 * ends. StartDoc opens the output and blanks the grid, the text calls place characters through
 * Cell and Put, and NewFrame writes the page and blanks the grid again. EndDoc completes the
 * output and AbortDoc abandons it. Text drawn outside a document is refused with 0.
 */
#include "platform/device/text/text_device.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/device/driver_registry.h"
#include "platform/device/text/text_output.h"
#include "platform/utf8.h"

namespace lw::device {
namespace {

constexpr std::int32_t kTwipsPerInch = 1440;

// The UTF-8 form of a Latin-1 byte, as TextOut's text is.
std::string Latin1Character(unsigned char byte) {
  if (byte < 0x80) return std::string(1, static_cast<char>(byte));
  // Two bytes carry the upper half of Latin-1: 0xE9 becomes 0xC3 0xA9.
  return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
}

class TextDevice final : public DeviceContext {
 public:
  TextDevice(TextDeviceOptions options, bool info_only)
      : options_(std::move(options)),
        info_only_(info_only),
        output_(MakeTextOutput(options_.stream, options_.output_path)) {}

  bool IsInformationContext() const override { return info_only_; }

  // One device pixel is one cell, so the resolution is in cells per inch. Any other index, the
  // paper size included, gives 0.
  int GetDeviceCaps(int index) const override {
    switch (index) {
      case HORZRES:
        return options_.columns;
      case VERTRES:
        return options_.lines;
      case LOGPIXELSX:
        return options_.chars_per_inch;
      case LOGPIXELSY:
        return options_.lines_per_inch;
      default:
        return 0;
    }
  }

  // The font is not kept, since it changes nothing that is drawn; a face of another name is
  // refused.
  int SelectFont(const LogFont& font) override {
    if (font.lfFaceName != kTextScalableFace && font.lfFaceName != kTextFixedFace) return 0;
    return 1;
  }

  int GetTextMetrics(TextMetrics& metrics) const override {
    const bool twips = GetMapMode() == MM_TWIPS;
    metrics = TextMetrics{};
    metrics.tmHeight = twips ? kTwipsPerInch / options_.lines_per_inch : 1;
    // In twips at 6 lines per inch the height is 240, the ascent 192 and the descent 48. The
    // descent is the remainder, so the two always add up to the height, even for a height of 1,
    // where the ascent rounds to 0.
    metrics.tmAscent = metrics.tmHeight * 4 / 5;
    metrics.tmDescent = metrics.tmHeight - metrics.tmAscent;
    metrics.tmAveCharWidth = twips ? kTwipsPerInch / options_.chars_per_inch : 1;
    metrics.tmMaxCharWidth = metrics.tmAveCharWidth;
    metrics.tmPitchAndFamily = FIXED_PITCH | FF_MODERN;
    return 1;
  }

  int EnumFonts(const std::string* face, const FontEnumProc& proc) override {
    auto report = [&](const char* name, std::int32_t height) {
      LogFont font;
      font.lfFaceName = name;
      font.lfHeight = height;
      font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
      TextMetrics metrics;
      metrics.tmHeight = height;
      metrics.tmAveCharWidth = height * 3 / 5;
      metrics.tmPitchAndFamily = FIXED_PITCH | FF_MODERN;
      return proc(font, metrics, DEVICE_FONTTYPE);
    };
    if (!face) {
      int result = report(kTextScalableFace, 1440);
      // A 0 from the callback stops the enumeration and is handed back.
      return result ? report(kTextFixedFace, kTextFixedFaceHeight) : result;
    }
    if (*face == kTextScalableFace) return report(kTextScalableFace, 1440);
    if (*face == kTextFixedFace) return report(kTextFixedFace, kTextFixedFaceHeight);
    return 1;
  }

  // Plain text has no faces: every style is drawn alike.
  int TextOut(std::int32_t x, std::int32_t y, std::string_view text,
              std::span<const StyleRun> = {}) override {
    if (!in_document_) return 0;
    auto [column, row] = Cell(x, y);
    // Text above or below the page counts as drawn; Put does the same for columns off the row.
    if (row < 0 || row >= options_.lines) return 1;
    for (char c : text)
      Put(page_[row], column++, Latin1Character(static_cast<unsigned char>(c)), 1);
    return 1;
  }

  int TextOutCells(std::int32_t x, std::int32_t y, std::string_view utf8,
                   std::span<const std::uint8_t> cells, std::span<const StyleRun> = {}) override {
    if (!in_document_) return 0;
    auto [column, row] = Cell(x, y);
    if (row < 0 || row >= options_.lines) return 1;
    Row& line = page_[row];
    // The index counts code points, not bytes, to stay in step with the widths; a code point
    // without a width takes one cell.
    for (std::size_t index = 0; !utf8.empty(); ++index) {
      char32_t code = 0;
      std::size_t length = DecodeUtf8(utf8, code);
      // Text that is no UTF-8 is drawn as '?', never passed on.
      const std::string_view bytes = length == 0 ? std::string_view("?") : utf8.substr(0, length);
      const std::uint8_t width = index < cells.size() ? cells[index] : 1;
      if (width == 0) {
        // A mark joins the character of the cell before it.
        std::int64_t base = column - 1;
        while (base >= 0 && base < options_.columns && line[base].empty()) --base;
        // The search has stepped back over the empty second cell of a wide character to its first.
        // A mark with no cell before it on the row is dropped.
        if (base >= 0 && base < options_.columns) line[base] += bytes;
      } else {
        Put(line, column, std::string(bytes), width);
        column += width;
      }
      // After a bad byte decoding goes on at the very next one, so each bad byte costs one '?'.
      utf8.remove_prefix(length == 0 ? 1 : length);
    }
    return 1;
  }

  int SetAbortProc(AbortProc proc) override {
    abort_proc_ = std::move(proc);
    return 1;
  }

  int StartDoc(std::string_view) override {
    if (info_only_ || in_document_) return SP_ERROR;
    set_failure_reason({});
    if (options_.fail_start_doc) return Failed(SP_ERROR);
    if (!output_->Begin()) return Failed(SP_ERROR, output_->reason());
    in_document_ = true;
    page_in_document_ = 0;
    ClearPage();
    // A document after the first written starts on a new sheet.
    if (documents_written_ > 0 && !output_->Write("\f\n")) {
      // The document already counts as open here, so AbortDoc does abandon the output.
      AbortDoc();
      return Failed(SP_ERROR, output_->reason());
    }
    return 1;
  }

  int NewFrame() override {
    if (!in_document_) return SP_ERROR;
    ++pages_ended_;
    // Runs ahead of the abort procedure, so it can change what that procedure will answer. The
    // page number compared runs on across documents.
    if (pages_ended_ == options_.cancel_at && options_.before_abort) options_.before_abort();
    if (abort_proc_ && !abort_proc_(0)) {
      // A cancelled document is closed before the caller hears of it, while the other failures
      // below leave it open.
      AbortDoc();
      return SP_APPABORT;
    }
    if (pages_ended_ == options_.fail_new_frame_at) return Failed(SP_ERROR);
    // The page goes out as it ends: a document costs no memory beyond it.
    page_text_.clear();
    // The separator goes before each page but the first, so no document ends with a form feed.
    if (page_in_document_++ > 0) page_text_ += "\f\n";
    for (const Row& line : page_) {
      const std::size_t start = page_text_.size();
      for (const std::string& cell : line) page_text_ += cell;
      const std::size_t end = page_text_.find_last_not_of(' ');
      // Trailing blanks are cut, but only back to the start of this row: for a blank row the
      // search finds nothing or lands in earlier text, and the row becomes a bare newline.
      page_text_.resize(end == std::string::npos || end < start ? start : end + 1);
      page_text_ += '\n';
    }
    ClearPage();
    if (!output_->Write(page_text_)) return Failed(SP_OUTOFDISK, output_->reason());
    return 1;
  }

  int EndDoc() override {
    if (!in_document_) return SP_ERROR;
    if (options_.fail_end_doc) {
      AbortDoc();
      return Failed(SP_ERROR);
    }
    // Cleared before the output is finished, so a failure there still leaves the device ready for
    // another StartDoc.
    in_document_ = false;
    if (!output_->Finish()) return Failed(SP_OUTOFDISK, output_->reason());
    // Only finished documents count, so one that follows an aborted first document begins without
    // a form feed.
    ++documents_written_;
    return 1;
  }

  int AbortDoc() override {
    if (in_document_) output_->Abandon();
    in_document_ = false;
    return 1;
  }

  // Failed(0) is called to note the reason; its 0 then makes the result false.
  bool FinishRun() override { return !options_.fail_finish_run || Failed(0) != 0; }

 private:
  // One row of a page: the UTF-8 of each cell, marks included; the second
  // cell of a wide character is empty.
  using Row = std::vector<std::string>;

  void ClearPage() {
    // Rows that exist are blanked in place; the first call has none, and the resize below makes
    // them.
    for (Row& line : page_) line.assign(options_.columns, std::string(1, ' '));
    page_.resize(options_.lines, Row(options_.columns, std::string(1, ' ')));
  }

  // The cell under (x, y), in logical units.
  std::pair<std::int64_t, std::int64_t> Cell(std::int32_t x, std::int32_t y) const {
    if (GetMapMode() != MM_TWIPS) return {x, y};
    // In twips y grows upwards, hence the sign: at 10 by 6 per inch, (720, -480) is column 5, row
    // 2.
    return {static_cast<std::int64_t>(x) * options_.chars_per_inch / kTwipsPerInch,
            -static_cast<std::int64_t>(y) * options_.lines_per_inch / kTwipsPerInch};
  }

  // Writes a character of `width` cells (1 or 2) at `column`; what does not
  // fit on the row is left out. A wide character that is overwritten in
  // part leaves a blank in its other cell.
  void Put(Row& line, std::int64_t column, std::string text, int width) {
    const std::int64_t columns = options_.columns;
    if (column < 0 || column + width > columns) return;
    // An empty cell always means the second half of a wide character, and this loop keeps that
    // true. With one in cells 4 and 5, writing at 5 blanks 4, and writing at 4 blanks 5.
    for (std::int64_t c = column; c < column + width; ++c) {
      if (line[c].empty() && c > 0) line[c - 1] = " ";
      if (c + 1 < columns && line[c + 1].empty()) line[c + 1] = " ";
    }
    line[column] = std::move(text);
    if (width == 2) line[column + 1].clear();
  }

  // Gives `code` after noting why the escape failed; a failure point of a
  // test gives the reason the test chose.
  int Failed(int code, std::string reason = {}) {
    set_failure_reason(reason.empty() ? options_.failure_reason : std::move(reason));
    return code;
  }

  TextDeviceOptions options_;
  bool info_only_;
  AbortProc abort_proc_;
  bool in_document_ = false;
  std::unique_ptr<TextOutput> output_;
  std::vector<Row> page_;
  std::string page_text_;
  int page_in_document_ = 0;
  int pages_ended_ = 0;
  int documents_written_ = 0;
};

}  // namespace

std::unique_ptr<DeviceContext> CreateTextDevice(TextDeviceOptions options, bool info_only) {
  // The grid is sized by the first two values and the metrics divide by the others, so none may be
  // 0 or less.
  if (options.columns <= 0 || options.lines <= 0 || options.chars_per_inch <= 0 ||
      options.lines_per_inch <= 0) {
    return nullptr;
  }
  return std::make_unique<TextDevice>(std::move(options), info_only);
}

Driver TextDriver() {
  Driver driver;
  driver.name = "TEXT";
  driver.create = [](const std::string&, const std::string& port, bool info_only,
                     const JobOptions&) {
    TextDeviceOptions options;
    options.output_path = port;
    return CreateTextDevice(std::move(options), info_only);
  };
  return driver;
}

}  // namespace lw::device
