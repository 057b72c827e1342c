#pragma once
// The toast texts of the screens (HintTextPanel), for the floors below them; found with
// UIManager::FindPanel.
#include <string>

class IHintTextPanel {
 public:
  virtual ~IHintTextPanel() = default;
  // Floats `value` up the screen.
  virtual void ShowText(const std::string& value) = 0;
};
