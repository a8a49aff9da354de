// The program's icons from res/icons, as Qt icons.
#pragma once

#include <QIcon>
#include <string>

namespace lw::ui::qt {

// Icon `name` with every size it has; an empty icon when it has none.
QIcon AppIcon(const std::string& name);

}  // namespace lw::ui::qt
