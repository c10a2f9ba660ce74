#pragma once

#include <memory>

#include "ui/services.h"

namespace ui {

// The real services: system clock, a generator seeded from the clock, QMessageBox, the
// desktop's beep, the default printer.
class QtServices {
 public:
  QtServices();
  ~QtServices();
  Services& services() { return services_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Services services_;
};

}  // namespace ui
