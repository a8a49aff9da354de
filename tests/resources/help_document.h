// The help file mox.hlp as the help window reads it: a QTextDocument made
// from its HTML, with its anchors, its links and the cells of its tables.
#pragma once

#include <QTextDocument>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lw::testing {

struct HelpTableRow {
  int position = 0;                // where the row begins in the document
  std::vector<std::string> cells;  // each cell's text, blanks collapsed
};

class HelpDocument {
 public:
  explicit HelpDocument(std::string_view html);

  // Named anchors and where they stand.
  const std::map<std::string, int>& anchors() const { return anchors_; }
  // The targets of every link, as written.
  const std::vector<std::string>& links() const { return links_; }
  const std::vector<HelpTableRow>& rows() const { return rows_; }

  // The text from the anchor `name` to the next anchor (or the end), blanks
  // collapsed; empty when there is no such anchor.
  std::string Section(const std::string& name) const;
  // Where the section of `name` ends.
  int SectionEnd(const std::string& name) const;

 private:
  std::string Text(int from, int to) const;

  mutable QTextDocument document_;  // a cursor needs it writable
  std::map<std::string, int> anchors_;
  std::vector<std::string> links_;
  std::vector<HelpTableRow> rows_;
};

// `text` with every run of blanks, line and paragraph breaks made one blank,
// and none at either end.
std::string CollapseBlanks(const QString& text);

}  // namespace lw::testing
