#include "ui/painter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

// Runs a drawing over `area` of a black image, as a picture control does when it paints.
template <class Drawing>
QImage paint(int width, int height, ui::Area area, Drawing drawing) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::black);
  QPainter qt(&image);
  {
    ui::Painter painter(qt, area);
    drawing(painter);
  }
  return image;
}

ui::Path square(double left, double top, double side) {
  ui::Path p;
  p.add_rect({left, top, side, side});
  return p;
}

// A 100 x 100 grid in a 200 x 100 area: one pixel a unit, centred, so 50 pixels each side.
TEST(Painter, FitCentresTheGridAtTheLargestScale) {
  double unit = 0;
  const QImage image = paint(200, 100, {0, 0, 200, 100}, [&](ui::Painter& p) {
    unit = p.fit(100, 100);
    p.no_pen();
    p.set_brush(ui::red);
    p.draw(square(0, 0, 100));
  });
  EXPECT_DOUBLE_EQ(unit, 1.0);
  EXPECT_EQ(image.pixel(45, 50), kBlack);
  EXPECT_EQ(image.pixel(55, 50), kRed);
  EXPECT_EQ(image.pixel(145, 50), kRed);
  EXPECT_EQ(image.pixel(155, 50), kBlack);
}

TEST(Painter, NothingLeavesTheArea) {
  const QImage image = paint(100, 100, {20, 20, 40, 40}, [](ui::Painter& p) {
    p.no_pen();
    p.set_brush(ui::red);
    p.draw(square(-500, -500, 1000));
  });
  EXPECT_EQ(image.pixel(30, 30), kRed);
  EXPECT_EQ(image.pixel(10, 30), kBlack);
  EXPECT_EQ(image.pixel(70, 70), kBlack);
}

TEST(Painter, SubtractedPathLeavesAHole) {
  const QImage image = paint(100, 100, {0, 0, 100, 100}, [](ui::Painter& p) {
    p.fill(ui::white);
    p.no_pen();
    p.set_brush(ui::red);
    p.draw(square(10, 10, 80).subtracted(square(40, 40, 20)));
  });
  EXPECT_EQ(image.pixel(20, 20), kRed);
  EXPECT_EQ(image.pixel(50, 50), 0xFFFFFFFF);
}

// A pen of alpha 0 leaves nothing; a full one its colour; brushes off leave the inside.
TEST(Painter, PensHaveWidthAndTransparency) {
  const QImage image = paint(100, 100, {0, 0, 100, 100}, [](ui::Painter& p) {
    p.no_brush();
    ui::Path line;
    line.move_to({10, 20}).line_to({90, 20});
    p.set_pen({ui::red, 6});
    p.draw(line);
    ui::Path faint;
    faint.move_to({10, 60}).line_to({90, 60});
    p.set_pen({ui::red, 6, 0});
    p.draw(faint);
    p.set_pen({ui::red, 2});
    p.draw_ellipse({30, 70, 20, 20});
  });
  EXPECT_EQ(image.pixel(50, 18), kRed);
  EXPECT_EQ(image.pixel(50, 60), kBlack);
  EXPECT_EQ(image.pixel(40, 80), kBlack);  // the ellipse's inside
  EXPECT_EQ(image.pixel(30, 80), kRed);
}

}  // namespace
