// The PDF device context: draws listings into PDF documents in the
// fixed-pitch fonts of src/platform/fonts/, writing each page into the
// document's destination (a file in a folder, a print job) as it ends, and
// having the destination deliver the document when it ends.
//
// Device units: 1440 pixels per inch, so a device pixel is a twip and the
// twips mapping is exact. Device (0, 0) is the top left corner of the
// printable area, the page less its border (its left and top margins).
//
// Font heights: |lfHeight| is the em height of the font, the PDF font size,
// whatever its sign: 200 twips is a 10-point font, which is what a user who
// chose "10 points" expects. (Windows takes a positive height as the cell
// height; with these fonts that would print Courier at 12.7 points.)
//
// A font file is read once, when it is first selected, and drawn and
// embedded from those bytes. Text in cells (TextOutCells) draws every
// character the selected face has in it; Courier draws those of WinAnsi. A
// character it lacks is drawn from the first face fontconfig offers for it,
// squeezed or stretched across to its cells, so that the columns stay
// where they are; one that no face has is drawn as its bytes in [XX] form.
//
// Styles: bold and italic text is drawn in the face's own variants (Courier
// in Courier-Bold, Courier-Oblique and Courier-BoldOblique; a font file's
// face in its bold and italic files), and where a face has none, drawn from
// the regular one with outlines stroked (bold) or slanted (italic). Every
// style keeps the regular face's cells and baseline.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/device/device_context.h"
#include "platform/device/job_options.h"
#include "platform/device/pdf/document_workspace.h"
#include "platform/device/pdf/pdf_destination.h"
#include "platform/device/pdf/pdf_document.h"
#include "platform/device/pdf/pdf_face.h"
#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/device/step_thread.h"
#include "platform/fonts/fallback_fonts.h"
#include "platform/fonts/fixed_pitch_fonts.h"

namespace lw::device {

inline constexpr int kPdfDevicePixelsPerInch = 1440;

class PdfDeviceContext final : public DeviceContext {
 public:
  // The faces that `discover` gives (Courier first) are found only when a
  // face other than Courier is asked for or every face is listed: a listing
  // in Courier never starts fontconfig. Without a destination it is an
  // information context: it answers about the page and the fonts, but
  // StartDoc fails.
  using FaceDiscovery = std::function<std::vector<fonts::FixedPitchFace>()>;
  PdfDeviceContext(PdfPageSettings settings, FaceDiscovery discover,
                   std::unique_ptr<PdfDestination> destination);
  ~PdfDeviceContext() override;

  // Every document of the run goes into one: each StartDoc adds an outline
  // entry at the document's first page, each EndDoc ends its last page, and
  // the one document is delivered when the run finishes.
  void CombineDocuments() { combined_ = true; }
  // Makes the copies, selects the pages and imposes them on sheets as the
  // job asks (its paper and orientation are the page settings' business).
  // The pages are counted in each document from 1 in the order they are
  // printed, and selected before they are placed on sheets.
  void SetJobOptions(const JobOptions& job);

  bool IsInformationContext() const override { return destination_ == nullptr; }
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
  void SetAbortProcWhileWaiting(bool call) override { abort_proc_while_waiting_ = call; }
  void SetDocumentTitle(std::string_view title) override { next_title_ = title; }
  int StartDoc(std::string_view document_name) override;
  int NewFrame() override;
  int EndDoc() override;
  int AbortDoc() override;
  bool FinishRun() override;
  std::string delivered_to() const override {
    return destination_ ? destination_->delivered_to() : std::string();
  }

 private:
  // What draws a style of the selected font: a face, and what is made up
  // where the face is not of that style.
  struct StyledFace {
    const PdfFace* face = nullptr;
    Synthesis synthesis;
    bool known = false;
    int text_font = -1;  // the document's number of its simple font, once drawn
  };
  // The selected font realised at a size, in device pixels (twips).
  struct RealisedFont {
    const fonts::FixedPitchFont* font = nullptr;
    const fonts::FixedPitchFace* family = nullptr;  // its variants
    // What draws it; none on an information context, or with `failure`
    // saying why when its file could not be read.
    const PdfFace* face = nullptr;
    std::string failure;
    std::int32_t size = 0;  // the em height
    TextMetrics metrics;
    std::array<StyledFace, 4> styles;  // by TextStyle, found when first drawn
  };
  // The face that draws a style of the selected font; Styled(), the style
  // being drawn.
  const StyledFace& StyledAs(TextStyle style) {
    const StyledFace& styled = selected_.styles[static_cast<std::size_t>(style)];
    return styled.known ? styled : FindStyled(style);
  }
  const StyledFace& Styled() { return StyledAs(style_); }
  // The document's number of the simple font that draws a style.
  int TextFontOf(TextStyle style) {
    StyledFace& styled = selected_.styles[static_cast<std::size_t>(style)];
    if (!styled.known) FindStyled(style);
    if (styled.text_font < 0) {
      styled.text_font = document_->TextFontIndex(
          *styled.face, selected_.size, selected_.metrics.tmAveCharWidth, styled.synthesis);
    }
    return styled.text_font;
  }
  const StyledFace& FindStyled(TextStyle style);
  // The face of a variant of the selected family; none when it cannot be read.
  const PdfFace* VariantFace(const fonts::FixedPitchFont& variant);
  // A font file's face, read the first time it is asked for.
  struct OpenedFace {
    std::string path;
    unsigned index = 0;
    std::unique_ptr<PdfFace> face;  // none when it cannot be drawn
    std::string failure;            // why it could not be read
  };
  // The face of a selected font, read once; none with `failure` saying why.
  const PdfFace* SelectedFace(const fonts::FixedPitchFont& font, std::string& failure);
  // The first face fontconfig offers for `c` that has it, or none in
  // `face`; false, with the document failed, when a face it offers cannot
  // be read.
  bool FallbackFace(char32_t c, const PdfFace*& face);
  // What draws a code point beside the selected face: that face or the
  // first fallback that has it (none: no face has it), its glyph, its own
  // advance in thousandths of an em, and whether that glyph is the
  // selected face's own and one cell wide.
  struct CodePointGlyph {
    const PdfFace* face = nullptr;
    std::int32_t per_mille = 0;
    std::uint16_t glyph = 0;
    bool known = false;
    bool one_cell = false;
  };
  // LookUpGlyph's answers for one selected face, by code point of the BMP.
  struct GlyphTable {
    const PdfFace* chosen = nullptr;
    std::vector<CodePointGlyph> entries;
  };
  // The table of `chosen`, made the first time it draws text.
  GlyphTable& GlyphTableFor(const PdfFace& chosen);
  // Looks `c` up for the table's face, once per code point of the BMP;
  // false, with the document failed, as for FallbackFace.
  bool LookUpGlyph(GlyphTable& table, char32_t c, CodePointGlyph& found);
  // The glyphs of a face for the printable ASCII characters (0: none) and
  // their advances in thousandths of an em, looked up once per face.
  struct AsciiGlyphs {
    const PdfFace* face = nullptr;
    std::array<std::uint16_t, 128> glyph{};
    std::array<std::int32_t, 128> per_mille{};
  };
  const AsciiGlyphs& AsciiGlyphsOf(const PdfFace& face);
  // A run: characters that go on in the style of the glyph drawn before
  // them. Either the chosen face's own one-cell glyphs, or glyphs of a
  // fallback `face` of `per_mille` thousandths of an em over `width` cells
  // each, with the chosen face's ASCII from `bridged_from` to `bridged_to`
  // drawn in `face` (`ascii`) among them.
  struct RunKey {
    const CodePointGlyph* entries = nullptr;  // of the chosen face's table
    const PdfFace* chosen = nullptr;
    const PdfFace* face = nullptr;  // none: the chosen face's one-cell glyphs
    std::int32_t per_mille = 0;
    std::int32_t width = 1;
    const AsciiGlyphs* ascii = nullptr;
    std::size_t bridged_from = 0;
    std::size_t bridged_to = 0;
  };
  // Where a line's drawing has got to: byte, character and column.
  struct LineCursor {
    std::size_t position = 0;
    std::size_t index = 0;
    std::int32_t column = 0;
  };
  // Works out how far the chosen face's ASCII from `from` (character
  // `from_index`) is bridged in the run's face, or not (up to
  // `bridged_from`): bridged where it is at the run's scale throughout and
  // a character of a face other than the chosen one follows. False when
  // that character has not been looked up yet.
  static bool Bridge(RunKey& key, std::string_view utf8, std::span<const std::uint8_t> cells,
                     std::size_t from, std::size_t from_index);
  // The glyphs and characters of the run from `at` on, as many as there
  // are or as fit; `at` moves past them, and the key's bridge past the
  // ASCII it has worked out.
  static std::size_t TakeRun(RunKey& key, std::string_view utf8,
                             std::span<const std::uint8_t> cells, LineCursor& at,
                             std::span<std::uint16_t> glyphs, std::span<char32_t> text);
  // Draws what TextOutCells was given, in the style being drawn; false
  // when the document failed.
  bool DrawCells(std::int32_t left, std::int32_t baseline, std::string_view utf8,
                 std::span<const std::uint8_t> cells);
  static TextMetrics MetricsAt(const fonts::FixedPitchFont& font, std::int32_t size);
  bool EnsurePage();
  // A point in device pixels: a pixel is a twip, so LPtoDP's answer at once.
  Point ToDevice(std::int32_t x, std::int32_t y) const {
    return GetMapMode() == MM_TEXT ? Point{x, y} : Point{x, -y};
  }
  // The face of that name, discovering the others once when it is not
  // Courier; none when no face has it.
  const fonts::FixedPitchFace* Face(const std::string& name);
  // The discovered faces other than Courier. Found once and never replaced,
  // so the fonts selected and drawn with stay where they are.
  const std::vector<fonts::FixedPitchFace>& OtherFaces();
  // Takes the destination's reason for a failed step (none when it was
  // no step of the destination's) and drops the document; gives `code`.
  int DestinationFailed(int code);
  void DropDocument();
  // Writes the end of the document and delivers it, on the end thread.
  bool DeliverDocument();
  // Ends the page drawn on, keeping it when it is among the pages asked
  // for; false when the document failed.
  bool EndPage();
  // What is called while the end of a document or of the run is waited
  // on: none runs that step on this thread.
  AbortProc WaitingProc() const { return abort_proc_while_waiting_ ? abort_proc_ : AbortProc(); }

  PageSizePoints page_size_;
  PageBorders borders_;
  fonts::FixedPitchFace courier_;
  PdfFace courier_face_;
  FaceDiscovery discover_;
  std::optional<std::vector<fonts::FixedPitchFace>> other_faces_;
  std::unique_ptr<PdfDestination> destination_;
  std::string next_title_;  // the next document's title; none: its name
  // Declared before the document, which draws with them.
  std::vector<OpenedFace> selected_faces_;
  std::vector<std::unique_ptr<PdfFace>> base_variants_;  // Courier's bold and italic
  std::vector<OpenedFace> fallback_faces_;
  fonts::FallbackFonts fallback_fonts_;
  std::unordered_map<char32_t, const PdfFace*> fallback_for_;
  std::vector<GlyphTable> glyph_tables_;
  std::deque<AsciiGlyphs> ascii_glyphs_;
  RealisedFont selected_;
  TextStyle style_ = TextStyle::regular;  // of the text DrawCells draws
  std::vector<TextPiece> pieces_;         // TextOut's stretches, kept for their room
  std::string codes_;                     // TextOutCells's text as WinAnsi codes
  std::vector<StyleRun> code_styles_;     // and its stretches
  AbortProc abort_proc_;
  bool abort_proc_while_waiting_ = true;
  DocumentWorkspace workspace_;
  std::unique_ptr<PdfDocument> document_;
  bool combined_ = false;
  SheetOptions sheets_;
  std::vector<PageRange> pages_;  // the pages asked for; none: all
  int document_pages_ = 0;        // pages of the engine's document ended so far
  int kept_pages_ = 0;            // of which were asked for
  int ended_pages_ = 0;           // pages kept in the PDF document
  // Ends the documents while this thread calls the abort procedure.
  StepThread end_thread_;
};

}  // namespace lw::device
