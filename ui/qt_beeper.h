#pragma once

#include "ui/services.h"

namespace ui {

class QtBeeper : public Beeper {
 public:
  void beep() override;
};

}  // namespace ui
