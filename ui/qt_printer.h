#pragma once

#include "ui/services.h"

namespace ui {

class QtPrinter : public Printer {
 public:
  bool print(const Window& window) override;
};

}  // namespace ui
