#include "ui/qt_services.h"

#include "ui/file_dialogs.h"
#include "ui/qt_beeper.h"
#include "ui/qt_clock.h"
#include "ui/qt_message_boxes.h"
#include "ui/qt_printer.h"
#include "ui/qt_random.h"

namespace ui {

struct QtServices::Impl {
  QtClock clock;
  QtRandom random{clock, seed_from_environment()};
  QtMessageBoxes messages;
  QtBeeper beeper;
  QtPrinter printer;
  QtFileDialogs files;
};

QtServices::QtServices()
    : impl_(std::make_unique<Impl>()), services_{impl_->clock,  impl_->random,  impl_->messages,
                                                 impl_->beeper, impl_->printer, impl_->files} {}

QtServices::~QtServices() = default;

}  // namespace ui
