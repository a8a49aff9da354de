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
  // The first bytes of the UTF-8 forms of WinAnsi's characters beyond
  // ASCII (U+00A0-U+00FF, and its characters of 0x80-0x9F between U+0152
  // and U+2122): text with any other first byte has none, which most text
  // beyond Latin-1 shows at its first such character.
  static constexpr std::array<bool, 64> kLeads = [] {
    std::array<bool, 64> leads{};
    for (unsigned char lead : {0xC2, 0xC3, 0xC5, 0xC6, 0xCB, 0xE2}) leads[lead - 0xC0] = true;
    return leads;
  }();
  for (const char ch : utf8) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0xC0 && !kLeads[byte - 0xC0]) return false;
  }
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

// The two- and three-byte forms of UTF-8 at `at` in `text` (Cyrillic,
// Greek, CJK text), with the code point in `code`; 0 for any other.
inline std::size_t DecodeShortUtf8(std::string_view text, std::size_t at, char32_t& code) {
  const std::size_t left = text.size() - at;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data() + at);
  const unsigned lead = bytes[0];
  if (lead < 0xE0) {
    if (lead < 0xC2 || left < 2 || (bytes[1] & 0xC0) != 0x80) return 0;
    code = (lead & 0x1F) << 6 | (bytes[1] & 0x3F);
    return 2;
  }
  if (lead > 0xEF || left < 3 || (bytes[1] & 0xC0) != 0x80 || (bytes[2] & 0xC0) != 0x80) return 0;
  const char32_t value = (lead & 0x0F) << 12 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F);
  if (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  code = value;
  return 3;
}

// DecodeUtf8 of `text` from `at`, with the short forms decoded inline.
std::size_t DecodeUtf8At(std::string_view text, std::size_t at, char32_t& code) {
  const std::size_t length = DecodeShortUtf8(text, at, code);
  return length != 0 ? length : DecodeUtf8(text.substr(at), code);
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

// The code points of `length` bytes of `utf8` from `at`, at most `most`;
// the stretch that ends the text takes every one left.
std::size_t CharactersOf(std::string_view utf8, std::size_t at, std::size_t length,
                         std::size_t most) {
  if (at + length >= utf8.size()) return most;
  std::size_t characters = 0;
  for (char ch : utf8.substr(at, length)) {
    characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  }
  return std::min(characters, most);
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
    case PHYSICALWIDTH:
      return ToTwips(page_size_.width);
    case PHYSICALHEIGHT:
      return ToTwips(page_size_.height);
    case PHYSICALOFFSETX:
      return borders_.left;
    case PHYSICALOFFSETY:
      return borders_.top;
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

const PdfDeviceContext::StyledFace& PdfDeviceContext::FindStyled(TextStyle style) {
  StyledFace& styled = selected_.styles[static_cast<std::size_t>(style)];
  const bool bold = style == TextStyle::bold || style == TextStyle::bold_italic;
  const bool italic = style == TextStyle::italic || style == TextStyle::bold_italic;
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

int PdfDeviceContext::TextOut(std::int32_t x, std::int32_t y, std::string_view text,
                              std::span<const StyleRun> styles) {
  if (!document_ || !selected_.font) return 0;
  if (text.empty()) return 1;
  if (!selected_.face) {
    document_->Fail(selected_.failure);
    return 0;
  }
  if (!EnsurePage()) return 0;
  // Each stretch in the face of its style; what no stretch covers is
  // regular.
  if (pieces_.size() < styles.size() + 1) pieces_.resize(styles.size() + 1);
  std::size_t count = 0;
  std::size_t covered = 0;
  for (const StyleRun& run : styles) {
    if (covered >= text.size()) break;
    const std::size_t length = std::min<std::size_t>(run.length, text.size() - covered);
    if (length == 0) continue;
    pieces_[count++] = {static_cast<std::uint32_t>(length), TextFontOf(run.style)};
    covered += length;
  }
  if (covered < text.size()) {
    pieces_[count++] = {static_cast<std::uint32_t>(text.size() - covered),
                        TextFontOf(TextStyle::regular)};
  }
  const Point point = ToDevice(x, y);
  // Every style is placed in the regular face's cells, on its baseline.
  const TextMetrics& metrics = selected_.metrics;
  TextPlacement placement;
  placement.x = borders_.left + point.x;
  placement.baseline = borders_.top + point.y + metrics.tmAscent;
  placement.size = selected_.size;
  placement.cell_width = metrics.tmAveCharWidth;
  return document_->DrawText(placement, text, std::span(pieces_).first(count)) ? 1 : 0;
}

int PdfDeviceContext::TextOutCells(std::int32_t x, std::int32_t y, std::string_view utf8,
                                   std::span<const std::uint8_t> cells,
                                   std::span<const StyleRun> styles) {
  if (!document_ || !selected_.font) return 0;
  if (utf8.empty()) return 1;
  if (!selected_.face) {
    document_->Fail(selected_.failure);
    return 0;
  }
  // Text that Courier draws as it is goes out as TextOut would draw it,
  // each stretch as the codes of its characters.
  bool embedded = StyledAs(TextStyle::regular).face->embedded();
  for (const StyleRun& run : styles) embedded = embedded || StyledAs(run.style).face->embedded();
  if (!embedded) {
    codes_.clear();
    code_styles_.clear();
    std::size_t at = 0;
    std::size_t index = 0;
    bool coded = true;
    auto code = [&](std::size_t length, TextStyle style) {
      const std::string_view part = utf8.substr(at, length);
      const std::size_t characters = CharactersOf(utf8, at, part.size(), cells.size() - index);
      const std::size_t before = codes_.size();
      coded = coded && WinAnsiCells(part, cells.subspan(index, characters), codes_);
      code_styles_.push_back({static_cast<std::uint32_t>(codes_.size() - before), style});
      at += part.size();
      index += characters;
    };
    for (const StyleRun& run : styles) {
      if (at < utf8.size() && coded) code(run.length, run.style);
    }
    if (at < utf8.size() && coded) code(utf8.size() - at, TextStyle::regular);
    if (coded && index == cells.size()) return TextOut(x, y, codes_, code_styles_);
  }
  if (!EnsurePage()) return 0;
  const Point point = ToDevice(x, y);
  const std::int32_t left = borders_.left + point.x;
  const std::int32_t baseline = borders_.top + point.y + selected_.metrics.tmAscent;
  const std::int32_t cell = selected_.metrics.tmAveCharWidth;
  // Each stretch from the column where the one before ended.
  std::size_t at = 0;
  std::size_t index = 0;
  std::int32_t column = 0;
  auto draw = [&](std::size_t length, TextStyle style) {
    const std::string_view part = utf8.substr(at, length);
    const std::size_t characters = CharactersOf(utf8, at, part.size(), cells.size() - index);
    const std::span<const std::uint8_t> part_cells = cells.subspan(index, characters);
    style_ = style;
    const bool ok = part.empty() || DrawCells(left + column * cell, baseline, part, part_cells);
    // The last stretch leaves no column for another.
    if (at + part.size() < utf8.size()) {
      for (std::uint8_t width : part_cells) column += width;
    }
    at += part.size();
    index += characters;
    return ok;
  };
  bool ok = true;
  for (const StyleRun& run : styles) {
    if (at < utf8.size() && ok) ok = draw(run.length, run.style);
  }
  if (at < utf8.size() && ok) ok = draw(utf8.size() - at, TextStyle::regular);
  style_ = TextStyle::regular;
  return ok ? 1 : 0;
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

const PdfDeviceContext::AsciiGlyphs& PdfDeviceContext::AsciiGlyphsOf(const PdfFace& face) {
  for (const AsciiGlyphs& known : ascii_glyphs_) {
    if (known.face == &face) return known;
  }
  AsciiGlyphs& glyphs = ascii_glyphs_.emplace_back();
  glyphs.face = &face;
  for (char32_t c = U' '; c < 0x7F; ++c) {
    const std::uint32_t glyph = face.Glyph(c);
    if (glyph == 0 || glyph > 0xFFFF) continue;
    glyphs.glyph[c] = static_cast<std::uint16_t>(glyph);
    glyphs.per_mille[c] = PerMilleAdvance(face, face.Advance(glyph));
  }
  return glyphs;
}

bool PdfDeviceContext::DrawCells(std::int32_t left, std::int32_t baseline, std::string_view utf8,
                                 std::span<const std::uint8_t> cells) {
  const StyledFace& styled = Styled();
  const PdfFace& chosen = *styled.face;
  GlyphTable& table = GlyphTableFor(chosen);
  // Characters from faces beside the chosen one make up the whole style.
  const Synthesis made_up{style_ == TextStyle::bold || style_ == TextStyle::bold_italic,
                          style_ == TextStyle::italic || style_ == TextStyle::bold_italic};
  PdfDocument& document = *document_;
  const std::int32_t size = selected_.size;
  const std::int32_t cell = selected_.metrics.tmAveCharWidth;

  GlyphStyle style;
  style.size = size;
  auto draw = [&](const PdfFace* face, double at, double advance, double scale, std::uint32_t glyph,
                  char32_t c, std::int32_t mark_width = -1) {
    style.face = face;
    style.advance = advance;
    style.scale = scale;
    style.mark_width = mark_width;
    style.synthesis = face == &chosen ? styled.synthesis : made_up;
    return document.DrawGlyph(style, at, baseline, glyph, c);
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
  auto draw_fitted = [&](const PdfFace* face, std::int32_t at, int width, std::uint32_t glyph,
                         char32_t c, std::int32_t per_mille) {
    if (per_mille != fit_per_mille || width != fit_width) {
      const double own = static_cast<double>(per_mille) * size / 1000.0;
      fit_per_mille = per_mille;
      fit_width = width;
      fit_advance = own <= 0 ? static_cast<double>(width) * cell : own;
      fit_scale = own <= 0 ? 100 : 100.0 * width * cell / own;
    }
    return draw(face, at, fit_advance, fit_scale, glyph, c);
  };

  // ASCII that the chosen face draws, between characters of other faces,
  // is drawn in the face of the text before it when that face has it at
  // the same scale: the text goes on in one face and one string instead of
  // switching faces twice (a space there looks the same either way).
  // `fallback` is the face of the last character drawn when it is not the
  // chosen one, with the advance and cells of that character; bytes up to
  // `bridged_to` are drawn in it, those up to `unbridged_to` are not.
  const PdfFace* fallback = nullptr;
  const AsciiGlyphs* fallback_ascii = nullptr;
  std::int32_t fallback_per_mille = 0;
  int fallback_width = 1;
  std::size_t bridged_to = 0;
  std::size_t unbridged_to = 0;
  // Whether the ASCII from `from` (character `from_index`) is followed by
  // a character of a face other than the chosen one, and how far it goes.
  auto bridge = [&](std::size_t from, std::size_t from_index, bool& bridged) {
    std::size_t at = from;
    std::size_t index = from_index;
    bridged = false;
    while (at < utf8.size()) {
      const auto byte = static_cast<unsigned char>(utf8[at]);
      if (byte >= 0x80) {
        char32_t c = 0;
        CodePointGlyph found;
        if (DecodeUtf8At(utf8, at, c) != 0) {
          if (c < kGlyphTableEnd && table.entries[c].known) {
            found = table.entries[c];
          } else if (!LookUpGlyph(table, c, found)) {
            break;
          }
          bridged = found.face != nullptr && found.face != &chosen;
        }
        break;
      }
      if (index >= cells.size() || cells[index] != 1 || fallback_ascii->glyph[byte] == 0 ||
          fallback_ascii->per_mille[byte] * fallback_width != fallback_per_mille) {
        break;
      }
      ++at;
      ++index;
    }
    return at;
  };

  std::int32_t column = 0;  // cells taken so far
  int previous_width = 1;   // cells of the last character that took any
  std::size_t index = 0;
  std::size_t position = 0;
  bool ok = true;
  // What the glyph drawn last began, which the characters after it may go
  // on with in its style: the chosen face's one-cell glyphs, or glyphs of
  // `fallback` fitted to cells as that one was (`fit_per_mille` and
  // `fit_width`), ASCII bridged in it among them.
  enum class Run { none, chosen_cells, fallback };
  Run run = Run::none;
  RunKey key;
  key.entries = table.entries.data();
  key.chosen = &chosen;
  // A run's glyphs and characters, handed to the document a batch at a time.
  constexpr std::size_t kBatch = 64;
  std::array<std::uint16_t, kBatch> batch_glyphs;
  std::array<char32_t, kBatch> batch_text;
  while (position < utf8.size() && ok) {
    if (run != Run::none) {
      key.face = run == Run::fallback ? fallback : nullptr;
      key.per_mille = fit_per_mille;
      key.width = run == Run::fallback ? fit_width : 1;
      key.ascii = fallback_ascii;
      key.bridged_from = unbridged_to;
      key.bridged_to = bridged_to;
      LineCursor cursor{position, index, column};
      for (;;) {
        const std::int32_t x = left + cursor.column * cell;
        const std::size_t taken = TakeRun(key, utf8, cells, cursor, batch_glyphs, batch_text);
        if (taken == 0) break;
        if (!document.DrawNextGlyphs(x, key.width * cell, std::span(batch_glyphs.data(), taken),
                                     std::span(batch_text.data(), taken))) {
          return false;
        }
        previous_width = key.width;
        if (run == Run::fallback) {
          fallback_per_mille = key.per_mille;
          fallback_width = key.width;
        }
        if (taken < kBatch) break;
      }
      position = cursor.position;
      index = cursor.index;
      column = cursor.column;
      unbridged_to = key.bridged_from;
      bridged_to = key.bridged_to;
    }
    const Run last_run = run;
    run = Run::none;
    if (position >= utf8.size()) break;
    const auto first = static_cast<unsigned char>(utf8[position]);
    char32_t c = first;
    std::size_t length = 1;
    bool decoded = true;
    if (first >= 0x80) {
      length = DecodeUtf8At(utf8, position, c);
      decoded = length != 0;
      if (!decoded) length = 1;
    }
    const int width = index < cells.size() ? cells[index] : 1;
    const std::int32_t at = left + column * cell;
    CodePointGlyph found;
    if (decoded) {
      if (c < kGlyphTableEnd && table.entries[c].known) {
        found = table.entries[c];
      } else if (!LookUpGlyph(table, c, found)) {
        return false;
      }
    }
    const PdfFace* face = found.face;
    if (fallback && first < 0x80 && face == &chosen && position >= unbridged_to) {
      if (position >= bridged_to) {
        bool bridged = false;
        const std::size_t end = bridge(position, index, bridged);
        (bridged ? bridged_to : unbridged_to) = end;
      }
      if (position < bridged_to) {
        run = Run::fallback;
        // In the style of the glyph before, the run takes it.
        if (last_run == Run::fallback && fit_width == 1 &&
            fallback_ascii->per_mille[first] == fit_per_mille) {
          continue;
        }
        ok = draw_fitted(fallback, at, 1, fallback_ascii->glyph[first], c,
                         fallback_ascii->per_mille[first]);
        ++column;
        previous_width = 1;
        ++position;
        ++index;
        continue;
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
      const double ink = em > 0 ? static_cast<double>(face->InkMiddle(found.glyph)) * size / em : 0;
      const double origin = std::clamp((start + end) / 2.0 - ink, start + (end - start) / 4, end);
      const auto box = static_cast<std::int32_t>(std::lround((end - origin) * 1000.0 / size));
      ok = draw(face, origin, 0, 100, found.glyph, c, box);
    } else if (found.one_cell && width == 1) {
      ok = draw(face, at, cell, 100, found.glyph, c);
      fallback = nullptr;
      run = Run::chosen_cells;
    } else if (face) {
      ok = draw_fitted(face, at, width, found.glyph, c, found.per_mille);
      if (face == &chosen) {
        fallback = nullptr;
      } else if (width > 0) {
        if (fallback != face) fallback_ascii = &AsciiGlyphsOf(*face);
        fallback = face;
        fallback_per_mille = found.per_mille;
        fallback_width = width;
        run = Run::fallback;
      }
    } else if (width > 0) {
      // No face has it: its bytes in [XX] form in the chosen face,
      // squeezed into its cells.
      const std::string forms = ByteForms(utf8.substr(position, length));
      const double scale = 100.0 * width / static_cast<double>(forms.size());
      for (std::size_t i = 0; i < forms.size() && ok; ++i) {
        const char32_t form = static_cast<unsigned char>(forms[i]);
        ok = draw(&chosen, at + i * (cell * scale / 100.0), cell, scale, chosen.Glyph(form), form);
      }
      fallback = nullptr;
    }
    column += width;
    if (width > 0) previous_width = width;
    position += length;
    ++index;
  }
  return ok;
}

bool PdfDeviceContext::Bridge(RunKey& key, std::string_view utf8,
                              std::span<const std::uint8_t> cells, std::size_t from,
                              std::size_t from_index) {
  std::size_t at = from;
  std::size_t index = from_index;
  bool bridged = false;
  while (at < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte >= 0x80) {
      char32_t c = 0;
      if (DecodeUtf8At(utf8, at, c) != 0) {
        if (c >= kGlyphTableEnd || !key.entries[c].known) return false;
        const PdfFace* face = key.entries[c].face;
        bridged = face != nullptr && face != key.chosen;
      }
      break;
    }
    if (index >= cells.size() || cells[index] != 1 || key.ascii->glyph[byte] == 0 ||
        key.ascii->per_mille[byte] * key.width != key.per_mille) {
      break;
    }
    ++at;
    ++index;
  }
  (bridged ? key.bridged_to : key.bridged_from) = at;
  return true;
}

std::size_t PdfDeviceContext::TakeRun(RunKey& key, std::string_view utf8,
                                      std::span<const std::uint8_t> cells, LineCursor& at,
                                      std::span<std::uint16_t> glyphs, std::span<char32_t> text) {
  const auto* const bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t size = utf8.size();
  std::size_t position = at.position;
  std::size_t index = at.index;
  const std::size_t end = std::min(cells.size(), index + glyphs.size());
  const std::uint8_t* const widths = cells.data();
  const std::int32_t width = key.width;
  const PdfFace* const face = key.face;
  std::uint16_t* glyph_out = glyphs.data();
  char32_t* text_out = text.data();
  for (; index < end && position < size; ++index) {
    const unsigned lead = bytes[position];
    char32_t c = lead;
    std::size_t length = 1;
    if (lead >= 0x80) {
      // Only the two- and three-byte forms go on with a run.
      if (lead < 0xE0) {
        if (lead < 0xC2 || size - position < 2 || (bytes[position + 1] & 0xC0) != 0x80) break;
        c = (lead & 0x1F) << 6 | (bytes[position + 1] & 0x3F);
        length = 2;
      } else {
        if (lead > 0xEF || size - position < 3 ||
            ((bytes[position + 1] & 0xC0) | (bytes[position + 2] & 0xC0) << 8) != 0x8080) {
          break;
        }
        c = (lead & 0x0F) << 12 | (bytes[position + 1] & 0x3F) << 6 | (bytes[position + 2] & 0x3F);
        // Overlong forms and surrogates are no characters.
        if (c < 0x800 || c - 0xD800 < 0x800) break;
        length = 3;
      }
    }
    if (widths[index] != width) break;
    const CodePointGlyph& found = key.entries[c];
    std::uint16_t glyph = found.glyph;
    // An entry not looked up yet has no face and is no one-cell glyph.
    if (!face) {
      if (!found.one_cell) break;
    } else if (found.face != face || found.per_mille != key.per_mille) {
      // ASCII between characters of the fallback face, at its scale.
      if (lead >= 0x80 || found.face != key.chosen || position < key.bridged_from) break;
      if (position >= key.bridged_to && !Bridge(key, utf8, cells, position, index)) break;
      if (position >= key.bridged_to || key.ascii->per_mille[lead] != key.per_mille || width != 1) {
        break;
      }
      glyph = key.ascii->glyph[lead];
    }
    *glyph_out++ = glyph;
    *text_out++ = c;
    position += length;
  }
  const auto taken = static_cast<std::size_t>(glyph_out - glyphs.data());
  at.position = position;
  at.index = index;
  at.column += static_cast<std::int32_t>(taken) * width;
  return taken;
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
  // The file and the outline entry take the name the user knows.
  const std::string title = next_title_.empty() ? std::string(document_name) : next_title_;
  next_title_.clear();
  if (combined_ && document_) {
    document_->AddOutlineEntry(title);
    return 1;
  }
  if (!destination_ || document_) return SP_ERROR;
  set_failure_reason(std::string());
  // The selected font cannot be drawn: the document would not be whole.
  if (!selected_.face) {
    set_failure_reason(selected_.failure);
    return SP_ERROR;
  }
  if (!destination_->Begin(document_name, title)) return DestinationFailed(SP_ERROR);
  document_ = std::make_unique<PdfDocument>(document_name, *destination_, workspace_, sheets_);
  // The fonts' numbers are the document's.
  for (StyledFace& styled : selected_.styles) styled.text_font = -1;
  ended_pages_ = 0;
  if (!document_->ok()) return DestinationFailed(SP_ERROR);
  if (!destination_->Reserve(document_->reserve_size())) return DestinationFailed(SP_ERROR);
  if (combined_) document_->AddOutlineEntry(title);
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
      end_thread_, [this] { return DeliverDocument(); }, WaitingProc());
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
          WaitingProc())) {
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
