// Icons as data: res/icons/<NAME>/<size>.png, one square PNG per size.
#pragma once

#include <string_view>
#include <vector>

namespace lw {

struct IconImage {
  int size = 0;          // width and height in pixels
  std::string_view png;  // the PNG file's bytes
};

// The images of icon `name`, smallest first; none when it has none.
std::vector<IconImage> LoadIconImages(std::string_view name);

}  // namespace lw
