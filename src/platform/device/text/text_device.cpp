#include "platform/device/text/text_device.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "platform/device/driver_registry.h"

namespace lw::device {
namespace {

constexpr std::int32_t kTwipsPerInch = 1440;

class TextDevice final : public DeviceContext {
 public:
  TextDevice(TextDeviceOptions options, bool info_only)
      : options_(std::move(options)), info_only_(info_only) {}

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
    if (info_only_ || in_document_ || options_.fail_start_doc) return SP_ERROR;
    in_document_ = true;
    document_.str({});
    page_in_document_ = 0;
    ClearPage();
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
    if (pages_ended_ == options_.fail_new_frame_at) return SP_ERROR;
    if (page_in_document_++ > 0) document_ << "\f\n";
    for (std::string& line : page_) {
      std::size_t end = line.find_last_not_of(' ');
      document_ << line.substr(0, end == std::string::npos ? 0 : end + 1) << '\n';
    }
    ClearPage();
    return 1;
  }

  int EndDoc() override {
    if (!in_document_) return SP_ERROR;
    in_document_ = false;
    if (options_.fail_end_doc) return SP_ERROR;
    return Write(document_.str()) ? 1 : SP_OUTOFDISK;
  }

  int AbortDoc() override {
    in_document_ = false;
    document_.str({});
    return 1;
  }

 private:
  void ClearPage() { page_.assign(options_.lines, std::string(options_.columns, ' ')); }

  // Writes one document behind those written before; a document after the
  // first starts on a new sheet.
  bool Write(const std::string& text) {
    std::string out = documents_written_++ > 0 ? "\f\n" + text : text;
    if (options_.stream) {
      *options_.stream << out;
      return options_.stream->good();
    }
    if (options_.output_path.empty() || options_.output_path == "-") {
      std::cout << out << std::flush;
      return std::cout.good();
    }
    std::ofstream file(options_.output_path, documents_written_ == 1
                                                 ? std::ios::binary | std::ios::trunc
                                                 : std::ios::binary | std::ios::app);
    file << out;
    file.close();
    return !file.fail();
  }

  TextDeviceOptions options_;
  bool info_only_;
  AbortProc abort_proc_;
  bool in_document_ = false;
  std::vector<std::string> page_;
  std::ostringstream document_;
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
