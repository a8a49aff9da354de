/*
 * Shows one preview page on an inner sheet widget and turns keys and wheel steps into events for a
 * callback. ShowPage copies the page and sheet into the widget; it, SetZoom and every resize end
 * in Layout, which works out the pixels per twip and sizes the widget. Painting then uses that
 * scale for paper, printable area and text alike, so positions stay in twips until they are drawn.
 */
#include "platform/ui/qt/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/utf8.h"

namespace lw::ui::qt {

// Room around the sheet, in pixels.
constexpr int kBorder = 12;

class PageView::Sheet final : public QWidget {
 public:
  explicit Sheet(QWidget* parent) : QWidget(parent) {}

  device::PreviewPage page;
  device::PreviewSheet sheet;  // twips
  double scale = 0;            // pixels per twip

 protected:
  // The whole sheet of paper, white, with the printable area where the
  // printer puts it, its edge marked in light gray; the text is kept to it.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const QRectF paper(kBorder, kBorder, sheet.width * scale, sheet.height * scale);
    painter.fillRect(paper, Qt::white);
    painter.setPen(Qt::black);
    // Grown by a pixel to the top and left so that the outline lies just outside the paper.
    painter.drawRect(paper.adjusted(-1, -1, 0, 0));
    const QRectF printable(Origin(),
                           QSizeF(sheet.printable_width * scale, sheet.printable_height * scale));
    if (printable != paper) {
      painter.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 0, Qt::DotLine));
      painter.drawRect(printable);
    }
    painter.setPen(Qt::black);
    painter.setClipRect(printable);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const device::PreviewRun& run : page.runs) DrawRun(painter, run);
  }

 private:
  // The printable area's top left corner, in pixels.
  QPointF Origin() const {
    return {kBorder + sheet.printable_x * scale, kBorder + sheet.printable_y * scale};
  }

  // Each character in its own cell, as the printer places it, in the style
  // of the stretch its first byte is in.
  void DrawRun(QPainter& painter, const device::PreviewRun& run) {
    QFont font(QString::fromStdString(run.font.lfFaceName));
    font.setStyleHint(QFont::TypeWriter);
    // A height of -240 twips at 1/15 pixel per twip gives 16 pixels. The sign is dropped, and a
    // tiny scale still gives 1, since Qt refuses a pixel size of 0.
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(std::abs(run.font.lfHeight) * scale))));
    // Bold and italic in the same cells: every character is placed by itself.
    std::optional<device::TextStyle> set;
    // `set` starts empty, so the first drawn character always hands the font to the painter; after
    // that only a change of style does.
    auto use_style = [&](device::TextStyle style) {
      if (set == style) return;
      font.setBold(style == device::TextStyle::bold || style == device::TextStyle::bold_italic);
      font.setItalic(style == device::TextStyle::italic || style == device::TextStyle::bold_italic);
      painter.setFont(font);
      set = style;
    };
    std::size_t stretch = 0;
    std::size_t stretch_end = run.styles.empty() ? 0 : run.styles[0].length;
    // Moves forward only, so bytes must be asked for in rising order, as both loops below do. With
    // stretches of 3 and 2 bytes, byte 2 is in the first, byte 3 in the second, and from byte 5 on
    // the style is regular.
    auto style_at = [&](std::size_t byte) {
      while (stretch < run.styles.size() && byte >= stretch_end) {
        if (++stretch < run.styles.size()) stretch_end += run.styles[stretch].length;
      }
      return stretch < run.styles.size() ? run.styles[stretch].style : device::TextStyle::regular;
    };
    const QPointF origin = Origin();
    const double baseline = origin.y() + (run.y + run.ascent) * scale;
    auto draw = [&](double cell, char32_t code, std::size_t byte) {
      if (code == U' ') return;
      use_style(style_at(byte));
      const QString text = QString::fromUcs4(&code, 1);
      painter.drawText(QPointF(origin.x() + (run.x + cell * run.advance) * scale, baseline), text);
    };
    // Without cell counts each byte is one character in one cell, its value taken as the code
    // point.
    if (!run.has_cells) {
      for (std::size_t i = 0; i < run.text.size(); ++i) {
        draw(static_cast<double>(i), static_cast<unsigned char>(run.text[i]), i);
      }
      return;
    }
    double cell = 0;
    std::size_t next = 0;
    std::string_view text(run.text);
    for (std::uint8_t cells : run.cells) {
      if (next >= text.size()) break;
      char32_t code = 0;
      const std::size_t at = next;
      // A byte that does not decode gives length 0; it is drawn as a question mark and skipped
      // alone, so the loop still moves on.
      const std::size_t length = DecodeUtf8(text.substr(next), code);
      next += length == 0 ? 1 : length;
      // A mark of no cells sits on the character before it.
      draw(cells == 0 ? std::max(0.0, cell - 1) : cell, length == 0 ? U'?' : code, at);
      // For an e with a combining accent, cells 1 and 0, the e is drawn at cell 0 and the accent
      // at 1 - 1 = 0 too.
      cell += cells;
    }
  }
};

PageView::PageView(QWidget* parent) : QScrollArea(parent), sheet_(new Sheet(this)) {
  setWidget(sheet_);
  setWidgetResizable(false);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::StrongFocus);
}

void PageView::SetNotify(std::function<void(ControlEvent)> notify) {
  notify_ = std::move(notify);
  InstallKeys();
}

void PageView::InstallKeys() {
  // The filter sits on the window the view is in at the first call, so the view must be inside its
  // window by then.
  if (keys_installed_) return;
  keys_installed_ = true;
  // Keys that the window's other controls leave reach the window.
  window()->installEventFilter(this);
}

// Returns whether the key became an event; the callers pass on the rest. The keypad flag is masked
// out so that keypad keys count as plain ones.
bool PageView::HandleKey(QKeyEvent* event) {
  if (!notify_) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  std::optional<ControlEvent> what;
  if (modifiers == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_PageUp:
        what = ControlEvent::kPagePrevious;
        break;
      case Qt::Key_PageDown:
        what = ControlEvent::kPageNext;
        break;
      case Qt::Key_Home:
        what = ControlEvent::kPageFirst;
        break;
      case Qt::Key_End:
        what = ControlEvent::kPageLast;
        break;
      case Qt::Key_F5:
        what = ControlEvent::kRefresh;
        break;
      default:
        break;
    }
  } else if (modifiers & Qt::ControlModifier) {
    // Ctrl++ comes as Ctrl+= or Ctrl+Shift+= on most keyboards.
    if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
      what = ControlEvent::kZoomIn;
    } else if (event->key() == Qt::Key_Minus) {
      what = ControlEvent::kZoomOut;
    }
  } else if (modifiers == Qt::AltModifier) {
    if (event->key() == Qt::Key_Left) what = ControlEvent::kEntryPrevious;
    if (event->key() == Qt::Key_Right) what = ControlEvent::kEntryNext;
  }
  if (!what) return false;
  notify_(*what);
  return true;
}

bool PageView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::KeyPress) {
    return HandleKey(static_cast<QKeyEvent*>(event));
  }
  return QScrollArea::eventFilter(watched, event);
}

void PageView::keyPressEvent(QKeyEvent* event) {
  // An unused key, such as an arrow, scrolls as in any scroll area.
  if (!HandleKey(event)) QScrollArea::keyPressEvent(event);
}

void PageView::ShowPage(const device::PreviewPage& page, const device::PreviewSheet& sheet) {
  sheet_->page = page;
  sheet_->sheet = sheet;
  Layout();
  sheet_->update();
}

const device::PreviewPage& PageView::page() const {
  return sheet_->page;
}

const device::PreviewSheet& PageView::sheet() const {
  return sheet_->sheet;
}

void PageView::SetZoom(PageZoom zoom) {
  zoom_ = zoom;
  Layout();
}

void PageView::Layout() {
  // At least 1, so that an empty sheet does not divide by zero below.
  const double width = std::max(1, sheet_->sheet.width);
  const double height = std::max(1, sheet_->sheet.height);
  const QSize room = viewport()->size() - QSize(2 * kBorder, 2 * kBorder);
  switch (zoom_.fit) {
    case PageZoom::Fit::kPage:
      scale_ = std::min(room.width() / width, room.height() / height);
      break;
    case PageZoom::Fit::kWidth:
      // Less the scroll bar that a page taller than the view brings.
      scale_ = (room.width() - verticalScrollBar()->sizeHint().width()) / width;
      break;
    case PageZoom::Fit::kPercent:
      // There are 1440 twips to the inch: 150 percent at 96 dots per inch is 1.5 * 96 / 1440 = 0.1
      // pixel per twip.
      scale_ = zoom_.percent / 100.0 * logicalDpiX() / 1440.0;
      break;
  }
  // A view smaller than the borders makes the room negative; the floor keeps the scale above zero.
  scale_ = std::max(scale_, 0.001);
  sheet_->scale = scale_;
  sheet_->resize(static_cast<int>(std::ceil(width * scale_)) + 2 * kBorder,
                 static_cast<int>(std::ceil(height * scale_)) + 2 * kBorder);
  sheet_->update();
}

void PageView::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y();
  // Sideways steps, and all steps before a callback is set, only scroll.
  if (steps == 0 || !notify_) {
    QScrollArea::wheelEvent(event);
    return;
  }
  if (event->modifiers() & Qt::ControlModifier) {
    notify_(steps > 0 ? ControlEvent::kZoomIn : ControlEvent::kZoomOut);
    event->accept();
    return;
  }
  // The wheel scrolls a page larger than the view, and turns the page at
  // its top or bottom.
  QScrollBar* bar = verticalScrollBar();
  if ((steps < 0 && bar->value() < bar->maximum()) || (steps > 0 && bar->value() > 0)) {
    QScrollArea::wheelEvent(event);
    return;
  }
  notify_(steps > 0 ? ControlEvent::kPagePrevious : ControlEvent::kPageNext);
  // Going forward starts the new page at its top; going back, the bar is already at 0.
  if (steps < 0) bar->setValue(0);
  event->accept();
}

void PageView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  Layout();
}

}  // namespace lw::ui::qt
