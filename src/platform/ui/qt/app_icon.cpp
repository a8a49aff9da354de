/*
 * Builds one icon from several PNG images, skipping those that Qt cannot decode, so a bad image
 * costs only its own size.
 */
#include "platform/ui/qt/app_icon.h"

#include <QPixmap>

#include "platform/resources/icon_images.h"

namespace lw::ui::qt {

QIcon AppIcon(const std::string& name) {
  QIcon icon;
  for (const IconImage& image : LoadIconImages(name)) {
    QPixmap pixmap;
    if (pixmap.loadFromData(reinterpret_cast<const uchar*>(image.png.data()),
                            static_cast<uint>(image.png.size()), "PNG")) {
      icon.addPixmap(pixmap);
    }
  }
  return icon;
}

}  // namespace lw::ui::qt
