#pragma once

#include "ui/services.h"

namespace ui {

class QtMessageBoxes : public MessageBoxes {
 public:
  Answer show(const Message& message) override;
};

}  // namespace ui
