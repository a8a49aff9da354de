// The print run's test fixture: three small files, and what the run leaves
// behind (pages printed, entries left in the selection list).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "listing_fixture.h"

namespace lw::testing {

inline std::string Lines(int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// The header names of the printed pages, in printing order.
inline std::vector<std::string> PrintedFiles(const std::string& output) {
  std::vector<std::string> names;
  if (output.empty()) return names;
  for (const std::string& page : Pages(output)) names.push_back(page.substr(0, page.find(' ')));
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

inline std::vector<std::string> Remaining(const FakeSelection& selection) {
  std::vector<std::string> paths;
  for (const Entry& e : selection.entries) paths.push_back(e.path);
  return paths;
}

inline constexpr MessageStyle kNote = TaskModal(MessageIcon::kInformation);
inline constexpr MessageStyle kError = TaskModal(MessageIcon::kError);
inline constexpr MessageStyle kInvalid = TaskModal(MessageIcon::kWarning);

class PrintRunTest : public ListingTest {
 protected:
  void AddThree() {
    for (const char* name : {"/src/a.c", "/src/b.c", "/src/c.c"}) {
      AddFile(name, Lines(1, 20));
      Select(name);
    }
  }
};

}  // namespace lw::testing
