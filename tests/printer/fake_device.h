// A printer device for the printer and font tests: a page size, a list of
// fonts by face, and a driver "FAKE" in the registry that makes it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/device_context.h"
#include "platform/device/driver_registry.h"

namespace lw::testing {

struct FakeFont {
  device::LogFont font;
  int font_type = device::DEVICE_FONTTYPE;
};

// A regular fixed-pitch modern device font of `face` at `height` twips.
inline FakeFont DeviceFont(const std::string& face, std::int32_t height = 1440) {
  FakeFont fake;
  fake.font.lfHeight = height;
  fake.font.lfPitchAndFamily = device::FIXED_PITCH | device::FF_MODERN;
  fake.font.lfFaceName = face;
  return fake;
}

class FakeDevice final : public device::DeviceContext {
 public:
  FakeDevice(std::vector<FakeFont> fonts, int horzres, int vertres, int dpi)
      : fonts_(std::move(fonts)), horzres_(horzres), vertres_(vertres), dpi_(dpi) {}

  bool IsInformationContext() const override { return true; }
  int GetDeviceCaps(int index) const override {
    switch (index) {
      case device::HORZRES:
        return horzres_;
      case device::VERTRES:
        return vertres_;
      case device::LOGPIXELSX:
      case device::LOGPIXELSY:
        return dpi_;
    }
    return 0;
  }
  int SelectFont(const device::LogFont& font) override {
    selected_height_ = font.lfHeight;
    return 1;
  }
  // The selected font's height, and an average width of three fifths of it.
  int GetTextMetrics(device::TextMetrics& metrics) const override {
    metrics.tmHeight = selected_height_;
    metrics.tmAveCharWidth = selected_height_ * 3 / 5;
    return 1;
  }
  // Without a face: the first font of each face; with one: all its fonts.
  int EnumFonts(const std::string* face, const device::FontEnumProc& proc) override {
    int result = 1;
    std::vector<std::string> seen;
    for (const FakeFont& fake : fonts_) {
      const std::string& name = fake.font.lfFaceName;
      if (face && name != *face) continue;
      if (!face) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
      }
      result = proc(fake.font, device::TextMetrics{}, fake.font_type);
      if (result == 0) break;
    }
    return result;
  }
  int TextOut(std::int32_t, std::int32_t, std::string_view,
              std::span<const device::StyleRun> = {}) override {
    return 1;
  }
  int SetAbortProc(device::AbortProc) override { return 1; }
  int StartDoc(std::string_view) override { return 1; }
  int NewFrame() override { return 1; }
  int EndDoc() override { return 1; }
  int AbortDoc() override { return 1; }

 private:
  std::vector<FakeFont> fonts_;
  int horzres_;
  int vertres_;
  int dpi_;
  std::int32_t selected_height_ = 0;
};

// The driver "FAKE" of `drivers` for a scope: its contexts are FakeDevices of 8 x 10.5
// inches at 600 dpi with `fonts`, or none at all when `opens` is false.
class FakeDriver {
 public:
  explicit FakeDriver(device::DriverRegistry& drivers, std::vector<FakeFont> fonts = {},
                      bool opens = true)
      : scoped_(drivers, MakeDriver(std::move(fonts), opens)) {}

 private:
  static device::Driver MakeDriver(std::vector<FakeFont> fonts, bool opens) {
    device::Driver driver;
    driver.name = "FAKE";
    driver.create = [fonts, opens](
                        const std::string&, const std::string&, bool,
                        const device::JobOptions&) -> std::unique_ptr<device::DeviceContext> {
      if (!opens) return nullptr;
      return std::make_unique<FakeDevice>(fonts, 8 * 600, 21 * 300, 600);
    };
    return driver;
  }
  device::ScopedDriver scoped_;
};

}  // namespace lw::testing
