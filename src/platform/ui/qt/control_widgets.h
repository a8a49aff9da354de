// The Qt widget of each control of a template, placed at its box in dialog
// units: labels, frames and icons for statics; push buttons, check boxes,
// radio buttons and group boxes; line edits; list views; combo boxes.
// Text is plain everywhere; signals are connected by the window.
#pragma once

#include <QWidget>

#include "platform/resources/dialog_template.h"
#include "platform/ui/qt/dialog_units.h"

namespace lw::ui::qt {

QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent,
                             const DialogUnits& units);

// The caption of a check box or radio button set by the program: '&' shows
// as itself.
QString LiteralButtonCaption(const QString& text);

}  // namespace lw::ui::qt
