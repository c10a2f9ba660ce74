#include "ui/qt_beeper.h"

#include <QApplication>

namespace ui {

void QtBeeper::beep() { QApplication::beep(); }

}  // namespace ui
