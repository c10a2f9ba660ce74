#pragma once

#include "ui/services.h"

namespace ui {

// The default printer of the desktop (through its print system), else a PDF file in the
// documents folder.
class QtPrinter : public Printer {
 public:
  PrintResult print(const Window& window, const Page& page) override;
};

}  // namespace ui
