#include "platform/device/pdf/pdf_device_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/device/abort_proc_wait.h"
#include "platform/device/pdf/win_ansi.h"
#include "platform/utf8.h"

namespace lw::device {
namespace {

// The height of a font asked for with lfHeight 0.
constexpr std::int32_t kDefaultFontSize = 200;
// Scalable fonts are reported at one inch or more, so that a size list
// offers its standard sizes for them.
constexpr std::int32_t kScalableReportHeight = 1440;

std::int32_t Scale(std::int32_t units, std::int32_t size, std::int32_t units_per_em) {
  std::int64_t scaled = static_cast<std::int64_t>(units) * size;
  return static_cast<std::int32_t>((scaled + units_per_em / 2) / units_per_em);
}

std::int32_t ToTwips(double points) {
  return static_cast<std::int32_t>(points * kTwipsPerPoint + 0.5);
}

// `utf8` as WinAnsi codes when every character has one and takes one cell.
bool WinAnsiCells(std::string_view utf8, std::span<const std::uint8_t> cells, std::string& codes) {
  std::size_t index = 0;
  while (!utf8.empty()) {
    if (index >= cells.size() || cells[index] != 1) return false;
    const unsigned char byte = static_cast<unsigned char>(utf8.front());
    if (byte >= 0x20 && byte < 0x7F) {
      codes += static_cast<char>(byte);
      utf8.remove_prefix(1);
    } else {
      char32_t c = 0;
      const std::size_t length = DecodeUtf8(utf8, c);
      const unsigned char code = length == 0 ? 0 : WinAnsiCode(c);
      if (code == 0) return false;
      codes += static_cast<char>(code);
      utf8.remove_prefix(length);
    }
    ++index;
  }
  return index == cells.size();
}

// An advance of `face` in font units as thousandths of an em, rounded as a
// reader takes it from the font's widths.
std::int32_t PerMilleAdvance(const PdfFace& face, std::int32_t advance) {
  const std::int32_t em = face.font().metrics.units_per_em;
  return em > 0 ? static_cast<std::int32_t>(std::round(static_cast<double>(advance) * 1000.0 / em))
                : 0;
}

// Code points below this have their glyphs looked up once per selected face.
constexpr char32_t kGlyphTableEnd = 0x10000;

// The [XX] form of each byte.
std::string ByteForms(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string forms;
  for (char ch : bytes) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    forms += '[';
    forms += kHex[byte >> 4];
    forms += kHex[byte & 15];
    forms += ']';
  }
  return forms;
}

LogFont EnumeratedFont(const fonts::FixedPitchFont& font, const TextMetrics& metrics) {
  LogFont log_font;
  log_font.lfHeight = metrics.tmHeight;
  log_font.lfWidth = metrics.tmAveCharWidth;
  log_font.lfWeight = metrics.tmWeight;
  log_font.lfItalic = metrics.tmItalic;
  log_font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  log_font.lfFaceName = font.face_name;
  return log_font;
}

}  // namespace

PdfDeviceContext::PdfDeviceContext(PdfPageSettings settings, FaceDiscovery discover,
                                   std::unique_ptr<PdfDestination> destination)
    : page_size_(PageSize(settings)),
      borders_(Borders(settings)),
      courier_(fonts::CourierFace()),
      courier_face_(courier_.variants.front()),
      discover_(std::move(discover)),
      destination_(std::move(destination)) {
  if (ValidPagesPerSheet(settings.pages_per_sheet)) {
    sheets_.pages_per_sheet = settings.pages_per_sheet;
  }
  // Like any device context it starts with a font selected: Courier at 10
  // points.
  const fonts::FixedPitchFont& font = courier_.variants.front();
  selected_ = {&font, &courier_,        &courier_face_,
               {},    kDefaultFontSize, MetricsAt(font, kDefaultFontSize),
               {}};
}

const PdfFace* PdfDeviceContext::SelectedFace(const fonts::FixedPitchFont& font,
                                              std::string& failure) {
  if (font.format == fonts::FontFormat::kBaseFont) return &courier_face_;
  auto it = std::find_if(selected_faces_.begin(), selected_faces_.end(),
                         [&](const OpenedFace& f) { return f.path == font.file_path; });
  if (it == selected_faces_.end()) {
    OpenedFace opened{font.file_path, 0, nullptr, {}};
    opened.face = PdfFace::Open(font, opened.failure);
    selected_faces_.push_back(std::move(opened));
    it = selected_faces_.end() - 1;
  }
  failure = it->failure;
  return it->face.get();
}

bool PdfDeviceContext::FallbackFace(char32_t c, const PdfFace*& face) {
  face = nullptr;
  if (auto known = fallback_for_.find(c); known != fallback_for_.end()) {
    face = known->second;
    return true;
  }
  for (int skip = 0;; ++skip) {
    std::optional<fonts::FallbackFont> font = fallback_fonts_.For(c, skip);
    if (!font) break;
    auto it = std::find_if(
        fallback_faces_.begin(), fallback_faces_.end(),
        [&](const OpenedFace& f) { return f.path == font->path && f.index == font->index; });
    if (it == fallback_faces_.end()) {
      std::string failure;
      std::unique_ptr<PdfFace> opened = PdfFace::OpenFallback(*font, failure);
      if (!opened && !failure.empty()) {
        document_->Fail(failure);
        return false;
      }
      fallback_faces_.push_back({font->path, font->index, std::move(opened), {}});
      it = fallback_faces_.end() - 1;
    }
    if (it->face && it->face->Glyph(c) != 0) {
      face = it->face.get();
      break;
    }
  }
  fallback_for_.emplace(c, face);
  return true;
}

const std::vector<fonts::FixedPitchFace>& PdfDeviceContext::OtherFaces() {
  if (!other_faces_) {
    std::vector<fonts::FixedPitchFace> faces =
        discover_ ? discover_() : std::vector<fonts::FixedPitchFace>{};
    std::erase_if(faces, [this](const fonts::FixedPitchFace& f) {
      return f.face_name == courier_.face_name;
    });
    other_faces_ = std::move(faces);
  }
  return *other_faces_;
}

const fonts::FixedPitchFace* PdfDeviceContext::Face(const std::string& name) {
  if (name == courier_.face_name) return &courier_;
  return fonts::FindFace(OtherFaces(), name);
}

PdfDeviceContext::~PdfDeviceContext() {
  DropDocument();
}

TextMetrics PdfDeviceContext::MetricsAt(const fonts::FixedPitchFont& font, std::int32_t size) {
  const fonts::FontMetrics& m = font.metrics;
  TextMetrics metrics;
  metrics.tmAscent = Scale(m.ascent, size, m.units_per_em);
  metrics.tmDescent = Scale(m.descent, size, m.units_per_em);
  metrics.tmHeight = metrics.tmAscent + metrics.tmDescent;
  metrics.tmInternalLeading = std::max(0, metrics.tmHeight - size);
  metrics.tmExternalLeading = Scale(m.line_gap, size, m.units_per_em);
  metrics.tmAveCharWidth = std::max(1, Scale(m.advance_width, size, m.units_per_em));
  metrics.tmMaxCharWidth = metrics.tmAveCharWidth;
  metrics.tmWeight = font.weight;
  metrics.tmItalic = font.italic ? 1 : 0;
  metrics.tmPitchAndFamily = FIXED_PITCH | FF_MODERN;
  return metrics;
}

int PdfDeviceContext::GetDeviceCaps(int index) const {
  switch (index) {
    case HORZRES:
      return std::max(0, ToTwips(page_size_.width) - borders_.left - borders_.right);
    case VERTRES:
      return std::max(0, ToTwips(page_size_.height) - borders_.top - borders_.bottom);
    case LOGPIXELSX:
    case LOGPIXELSY:
      return kPdfDevicePixelsPerInch;
    default:
      return 0;
  }
}

int PdfDeviceContext::SelectFont(const LogFont& font) {
  const fonts::FixedPitchFace* face = Face(font.lfFaceName);
  if (!face) return 0;
  // A device pixel is a twip, so the height is in twips under either mapping.
  std::int32_t size = font.lfHeight == 0 ? kDefaultFontSize : std::abs(font.lfHeight);
  const fonts::FixedPitchFont& regular = face->variants.front();
  RealisedFont realised{&regular, face, nullptr, {}, size, {}, {}};
  // An information context prints nothing, so it reads no font file.
  if (!IsInformationContext()) realised.face = SelectedFace(regular, realised.failure);
  realised.metrics = MetricsAt(realised.face ? realised.face->font() : regular, size);
  selected_ = std::move(realised);
  return 1;
}

int PdfDeviceContext::GetTextMetrics(TextMetrics& metrics) const {
  if (!selected_.font) return 0;
  metrics = selected_.metrics;
  return 1;
}

int PdfDeviceContext::EnumFonts(const std::string* face, const FontEnumProc& proc) {
  auto report = [&](const fonts::FixedPitchFont& font) {
    // The smallest em height at one inch or more whose cell is one inch or more.
    std::int32_t size = kScalableReportHeight;
    TextMetrics metrics = MetricsAt(font, size);
    if (metrics.tmHeight < kScalableReportHeight) {
      size = static_cast<std::int32_t>(static_cast<std::int64_t>(size) * size /
                                       std::max(1, metrics.tmHeight));
      while ((metrics = MetricsAt(font, size)).tmHeight < kScalableReportHeight) ++size;
    }
    return proc(EnumeratedFont(font, metrics), metrics, DEVICE_FONTTYPE);
  };
  int result = 1;
  if (!face) {
    // Courier first; the others only when the caller goes on past it.
    result = report(courier_.variants.front());
    if (result == 0) return result;
    for (const fonts::FixedPitchFace& f : OtherFaces()) {
      result = report(f.variants.front());
      if (result == 0) break;
    }
    return result;
  }
  const fonts::FixedPitchFace* found = Face(*face);
  if (!found) return result;
  for (const fonts::FixedPitchFont& font : found->variants) {
    result = report(font);
    if (result == 0) break;
  }
  return result;
}

int PdfDeviceContext::SetTextStyle(TextStyle style) {
  style_ = style;
  return 1;
}

const PdfFace* PdfDeviceContext::VariantFace(const fonts::FixedPitchFont& variant) {
  if (variant.format != fonts::FontFormat::kBaseFont) {
    std::string failure;
    return SelectedFace(variant, failure);
  }
  for (const std::unique_ptr<PdfFace>& face : base_variants_) {
    if (face->font().base_font == variant.base_font) return face.get();
  }
  return base_variants_.emplace_back(std::make_unique<PdfFace>(variant)).get();
}

const PdfDeviceContext::StyledFace& PdfDeviceContext::Styled() {
  StyledFace& styled = selected_.styles[static_cast<std::size_t>(style_)];
  if (styled.known) return styled;
  const bool bold = style_ == TextStyle::bold || style_ == TextStyle::bold_italic;
  const bool italic = style_ == TextStyle::italic || style_ == TextStyle::bold_italic;
  styled = {selected_.face, {bold, italic}, true};
  if (!selected_.family || !selected_.face || (!bold && !italic)) return styled;
  // The variant of every trait asked for, else one of them with the other
  // made up (a real bold first); of those, the weight nearest a bold's.
  auto rank = [&](const fonts::FixedPitchFont& v) {
    if ((v.bold && !bold) || (v.italic && !italic) || (!v.bold && !v.italic)) return -1;
    return (v.bold ? 2000 : 0) + (v.italic ? 1000 : 0) - std::abs(v.weight - (v.bold ? 700 : 400));
  };
  std::vector<const fonts::FixedPitchFont*> candidates;
  for (const fonts::FixedPitchFont& variant : selected_.family->variants) {
    if (rank(variant) >= 0) candidates.push_back(&variant);
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [&](const auto* a, const auto* b) { return rank(*a) > rank(*b); });
  // A variant whose file cannot be read is passed over.
  for (const fonts::FixedPitchFont* variant : candidates) {
    if (const PdfFace* face = VariantFace(*variant)) {
      styled = {face, {bold && !variant->bold, italic && !variant->italic}, true};
      break;
    }
  }
  return styled;
}

bool PdfDeviceContext::EnsurePage() {
  return document_->has_page() || document_->BeginPage(page_size_);
}

int PdfDeviceContext::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  if (!document_ || !selected_.font) return 0;
  if (text.empty()) return 1;
  if (!selected_.face) {
    document_->Fail(selected_.failure);
    return 0;
  }
  if (!EnsurePage()) return 0;
  Point point{x, y};
  LPtoDP(std::span<Point>(&point, 1));
  // Every style is placed in the regular face's cells, on its baseline.
  const TextMetrics& metrics = selected_.metrics;
  const StyledFace& styled = Styled();
  TextPlacement placement;
  placement.x = borders_.left + point.x;
  placement.baseline = borders_.top + point.y + metrics.tmAscent;
  placement.size = selected_.size;
  placement.cell_width = metrics.tmAveCharWidth;
  placement.synthesis = styled.synthesis;
  return document_->DrawText(*styled.face, placement, text) ? 1 : 0;
}

int PdfDeviceContext::TextOutCells(std::int32_t x, std::int32_t y, std::string_view utf8,
                                   std::span<const std::uint8_t> cells) {
  if (!document_ || !selected_.font) return 0;
  if (utf8.empty()) return 1;
  if (!selected_.face) {
    document_->Fail(selected_.failure);
    return 0;
  }
  // Text that Courier draws as it is goes out as TextOut would draw it.
  if (!Styled().face->embedded()) {
    std::string codes;
    if (WinAnsiCells(utf8, cells, codes)) return TextOut(x, y, codes);
  }
  if (!EnsurePage()) return 0;
  Point point{x, y};
  LPtoDP(std::span<Point>(&point, 1));
  return DrawCells(borders_.left + point.x, borders_.top + point.y + selected_.metrics.tmAscent,
                   utf8, cells)
             ? 1
             : 0;
}

PdfDeviceContext::GlyphTable& PdfDeviceContext::GlyphTableFor(const PdfFace& chosen) {
  for (GlyphTable& table : glyph_tables_) {
    if (table.chosen == &chosen) return table;
  }
  glyph_tables_.push_back({&chosen, std::vector<CodePointGlyph>(kGlyphTableEnd)});
  return glyph_tables_.back();
}

bool PdfDeviceContext::LookUpGlyph(GlyphTable& table, char32_t c, CodePointGlyph& found) {
  if (c < kGlyphTableEnd && table.entries[c].known) {
    found = table.entries[c];
    return true;
  }
  const PdfFace& chosen = *table.chosen;
  found = CodePointGlyph{};
  std::uint32_t glyph = chosen.Glyph(c);
  if (glyph != 0) {
    found.face = &chosen;
    found.one_cell = chosen.Advance(glyph) == chosen.font().metrics.advance_width;
  } else {
    if (!FallbackFace(c, found.face)) return false;
    if (found.face) glyph = found.face->Glyph(c);
  }
  found.glyph = static_cast<std::uint16_t>(glyph);
  if (found.face) found.per_mille = PerMilleAdvance(*found.face, found.face->Advance(glyph));
  found.known = true;
  if (c < kGlyphTableEnd) table.entries[c] = found;
  return true;
}

bool PdfDeviceContext::DrawCells(std::int32_t left, std::int32_t baseline, std::string_view utf8,
                                 std::span<const std::uint8_t> cells) {
  const StyledFace& styled = Styled();
  const PdfFace& chosen = *styled.face;
  GlyphTable& table = GlyphTableFor(chosen);
  // Characters from faces beside the chosen one make up the whole style.
  const Synthesis made_up{style_ == TextStyle::bold || style_ == TextStyle::bold_italic,
                          style_ == TextStyle::italic || style_ == TextStyle::bold_italic};
  const std::int32_t size = selected_.size;
  const std::int32_t cell = selected_.metrics.tmAveCharWidth;

  GlyphRun run;
  run.baseline = baseline;
  run.size = size;
  bool ok = true;
  auto flush = [&] {
    if (!run.glyphs.empty()) ok = document_->DrawRun(run) && ok;
    run.glyphs.clear();
    run.characters.clear();
  };
  // Adds a glyph whose left edge goes at `at`; it joins the run when it
  // falls where the run's next glyph would.
  auto add = [&](const PdfFace* face, double at, double advance, double scale, std::uint32_t glyph,
                 char32_t c, std::int32_t mark_width = -1) {
    const double next = run.x + run.glyphs.size() * run.advance * run.scale / 100.0;
    const Synthesis synthesis = face == &chosen ? styled.synthesis : made_up;
    if (run.glyphs.empty() || run.face != face || run.advance != advance || run.scale != scale ||
        run.mark_width != mark_width || mark_width >= 0 || std::abs(next - at) > 0.01 ||
        run.synthesis != synthesis) {
      flush();
      run.face = face;
      run.synthesis = synthesis;
      run.x = static_cast<std::int32_t>(std::lround(at));
      run.advance = advance;
      run.scale = scale;
      run.mark_width = mark_width;
    }
    run.glyphs.push_back(glyph);
    run.characters.push_back(c);
  };
  // A glyph spread across `width` cells from `at`: squeezed or stretched
  // to them from its own advance (`per_mille` thousandths of an em, as a
  // reader takes it from the font's widths).
  // The last fit worked out: a line's characters of one fallback face
  // mostly share their advance and width.
  std::int32_t fit_per_mille = -1;
  int fit_width = -1;
  double fit_advance = 0;
  double fit_scale = 100;
  auto add_fitted = [&](const PdfFace* face, std::int32_t at, int width, std::uint32_t glyph,
                        char32_t c, std::int32_t per_mille) {
    if (per_mille != fit_per_mille || width != fit_width) {
      const double own = static_cast<double>(per_mille) * size / 1000.0;
      fit_per_mille = per_mille;
      fit_width = width;
      fit_advance = own <= 0 ? static_cast<double>(width) * cell : own;
      fit_scale = own <= 0 ? 100 : 100.0 * width * cell / own;
    }
    add(face, at, fit_advance, fit_scale, glyph, c);
  };

  std::int32_t column = 0;  // cells taken so far
  int previous_width = 1;   // cells of the last character that took any
  std::size_t index = 0;
  while (!utf8.empty() && ok) {
    char32_t c = 0;
    std::size_t length = DecodeUtf8(utf8, c);
    const bool decoded = length != 0;
    if (!decoded) length = 1;
    const int width = index < cells.size() ? cells[index] : 1;
    const std::int32_t at = left + column * cell;
    CodePointGlyph found;
    if (decoded && !LookUpGlyph(table, c, found)) return false;
    const PdfFace* face = found.face;
    std::uint32_t glyph = found.glyph;
    bool one_cell = found.one_cell;
    std::int32_t per_mille = found.per_mille;
    // A space between characters of another face is that face's space, if
    // it is as wide as they are: it looks the same, and the run goes on.
    if (c == U' ' && width == 1 && !run.glyphs.empty() && run.face != &chosen &&
        run.mark_width < 0) {
      const std::uint32_t space = run.face->Glyph(c);
      const std::int32_t advance = space != 0 ? run.face->Advance(space) : 0;
      if (space != 0 && advance == run.face->Advance(run.glyphs.back())) {
        face = run.face;
        glyph = space;
        one_cell = false;
        per_mille = PerMilleAdvance(*face, advance);
      }
    }
    if (face && width == 0) {
      // A mark: its ink centred over the cells of the character before it
      // (the first cell at the start of the line), wherever its font puts
      // a mark's ink about its origin. Its origin stays in the last three
      // quarters of those cells and its box reaches to their end: text
      // extraction then keeps the mark with its character (further left it
      // starts a word of its own) and sees no gap before the next one.
      const double end = column > 0 ? at : left + cell;
      const double start = end - (column > 0 ? previous_width : 1) * cell;
      const std::int32_t em = face->font().metrics.units_per_em;
      const double ink = em > 0 ? static_cast<double>(face->InkMiddle(glyph)) * size / em : 0;
      const double origin = std::clamp((start + end) / 2.0 - ink, start + (end - start) / 4, end);
      const auto box = static_cast<std::int32_t>(std::lround((end - origin) * 1000.0 / size));
      add(face, origin, 0, 100, glyph, c, box);
    } else if (one_cell && width == 1) {
      add(face, at, cell, 100, glyph, c);
    } else if (face) {
      add_fitted(face, at, width, glyph, c, per_mille);
    } else if (width > 0) {
      // No face has it: its bytes in [XX] form in the chosen face,
      // squeezed into its cells.
      const std::string forms = ByteForms(utf8.substr(0, length));
      const double scale = 100.0 * width / static_cast<double>(forms.size());
      for (std::size_t i = 0; i < forms.size(); ++i) {
        const char32_t form = static_cast<unsigned char>(forms[i]);
        add(&chosen, at + i * (cell * scale / 100.0), cell, scale, chosen.Glyph(form), form);
      }
    }
    column += width;
    if (width > 0) previous_width = width;
    utf8.remove_prefix(length);
    ++index;
  }
  flush();
  return ok;
}

void PdfDeviceContext::SetJobOptions(const JobOptions& job) {
  if (job.copies && *job.copies > 0) sheets_.copies = *job.copies;
  if (job.pages_per_sheet && ValidPagesPerSheet(*job.pages_per_sheet)) {
    sheets_.pages_per_sheet = *job.pages_per_sheet;
  }
  sheets_.reverse_order = job.reverse_order;
  pages_ = job.pages;
}

bool PdfDeviceContext::EndPage() {
  if (!EnsurePage()) return false;
  ++document_pages_;
  if (!PageSelected(pages_, document_pages_)) {
    document_->DropPage();
    return true;
  }
  ++kept_pages_;
  ++ended_pages_;
  return document_->EndPage();
}

int PdfDeviceContext::SetAbortProc(AbortProc proc) {
  abort_proc_ = std::move(proc);
  return 1;
}

int PdfDeviceContext::StartDoc(std::string_view document_name) {
  document_pages_ = 0;
  kept_pages_ = 0;
  if (combined_ && document_) {
    document_->AddOutlineEntry(document_name);
    return 1;
  }
  if (!destination_ || document_) return SP_ERROR;
  set_failure_reason(std::string());
  // The selected font cannot be drawn: the document would not be whole.
  if (!selected_.face) {
    set_failure_reason(selected_.failure);
    return SP_ERROR;
  }
  if (!destination_->Begin(document_name)) return DestinationFailed(SP_ERROR);
  document_ = std::make_unique<PdfDocument>(document_name, *destination_, workspace_, sheets_);
  ended_pages_ = 0;
  if (!document_->ok()) return DestinationFailed(SP_ERROR);
  if (!destination_->Reserve(document_->reserve_size())) return DestinationFailed(SP_ERROR);
  if (combined_) document_->AddOutlineEntry(document_name);
  return 1;
}

int PdfDeviceContext::NewFrame() {
  if (!document_) return SP_ERROR;
  if (!EndPage()) return DestinationFailed(SP_ERROR);
  if (!destination_->Reserve(document_->reserve_size())) return DestinationFailed(SP_OUTOFDISK);
  if (abort_proc_ && abort_proc_(0) == 0) {
    DropDocument();
    return SP_APPABORT;
  }
  return 1;
}

int PdfDeviceContext::EndDoc() {
  if (!document_) return SP_ERROR;
  // A page drawn on but not ended is kept; a document needs one page.
  if ((document_->has_page() || (ended_pages_ == 0 && document_pages_ == 0)) && !EndPage()) {
    return DestinationFailed(SP_ERROR);
  }
  if (!pages_.empty() && kept_pages_ == 0) {
    document_->Fail("the document has no page in the range asked for");
    return DestinationFailed(SP_ERROR);
  }
  if (combined_) {
    document_->EndSheet();
    return 1;
  }
  // Writing the end of a long document (its page tree and fonts) and
  // delivering it (a rename, a CUPS job's sending) take a while: they run on
  // a helper thread while the abort procedure keeps the windows answered.
  bool delivered = RunWhileCallingAbortProc(
      end_thread_, [this] { return DeliverDocument(); }, abort_proc_);
  return delivered ? 1 : DestinationFailed(SP_ERROR);
}

bool PdfDeviceContext::DeliverDocument() {
  if (!document_->Finish()) return false;
  document_.reset();
  return destination_->Finish();
}

int PdfDeviceContext::AbortDoc() {
  if (!document_) return SP_ERROR;
  DropDocument();
  return 1;
}

bool PdfDeviceContext::FinishRun() {
  if (!destination_) return true;
  set_failure_reason(std::string());
  const bool deliver = combined_ && document_;
  if (RunWhileCallingAbortProc(
          end_thread_,
          [this, deliver] { return (!deliver || DeliverDocument()) && destination_->FinishRun(); },
          abort_proc_)) {
    return true;
  }
  set_failure_reason(destination_->failure_reason());
  DropDocument();
  return false;
}

int PdfDeviceContext::DestinationFailed(int code) {
  const bool document_failed = document_ && !document_->failure_reason().empty();
  set_failure_reason(document_failed ? document_->failure_reason()
                                     : destination_->failure_reason());
  DropDocument();
  return code;
}

void PdfDeviceContext::DropDocument() {
  if (!document_) return;
  document_.reset();
  destination_->Abandon();
}

}  // namespace lw::device
