// The preview device: a device context that prints nothing but keeps each
// page as the list of its drawing calls, for a window to draw. Everything
// the engine asks (capabilities, fonts, metrics) is answered by the chosen
// printer's information context, so pages are laid out as that printer
// lays them out.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device_context.h"

namespace lw::device {

// One text run as the engine drew it: the top left of its first character
// cell in twips from the top left of the printable area (y grows
// downwards), its bytes and the font selected when it was drawn. A run
// drawn with its cell widths (UTF-8) keeps them, one per code point; a
// plain run has none and takes one cell per byte. Its stretches of style
// (as TextOut takes them; none: all regular) are drawn as the font's bold
// or italic in the same cells.
struct PreviewRun {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string text;
  std::vector<std::uint8_t> cells;
  bool has_cells = false;
  LogFont font;
  // The font's cell in twips, as the printer measures it: its advance and
  // the ascent above the baseline.
  std::int32_t advance = 0;
  std::int32_t ascent = 0;
  std::vector<StyleRun> styles;
};

struct PreviewPage {
  std::vector<PreviewRun> runs;
};

// The sheet of paper a page is printed on, in twips: its size, and the
// printable area's place and size on it (runs are placed from its top left).
struct PreviewSheet {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t printable_x = 0;
  std::int32_t printable_y = 0;
  std::int32_t printable_width = 0;
  std::int32_t printable_height = 0;
};

class PreviewContext : public DeviceContext {
 public:
  // `printer` is the information context whose answers the preview gives.
  explicit PreviewContext(std::unique_ptr<DeviceContext> printer);

  bool IsInformationContext() const override { return false; }
  int GetDeviceCaps(int index) const override;
  int SelectFont(const LogFont& font) override;
  int GetTextMetrics(TextMetrics& metrics) const override;
  int EnumFonts(const std::string* face, const FontEnumProc& proc) override;
  int TextOut(std::int32_t x, std::int32_t y, std::string_view text,
              std::span<const StyleRun> styles = {}) override;
  int TextOutCells(std::int32_t x, std::int32_t y, std::string_view utf8,
                   std::span<const std::uint8_t> cells,
                   std::span<const StyleRun> styles = {}) override;
  int SetAbortProc(AbortProc proc) override;
  int StartDoc(std::string_view document_name) override;
  int NewFrame() override;
  int EndDoc() override;
  int AbortDoc() override;

  // The pages ended so far, and the one being drawn.
  const std::vector<PreviewPage>& pages() const { return pages_; }
  const PreviewPage& page() const { return page_; }
  // Drops every page kept, the open one too.
  void ClearPages();
  // The printer's paper and printable area. A printer that gives no paper
  // prints on a sheet the size of its printable area.
  PreviewSheet sheet() const;

 private:
  PreviewRun& AddRun(std::int32_t x, std::int32_t y, std::string_view text,
                     std::span<const StyleRun> styles);

  std::unique_ptr<DeviceContext> printer_;
  LogFont font_;
  TextMetrics metrics_;  // of font_, in twips
  AbortProc abort_;
  std::vector<PreviewPage> pages_;
  PreviewPage page_;
};

}  // namespace lw::device
