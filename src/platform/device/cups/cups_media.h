// The paper a CUPS queue prints on: its default media (the user's choice in
// lpoptions, else the queue's) with the hardware margins, in twips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/device/cups/cups_queue.h"
#include "platform/device/printable_area.h"

namespace lw::device::cups {

struct CupsMedia {
  std::string media;       // PWG self-describing name, as "iso_a4_210x297mm"
  std::int32_t width = 0;  // portrait width and length of the sheet
  std::int32_t length = 0;
  std::int32_t left = 0;  // unprintable margins
  std::int32_t bottom = 0;
  std::int32_t right = 0;
  std::int32_t top = 0;
  std::int16_t landscape = 0;   // the chosen orientation turns the sheet
  std::int16_t from_queue = 0;  // 0: the queue told nothing, this is the fallback
};

// A4 less a quarter inch on every side: for a queue that names no media.
CupsMedia FallbackMedia();

// The queue's media; the fallback when there is no server, no such queue,
// or the queue gives no media.
CupsMedia CupsDefaultMedia(const std::string& queue);
// The same for a queue opened already.
CupsMedia CupsDefaultMedia(const CupsQueue& queue);
// The media a job prints on: `media` (a name the queue knows) in place of
// the chosen one when given, turned as `landscape` says when given, else
// as the user's orientation is.
CupsMedia CupsJobMedia(const CupsQueue& queue, const std::optional<std::string>& media,
                       std::optional<bool> landscape);

// The sheet less its margins, turned for landscape.
PrintableArea CupsPrintableArea(const CupsMedia& media);

}  // namespace lw::device::cups
