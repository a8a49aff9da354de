// One PDF document written front to back into its destination: each page
// is compressed and written when it ends (or, where a second processor
// compresses beside the building, a few pages later, in the same order),
// with the compressor and buffers of the run's workspace, and only what the
// end of the file needs is kept (object offsets, the page list, the fonts
// used). The fonts, the page tree, the catalog and the cross-reference
// table are written when it finishes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/pdf/document_workspace.h"
#include "platform/device/pdf/page_compressor.h"
#include "platform/device/pdf/page_tree.h"
#include "platform/device/pdf/pdf_cid_font.h"
#include "platform/device/pdf/pdf_destination.h"
#include "platform/device/pdf/pdf_face.h"
#include "platform/device/pdf/pdf_font.h"
#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/device/pdf/pdf_writer.h"
#include "platform/device/pdf/sheet_layout.h"

namespace lw::device {

// How the pages of a document go on paper: how many share a sheet, whether
// they come last to first (each sheet then still reads in order), and how
// many times the whole document is repeated.
struct SheetOptions {
  int pages_per_sheet = 1;
  bool reverse_order = false;
  int copies = 1;
};

// A style drawn from a face of another style: outlines stroked as well as
// filled (bold), slanted by the text matrix (italic).
struct Synthesis {
  bool embolden = false;
  bool slant = false;
  bool operator==(const Synthesis&) const = default;
};

// Where and how a run of text is drawn, in twips from the top left corner
// of the page.
struct TextPlacement {
  std::int32_t x = 0;
  std::int32_t baseline = 0;    // down from the top edge
  std::int32_t size = 0;        // the font size (one em)
  std::int32_t cell_width = 0;  // every character advances exactly this far
};

// A stretch of a run of text drawn in one face: its bytes, and the face's
// font with what is made up of a style the face lacks, as
// PdfDocument::TextFontIndex gives it.
struct TextPiece {
  std::uint32_t length = 0;
  int font = 0;
};

// How a glyph is drawn: in `face` at `size` twips (one em), advancing
// exactly `advance` twips before it is squeezed or stretched across to
// `scale` per cent. A base font's glyphs are its WinAnsi codes; a font
// file's are its glyph numbers, drawn through its CID-keyed font. A mark
// over the character before it is given a box `mark_width` thousandths of
// an em wide (glyphs keep their own widths when it is negative).
struct GlyphStyle {
  const PdfFace* face = nullptr;
  std::int32_t size = 0;
  double advance = 0;
  double scale = 100;
  std::int32_t mark_width = -1;
  Synthesis synthesis;
  bool operator==(const GlyphStyle&) const = default;
};

class PdfDocument {
 public:
  // Starts the file in `destination`; both it and `workspace` outlive the
  // document.
  PdfDocument(std::string_view title, PdfDestination& destination, DocumentWorkspace& workspace,
              SheetOptions sheets = {});
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // False once a step has failed (the destination refused bytes, a font
  // could not be embedded); every later step then fails.
  bool ok() const { return ok_ && writer_.ok(); }
  // Fails the document for a reason that is none of the destination's.
  void Fail(std::string reason);
  // Why it failed, when it was not the destination; else empty.
  const std::string& failure_reason() const { return failure_reason_; }

  // A page of `size`; with several pages per sheet, every page of the
  // document must have the same size.
  bool BeginPage(PageSizePoints size);
  bool has_page() const { return in_page_; }
  // The simple font of `face` at `size`, its glyphs fitted to cells
  // `cell` twips wide and drawn with `synthesis` (what is made up of the
  // style drawn), as a number that DrawText's pieces name it by; it holds
  // for the document.
  int TextFontIndex(const PdfFace& face, std::int32_t size, std::int32_t cell, Synthesis synthesis);
  // Draws Latin-1 `text` on the open page, its stretches in the simple
  // fonts of their pieces (at the placement's size and cell width), one
  // after the other from `placement.x`; the pieces' lengths add up to the
  // text's.
  bool DrawText(const TextPlacement& placement, std::string_view text,
                std::span<const TextPiece> pieces);
  // Draws `glyph`, standing for the character `c`, on the open page with
  // its left edge `x` twips from the left edge and on `baseline`. Glyphs
  // that follow on where the last one ended, in its style, go into its
  // string: a line's text in one face costs no operator per glyph.
  bool DrawGlyph(const GlyphStyle& style, double x, std::int32_t baseline, std::uint32_t glyph,
                 char32_t c) {
    // The common case, a glyph that goes on in the open string, is here.
    if (string_open_ && ok_ && style_font_ && style.mark_width < 0 && style == style_ &&
        baseline == pen_baseline_ && x - pen_x_ <= kPenSlack && pen_x_ - x <= kPenSlack) {
      AppendGlyph(glyph, c);
      pen_x_ += pen_step_;
      return true;
    }
    return DrawGlyphMoved(style, x, baseline, glyph, c);
  }
  // Draws each of `glyphs`, standing for the characters `text`, as
  // DrawGlyph would in the style and on the baseline of the glyph drawn
  // last, which was no mark: the rest of a run, its glyphs `advance` twips
  // apart from `x` on, which mostly goes on in the open string.
  bool DrawNextGlyphs(std::int32_t x, std::int32_t advance, std::span<const std::uint16_t> glyphs,
                      std::span<const char32_t> text);
  // Compresses the page and writes it (with several pages per sheet, as a
  // form that its sheet draws).
  bool EndPage();
  // Ends the open page without keeping it.
  void DropPage();
  // Writes the sheet that pages are being placed on, however full; the
  // next page starts a sheet of its own.
  void EndSheet();
  // The sheets (pages of the file) written so far, copies aside.
  int page_count() const { return static_cast<int>(tree_.page_count()); }

  // An outline entry titled `title` for the next page to begin; an entry
  // whose page never comes is left out.
  void AddOutlineEntry(std::string_view title);

  // The bytes written so far and an upper bound of what the end adds, for
  // reserving room on disk.
  std::uint64_t reserve_size() const;

  // Writes the end of the file: fonts, page tree, catalog, information and
  // the cross-reference table.
  bool Finish();

 private:
  PdfFont& FontFor(const PdfFace& face);
  PdfCidFont& CidFontFor(const PdfFace& face);
  // Sets the font, its size, the character spacing and the horizontal
  // scale, writing the operators of those that change.
  void WriteTextState(PdfFontResource& font, std::int32_t size, double char_space, double scale) {
    if (&font != page_font_ || size != page_font_size_ || char_space != char_space_ ||
        scale != scale_) {
      WriteTextStateChange(font, size, char_space, scale);
    }
  }
  // WriteTextState where something changes.
  void WriteTextStateChange(PdfFontResource& font, std::int32_t size, double char_space,
                            double scale);
  // The text state of a glyph style for its glyphs `width` thousandths of
  // an em wide: the font, the character spacing and horizontal scale
  // WriteTextState writes, and how far each glyph then moves the pen (twips,
  // as a reader moves it). Kept for the few styles that a page's lines go
  // back and forth between.
  struct StyleState {
    GlyphStyle style;
    std::int32_t width = -1;
    PdfFontResource* font = nullptr;
    PdfCidFont* cid_font = nullptr;  // none for a base font
    double char_space = 0;
    double written_scale = 100;
    double pen_step = 0;
  };
  static constexpr std::size_t kStyleStates = 8;
  // The number of the kept state of `style` for glyphs as wide as `glyph`,
  // worked out (in place of the oldest) when it is not kept.
  std::size_t StyleStateFor(const GlyphStyle& style, std::uint32_t glyph);
  // Works out and keeps the state of a style not kept: its number.
  std::size_t AddStyleState(const GlyphStyle& style, std::uint32_t glyph);
  // What goes from the text state of one kept style to that of another,
  // worked out the first time it is taken: the operators of what changes
  // (none when nothing does), after the end of the open string as Tj or
  // the next-line operator shows it. With no string open, the operators
  // alone are `after_show` past its ")Tj\n".
  struct StateSwitch {
    bool known = false;
    std::string after_show;
    std::string after_next_line;
  };
  // Writes the switch from the text state of kept style `from`, which the
  // page is set to, to that of `to`.
  void SwitchStyleState(std::size_t from, std::size_t to);
  // Works out the switch from kept style `from` to `to`.
  void AddStateSwitch(std::size_t from, std::size_t to);
  // The operator that selects `font` at `size` (twips).
  const std::string& FontOperatorFor(const PdfFontResource& font, std::int32_t size);
  // A face's simple font at a size and cell width, drawn with `synthesis`,
  // as DrawText switches to it inside a line: the operator that selects it
  // between the end of the string before (shown with Tj or ') and the
  // start of its own, and the character spacing that fits its glyphs to
  // the cells. Text fonts of one `state` have the same spacing and
  // synthesis, so that a line goes from one to another by the font alone;
  // slanted ones have none (-1), as each of their stretches is placed
  // afresh.
  struct TextFont {
    const PdfFace* face = nullptr;
    std::int32_t size = 0;
    std::int32_t cell = 0;
    Synthesis synthesis;
    PdfFont* font = nullptr;
    bool embedded = false;
    std::string switch_after_show;
    std::string switch_after_next_line;
    double spacing = 0;
    int state = -1;
  };
  // Room made at the end of the content for `bytes` more, to be written
  // straight into from the pointer it gives, and cut back to what was
  // written up to `end`.
  char* MakeRoom(std::size_t bytes);
  void CutRoom(const char* end);
  // What DrawText's room holds beside the escaped bytes and the switches:
  // the string's start and end, and the sixteen bytes it writes over.
  static constexpr std::size_t kRoomSlack = 24;
  // An operator of one number, "<value><name>", written out once for each
  // of the last few values.
  struct RealOperator {
    double value;
    std::string text;
  };
  static constexpr std::size_t kKnownOperators = 16;
  static const std::string& OperatorFor(std::vector<RealOperator>& known, double value,
                                        std::string_view name);
  // Strokes or slants what is drawn next, writing the operators of what
  // changes.
  void SetSynthesis(const Synthesis& synthesis, std::int32_t size) {
    if (!(synthesis == synthesis_) || (synthesis.embolden && size != stroke_size_)) {
      SetSynthesisChange(synthesis, size);
    }
  }
  // SetSynthesis where something changes.
  void SetSynthesisChange(const Synthesis& synthesis, std::int32_t size);
  // Moves to the start of a run; true when the next-line operator draws it.
  bool MoveTo(std::int32_t x, std::int32_t baseline) {
    // The common case, upright text on the next line as far below as the
    // line before it, is here.
    if (!string_open_ && !synthesis_.slant && !matrix_slanted_ && page_has_line_ && x == line_x_ &&
        leading_ > 0 && baseline - line_y_ == leading_) {
      line_y_ = baseline;
      return true;
    }
    return MoveToChange(x, baseline);
  }
  // MoveTo for any other move.
  bool MoveToChange(std::int32_t x, std::int32_t baseline);
  // Ends the string that glyphs are being added to, if one is open, with
  // the operator that shows it.
  void CloseString();
  // Sets the text state for glyphs of `style`, as wide as `glyph`.
  void SetGlyphStyle(const GlyphStyle& style, std::uint32_t glyph);
  // DrawGlyph for a glyph that needs a new style, string or position.
  bool DrawGlyphMoved(const GlyphStyle& style, double x, std::int32_t baseline, std::uint32_t glyph,
                      char32_t c);
  // Two bytes a glyph (Identity-H), as they are but for what a literal
  // string must escape: a line end would be read as another, the others
  // are its syntax.
  void AppendCidGlyph(std::uint32_t glyph) {
    const auto high = static_cast<unsigned char>(glyph >> 8);
    const auto low = static_cast<unsigned char>(glyph);
    auto plain = [](unsigned char b) { return !PdfCidFont::EscapedInString(b); };
    if (plain(high) && plain(low)) {
      const char bytes[2] = {static_cast<char>(high), static_cast<char>(low)};
      content_.append(bytes, 2);
      return;
    }
    for (const unsigned char b : {high, low}) {
      if (!plain(b)) content_ += '\\';
      content_ += b == '\r' ? 'r' : static_cast<char>(b);
    }
  }
  // Adds `glyph` of the style's font to the open string: a base font's
  // code, or a font file's glyph noted for `c`.
  void AppendGlyph(std::uint32_t glyph, char32_t c) {
    if (style_cid_font_) {
      style_cid_font_->NoteGlyph(glyph, c);
      AppendCidGlyph(glyph);
      return;
    }
    const auto code = static_cast<unsigned char>(glyph);
    if (code == 0) {
      content_ += ' ';  // as TextOut draws a NUL
    } else if (code == '\r' || code == '\n') {
      content_ += code == '\r' ? "\\r" : "\\n";
    } else {
      if (code == '(' || code == ')' || code == '\\') content_ += '\\';
      content_ += static_cast<char>(code);
    }
  }
  // A glyph that starts this near where the last one left the pen needs
  // no move (twips): far below what a reader or a printer resolves.
  static constexpr double kPenSlack = 0.01;
  void WritePage();
  // Writes a page's stream and its page object; a page of object 0 is a
  // form XObject that its sheet draws.
  void WritePageObjects(int contents, int page, int parent, PageSizePoints size,
                        std::span<const std::uint8_t> compressed);
  // The page object of a page of the file, which the copies repeat.
  void WritePageObject(int page, int parent, PageSizePoints size, int resources, int contents);
  // A page of the file, kept for the copies.
  void AddFilePage(int page, PageSizePoints size, int resources, int contents);
  // Places the form of the page just ended on the open sheet.
  void PlaceOnSheet(int form);
  // Writes the page objects of copies 2 and on.
  void WriteCopies();
  // Writes the pages of a batch compressed beside the building; clears it.
  void WriteBatch(PageBatch& batch);
  // Writes every page still pending.
  void WritePendingPages();
  // Writes the outline of the first `pages` pages; gives its object
  // number, 0 when it has no entry.
  int WriteOutline(std::size_t pages);

  struct OutlineEntry {
    std::string title;
    std::size_t page = 0;  // index of its first page
  };
  // What a page of the file is drawn from.
  struct FilePage {
    PageSizePoints size;
    int resources = 0;
    int contents = 0;
  };

  DocumentWorkspace& workspace_;
  PdfWriter writer_;
  PageCompressor& compressor_;
  PageTree tree_;
  std::string title_;
  std::vector<OutlineEntry> outline_;
  std::uint64_t outline_bound_ = 0;  // what the outline will take at most
  int resources_ = 0;
  std::vector<std::unique_ptr<PdfFontResource>> fonts_;
  // The simple and the CID-keyed font of each face, in the order first used.
  std::vector<std::pair<const PdfFace*, PdfFont*>> simple_fonts_;
  std::vector<std::pair<const PdfFace*, PdfCidFont*>> cid_fonts_;
  SheetOptions sheets_;
  std::vector<int> sheet_forms_;      // the forms of the open sheet, in the order ended
  std::vector<FilePage> file_pages_;  // with copies: every page of the file
  bool ok_ = true;
  bool batching_ = false;
  // An upper bound of what the pages ended and not written yet will take.
  std::uint64_t pending_bound_ = 0;
  std::string failure_reason_;

  // The open page: its size, its content, and the text state set in it so
  // far, so that an operator is written only when its value changes.
  PageSizePoints page_size_;
  bool in_page_ = false;
  std::string content_;
  PdfFontResource* page_font_ = nullptr;
  std::int32_t page_font_size_ = 0;
  // Each font and size's font operator, written out once: a highlighted
  // line changes font at every style.
  struct FontOperator {
    const PdfFontResource* font;
    std::int32_t size;
    std::string text;
  };
  std::vector<FontOperator> font_operators_;
  std::vector<TextFont> text_fonts_;             // in the order first drawn
  std::size_t longest_text_switch_ = 0;          // of their switch texts
  std::vector<RealOperator> spacing_operators_;  // " Tc"
  std::vector<RealOperator> scale_operators_;    // " Tz"
  double char_space_ = 0;
  double scale_ = 100;
  std::int32_t leading_ = 0;
  bool page_has_line_ = false;
  Synthesis synthesis_;          // in force on the page
  bool matrix_slanted_ = false;  // the text matrix in force is slanted
  std::array<StyleState, kStyleStates> style_states_;
  std::size_t style_state_count_ = 0;
  std::size_t next_style_state_ = 0;  // the one replaced next, when all are kept
  // By kept style from and kept style to.
  std::array<StateSwitch, kStyleStates * kStyleStates> state_switches_;
  // The kept style whose text state the page was set to last, if any: the
  // page's state is checked against it before a switch from it is taken.
  std::size_t page_style_state_ = kStyleStates;
  std::int32_t stroke_size_ = 0;  // the font size the stroke width was set for
  std::int32_t line_x_ = 0;       // where the current text line starts
  std::int32_t line_y_ = 0;
  // The style the text state is set for (none when `style_font_` is
  // null), the CID-keyed font that draws it (none for a base font), and
  // how far a reader moves the pen for each of its glyphs (twips, from
  // the text state as written).
  GlyphStyle style_;
  PdfFontResource* style_font_ = nullptr;
  PdfCidFont* style_cid_font_ = nullptr;
  double pen_step_ = 0;
  // The open string, and where its next glyph goes.
  bool string_open_ = false;
  bool string_below_ = false;  // shown with the next-line operator
  bool pen_known_ = false;
  double pen_x_ = 0;
  std::int32_t pen_baseline_ = 0;
};

}  // namespace lw::device
