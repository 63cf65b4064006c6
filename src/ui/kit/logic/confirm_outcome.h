#pragma once
// What a page's confirm told the user, and where it stopped. Every page answers with this
// type; the widget layer shows the messages in order and puts the focus on the control the
// confirm stopped at. Fields stored before the stop stay stored.

#include <optional>
#include <string>
#include <vector>

namespace kaldur::kit {

struct ConfirmOutcome {
  std::vector<std::string> Messages;     // in the order they are shown
  std::optional<std::string> StoppedAt;  // the control whose value ended the confirm ("": none)
  std::string BoxCaption;                // non-empty: the messages show in boxes with this caption

  bool Stopped() const { return StoppedAt.has_value(); }
  // A message that does not end the command.
  void Tell(std::string message) { Messages.push_back(std::move(message)); }
  // The command ends at `control` after showing `message`.
  void StopAt(std::string control, std::string message) {
    Messages.push_back(std::move(message));
    StoppedAt = std::move(control);
  }
  // The command is refused as a whole: nothing has changed; `caption` puts the message in a box.
  void Refuse(std::string message, std::string caption = {}) {
    Messages.push_back(std::move(message));
    BoxCaption = std::move(caption);
    StoppedAt = std::string();
  }
};

}  // namespace kaldur::kit
