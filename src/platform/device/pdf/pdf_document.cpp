#include "platform/device/pdf/pdf_document.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/device/pdf/pdf_syntax.h"
#include "platform/device/pdf/win_ansi.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lw::device {
namespace {

// Upper bounds of what the end of the file adds beside the fonts: the
// catalog, information and trailer; per object its cross-reference entry;
// per page its entry in the page tree and its share of the tree's nodes.
constexpr std::uint64_t kEndBound = 2048;
constexpr std::uint64_t kXrefEntryBound = 20;
constexpr std::uint64_t kPageTreeBoundPerPage = 16;
// Beside its compressed stream (at most its content and a little), what a
// page's two objects take.
constexpr std::uint64_t kPageObjectsBound = 256;
// What a sheet's content, resources and page object take per page placed.
constexpr std::uint64_t kSheetSlotBound = 160;
// The frame around a page placed on a sheet, in points.
constexpr double kFrameWidth = 0.5;

// A made-up bold strokes outlines this wide, in ems; a made-up italic
// slants by this much across per unit up (about 11 degrees).
constexpr double kBoldStroke = 0.03;
constexpr char kSlant[] = "0.2";

// Bytes that a literal string cannot hold as they are: a NUL is drawn as a
// space, line ends are written as escapes so a reader keeps them, and the
// parentheses and the backslash take a backslash.
constexpr std::array<bool, 256> kEscaped = [] {
  std::array<bool, 256> escaped{};
  for (unsigned char c : {'\0', '\r', '\n', '(', ')', '\\'}) escaped[c] = true;
  return escaped;
}();

// How many glyphs after the next one certainly start within `slack` of the
// pen, at most `most`: the pen is `drift` twips past where the next glyph
// starts and gains `gain` on each glyph after it. The margin is far above
// what adding up the pen's steps over a few hundred glyphs can round off,
// so each glyph counted would pass the check of its own.
std::size_t GlyphsWithinSlack(double drift, double gain, double slack, std::size_t most) {
  const double sure = slack - 1e-6;
  if (std::abs(drift) > sure) return 0;
  if (gain == 0) return most;
  const double room = (gain > 0 ? sure - drift : sure + drift) / std::abs(gain);
  return room >= static_cast<double>(most) ? most : static_cast<std::size_t>(room);
}

// `value` as AppendReal writes it.
double RoundedReal(double value) {
  return static_cast<double>(std::llround(value * 10000.0)) / 10000.0;
}

// The character spacing (points) that makes glyphs `width` thousandths of
// an em wide at `size` twips advance exactly `advance` twips, whatever the
// rounding of their widths; as written, so that the pen goes where a
// reader puts it.
double CellSpacing(double advance, std::int32_t width, std::int32_t size) {
  return RoundedReal((advance - static_cast<double>(width) * size / 1000.0) / 20.0);
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

PdfDocument::PdfDocument(std::string_view title, PdfDestination& destination,
                         DocumentWorkspace& workspace, SheetOptions sheets)
    : workspace_(workspace),
      writer_(destination, std::move(workspace.file_buffer)),
      compressor_(workspace.compressor),
      title_(title),
      sheets_(sheets),
      batching_(workspace.batches.enabled()),
      content_(std::move(workspace.content)) {
  resources_ = writer_.NewObject();
  ok_ = compressor_.ok();
  workspace_.batches.Discard();
}

PdfDocument::~PdfDocument() {
  workspace_.batches.Discard();
  workspace_.file_buffer = writer_.TakeBuffer();
  workspace_.content = std::move(content_);
}

std::uint64_t PdfDocument::reserve_size() const {
  const std::uint64_t pages = tree_.page_count();
  const std::uint64_t objects =
      static_cast<std::uint64_t>(writer_.object_count()) + pages / (kPageTreeFanOut - 1) + 8;
  std::uint64_t fonts = 0;
  for (const std::unique_ptr<PdfFontResource>& font : fonts_) fonts += font->size_bound();
  std::uint64_t sheets = 0;
  if (sheets_.pages_per_sheet > 1) {
    sheets = (sheet_forms_.size() + 1) * kSheetSlotBound + kPageObjectsBound;
  }
  std::uint64_t copies = 0;
  if (sheets_.copies > 1) {
    copies = static_cast<std::uint64_t>(sheets_.copies - 1) * (pages + 1) *
             (kPageObjectsBound + kPageTreeBoundPerPage + kXrefEntryBound);
  }
  return writer_.size() + pending_bound_ + kEndBound + objects * kXrefEntryBound +
         pages * kPageTreeBoundPerPage + fonts + outline_bound_ + sheets + copies;
}

void PdfDocument::Fail(std::string reason) {
  if (ok_ && failure_reason_.empty()) failure_reason_ = std::move(reason);
  ok_ = false;
}

bool PdfDocument::BeginPage(PageSizePoints size) {
  if (!ok() || in_page_) return false;
  in_page_ = true;
  page_size_ = size;
  content_.clear();
  page_font_ = nullptr;
  page_font_size_ = 0;
  char_space_ = 0;
  scale_ = 100;
  leading_ = 0;
  page_has_line_ = false;
  synthesis_ = {};
  matrix_slanted_ = false;
  stroke_size_ = 0;
  line_x_ = 0;
  line_y_ = 0;
  string_open_ = false;
  pen_known_ = false;
  style_font_ = nullptr;
  style_cid_font_ = nullptr;
  // Text space has its origin at the top left corner of the page, so that
  // every position is a whole number of twips.
  content_ += "1 0 0 1 0 ";
  AppendReal(content_, size.height);
  content_ += " cm BT\n";
  return true;
}

PdfFont& PdfDocument::FontFor(const PdfFace& face) {
  for (auto [known, font] : simple_fonts_) {
    if (known == &face) return *font;
  }
  auto font =
      std::make_unique<PdfFont>(face, writer_.NewObject(), "F" + std::to_string(fonts_.size() + 1));
  simple_fonts_.emplace_back(&face, font.get());
  fonts_.push_back(std::move(font));
  return *simple_fonts_.back().second;
}

PdfCidFont& PdfDocument::CidFontFor(const PdfFace& face) {
  for (auto [known, font] : cid_fonts_) {
    if (known == &face) return *font;
  }
  auto font = std::make_unique<PdfCidFont>(face, writer_.NewObject(),
                                           "F" + std::to_string(fonts_.size() + 1));
  cid_fonts_.emplace_back(&face, font.get());
  fonts_.push_back(std::move(font));
  return *cid_fonts_.back().second;
}

const std::string& PdfDocument::FontOperatorFor(const PdfFontResource& font, std::int32_t size) {
  for (const FontOperator& known : font_operators_) {
    if (known.font == &font && known.size == size) return known.text;
  }
  std::string text = "/";
  text += font.resource_name();
  text += ' ';
  AppendTwipsAsPoints(text, size);
  text += " Tf\n";
  return font_operators_.emplace_back(FontOperator{&font, size, std::move(text)}).text;
}

int PdfDocument::TextFontIndex(const PdfFace& face, std::int32_t size, std::int32_t cell,
                               Synthesis synthesis) {
  for (std::size_t i = 0; i < text_fonts_.size(); ++i) {
    const TextFont& known = text_fonts_[i];
    if (known.face == &face && known.size == size && known.cell == cell &&
        known.synthesis == synthesis) {
      return static_cast<int>(i);
    }
  }
  TextFont& font = text_fonts_.emplace_back();
  font.face = &face;
  font.size = size;
  font.cell = cell;
  font.synthesis = synthesis;
  font.font = &FontFor(face);
  font.embedded = font.font->embedded();
  const std::string& select = FontOperatorFor(*font.font, size);
  font.switch_after_show = ")Tj\n" + select + "(";
  font.switch_after_next_line = ")'\n" + select + "(";
  longest_text_switch_ = std::max(longest_text_switch_, font.switch_after_show.size());
  // Each glyph advances exactly one cell.
  font.spacing = CellSpacing(cell, font.font->width(), size);
  // Numbered after the first text font of its spacing and synthesis.
  if (!synthesis.slant) {
    for (std::size_t i = 0; i < text_fonts_.size(); ++i) {
      const TextFont& other = text_fonts_[i];
      if (other.spacing == font.spacing && other.synthesis == synthesis) {
        font.state = static_cast<int>(i);
        break;
      }
    }
  }
  return static_cast<int>(text_fonts_.size() - 1);
}

void PdfDocument::WriteTextStateChange(PdfFontResource& font, std::int32_t size, double char_space,
                                       double scale) {
  if (&font != page_font_ || size != page_font_size_) {
    CloseString();
    content_ += FontOperatorFor(font, size);
    page_font_ = &font;
    page_font_size_ = size;
  }
  if (char_space != char_space_) {
    CloseString();
    content_ += OperatorFor(spacing_operators_, char_space, " Tc\n");
    char_space_ = char_space;
  }
  if (scale != scale_) {
    CloseString();
    content_ += OperatorFor(scale_operators_, scale, " Tz\n");
    scale_ = scale;
  }
}

std::size_t PdfDocument::AddStyleState(const GlyphStyle& style, std::uint32_t glyph) {
  std::size_t slot = style_state_count_;
  if (slot < kStyleStates) {
    ++style_state_count_;
  } else {
    // The oldest goes, and every switch from or to it.
    slot = next_style_state_;
    next_style_state_ = (next_style_state_ + 1) % kStyleStates;
    for (std::size_t i = 0; i < kStyleStates; ++i) {
      state_switches_[slot * kStyleStates + i].known = false;
      state_switches_[i * kStyleStates + slot].known = false;
    }
    if (page_style_state_ == slot) page_style_state_ = kStyleStates;
  }
  StyleState& state = style_states_[slot];
  state = {};
  state.style = style;
  if (style.face->embedded()) {
    PdfCidFont& font = CidFontFor(*style.face);
    state.font = &font;
    state.cid_font = &font;
    state.width = font.Width(glyph);
  } else {
    PdfFont& font = FontFor(*style.face);
    state.font = &font;
    state.width = font.width();
  }
  // As WriteTextState writes them, and how far a reader then moves the pen.
  const double own = static_cast<double>(state.width) * style.size / 1000.0;
  state.char_space = CellSpacing(style.advance, state.width, style.size);
  state.written_scale = style.scale != 100 ? RoundedReal(style.scale) : 100;
  state.pen_step = (own + 20.0 * state.char_space) * state.written_scale / 100.0;
  return slot;
}

void PdfDocument::AddStateSwitch(std::size_t from, std::size_t to) {
  // The operators WriteTextState writes for this change, in its order.
  const StyleState& source = style_states_[from];
  const StyleState& target = style_states_[to];
  std::string operators;
  if (target.font != source.font || target.style.size != source.style.size) {
    operators += FontOperatorFor(*target.font, target.style.size);
  }
  if (target.char_space != source.char_space) {
    operators += OperatorFor(spacing_operators_, target.char_space, " Tc\n");
  }
  if (target.written_scale != source.written_scale) {
    operators += OperatorFor(scale_operators_, target.written_scale, " Tz\n");
  }
  StateSwitch& change = state_switches_[from * kStyleStates + to];
  change.after_show = ")Tj\n" + operators;
  change.after_next_line = ")'\n" + operators;
  change.known = true;
}

const std::string& PdfDocument::OperatorFor(std::vector<RealOperator>& known, double value,
                                            std::string_view name) {
  for (const RealOperator& entry : known) {
    if (entry.value == value) return entry.text;
  }
  std::string text;
  AppendReal(text, value);
  text += name;
  // A few values recur on every line; any number more are written afresh.
  if (known.size() >= kKnownOperators) known.erase(known.begin());
  return known.emplace_back(RealOperator{value, std::move(text)}).text;
}

void PdfDocument::SetSynthesisChange(const Synthesis& synthesis, std::int32_t size) {
  if (synthesis.embolden && size != stroke_size_) {
    CloseString();
    AppendReal(content_, size / 20.0 * kBoldStroke);
    content_ += " w\n";
    stroke_size_ = size;
  }
  if (synthesis.embolden != synthesis_.embolden) {
    CloseString();
    content_ += synthesis.embolden ? "2 Tr\n" : "0 Tr\n";
  }
  synthesis_ = synthesis;
}

bool PdfDocument::MoveToChange(std::int32_t x, std::int32_t baseline) {
  CloseString();
  // Slanted text, and the first text upright again after it, is placed by
  // a text matrix of its own: moves from a slanted one would slant too.
  if (synthesis_.slant || matrix_slanted_) {
    content_ += synthesis_.slant ? "1 0 " : "1 0 0 1 ";
    if (synthesis_.slant) {
      content_ += kSlant;
      content_ += " 1 ";
    }
    AppendTwipsAsPoints(content_, x);
    content_ += ' ';
    AppendTwipsAsPoints(content_, -static_cast<std::int64_t>(baseline));
    content_ += " Tm\n";
    matrix_slanted_ = synthesis_.slant;
    page_has_line_ = true;
    line_x_ = x;
    line_y_ = baseline;
    return false;
  }
  // Lines one below the other, as a listing draws them, go out with the
  // next-line operator: no position to write per line.
  const std::int32_t step = baseline - line_y_;
  const bool below = page_has_line_ && x == line_x_ && step > 0;
  if (below) {
    if (step != leading_) {
      AppendTwipsAsPoints(content_, step);
      content_ += " TL\n";
      leading_ = step;
    }
  } else {
    AppendTwipsAsPoints(content_, x - line_x_);
    content_ += ' ';
    AppendTwipsAsPoints(content_, line_y_ - baseline);
    content_ += " Td\n";
  }
  page_has_line_ = true;
  line_x_ = x;
  line_y_ = baseline;
  return below;
}

void PdfDocument::CloseString() {
  if (!string_open_) return;
  // The next-line operator ' draws the string on the next line.
  content_ += string_below_ ? ")'\n" : ")Tj\n";
  string_open_ = false;
}

namespace {

// Writes the escape of `c`, one of kEscaped, in a literal string at `out`
// (a NUL as a space, as TextOut draws it); gives where it ended.
char* PutEscape(char* out, char c) {
  switch (c) {
    case '\0':
      *out = ' ';
      return out + 1;
    case '\r':
      c = 'r';
      break;
    case '\n':
      c = 'n';
      break;
    default:
      break;
  }
  out[0] = '\\';
  out[1] = c;
  return out + 2;
}

// Writes the bytes from `at` to `end` inside a literal string at `out`,
// escaped; gives where they ended. At most twice their number, and where
// sixteen bytes at a time are looked at, sixteen past the end are written
// over: the bytes up to `readable` may be read.
char* WriteEscaped(char* out, const char* at, const char* end, const char* readable) {
#if defined(__SSE2__)
  // Sixteen bytes at a time are copied and checked for those that need an
  // escape; the few left at the end of the text go one by one.
  const auto is = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
  while (at < end && readable - at >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    const __m128i escaped =
        _mm_or_si128(_mm_or_si128(_mm_or_si128(is(bytes, '\0'), is(bytes, '\r')),
                                  _mm_or_si128(is(bytes, '\n'), is(bytes, '('))),
                     _mm_or_si128(is(bytes, ')'), is(bytes, '\\')));
    const auto count = static_cast<unsigned>(std::min<std::ptrdiff_t>(end - at, 16));
    const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(escaped)) & ((1u << count) - 1);
    if (mask == 0) {
      out += count;
      at += count;
      continue;
    }
    const int plain = std::countr_zero(mask);
    out = PutEscape(out + plain, at[plain]);
    at += plain + 1;
  }
#endif
  for (; at < end; ++at) {
    if (kEscaped[static_cast<unsigned char>(*at)]) {
      out = PutEscape(out, *at);
    } else {
      *out++ = *at;
    }
  }
  return out;
}

// Copies `text` to `out`; gives where it ended.
char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

}  // namespace

char* PdfDocument::MakeRoom(std::size_t bytes) {
  const std::size_t used = content_.size();
  content_.resize(used + bytes);
  return content_.data() + used;
}

void PdfDocument::CutRoom(const char* end) {
  content_.resize(static_cast<std::size_t>(end - content_.data()));
}

bool PdfDocument::DrawText(const TextPlacement& placement, std::string_view text,
                           std::span<const TextPiece> pieces) {
  if (!ok() || !in_page_) return false;
  // A string that goes on where the last one ended needs no move: the line
  // stays where it began.
  const bool goes_on = pen_known_ && placement.baseline == pen_baseline_ &&
                       std::abs(placement.x - pen_x_) <= kPenSlack;
  CloseString();
  style_font_ = nullptr;
  style_cid_font_ = nullptr;
  const std::int32_t size = placement.size;
  // The strings and the font switches between them are written straight
  // into room made in the content for the most they can take: every byte
  // escaped, a switch before every piece, and the end of the string.
  const std::size_t room = 2 * text.size() + pieces.size() * longest_text_switch_ + kRoomSlack;
  const char* const end = text.data() + text.size();
  const char* from = text.data();
  char* out = nullptr;  // where a string of this text is open, in room made
  bool below = false;   // and it is shown with the next-line operator
  int state = -1;       // and the text state its fonts share, if any
  for (const TextPiece& piece : pieces) {
    const char* const to = from + std::min<std::size_t>(piece.length, end - from);
    if (to == from) continue;
    const TextFont& font = text_fonts_[static_cast<std::size_t>(piece.font)];
    if (state >= 0 && font.state == state) {
      // The next style of a line where only the font changes: the string
      // ends and the next begins in one piece of text.
      if (font.font != page_font_) {
        out = Put(out, below ? font.switch_after_next_line : font.switch_after_show);
        page_font_ = font.font;
        below = false;
      }
    } else {
      const bool open = out != nullptr;
      if (open) CutRoom(Put(out, below ? ")'\n" : ")Tj\n"));
      WriteTextState(*font.font, size, font.spacing, 100);
      SetSynthesis(font.synthesis, size);
      // Slanted text, and upright text after it, is placed afresh.
      const bool moves = !(open || goes_on) || synthesis_.slant || matrix_slanted_;
      const auto column = static_cast<std::int32_t>(from - text.data());
      below = moves && MoveTo(placement.x + column * placement.cell_width, placement.baseline);
      out = MakeRoom(room);
      *out++ = '(';
      state = font.state;
    }
    out = WriteEscaped(out, from, to, end);
    if (font.embedded) {
      for (const char* at = from; at < to; ++at) {
        font.font->NoteUsed(*at == '\0' ? ' ' : static_cast<unsigned char>(*at));
      }
    }
    from = to;
  }
  // The next-line operator ' draws the string on the next line.
  if (out) CutRoom(Put(out, below ? ")'\n" : ")Tj\n"));
  // Each character took exactly its cell.
  pen_known_ = true;
  pen_x_ = placement.x + static_cast<double>(from - text.data()) * placement.cell_width;
  pen_baseline_ = placement.baseline;
  return true;
}

std::size_t PdfDocument::StyleStateFor(const GlyphStyle& style, std::uint32_t glyph) {
  for (std::size_t i = 0; i < style_state_count_; ++i) {
    const StyleState& known = style_states_[i];
    if (!(known.style == style)) continue;
    if (!known.cid_font || known.cid_font->Width(glyph) == known.width) return i;
  }
  return AddStyleState(style, glyph);
}

void PdfDocument::SwitchStyleState(std::size_t from, std::size_t to) {
  const StateSwitch& change = state_switches_[from * kStyleStates + to];
  if (!change.known) AddStateSwitch(from, to);
  if (change.after_show.size() > 4) {
    if (string_open_) {
      content_ += string_below_ ? change.after_next_line : change.after_show;
      string_open_ = false;
    } else {
      content_.append(change.after_show, 4);
    }
  }
  const StyleState& target = style_states_[to];
  page_font_ = target.font;
  page_font_size_ = target.style.size;
  char_space_ = target.char_space;
  scale_ = target.written_scale;
}

void PdfDocument::SetGlyphStyle(const GlyphStyle& style, std::uint32_t glyph) {
  const std::size_t id = StyleStateFor(style, glyph);
  const StyleState& state = style_states_[id];
  // From a kept style's text state, still the page's, to another's with
  // the same synthesis: one piece of text, worked out once.
  const bool switches = page_style_state_ < kStyleStates && style.synthesis == synthesis_ &&
                        (!synthesis_.embolden || style.size == stroke_size_) && [&] {
                          const StyleState& page = style_states_[page_style_state_];
                          return page.font == page_font_ && page.style.size == page_font_size_ &&
                                 page.char_space == char_space_ && page.written_scale == scale_;
                        }();
  if (switches) {
    if (page_style_state_ != id) SwitchStyleState(page_style_state_, id);
  } else {
    WriteTextState(*state.font, style.size, state.char_space, state.written_scale);
    SetSynthesis(style.synthesis, style.size);
  }
  page_style_state_ = id;
  style_ = style;
  style_font_ = state.font;
  style_cid_font_ = state.cid_font;
  pen_step_ = state.pen_step;
}

bool PdfDocument::DrawGlyphMoved(const GlyphStyle& style, double x, std::int32_t baseline,
                                 std::uint32_t glyph, char32_t c) {
  if (!ok() || !in_page_) return false;
  if (!style_font_ || !(style == style_) || style.mark_width >= 0) {
    // A mark's width is its own: it is noted before the state is set.
    // Any other glyph's width is its own, noted or not: AppendGlyph notes it.
    if (style.mark_width >= 0 && style.face->embedded()) {
      CidFontFor(*style.face).NoteGlyph(glyph, c, style.mark_width);
    }
    SetGlyphStyle(style, glyph);
  }
  // Text slanted or upright again starts at a text matrix of its own.
  if (!pen_known_ || baseline != pen_baseline_ || std::abs(x - pen_x_) > kPenSlack ||
      synthesis_.slant != matrix_slanted_) {
    const auto start = static_cast<std::int32_t>(std::lround(x));
    const bool below = MoveTo(start, baseline);
    pen_known_ = true;
    pen_x_ = start;
    pen_baseline_ = baseline;
    content_ += '(';
    string_open_ = true;
    string_below_ = below;
  } else if (!string_open_) {
    content_ += '(';
    string_open_ = true;
    string_below_ = false;
  }
  AppendGlyph(glyph, c);
  pen_x_ += pen_step_;
  return true;
}

bool PdfDocument::DrawNextGlyphs(std::int32_t x, std::int32_t advance,
                                 std::span<const std::uint16_t> glyphs,
                                 std::span<const char32_t> text) {
  constexpr std::size_t kPiece = 64;
  // A base font's code or a glyph number's two bytes take at most twice
  // their bytes with escapes.
  char bytes[kPiece * 4];
  std::size_t i = 0;
  while (i < glyphs.size()) {
    auto at = static_cast<double>(x + static_cast<std::int32_t>(i) * advance);
    if (!string_open_ || std::abs(at - pen_x_) > kPenSlack) {
      if (!DrawGlyphMoved(style_, at, pen_baseline_, glyphs[i], text[i])) return false;
      ++i;
      continue;
    }
    // The glyphs that go on where the pen is, written in one piece; those
    // before `checked_from` start within the slack of it for certain.
    const std::size_t last = std::min(glyphs.size(), i + kPiece);
    const std::size_t checked_from =
        i + 1 + GlyphsWithinSlack(pen_x_ - at, pen_step_ - advance, kPenSlack, last - i - 1);
    char* out = bytes;
    double pen = pen_x_;
    const double step = pen_step_;
    if (PdfCidFont* font = style_cid_font_) {
      // Held here: the bytes written could be any memory behind the font.
      using GlyphForm = PdfCidFont::GlyphForm;
      std::span<const GlyphForm> forms = font->forms();
      for (;;) {
        const std::uint16_t glyph = glyphs[i];
        auto form = glyph < forms.size() ? forms[glyph] : GlyphForm::not_noted;
        if (form == GlyphForm::not_noted) {
          font->NoteGlyph(glyph, text[i]);
          forms = font->forms();
          form = forms[glyph];
        }
        const auto high = static_cast<unsigned char>(glyph >> 8);
        const auto low = static_cast<unsigned char>(glyph);
        if (form == GlyphForm::plain) {
          out[0] = static_cast<char>(high);
          out[1] = static_cast<char>(low);
          out += 2;
        } else {
          for (const unsigned char b : {high, low}) {
            if (PdfCidFont::EscapedInString(b)) *out++ = '\\';
            *out++ = b == '\r' ? 'r' : static_cast<char>(b);
          }
        }
        pen += step;
        if (++i < checked_from) continue;
        if (i == last) break;
        at = static_cast<double>(x + static_cast<std::int32_t>(i) * advance);
        if (at - pen > kPenSlack || pen - at > kPenSlack) break;
      }
    } else {
      for (;;) {
        const auto code = static_cast<unsigned char>(glyphs[i]);
        if (!kEscaped[code]) {
          *out++ = static_cast<char>(code);
        } else {
          out = PutEscape(out, static_cast<char>(code));
        }
        pen += step;
        if (++i < checked_from) continue;
        if (i == last) break;
        at = static_cast<double>(x + static_cast<std::int32_t>(i) * advance);
        if (at - pen > kPenSlack || pen - at > kPenSlack) break;
      }
    }
    pen_x_ = pen;
    content_.append(bytes, static_cast<std::size_t>(out - bytes));
  }
  return true;
}

void PdfDocument::WritePageObjects(int contents, int page, int parent, PageSizePoints size,
                                   std::span<const std::uint8_t> compressed) {
  if (page == 0) {
    std::string dictionary = "/Type/XObject/Subtype/Form/BBox[0 0 ";
    AppendReal(dictionary, size.width);
    dictionary += ' ';
    AppendReal(dictionary, size.height);
    dictionary += "]/Resources ";
    AppendInteger(dictionary, resources_);
    dictionary += " 0 R/Filter/FlateDecode";
    writer_.WriteStream(contents, dictionary, compressed);
    writer_.FlushIfFull();
    return;
  }
  writer_.WriteStream(contents, "/Filter/FlateDecode", compressed);
  WritePageObject(page, parent, size, resources_, contents);
}

void PdfDocument::WritePageObject(int page, int parent, PageSizePoints size, int resources,
                                  int contents) {
  writer_.BeginObject(page);
  std::string& out = writer_.out();
  out += "<</Type/Page/Parent ";
  AppendInteger(out, parent);
  out += " 0 R/MediaBox[0 0 ";
  AppendReal(out, size.width);
  out += ' ';
  AppendReal(out, size.height);
  out += "]/Resources ";
  AppendInteger(out, resources);
  out += " 0 R/Contents ";
  AppendInteger(out, contents);
  out += " 0 R>>";
  writer_.EndObject();
  writer_.FlushIfFull();
}

void PdfDocument::AddFilePage(int page, PageSizePoints size, int resources, int contents) {
  tree_.AddPage(page);
  if (sheets_.copies > 1) file_pages_.push_back({size, resources, contents});
}

void PdfDocument::PlaceOnSheet(int form) {
  sheet_forms_.push_back(form);
  if (static_cast<int>(sheet_forms_.size()) >= sheets_.pages_per_sheet) EndSheet();
}

void PdfDocument::EndSheet() {
  if (sheet_forms_.empty() || !ok()) return;
  // Pages that came last to first are placed first to last, so that each
  // sheet reads in order.
  if (sheets_.reverse_order) std::reverse(sheet_forms_.begin(), sheet_forms_.end());
  const SheetLayout layout = LayOutSheet(page_size_, sheets_.pages_per_sheet);
  std::string content;
  std::string names;
  for (std::size_t i = 0; i < sheet_forms_.size() && i < layout.slots.size(); ++i) {
    const SheetSlot& slot = layout.slots[i];
    const std::string name = "/P" + std::to_string(i + 1);
    names += name + ' ';
    AppendInteger(names, sheet_forms_[i]);
    names += " 0 R";
    content += "q ";
    AppendReal(content, slot.scale);
    content += " 0 0 ";
    AppendReal(content, slot.scale);
    content += ' ';
    AppendReal(content, slot.x);
    content += ' ';
    AppendReal(content, slot.y);
    content += " cm " + name + " Do Q\n";
    // The frame: a thin line along the page's edges.
    AppendReal(content, kFrameWidth);
    content += " w ";
    AppendReal(content, slot.x);
    content += ' ';
    AppendReal(content, slot.y);
    content += ' ';
    AppendReal(content, page_size_.width * slot.scale);
    content += ' ';
    AppendReal(content, page_size_.height * slot.scale);
    content += " re S\n";
  }
  sheet_forms_.clear();
  const int resources = writer_.NewObject();
  writer_.BeginObject(resources);
  writer_.out() += "<</XObject<<" + names + ">>/ProcSet[/PDF/Text]>>";
  writer_.EndObject();
  const int contents = writer_.NewObject();
  writer_.WriteStream(contents, "", Bytes(content));
  const int page = writer_.NewObject();
  const int parent = tree_.ParentOfNextPage(writer_);
  AddFilePage(page, layout.sheet, resources, contents);
  WritePageObject(page, parent, layout.sheet, resources, contents);
}

void PdfDocument::WriteCopies() {
  for (int copy = 1; copy < sheets_.copies && ok(); ++copy) {
    for (const FilePage& file_page : file_pages_) {
      const int page = writer_.NewObject();
      const int parent = tree_.ParentOfNextPage(writer_);
      tree_.AddPage(page);
      WritePageObject(page, parent, file_page.size, file_page.resources, file_page.contents);
    }
  }
}

void PdfDocument::WritePage() {
  content_ += "ET\n";
  const int contents = writer_.NewObject();
  int page = 0;
  int parent = 0;
  if (sheets_.pages_per_sheet > 1) {
    PlaceOnSheet(contents);
  } else {
    page = writer_.NewObject();
    parent = tree_.ParentOfNextPage(writer_);
    AddFilePage(page, page_size_, resources_, contents);
  }
  if (!batching_) {
    std::span<const std::uint8_t> compressed = compressor_.Compress(Bytes(content_));
    if (compressed.empty()) {
      ok_ = false;
      return;
    }
    WritePageObjects(contents, page, parent, page_size_, compressed);
    return;
  }
  // The page waits in the filling batch, its content swapped for the
  // entry's spare buffer; a full batch goes to be compressed.
  PageBatch& batch = workspace_.batches.filling();
  PendingPage& pending = batch.Add();
  std::swap(pending.content, content_);
  pending.contents = contents;
  pending.page = page;
  pending.parent = parent;
  pending.size = page_size_;
  batch.content_bytes += pending.content.size();
  pending_bound_ += pending.content.size() + pending.content.size() / 256 + kPageObjectsBound;
  if (batch.content_bytes >= PageBatchCompressor::kBatchBytes) {
    if (PageBatch* done = workspace_.batches.Submit()) WriteBatch(*done);
  }
}

void PdfDocument::WriteBatch(PageBatch& batch) {
  for (std::size_t i = 0; i < batch.count && ok_; ++i) {
    const PendingPage& pending = batch.pages[i];
    pending_bound_ -= std::min<std::uint64_t>(
        pending_bound_, pending.content.size() + pending.content.size() / 256 + kPageObjectsBound);
    if (!pending.compressed_ok) {
      ok_ = false;
      break;
    }
    WritePageObjects(pending.contents, pending.page, pending.parent, pending.size,
                     pending.compressed);
  }
  batch.Clear();
}

void PdfDocument::WritePendingPages() {
  if (!batching_) return;
  if (PageBatch* done = workspace_.batches.Collect()) WriteBatch(*done);
  // The last pages are too few to hand over: compressed here.
  PageBatch& batch = workspace_.batches.filling();
  for (std::size_t i = 0; i < batch.count; ++i) {
    PendingPage& pending = batch.pages[i];
    pending.compressed_ok = compressor_.CompressTo(Bytes(pending.content), pending.compressed);
  }
  WriteBatch(batch);
  pending_bound_ = 0;
}

bool PdfDocument::EndPage() {
  if (!in_page_) return false;
  CloseString();
  in_page_ = false;
  if (!ok()) return false;
  WritePage();
  return ok();
}

void PdfDocument::DropPage() {
  in_page_ = false;
  string_open_ = false;
}

void PdfDocument::AddOutlineEntry(std::string_view title) {
  // A sheet is in the tree once written, and a new document starts a sheet.
  const bool open_page = in_page_ && sheets_.pages_per_sheet <= 1;
  const std::size_t next = tree_.page_count() + (open_page ? 1 : 0);
  outline_bound_ += title.size() * 4 + 128;
  outline_.push_back({std::string(title), next});
}

int PdfDocument::WriteOutline(std::size_t pages) {
  std::erase_if(outline_, [pages](const OutlineEntry& e) { return e.page >= pages; });
  if (outline_.empty()) return 0;
  const int root = writer_.NewObject();
  std::vector<int> items;
  for (std::size_t i = 0; i < outline_.size(); ++i) items.push_back(writer_.NewObject());
  std::string& out = writer_.out();
  for (std::size_t i = 0; i < outline_.size(); ++i) {
    writer_.BeginObject(items[i]);
    out += "<</Title";
    AppendTextString(out, outline_[i].title);
    out += "/Parent ";
    AppendInteger(out, root);
    out += " 0 R";
    if (i > 0) {
      out += "/Prev ";
      AppendInteger(out, items[i - 1]);
      out += " 0 R";
    }
    if (i + 1 < items.size()) {
      out += "/Next ";
      AppendInteger(out, items[i + 1]);
      out += " 0 R";
    }
    out += "/Dest[";
    AppendInteger(out, tree_.page_object(outline_[i].page));
    out += " 0 R/Fit]>>";
    writer_.EndObject();
  }
  writer_.BeginObject(root);
  out += "<</Type/Outlines/First ";
  AppendInteger(out, items.front());
  out += " 0 R/Last ";
  AppendInteger(out, items.back());
  out += " 0 R/Count ";
  AppendInteger(out, static_cast<std::int64_t>(items.size()));
  out += ">>";
  writer_.EndObject();
  return root;
}

bool PdfDocument::Finish() {
  if (!ok() || in_page_) return false;
  EndSheet();
  if (tree_.page_count() == 0) return false;
  WritePendingPages();
  if (!ok()) return false;
  // The outline points into the first copy.
  const std::size_t first_copy = tree_.page_count();
  WriteCopies();
  int to_unicode = 0;
  for (const std::unique_ptr<PdfFontResource>& font : fonts_) {
    if (font->uses_win_ansi_map() && to_unicode == 0) to_unicode = writer_.NewObject();
    if (!font->Write(writer_, compressor_, to_unicode)) {
      if (writer_.ok()) Fail("cannot embed the font " + font->face().font().file_path);
      return ok_ = false;
    }
  }
  if (to_unicode != 0) {
    std::span<const std::uint8_t> cmap = compressor_.Compress(Bytes(WinAnsiToUnicodeCMap()));
    if (cmap.empty()) return ok_ = false;
    writer_.WriteStream(to_unicode, "/Filter/FlateDecode", cmap);
  }

  writer_.BeginObject(resources_);
  std::string& out = writer_.out();
  out += "<</Font<<";
  for (const std::unique_ptr<PdfFontResource>& font : fonts_) {
    out += '/';
    out += font->resource_name();
    out += ' ';
    AppendInteger(out, font->object());
    out += " 0 R";
  }
  out += ">>/ProcSet[/PDF/Text]>>";
  writer_.EndObject();

  const int root = tree_.Write(writer_);
  const int outline = WriteOutline(first_copy);
  const int catalog = writer_.NewObject();
  writer_.BeginObject(catalog);
  out += "<</Type/Catalog/Pages ";
  AppendInteger(out, root);
  out += " 0 R";
  if (outline != 0) {
    out += "/Outlines ";
    AppendInteger(out, outline);
    out += " 0 R/PageMode/UseOutlines";
  }
  out += ">>";
  writer_.EndObject();

  const int info = writer_.NewObject();
  writer_.BeginObject(info);
  out += "<</Title";
  AppendTextString(out, title_);
  out += "/Creator(Listwright)>>";
  writer_.EndObject();
  return writer_.Finish(catalog, info);
}

}  // namespace lw::device
