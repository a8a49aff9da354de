/*
 * Turns a control template into a Qt widget. CreateControlWidget picks a maker by the kind of
 * control, and the style bits then decide the Qt class, alignment and behaviour. Focus policy,
 * geometry and enabled state are set afterwards in one place, so the makers need not handle the
 * box. Each widget is created as a child of the given parent, which thereby owns it.
 */
#include "platform/ui/qt/control_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>

#include "platform/resources/window_styles.h"
#include "platform/ui/control_traits.h"
#include "platform/ui/qt/app_icon.h"
#include "platform/ui/qt/page_view.h"
#include "platform/ui/qt/path_label.h"

namespace lw::ui::qt {
namespace {

QString Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// ES_LOWERCASE: what is typed is folded to lower case.
class LowerCaseValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  // Qt passes the text by reference, so the change made here ends up in the field: "ABc" becomes
  // "abc". The answer is Acceptable for any text, so no typing is refused.
  State validate(QString& input, int&) const override {
    input = input.toLower();
    return Acceptable;
  }
};

QWidget* CreateStatic(const ControlTemplate& control, QWidget* parent) {
  std::uint32_t kind = control.style & SS_TYPEMASK;
  if (kind == SS_ICON) {
    auto* label = new QLabel(parent);
    // For an icon control the text is the name of an icon, not a caption.
    label->setPixmap(AppIcon(control.text).pixmap(32, 32));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  }
  // The range test relies on the values of the rectangle and frame types being consecutive, with
  // the rectangles first; the test against SS_WHITERECT below relies on the same order.
  if (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME) {
    auto* frame = new QFrame(parent);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = frame->palette();
    QColor color = kind == SS_BLACKRECT || kind == SS_BLACKFRAME
                       ? palette.color(QPalette::WindowText)
                   : kind == SS_GRAYRECT || kind == SS_GRAYFRAME ? palette.color(QPalette::Mid)
                                                                 : palette.color(QPalette::Light);
    // Rectangles are filled through the Window role; frames get only an outline, which Qt draws in
    // the WindowText role.
    if (kind <= SS_WHITERECT) {
      palette.setColor(QPalette::Window, color);
      frame->setAutoFillBackground(true);
    } else {
      palette.setColor(QPalette::WindowText, color);
      frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    frame->setPalette(palette);
    return frame;
  }
  // Tested apart from the type bits, so a path label still takes its alignment from its type.
  const bool path = (control.style & SS_PATHELLIPSIS) != 0;
  QLabel* label = path ? new PathLabel(parent) : new QLabel(parent);
  // Without this, Qt would guess the format and could render a caption containing tags as rich
  // text.
  label->setTextFormat(Qt::PlainText);
  label->setText(Text(control.text));
  Qt::Alignment horizontal = kind == SS_CENTER  ? Qt::AlignHCenter
                             : kind == SS_RIGHT ? Qt::AlignRight
                                                : Qt::AlignLeft;
  label->setAlignment(horizontal | Qt::AlignTop);
  label->setWordWrap(kind != SS_LEFTNOWORDWRAP && !path);
  return label;
}

QWidget* CreateButton(const ControlTemplate& control, QWidget* parent) {
  QString text = Text(control.text);
  if (IsGroupBox(control)) {
    auto* box = new QGroupBox(text, parent);
    // A group box is only decoration: the mouse passes through it, and it takes no focus.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
  }
  if (IsCheckBox(control) || IsRadioButton(control)) {
    QAbstractButton* button;
    if (IsCheckBox(control)) {
      auto* check = new QCheckBox(text, parent);
      std::uint32_t kind = control.style & BS_TYPEMASK;
      // Only the two three-state types can show the indeterminate state.
      check->setTristate(kind == BS_3STATE || kind == BS_AUTO3STATE);
      button = check;
    } else {
      auto* radio = new QRadioButton(text, parent);
      // Qt would otherwise treat the radio buttons of one parent as a single group, so a choice in
      // one group would clear the choice in another.
      radio->setAutoExclusive(false);
      button = radio;
    }
    // The reversed layout puts the caption to the left of the mark.
    if (control.style & BS_LEFTTEXT) button->setLayoutDirection(Qt::RightToLeft);
    return button;
  }
  auto* push = new QPushButton(text, parent);
  // In a dialog, Qt makes push buttons auto-default, so Enter would press whichever has the focus;
  // here only the template's style names a default button.
  push->setAutoDefault(false);
  push->setDefault(IsDefaultPushButton(control));
  return push;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
  auto* edit = new QLineEdit(Text(control.text), parent);
  edit->setFrame((control.style & WS_BORDER) != 0);
  edit->setReadOnly((control.style & ES_READONLY) != 0);
  if (control.style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
  if (control.style & ES_LOWERCASE) edit->setValidator(new LowerCaseValidator(edit));
  Qt::Alignment horizontal = (control.style & ES_CENTER)  ? Qt::AlignHCenter
                             : (control.style & ES_RIGHT) ? Qt::AlignRight
                                                          : Qt::AlignLeft;
  edit->setAlignment(horizontal | Qt::AlignVCenter);
  return edit;
}

QWidget* CreateListView(const ControlTemplate& control, QWidget* parent) {
  auto* view = new QListView(parent);
  view->setFrameShape((control.style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return view;
}

QComboBox* CreateCombo(const ControlTemplate& control, QWidget* parent) {
  auto* box = new QComboBox(parent);
  if (IsEditableCombo(control)) {
    box->setEditable(true);
    // Enter would otherwise add the typed text to the list as a new item.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Qt's own completer would finish the typed text from the items.
    box->setCompleter(nullptr);
    // When the edit field loses the focus, Qt chooses the item that its
    // text names and reports that as the user's choice; the dialog manager
    // chooses nothing then (the type editor would lose the values shown).
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
  }
  return box;
}

}  // namespace

// "R&D" becomes "R&&D", which Qt shows as "R&D"; a single '&' would vanish and underline the D.
QString LiteralButtonCaption(const QString& text) {
  QString caption = text;
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return caption;
}

QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent,
                             const DialogUnits& units) {
  // Each ControlKind needs a case that sets this, as the lines after the switch use it.
  QWidget* widget = nullptr;
  QRect box = units.Box(control.x, control.y, control.cx, control.cy);
  switch (control.kind) {
    case ControlKind::kStatic:
      widget = CreateStatic(control, parent);
      widget->setFocusPolicy(Qt::NoFocus);
      break;
    case ControlKind::kButton:
      widget = CreateButton(control, parent);
      break;
    case ControlKind::kEdit:
      widget = CreateEdit(control, parent);
      break;
    case ControlKind::kListBox:
      widget = CreateListView(control, parent);
      break;
    case ControlKind::kPageView:
      widget = new PageView(parent);
      break;
    case ControlKind::kComboBox: {
      QComboBox* combo = CreateCombo(control, parent);
      // The template's height is that of the dropped-down list; the box
      // itself is as high as its style makes it.
      int height = std::min(combo->sizeHint().height(), box.height());
      int item = combo->fontMetrics().height() + 2;
      // With a template height of 100 px, a box of 24 and a font height of 16, an item takes 18,
      // and 76 / 18 gives 4 rows. A template no higher than the box gives 0, which is raised to 1.
      combo->setMaxVisibleItems(std::max(1, (box.height() - height) / std::max(1, item)));
      // Must follow the row count, which needs the full template height.
      box.setHeight(height);
      widget = combo;
      break;
    }
  }
  // Widgets without focus, such as labels and group boxes, stay that way. The others can be
  // clicked into, but Tab reaches them only if the template makes them tab stops.
  if (widget->focusPolicy() != Qt::NoFocus) {
    widget->setFocusPolicy(IsTabStop(control) ? Qt::StrongFocus : Qt::ClickFocus);
  }
  widget->setGeometry(box);
  widget->setEnabled((control.style & WS_DISABLED) == 0);
  return widget;
}

}  // namespace lw::ui::qt
