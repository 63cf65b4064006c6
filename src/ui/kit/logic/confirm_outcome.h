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
  std::optional<std::string> StoppedAt;  // the control whose value ended the confirm

  bool Stopped() const { return StoppedAt.has_value(); }
  // A message that does not end the command.
  void Tell(std::string message) { Messages.push_back(std::move(message)); }
  // The command ends at `control` after showing `message`.
  void StopAt(std::string control, std::string message) {
    Messages.push_back(std::move(message));
    StoppedAt = std::move(control);
  }
};

}  // namespace kaldur::kit
