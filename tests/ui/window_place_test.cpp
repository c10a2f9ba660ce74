#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/window.h"

namespace {

// A window smaller than the screen stands in its middle rather than in a corner.
TEST(WindowPlace, CentredOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ui::Window w("Fgenerale", 6000, 4500);  // 400 x 300 pixels
  w.center_on_screen();
  const QRect frame = w.widget()->geometry();
  EXPECT_EQ(frame.size(), QSize(400, 300));
  EXPECT_NEAR(frame.center().x(), area.center().x(), 1);
  EXPECT_NEAR(frame.center().y(), area.center().y(), 1);
}

}  // namespace
