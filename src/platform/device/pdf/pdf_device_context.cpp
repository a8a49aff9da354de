#include "platform/device/pdf/pdf_device_context.h"

#include <algorithm>
#include <cstdlib>

#include "platform/device/abort_proc_wait.h"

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
      discover_(std::move(discover)),
      destination_(std::move(destination)) {
  // Like any device context it starts with a font selected: Courier at 10
  // points.
  const fonts::FixedPitchFont& font = courier_.variants.front();
  selected_ = {&font, kDefaultFontSize, MetricsAt(font, kDefaultFontSize)};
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
  selected_ = {&regular, size, MetricsAt(regular, size)};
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

bool PdfDeviceContext::EnsurePage() {
  return document_->has_page() || document_->BeginPage(page_size_);
}

int PdfDeviceContext::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
  if (!document_ || !selected_.font) return 0;
  if (text.empty()) return 1;
  if (!EnsurePage()) return 0;
  Point point{x, y};
  LPtoDP(std::span<Point>(&point, 1));
  const TextMetrics& metrics = selected_.metrics;
  TextPlacement placement;
  placement.x = borders_.left + point.x;
  placement.baseline = borders_.top + point.y + metrics.tmAscent;
  placement.size = selected_.size;
  placement.cell_width = metrics.tmAveCharWidth;
  return document_->DrawText(*selected_.font, placement, text) ? 1 : 0;
}

int PdfDeviceContext::SetAbortProc(AbortProc proc) {
  abort_proc_ = std::move(proc);
  return 1;
}

int PdfDeviceContext::StartDoc(std::string_view document_name) {
  if (!destination_ || document_) return SP_ERROR;
  set_failure_reason(std::string());
  if (!destination_->Begin(document_name)) return DestinationFailed(SP_ERROR);
  document_ = std::make_unique<PdfDocument>(document_name, *destination_, workspace_);
  if (!document_->ok()) return DestinationFailed(SP_ERROR);
  if (!destination_->Reserve(document_->reserve_size())) return DestinationFailed(SP_ERROR);
  return 1;
}

int PdfDeviceContext::NewFrame() {
  if (!document_) return SP_ERROR;
  if (!EnsurePage() || !document_->EndPage()) return DestinationFailed(SP_ERROR);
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
  if ((document_->has_page() || document_->page_count() == 0) &&
      (!EnsurePage() || !document_->EndPage())) {
    return DestinationFailed(SP_ERROR);
  }
  // Writing the end of a long document (its page tree and fonts) and
  // delivering it (a rename, a CUPS job's sending) take a while: they run on
  // a helper thread while the abort procedure keeps the windows answered.
  bool delivered = RunWhileCallingAbortProc(
      end_thread_,
      [this] {
        if (!document_->Finish()) return false;
        document_.reset();
        return destination_->Finish();
      },
      abort_proc_);
  return delivered ? 1 : DestinationFailed(SP_ERROR);
}

int PdfDeviceContext::AbortDoc() {
  if (!document_) return SP_ERROR;
  DropDocument();
  return 1;
}

bool PdfDeviceContext::FinishRun() {
  if (!destination_) return true;
  set_failure_reason(std::string());
  if (RunWhileCallingAbortProc(
          end_thread_, [this] { return destination_->FinishRun(); }, abort_proc_)) {
    return true;
  }
  set_failure_reason(destination_->failure_reason());
  return false;
}

int PdfDeviceContext::DestinationFailed(int code) {
  set_failure_reason(destination_->failure_reason());
  DropDocument();
  return code;
}

void PdfDeviceContext::DropDocument() {
  if (!document_) return;
  document_.reset();
  destination_->Abandon();
}

}  // namespace lw::device
