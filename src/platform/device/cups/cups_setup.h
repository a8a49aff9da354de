// The data of a CUPS queue's set-up: which media, sides and orientations the
// queue takes and which the user has chosen, with the copies and pages per
// sheet (number-up) of the user's jobs. A choice is saved as the user's
// lpoptions for the queue (for root, the lpoptions file of CUPS_SERVERROOT),
// so that every program printing there sees it.
#pragma once

#include <string>
#include <vector>

namespace lw::device::cups {

// IPP orientation-requested values.
inline constexpr int kPortrait = 3;
inline constexpr int kLandscape = 4;
inline constexpr int kReverseLandscape = 5;
inline constexpr int kReversePortrait = 6;

struct CupsSetup {
  std::vector<std::string> media_supported;  // PWG names, as "iso_a4_210x297mm"
  std::vector<std::string> media_names;      // the same by their names for people, as "A4"
  std::string media;                         // chosen: lpoptions, else the queue's default
  std::vector<std::string> sides_supported;  // "one-sided", "two-sided-long-edge", ...
  std::string sides;
  std::vector<int> orientations_supported;  // kPortrait ...
  int orientation = kPortrait;
  int copies = 1;     // 1 to kMaxCupsCopies
  int number_up = 1;  // pages per sheet: 1, 2 or 4
};

inline constexpr int kMaxCupsCopies = 9999;

// Reads the queue's set-up; 0 when there is no server or no such queue.
int ReadCupsSetup(const std::string& queue, CupsSetup& setup);

// Saves media, sides, orientation, copies and number-up of `setup` as the
// user's lpoptions for the queue; a value the queue does not take (copies
// outside 1 to kMaxCupsCopies, pages per sheet other than 1, 2 or 4), no
// server or no such queue give 0 and save nothing. A queue that lists no media saves the rest
// without one. The server's default printer is written down only when the
// user's lpoptions chose it already, so saving never pins today's default.
int SaveCupsSetup(const std::string& queue, const CupsSetup& setup);

}  // namespace lw::device::cups
