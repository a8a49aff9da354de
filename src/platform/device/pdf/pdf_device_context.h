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
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device/device_context.h"
#include "platform/device/pdf/document_workspace.h"
#include "platform/device/pdf/pdf_destination.h"
#include "platform/device/pdf/pdf_document.h"
#include "platform/device/pdf/pdf_page_settings.h"
#include "platform/device/step_thread.h"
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

  bool IsInformationContext() const override { return destination_ == nullptr; }
  int GetDeviceCaps(int index) const override;
  int SelectFont(const LogFont& font) override;
  int GetTextMetrics(TextMetrics& metrics) const override;
  int EnumFonts(const std::string* face, const FontEnumProc& proc) override;
  int TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
  int SetAbortProc(AbortProc proc) override;
  int StartDoc(std::string_view document_name) override;
  int NewFrame() override;
  int EndDoc() override;
  int AbortDoc() override;
  bool FinishRun() override;

 private:
  // The selected font realised at a size, in device pixels (twips).
  struct RealisedFont {
    const fonts::FixedPitchFont* font = nullptr;
    std::int32_t size = 0;  // the em height
    TextMetrics metrics;
  };
  static TextMetrics MetricsAt(const fonts::FixedPitchFont& font, std::int32_t size);
  bool EnsurePage();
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

  PageSizePoints page_size_;
  PageBorders borders_;
  fonts::FixedPitchFace courier_;
  FaceDiscovery discover_;
  std::optional<std::vector<fonts::FixedPitchFace>> other_faces_;
  std::unique_ptr<PdfDestination> destination_;
  RealisedFont selected_;
  AbortProc abort_proc_;
  DocumentWorkspace workspace_;
  std::unique_ptr<PdfDocument> document_;
  // Ends the documents while this thread calls the abort procedure.
  StepThread end_thread_;
};

}  // namespace lw::device
