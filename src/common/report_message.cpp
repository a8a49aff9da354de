/*
 * Picks a message's format, fills in its arguments and passes the finished text to the sink. An
 * explicit text wins over the string table, and the numbered fallback ignores the arguments.
 */
#include "common/report_message.h"

#include <algorithm>
#include <vector>

#include "platform/resources/string_table.h"

namespace lw {

std::string MessageText(const char* text, MessageId id, std::span<const FormatArg> args) {
  if (text) return FormatMessage(text, args);
  if (auto format = LoadString(id)) return FormatMessage(*format, args);
  return FormatMessageText("Message %d", static_cast<int>(id));
}

MessageAnswer ReportMessageArgs(MessageSink& sink, const char* text, MessageId id,
                                const char* caption, MessageStyle style,
                                std::span<const FormatArg> args, const std::string& reason) {
  std::optional<std::string> shown_caption;
  if (caption) shown_caption = caption;
  // Names are shown in the sink's form; the other arguments as they are.
  std::vector<std::string> names;
  // Declared outside the block below because `args` may view it until the message text is built.
  std::vector<FormatArg> shown;
  if (std::ranges::any_of(args, &FormatArg::is_name)) {
    // Room for every argument is reserved up front, so that push_back never reallocates and moves
    // strings that entries of `shown` may refer to.
    names.reserve(args.size());
    for (const FormatArg& arg : args) {
      if (!arg.is_name()) {
        shown.push_back(arg);
        continue;
      }
      names.push_back(sink.ShownName(arg.text()));
      shown.emplace_back(names.back());
    }
    args = shown;
  }
  if (!reason.empty()) {
    return sink.ShowMessageWithReason(MessageText(text, id, args), reason, shown_caption, style);
  }
  return sink.ShowMessage(MessageText(text, id, args), shown_caption, style);
}

}  // namespace lw
