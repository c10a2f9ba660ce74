#pragma once

#include <QElapsedTimer>

#include "ui/services.h"

namespace ui {

class QtClock : public Clock {
 public:
  QtClock();
  double time_of_day() override;
  double monotonic() override;
  Date today() override;

 private:
  QElapsedTimer since_start_;
};

}  // namespace ui
