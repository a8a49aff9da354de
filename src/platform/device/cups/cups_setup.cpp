/*
 * Reads what a queue offers along with the choices in force, and writes new choices into the
 * user's options. SaveCupsSetup first calls ReadCupsSetup to check the values against what the
 * queue takes now, then fetches the destination list over a fresh connection, changes one entry
 * and hands the whole list back. A value that is refused ends the call before that connection is
 * made.
 */
#include "platform/device/cups/cups_setup.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>

#include "platform/device/cups/cups_library.h"
#include "platform/device/cups/cups_queue.h"

namespace lw::device::cups {

namespace {

ipp_attribute_t* Supported(const CupsQueue& queue, const char* option) {
  return Cups().cupsFindDestSupported(queue.http(), queue.dest(), queue.info(), option);
}

// An option the queue does not report gives a null attribute, which ippGetCount counts as 0, so
// the list comes back empty.
std::vector<std::string> SupportedNames(const CupsQueue& queue, const char* option) {
  std::vector<std::string> names;
  ipp_attribute_t* supported = Supported(queue, option);
  for (int i = 0, n = Cups().ippGetCount(supported); i < n; ++i) {
    if (const char* name = Cups().ippGetString(supported, i, nullptr)) names.emplace_back(name);
  }
  return names;
}

// The media's name for people: its common name ("A4", "Letter"), else what
// the server makes of it ("100 x 150 mm"), else its PWG name.
std::string ReadableMediaName(const CupsQueue& queue, const std::string& media) {
  if (pwg_media_t* known = Cups().pwgMediaForPWG(media.c_str());
      known && known->ppd && *known->ppd) {
    return known->ppd;
  }
  cups_size_t size;
  if (Cups().cupsGetDestMediaByName(queue.http(), queue.dest(), queue.info(), media.c_str(),
                                    CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
    const char* name = Cups().cupsLocalizeDestMedia(queue.http(), queue.dest(), queue.info(),
                                                    CUPS_MEDIA_FLAGS_DEFAULT, &size);
    if (name && *name) return name;
  }
  return media;
}

// Whether the user's own lpoptions name a default destination: a line
// beginning "Default" in a file libcups keeps them in (for root, versions
// differ in which).
bool UserChoseDefault() {
  std::vector<std::string> files;
  if (const char* home = std::getenv("HOME")) {
    files.push_back(std::string(home) + "/.cups/lpoptions");
  }
  // For root both files are searched, and a Default line in either is enough.
  if (getuid() == 0) {
    const char* root = std::getenv("CUPS_SERVERROOT");
    files.push_back(std::string(root ? root : "/etc/cups") + "/lpoptions");
  }
  for (const std::string& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      // The blank after the word is part of the match, so a longer word that merely begins with
      // "Default" does not count. A file that cannot be opened yields no lines.
      if (line.rfind("Default ", 0) == 0 || line.rfind("Default\t", 0) == 0) return true;
    }
  }
  return false;
}

// A whole number the user's options hold, or `fallback`.
int ChosenNumber(const CupsQueue& queue, const char* option, int fallback) {
  const std::string text = queue.ChosenValue(option);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one positive number: "2" gives 2, while "2x", "0" and an empty text
  // give the fallback.
  return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
}

template <typename T>
bool Takes(const std::vector<T>& supported, const T& value) {
  return std::find(supported.begin(), supported.end(), value) != supported.end();
}

}  // namespace

int ReadCupsSetup(const std::string& queue, CupsSetup& setup) {
  CupsQueue opened;
  if (!opened.Open(queue)) return 0;
  // Clears lists left from an earlier read, which would otherwise grow. It comes after Open, so a
  // failed read leaves the caller's `setup` as it was.
  setup = CupsSetup();
  setup.media_supported = SupportedNames(opened, "media");
  for (const std::string& media : setup.media_supported) {
    // One name is added for each medium, so both lists share their indexes.
    setup.media_names.push_back(ReadableMediaName(opened, media));
  }
  setup.media = opened.ChosenValue("media");
  setup.sides_supported = SupportedNames(opened, "sides");
  setup.sides = opened.ChosenValue("sides");
  ipp_attribute_t* orientations = Supported(opened, "orientation-requested");
  for (int i = 0, n = Cups().ippGetCount(orientations); i < n; ++i) {
    setup.orientations_supported.push_back(Cups().ippGetInteger(orientations, i));
  }
  std::string orientation = opened.ChosenValue("orientation-requested");
  // Accepts a keyword or a number: "landscape" and "4" both give 4. Unknown text gives -1, which
  // fails the range test and leaves the orientation at kPortrait.
  int value = Cups().ippEnumValue("orientation-requested", orientation.c_str());
  if (value >= kPortrait && value <= kReversePortrait) setup.orientation = value;
  setup.copies = ChosenNumber(opened, "copies", 1);
  setup.number_up = ChosenNumber(opened, "number-up", 1);
  return 1;
}

int SaveCupsSetup(const std::string& queue, const CupsSetup& setup) {
  CupsSetup offered;
  if (!ReadCupsSetup(queue, offered)) return 0;
  // With no media listed there is nothing to check the choice against, so it is neither checked
  // here nor saved below.
  const bool with_media = !offered.media_supported.empty();
  // An empty list of sides or orientations likewise skips its check. Copies and pages per sheet
  // are checked against fixed limits, whatever the queue reports.
  if (setup.copies < 1 || setup.copies > kMaxCupsCopies ||
      (setup.number_up != 1 && setup.number_up != 2 && setup.number_up != 4) ||
      (with_media && !Takes(offered.media_supported, setup.media)) ||
      (!offered.sides_supported.empty() && !Takes(offered.sides_supported, setup.sides)) ||
      (!offered.orientations_supported.empty() &&
       !Takes(offered.orientations_supported, setup.orientation))) {
    return 0;
  }

  CupsConnection connection = CupsConnection::Open();
  if (!connection.is_open()) return 0;
  cups_dest_t* dests = nullptr;
  int count = Cups().cupsGetDests2(connection.get(), &dests);
  // Points into `dests`, so the options set below change the list that cupsSetDests2 is given.
  cups_dest_t* dest = Cups().cupsGetDest(queue.c_str(), nullptr, count, dests);
  int saved = 0;
  if (dest != nullptr) {
    if (!UserChoseDefault()) {
      // The list also flags the server's own default, and cupsSetDests2 writes a flagged entry as
      // the user's Default line. The flags are therefore cleared on all entries, not just this
      // one.
      for (int i = 0; i < count; ++i) dests[i].is_default = 0;
    }
    if (with_media) {
      // cupsAddOption replaces an option of the same name and may move the array, so both the
      // count and the pointer have to be stored back each time.
      dest->num_options =
          Cups().cupsAddOption("media", setup.media.c_str(), dest->num_options, &dest->options);
    }
    if (!setup.sides.empty()) {
      dest->num_options =
          Cups().cupsAddOption("sides", setup.sides.c_str(), dest->num_options, &dest->options);
    }
    dest->num_options =
        Cups().cupsAddOption("orientation-requested", std::to_string(setup.orientation).c_str(),
                             dest->num_options, &dest->options);
    dest->num_options = Cups().cupsAddOption("copies", std::to_string(setup.copies).c_str(),
                                             dest->num_options, &dest->options);
    dest->num_options = Cups().cupsAddOption("number-up", std::to_string(setup.number_up).c_str(),
                                             dest->num_options, &dest->options);
    // The full list goes back because the options file is rewritten from it; passing one entry
    // would lose the options of the others. cupsSetDests2 gives 0 on success, the reverse of this
    // function.
    saved = Cups().cupsSetDests2(connection.get(), count, dests) == 0 ? 1 : 0;
  }
  Cups().cupsFreeDests(count, dests);
  return saved;
}

}  // namespace lw::device::cups
