/*
 * Turns a queue's paper into twips and works out the area left to print on. Both CupsDefaultMedia
 * overloads end in CupsJobMedia, which looks the size up by name; where that fails the answer is
 * FallbackMedia, with from_queue left at 0. Sizes stay portrait until CupsPrintableArea turns
 * them.
 */
#include "platform/device/cups/cups_media.h"

#include <cmath>
#include <utility>

#include "platform/device/cups/cups_library.h"

namespace lw::device::cups {

namespace {

// libcups measures in hundredths of a millimetre.
std::int32_t TwipsOf(int hundredths_mm) {
  // A4's width, 21000, gives 11905.5 and rounds to 11906; its length, 29700, gives 16838.
  return static_cast<std::int32_t>(std::lround(hundredths_mm * 1440.0 / 2540.0));
}

// Takes both spellings, since ChosenValue passes on the user's text as it stands but gives a
// queue's enum default as a number.
bool IsLandscape(const std::string& orientation) {
  return orientation == "4" || orientation == "5" || orientation == "landscape" ||
         orientation == "reverse-landscape";
}

}  // namespace

CupsMedia FallbackMedia() {
  CupsMedia media;
  media.media = "iso_a4_210x297mm";
  media.width = TwipsOf(21000);
  media.length = TwipsOf(29700);
  media.left = media.bottom = media.right = media.top = 360;
  return media;
}

CupsMedia CupsDefaultMedia(const std::string& queue) {
  CupsQueue opened;
  if (!opened.Open(queue)) return FallbackMedia();
  return CupsDefaultMedia(opened);
}

CupsMedia CupsDefaultMedia(const CupsQueue& opened) {
  return CupsJobMedia(opened, std::nullopt, std::nullopt);
}

CupsMedia CupsJobMedia(const CupsQueue& opened, const std::optional<std::string>& chosen,
                       std::optional<bool> landscape) {
  if (!opened.is_open()) return FallbackMedia();
  // value_or evaluates its argument even when `chosen` is given, so ChosenValue runs either way
  // and needs the open queue checked above.
  std::string name = chosen.value_or(opened.ChosenValue("media"));
  cups_size_t size{};
  // cupsGetDestMediaDefault would quietly answer Letter for a queue that
  // names no media; look the queue's own default up by name instead.
  if (name.empty() ||
      !Cups().cupsGetDestMediaByName(opened.http(), opened.dest(), opened.info(), name.c_str(),
                                     CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
    return FallbackMedia();
  }
  CupsMedia media;
  media.media = size.media;
  media.width = TwipsOf(size.width);
  media.length = TwipsOf(size.length);
  media.left = TwipsOf(size.left);
  media.bottom = TwipsOf(size.bottom);
  media.right = TwipsOf(size.right);
  media.top = TwipsOf(size.top);
  media.landscape =
      landscape.value_or(IsLandscape(opened.ChosenValue("orientation-requested"))) ? 1 : 0;
  media.from_queue = 1;
  return media;
}

PrintableArea CupsPrintableArea(const CupsMedia& media) {
  PrintableArea area;
  area.printable_width = media.width - media.left - media.right;
  area.printable_height = media.length - media.top - media.bottom;
  // The margins come off first, while they still match the portrait sides: the fallback's 11186 by
  // 16118 becomes 16118 by 11186.
  if (media.landscape) std::swap(area.printable_width, area.printable_height);
  return area;
}

}  // namespace lw::device::cups
