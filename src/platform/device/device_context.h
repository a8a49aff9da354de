// The printer-device interface: what the listing engine and the printer
// configuration draw on and ask, whatever the driver (PDF, CUPS, TEXT).
// Names and values follow the GDI calls they stand in for.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace lw::device {

// Twips in a point: font heights in twips are points x 20.
inline constexpr std::int32_t kTwipsPerPoint = 20;

// Mapping modes.
inline constexpr int MM_TEXT = 1;   // one logical unit = one device pixel, y down
inline constexpr int MM_TWIPS = 6;  // one logical unit = 1/1440 inch, y up

// GetDeviceCaps indexes.
inline constexpr int HORZRES = 8;      // printable width in pixels
inline constexpr int VERTRES = 10;     // printable height in pixels
inline constexpr int LOGPIXELSX = 88;  // pixels per inch across
inline constexpr int LOGPIXELSY = 90;  // pixels per inch down
// The paper, and where the printable area begins on it, in pixels; 0 from a
// driver that knows no paper beyond its printable area.
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;

// Font types reported by EnumFonts.
inline constexpr int RASTER_FONTTYPE = 1;
inline constexpr int DEVICE_FONTTYPE = 2;
inline constexpr int TRUETYPE_FONTTYPE = 4;

// Pitch and family bits.
inline constexpr std::uint8_t FIXED_PITCH = 0x01;
inline constexpr std::uint8_t FF_MODERN = 0x30;

// Escape results below zero.
inline constexpr int SP_ERROR = -1;
inline constexpr int SP_APPABORT = -2;  // the abort procedure said stop
inline constexpr int SP_USERABORT = -3;
inline constexpr int SP_OUTOFDISK = -4;

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// A font request (CreateFont's arguments) and an enumerated font's face.
struct LogFont {
  std::int32_t lfHeight = 0;  // logical units; twips under MM_TWIPS
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 400;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  std::string lfFaceName;
};

// Metrics of a font, in logical units of the context's mapping mode.
struct TextMetrics {
  std::int32_t tmHeight = 0;  // ascent + descent
  std::int32_t tmAscent = 0;
  std::int32_t tmDescent = 0;
  std::int32_t tmInternalLeading = 0;
  std::int32_t tmExternalLeading = 0;  // the font's line gap
  std::int32_t tmAveCharWidth = 0;     // the advance of a fixed-pitch font
  std::int32_t tmMaxCharWidth = 0;
  std::int32_t tmWeight = 400;
  std::uint8_t tmItalic = 0;
  std::uint8_t tmUnderlined = 0;
  std::uint8_t tmStruckOut = 0;
  std::uint8_t tmPitchAndFamily = 0;
  std::uint8_t tmCharSet = 0;
};

// The face of the selected font's family that text is drawn in. Every
// style keeps the regular face's cell width, so columns stay where they are.
enum class TextStyle : std::uint8_t { regular, bold, italic, bold_italic };

// A stretch of the text of a drawing call in one style: the `length` bytes
// behind the stretch before it (the first begins at the text's start).
struct StyleRun {
  std::uint32_t length = 0;
  TextStyle style = TextStyle::regular;
  bool operator==(const StyleRun&) const = default;
};

// EnumFonts callback: (font, metrics, font type); 1 to go on, 0 to stop.
using FontEnumProc = std::function<int(const LogFont&, const TextMetrics&, int)>;

// Abort procedure: called by the driver at each page end, with 0 or an
// SP_ code; gives 1 to go on printing and 0 to have the document dropped.
using AbortProc = std::function<int(int)>;

class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  // An information context answers questions but prints nothing.
  virtual bool IsInformationContext() const = 0;

  virtual int GetDeviceCaps(int index) const = 0;

  // Realises the font closest to `font` and selects it; 0 when none can be.
  virtual int SelectFont(const LogFont& font) = 0;
  // Metrics of the selected font under the current mapping mode.
  virtual int GetTextMetrics(TextMetrics& metrics) const = 0;
  // With no face: one call per face the device offers. With a face: one
  // call per font (size, style) of that face. Gives the last callback's
  // result, or 1 when nothing was reported.
  virtual int EnumFonts(const std::string* face, const FontEnumProc& proc) = 0;

  // Draws `text` with the top of the character cell at (x, y), in logical
  // units; at most what fits on the page lands. `styles` gives the style of
  // the text's bytes, stretch by stretch from its start; bytes behind the
  // last stretch, and the whole text when there is none, are regular. A
  // listing draws each of its lines with one call, styles and all. A
  // driver without faces (the TEXT driver) draws every style alike.
  virtual int TextOut(std::int32_t x, std::int32_t y, std::string_view text,
                      std::span<const StyleRun> styles = {}) = 0;
  // Draws UTF-8 text whose code points take `cells[i]` character cells each
  // (0, 1 or 2) of the selected font's advance, the first cell's top left at
  // (x, y), in the styles of `styles` (in bytes of `utf8`, as for TextOut;
  // stretches end between characters).
  // A code point of 0 cells (a combining mark) is drawn over the cell
  // before it. The engine has measured every character, so a driver never
  // measures or reflows; `cells` holds one entry per code point. This
  // default draws code points up to U+00FF through TextOut and a '?' per
  // cell for the others; drivers that have the characters override it.
  virtual int TextOutCells(std::int32_t x, std::int32_t y, std::string_view utf8,
                           std::span<const std::uint8_t> cells,
                           std::span<const StyleRun> styles = {});

  virtual int SetAbortProc(AbortProc proc) = 0;
  // Whether the abort procedure is also called while the device waits on
  // a document's end or on FinishRun (writing, delivering, syncing), as a
  // program keeps its windows answered; on unless set. Off, those waits
  // take place on the calling thread, without the hand-over to a helper.
  virtual void SetAbortProcWhileWaiting(bool) {}
  // The name the next document is shown to the user by (a listing's shown
  // path, "(stdin)" or its title), for the next StartDoc only: a driver that
  // names a file or an outline entry after each document takes it in place
  // of the document name. Others ignore it.
  virtual void SetDocumentTitle(std::string_view) {}
  // The escapes; each gives a value above 0 on success, else an SP_ code.
  virtual int StartDoc(std::string_view document_name) = 0;
  virtual int NewFrame() = 0;  // ends the page; calls the abort procedure
  virtual int EndDoc() = 0;
  // Drops the document in progress, leaving nothing of it behind.
  virtual int AbortDoc() = 0;
  // The run of documents is over: a driver that delivers documents before
  // they are durable makes them so now, calling the abort procedure while
  // it waits. False (with failure_reason) when that failed.
  virtual bool FinishRun() { return true; }
  // Where the last document ended went, as the user is told
  // ("~/Listings/main.c.pdf", "queue Office_A4 (job 17)"); empty when the
  // device cannot say.
  virtual std::string delivered_to() const { return {}; }

  // Mapping between device pixels and logical units, from LOGPIXELSX/Y.
  int SetMapMode(int mode);  // gives the previous mode, 0 for an unknown one
  int GetMapMode() const { return map_mode_; }
  int DPtoLP(std::span<Point> points) const;
  int LPtoDP(std::span<Point> points) const;

  // Why the last escape failed, in a few words for the command line ("no
  // space left on device", "refused by the queue"); empty when unknown.
  const std::string& failure_reason() const { return failure_reason_; }

 protected:
  void set_failure_reason(std::string reason) { failure_reason_ = std::move(reason); }

 private:
  int map_mode_ = MM_TEXT;
  std::string failure_reason_;
};

}  // namespace lw::device
