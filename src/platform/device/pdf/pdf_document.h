// One PDF document written front to back into its destination: each page
// is compressed and written when it ends (or, where a second processor
// compresses beside the building, a few pages later, in the same order),
// with the compressor and buffers of the run's workspace, and only what the
// end of the file needs is kept (object offsets, the page list, the fonts
// used). The fonts, the page tree, the catalog and the cross-reference
// table are written when it finishes.
#pragma once

#include <cstdint>
#include <memory>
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
  Synthesis synthesis;
};

// A run of glyphs of one face drawn one after the other, squeezed or
// stretched across to `scale` per cent of their width, each advancing
// exactly `advance` twips before that scale (so advance x scale / 100 on
// the page). A base font's glyphs are its WinAnsi codes; a font file's
// are its glyph numbers, drawn through its CID-keyed font, each with the
// character it stands for.
struct GlyphRun {
  const PdfFace* face = nullptr;
  std::int32_t x = 0;
  std::int32_t baseline = 0;
  std::int32_t size = 0;
  double advance = 0;
  double scale = 100;
  // For a mark over the character before it: the width its box is given,
  // in thousandths of an em (glyphs keep their own when negative).
  std::int32_t mark_width = -1;
  Synthesis synthesis;
  std::vector<std::uint32_t> glyphs;
  std::vector<char32_t> characters;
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
  // Draws Latin-1 `text` on the open page in the simple font of `face`.
  bool DrawText(const PdfFace& face, const TextPlacement& placement, std::string_view text);
  // Draws a run of glyphs on the open page; a font file's face is drawn
  // through its CID-keyed font.
  bool DrawRun(const GlyphRun& run);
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
  // scale, writing the operators of those that change; `width` is the
  // glyphs' own advance in thousandths of an em.
  void SetTextState(PdfFontResource& font, std::int32_t size, std::int32_t width, double advance,
                    double scale);
  // Strokes or slants what is drawn next, writing the operators of what
  // changes.
  void SetSynthesis(const Synthesis& synthesis, std::int32_t size);
  // Moves to the start of a run; true when the next-line operator draws it.
  bool MoveTo(std::int32_t x, std::int32_t baseline);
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
  double char_space_ = 0;
  double scale_ = 100;
  std::int32_t leading_ = 0;
  bool page_has_line_ = false;
  Synthesis synthesis_;           // in force on the page
  bool matrix_slanted_ = false;   // the text matrix in force is slanted
  std::int32_t stroke_size_ = 0;  // the font size the stroke width was set for
  std::int32_t line_x_ = 0;       // where the current text line starts
  std::int32_t line_y_ = 0;
};

}  // namespace lw::device
