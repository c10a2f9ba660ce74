#pragma once

#include "ui/services.h"

namespace ui {

class QtMessageBoxes : public MessageBoxes {
 public:
  Answer show(const Message& message) override;
  std::optional<std::string> ask_password(const std::string& text,
                                          const std::string& title) override;
};

}  // namespace ui
