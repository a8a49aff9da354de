/*
 * Keeps one process-wide sink, not owned, and falls back to standard error while none is set.
 */
#include "platform/messages/message_sink.h"

#include "platform/messages/standard_error_sink.h"

namespace lw {
namespace {

StandardErrorSink standard_error_sink;
MessageSink* current_sink = nullptr;

}  // namespace

MessageSink& CurrentMessageSink() {
  return current_sink ? *current_sink : standard_error_sink;
}

// Null brings the fallback back; passing the returned pointer in later restores the earlier state.
MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = current_sink;
  current_sink = sink;
  return previous;
}

void MessageBeep() {
  CurrentMessageSink().Beep();
}

}  // namespace lw
