// Message boxes and the beep of the desktop program: a modal Qt message
// box whose icon and buttons follow the style, its text plain, centred on
// the window it belongs to.
#pragma once

#include <string>

#include "platform/messages/message_sink.h"

namespace lw::ui::qt {

class QtMessageSink final : public MessageSink {
 public:
  // `default_caption` stands where a message has no caption.
  explicit QtMessageSink(std::string default_caption)
      : default_caption_(std::move(default_caption)) {}

  MessageAnswer ShowMessage(const std::string& text, const std::optional<std::string>& caption,
                            MessageStyle style) override;
  // The reason shows under the text, in the box's smaller informative text.
  MessageAnswer ShowMessageWithReason(const std::string& text, const std::string& reason,
                                      const std::optional<std::string>& caption,
                                      MessageStyle style) override;
  // The display form: one line, no control character shown raw.
  std::string ShownName(std::string_view raw) const override;
  void Beep() override;

 private:
  std::string default_caption_;
};

}  // namespace lw::ui::qt
