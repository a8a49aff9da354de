// Message boxes and the beep of the desktop program: a modal Qt message
// box whose icon and buttons follow the style bits, its text plain.
#pragma once

#include <string>

#include "platform/ui/message_box.h"

namespace lw::ui::qt {

class QtMessageSink final : public MessageSink {
 public:
  // `default_caption` stands where a message has no caption.
  explicit QtMessageSink(std::string default_caption)
      : default_caption_(std::move(default_caption)) {}

  int ShowMessage(const std::string& text, const std::optional<std::string>& caption,
                  unsigned style) override;
  void Beep(unsigned type) override;

 private:
  std::string default_caption_;
};

}  // namespace lw::ui::qt
