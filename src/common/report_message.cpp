#include "common/report_message.h"

#include "platform/resources/string_table.h"

namespace lw {

std::string MessageText(const char* text, MessageId id, std::span<const FormatArg> args) {
  if (text) return FormatMessage(text, args);
  if (auto format = LoadString(id)) return FormatMessage(*format, args);
  return FormatMessageText("Message %d", static_cast<int>(id));
}

MessageAnswer ReportMessageArgs(const char* text, MessageId id, const char* caption,
                                MessageStyle style, std::span<const FormatArg> args,
                                const std::string& reason) {
  std::optional<std::string> shown_caption;
  if (caption) shown_caption = caption;
  MessageSink& sink = CurrentMessageSink();
  if (!reason.empty()) {
    return sink.ShowMessageWithReason(MessageText(text, id, args), reason, shown_caption, style);
  }
  return sink.ShowMessage(MessageText(text, id, args), shown_caption, style);
}

}  // namespace lw
