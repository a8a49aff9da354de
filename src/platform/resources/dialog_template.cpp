/*
 * Reads dialog templates and style expressions from script text. ParseDialogTemplate takes the
 * DIALOG line first, then an optional CLASS line, the controls, and last the STRETCH lines, which
 * refer back to controls already read. Any line out of form or out of order makes the whole
 * template none, so a caller does not get a partly read dialog.
 */
#include "platform/resources/dialog_template.h"

#include <array>
#include <utility>

#include "platform/resources/resource_script.h"
#include "platform/resources/resources.h"
#include "platform/resources/window_styles.h"

namespace lw {
namespace {

std::optional<ControlKind> KindByName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, ControlKind>, 6> kKinds = {{
      {"STATIC", ControlKind::kStatic},
      {"BUTTON", ControlKind::kButton},
      {"EDIT", ControlKind::kEdit},
      {"LISTBOX", ControlKind::kListBox},
      {"COMBOBOX", ControlKind::kComboBox},
      {"PAGEVIEW", ControlKind::kPageView},
  }};
  for (const auto& [known, kind] : kKinds) {
    if (known == name) return kind;
  }
  return std::nullopt;
}

// Four numbers from words[first] on: x, y, cx, cy.
bool ReadBox(const std::vector<std::string>& words, std::size_t first, int (&box)[4]) {
  // There is no check of the word count here, so callers must make sure that words[first + 3]
  // exists. On failure `box` may be partly overwritten.
  for (int i = 0; i < 4; ++i) {
    auto value = ScriptNumber(words[first + i]);
    if (!value) return false;
    box[i] = static_cast<int>(*value);
  }
  return true;
}

// STRETCH id x y cx cy, for a control already read.
bool ReadStretch(const std::vector<std::string>& words, DialogTemplate& dialog) {
  auto id = ScriptId(words[1]);
  int box[4];
  if (!id || !ReadBox(words, 2, box)) return false;
  bool known = false;
  // The id must belong to a control already in the template, and each percentage must lie from 0
  // to 100; otherwise the rule is refused.
  for (const ControlTemplate& control : dialog.controls) known = known || control.id == *id;
  for (int percent : box) known = known && percent >= 0 && percent <= 100;
  if (!known) return false;
  dialog.stretch.push_back({static_cast<int>(*id), box[0], box[1], box[2], box[3]});
  return true;
}

}  // namespace

std::optional<std::uint32_t> ParseStyle(std::string_view text) {
  std::uint32_t bits = 0;
  while (true) {
    std::size_t bar = text.find('|');
    // With no bar left, `bar` is npos and the part is all the remaining text. Numbers are tried
    // before names, and the parts are joined with OR, so "1|4" gives 5.
    std::string_view part = text.substr(0, bar);
    if (auto number = ScriptNumber(part)) {
      bits |= static_cast<std::uint32_t>(*number);
    } else if (auto named = StyleBitsByName(part)) {
      bits |= *named;
    } else {
      return std::nullopt;
    }
    if (bar == std::string_view::npos) return bits;
    text.remove_prefix(bar + 1);
  }
}

std::optional<DialogTemplate> ParseDialogTemplate(std::string_view name, std::string_view text) {
  auto lines = ReadResourceScript(text);
  if (!lines || lines->empty()) return std::nullopt;
  DialogTemplate dialog;
  dialog.name = std::string(name);
  const auto& head = lines->front().words;
  int box[4];
  // The count is tested first, which makes head[0] and the box in words 2 to 5 present when they
  // are read.
  if (head.size() != 7 || head[0] != "DIALOG" || !ReadBox(head, 2, box)) return std::nullopt;
  auto style = ParseStyle(head[6]);
  if (!style) return std::nullopt;
  dialog.caption = head[1];
  dialog.x = box[0], dialog.y = box[1], dialog.cx = box[2], dialog.cy = box[3];
  dialog.style = *style;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    const auto& words = (*lines)[i].words;
    // CLASS counts only directly below the DIALOG line. Further down it falls through to the test
    // for eight words and fails.
    if (words.size() == 2 && words[0] == "CLASS" && i == 1) {
      dialog.class_name = words[1];
      continue;
    }
    if (words.size() == 6 && words[0] == "STRETCH") {
      if (!ReadStretch(words, dialog)) return std::nullopt;
      continue;
    }
    // No control may follow a STRETCH line, so the controls are complete before the first rule is
    // checked against them.
    if (words.size() != 8 || !dialog.stretch.empty()) return std::nullopt;
    auto kind = KindByName(words[0]);
    auto id = ScriptId(words[1]);
    auto control_style = ParseStyle(words[7]);
    if (!kind || !id || !control_style || !ReadBox(words, 3, box)) return std::nullopt;
    // `box` is shared by all lines, but ReadBox has just filled all four numbers anew for this
    // control.
    dialog.controls.push_back(
        {*kind, static_cast<int>(*id), words[2], box[0], box[1], box[2], box[3], *control_style});
  }
  return dialog;
}

std::optional<DialogTemplate> LoadDialogTemplate(std::string_view name) {
  auto text = FindResource("dialogs/" + std::string(name) + ".dlg");
  if (!text) return std::nullopt;
  return ParseDialogTemplate(name, *text);
}

}  // namespace lw
