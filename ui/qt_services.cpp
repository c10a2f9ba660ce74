#include "ui/qt_services.h"

#include "ui/qt_beeper.h"
#include "ui/qt_clock.h"
#include "ui/qt_message_boxes.h"
#include "ui/qt_printer.h"
#include "ui/qt_random.h"

namespace ui {

struct QtServices::Impl {
  QtClock clock;
  QtRandom random{clock};
  QtMessageBoxes messages;
  QtBeeper beeper;
  QtPrinter printer;
};

QtServices::QtServices()
    : impl_(std::make_unique<Impl>()),
      services_{impl_->clock, impl_->random, impl_->messages, impl_->beeper, impl_->printer} {}

QtServices::~QtServices() = default;

}  // namespace ui
