/*
 * Collects the PNG files in an icon's resource folder as images ordered by size, taking each size
 * from the file's name and not from its contents.
 */
#include "platform/resources/icon_images.h"

#include <algorithm>
#include <string>

#include "platform/resources/resource_script.h"
#include "platform/resources/resources.h"

namespace lw {

std::vector<IconImage> LoadIconImages(std::string_view name) {
  std::vector<IconImage> images;
  for (const auto& [file, bytes] : ResourcesUnder("icons/" + std::string(name))) {
    if (!file.ends_with(".png")) continue;
    // "48.png" less its four-character ending gives 48; files whose names give no positive number
    // are skipped.
    auto size = ScriptNumber(file.substr(0, file.size() - 4));
    if (size && *size > 0) images.push_back({static_cast<int>(*size), bytes});
  }
  std::sort(images.begin(), images.end(),
            [](const IconImage& a, const IconImage& b) { return a.size < b.size; });
  return images;
}

}  // namespace lw
