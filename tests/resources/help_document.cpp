/*
 * Loads help HTML into a QTextDocument and indexes it once, in the constructor: a walk over the
 * text fragments gathers anchors and links, then a walk over the frame tree gathers table rows.
 * Anchors, rows and section ends are all character positions in that one document, so callers can
 * compare them directly.
 */
#include "help_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <climits>

namespace lw::testing {
namespace {

bool IsBreak(QChar ch) {
  return ch.isSpace() || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator ||
         ch == QChar::Nbsp || ch.unicode() == 0xfdd0 || ch.unicode() == 0xfdd1;
}

void CollectRows(QTextFrame* frame, std::vector<HelpTableRow>& rows) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      for (int row = 0; row < table->rows(); ++row) {
        HelpTableRow entry;
        entry.position = table->cellAt(row, 0).firstPosition();
        for (int column = 0; column < table->columns(); ++column) {
          QTextTableCell cell = table->cellAt(row, column);
          QTextCursor cursor = cell.firstCursorPosition();
          cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
          entry.cells.push_back(CollapseBlanks(cursor.selectedText()));
        }
        rows.push_back(entry);
      }
    }
    // A table inside a cell is a child frame of the outer table, so the walk goes down into tables
    // too.
    CollectRows(child, rows);
  }
}

}  // namespace

std::string CollapseBlanks(const QString& text) {
  QString collapsed;
  bool blank = false;
  for (QChar ch : text) {
    if (IsBreak(ch)) {
      // A break only marks a blank as due; it is written before the next visible character. So " a
      // b " gives "a b", with nothing at either end.
      blank = !collapsed.isEmpty();
      continue;
    }
    if (blank) collapsed += QLatin1Char(' ');
    blank = false;
    collapsed += ch;
  }
  return collapsed.toStdString();
}

HelpDocument::HelpDocument(std::string_view html) {
  document_.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
  for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextCharFormat format = it.fragment().charFormat();
      for (const QString& name : format.anchorNames()) {
        // An anchor can span several fragments; emplace keeps the first position met.
        anchors_.emplace(name.toStdString(), it.fragment().position());
      }
      if (!format.anchorHref().isEmpty()) links_.push_back(format.anchorHref().toStdString());
    }
  }
  CollectRows(document_.rootFrame(), rows_);
}

int HelpDocument::SectionEnd(const std::string& name) const {
  auto found = anchors_.find(name);
  if (found == anchors_.end()) return -1;
  int end = INT_MAX;
  for (const auto& [other, position] : anchors_) {
    // Strictly greater, so another anchor at the same place does not end the section at once.
    if (position > found->second) end = std::min(end, position);
  }
  // The last section ends at the last position a cursor can take, one less than the character
  // count.
  return end == INT_MAX ? document_.characterCount() - 1 : end;
}

std::string HelpDocument::Section(const std::string& name) const {
  auto found = anchors_.find(name);
  if (found == anchors_.end()) return {};
  return Text(found->second, SectionEnd(name));
}

std::string HelpDocument::Text(int from, int to) const {
  QTextCursor cursor(&document_);
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  return CollapseBlanks(cursor.selectedText());
}

}  // namespace lw::testing
