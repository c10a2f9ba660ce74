#include "ui/painter.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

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

namespace {

// A ring and a tick, antialiased, in a cell of the grid.
void symbol(ui::Painter& p, ui::Area c) {
  p.no_brush();
  p.set_pen({ui::Color{255, 255, 255}, 0.1 * c.height});
  p.draw_ellipse({c.left + 0.2 * c.width, c.top + 0.2 * c.height, 0.6 * c.width, 0.6 * c.height});
  ui::Path tick;
  tick.move_to({c.left + 0.2 * c.width, c.top + 0.5 * c.height})
      .line_to({c.left + 0.45 * c.width, c.top + 0.75 * c.height})
      .line_to({c.left + 0.8 * c.width, c.top + 0.2 * c.height});
  p.draw(tick);
}

int largest_difference(const QImage& a, const QImage& b) {
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q))});
    }
  return most;
}

}  // namespace

// A drawing stamped again in the cells of a grid shows as drawn in each: cells at whole pixels
// (23 pixels a cell) and between pixels (32.2), where the offset within a pixel changes from one
// cell to the next.
TEST(PainterStamp, ShowsAsTheDrawingInEveryCell) {
  for (const double cell : {23.0, 32.2}) {
    SCOPED_TRACE(cell);
    const auto grid = [cell](bool stamped) {
      const int side = static_cast<int>(std::ceil(10 * cell));
      return paint(side, side, {0, 0, 10 * cell, 10 * cell}, [stamped](ui::Painter& p) {
        p.fit(10, 10);
        for (int row = 0; row < 10; ++row)
          for (int column = 0; column < 10; ++column) {
            const ui::Area c{static_cast<double>(column), static_cast<double>(row), 1, 1};
            if (stamped)
              p.stamp("ring", c, [&c](ui::Painter& q) { symbol(q, c); });
            else
              symbol(p, c);
          }
      });
    };
    const QImage drawn = grid(false);
    const QImage stamped = grid(true);
    // Something was drawn, in every cell, and the stamps are its pixels (rounding aside).
    EXPECT_NE(drawn.pixel(static_cast<int>(0.5 * cell), static_cast<int>(0.2 * cell)), kBlack);
    EXPECT_NE(stamped.pixel(static_cast<int>(9.5 * cell), static_cast<int>(9.2 * cell)), kBlack);
    EXPECT_LE(largest_difference(drawn, stamped), 2);
  }
}
