#include "platform/device/text/text_device.h"

#include <vector>

#include "platform/device/driver_registry.h"
#include "platform/device/text/text_output.h"

namespace lw::device {
namespace {

constexpr std::int32_t kTwipsPerInch = 1440;

class TextDevice final : public DeviceContext {
 public:
  TextDevice(TextDeviceOptions options, bool info_only)
      : options_(std::move(options)),
        info_only_(info_only),
        output_(MakeTextOutput(options_.stream, options_.output_path)) {}

  bool IsInformationContext() const override { return info_only_; }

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

  int SelectFont(const LogFont& font) override {
    if (font.lfFaceName != kTextScalableFace && font.lfFaceName != kTextFixedFace) return 0;
    return 1;
  }

  int GetTextMetrics(TextMetrics& metrics) const override {
    const bool twips = GetMapMode() == MM_TWIPS;
    metrics = TextMetrics{};
    metrics.tmHeight = twips ? kTwipsPerInch / options_.lines_per_inch : 1;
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
      return result ? report(kTextFixedFace, kTextFixedFaceHeight) : result;
    }
    if (*face == kTextScalableFace) return report(kTextScalableFace, 1440);
    if (*face == kTextFixedFace) return report(kTextFixedFace, kTextFixedFaceHeight);
    return 1;
  }

  int TextOut(std::int32_t x, std::int32_t y, std::string_view text) override {
    if (!in_document_) return 0;
    std::int64_t column = x;
    std::int64_t row = y;
    if (GetMapMode() == MM_TWIPS) {
      column = static_cast<std::int64_t>(x) * options_.chars_per_inch / kTwipsPerInch;
      row = -static_cast<std::int64_t>(y) * options_.lines_per_inch / kTwipsPerInch;
    }
    if (row < 0 || row >= options_.lines) return 1;
    std::string& line = page_[row];
    for (char c : text) {
      if (column >= 0 && column < options_.columns) line[column] = c;
      ++column;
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
      AbortDoc();
      return Failed(SP_ERROR, output_->reason());
    }
    return 1;
  }

  int NewFrame() override {
    if (!in_document_) return SP_ERROR;
    ++pages_ended_;
    if (pages_ended_ == options_.cancel_at && options_.before_abort) options_.before_abort();
    if (abort_proc_ && !abort_proc_(0)) {
      AbortDoc();
      return SP_APPABORT;
    }
    if (pages_ended_ == options_.fail_new_frame_at) return Failed(SP_ERROR);
    // The page goes out as it ends: a document costs no memory beyond it.
    page_text_.clear();
    if (page_in_document_++ > 0) page_text_ += "\f\n";
    for (const std::string& line : page_) {
      std::size_t end = line.find_last_not_of(' ');
      page_text_.append(line, 0, end == std::string::npos ? 0 : end + 1);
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
    in_document_ = false;
    if (!output_->Finish()) return Failed(SP_OUTOFDISK, output_->reason());
    ++documents_written_;
    return 1;
  }

  int AbortDoc() override {
    if (in_document_) output_->Abandon();
    in_document_ = false;
    return 1;
  }

 private:
  void ClearPage() {
    for (std::string& line : page_) line.assign(options_.columns, ' ');
    page_.resize(options_.lines, std::string(options_.columns, ' '));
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
  std::vector<std::string> page_;
  std::string page_text_;
  int page_in_document_ = 0;
  int pages_ended_ = 0;
  int documents_written_ = 0;
};

}  // namespace

std::unique_ptr<DeviceContext> CreateTextDevice(TextDeviceOptions options, bool info_only) {
  if (options.columns <= 0 || options.lines <= 0 || options.chars_per_inch <= 0 ||
      options.lines_per_inch <= 0) {
    return nullptr;
  }
  return std::make_unique<TextDevice>(std::move(options), info_only);
}

Driver TextDriver() {
  Driver driver;
  driver.name = "TEXT";
  driver.create = [](const std::string&, const std::string& port, bool info_only) {
    TextDeviceOptions options;
    options.output_path = port;
    return CreateTextDevice(std::move(options), info_only);
  };
  return driver;
}

}  // namespace lw::device
