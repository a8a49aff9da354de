// ReportMessage: a message box whose text comes from the string table.
#pragma once

#include <optional>
#include <string>

#include "common/message_format.h"
#include "common/message_ids.h"
#include "platform/messages/message_sink.h"

namespace lw {

// The text that ReportMessage would show: `text` when given, else string
// `id` ("Message %d" with the number when the table has none), filled in.
std::string MessageText(const char* text, MessageId id, std::span<const FormatArg> args);

// Shows the message through `sink` with `caption` (none: the default
// title) in `style` and gives the answer. Never beeps; callers that want a
// sound call MessageBeep first. With a `reason` that is not empty, the sink is told why it happened
// too (MessageSink::ShowMessageWithReason).
MessageAnswer ReportMessageArgs(MessageSink& sink, const char* text, MessageId id,
                                const char* caption, MessageStyle style,
                                std::span<const FormatArg> args, const std::string& reason = {});

template <class... Args>
MessageAnswer ReportMessage(MessageSink& sink, const char* text, MessageId id, const char* caption,
                            MessageStyle style, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return ReportMessageArgs(sink, text, id, caption, style,
                           std::span<const FormatArg>(list, sizeof...(Args)));
}

// ReportMessage with the reason the failure reported happened (empty when
// unknown), as a device context gives it.
template <class... Args>
MessageAnswer ReportMessageWithReason(MessageSink& sink, const std::string& reason,
                                      const char* text, MessageId id, const char* caption,
                                      MessageStyle style, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return ReportMessageArgs(sink, text, id, caption, style,
                           std::span<const FormatArg>(list, sizeof...(Args)), reason);
}

}  // namespace lw
