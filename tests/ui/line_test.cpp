#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <string>

#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/window.h"

namespace {

// Lines are drawn by their window, not by widgets of their own: what shows on screen is checked
// on the window's image, 15 twips to the pixel at scale 1.
constexpr QRgb blanc = 0xFFFFFFFF;
constexpr QRgb rouge = 0xFFFF0000;

// What is on screen: the window's backing store as the last repaints left it, not a fresh
// rendering, so that a place left dirty shows.
QImage image_of(ui::Window& w) {
  QApplication::processEvents();
  QWidget* q = w.widget();
  return q->screen()->grabWindow(q->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the colour in a box of the image.
int pixels(const QImage& image, const QRect& box, QRgb color) {
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += image.pixel(x, y) == color;
  return n;
}

struct Fenetre {
  Fenetre() : w("F", 6000, 4500), trait(w, "Ltrait") {
    w.set_back_color(ui::white);
    w.remove_title_bar();
    trait.set_color(ui::Color{255, 0, 0});
    w.show();
  }
  ui::Window w;
  ui::Line trait;
};

TEST(Line, DrawnBetweenItsEndsAndNowhereElse) {
  Fenetre f;
  f.trait.set_points(300, 600, 3300, 600);  // 20 to 220 px, at 40 px
  const QImage i = image_of(f.w);
  EXPECT_GE(pixels(i, QRect(20, 40, 200, 1), rouge), 195);
  EXPECT_EQ(pixels(i, QRect(0, 0, 400, 38), rouge), 0);
  EXPECT_EQ(pixels(i, QRect(0, 42, 400, 258), rouge), 0);
  EXPECT_EQ(pixels(i, QRect(230, 0, 170, 300), rouge), 0);
}

// Moved, hidden or destroyed, a line leaves nothing behind where it was.
TEST(Line, LeavesNothingBehind) {
  Fenetre f;
  f.trait.set_points(300, 600, 3300, 600);
  image_of(f.w);
  f.trait.set_top(1500);  // both ends move: now at 100 px
  QImage i = image_of(f.w);
  EXPECT_EQ(pixels(i, QRect(0, 30, 400, 20), rouge), 0);
  EXPECT_GE(pixels(i, QRect(20, 100, 200, 1), rouge), 195);
  EXPECT_EQ(f.trait.y1(), 1500);
  EXPECT_EQ(f.trait.y2(), 1500);

  f.trait.hide();
  EXPECT_EQ(pixels(image_of(f.w), QRect(0, 0, 400, 300), rouge), 0);
  f.trait.show();
  EXPECT_GE(pixels(image_of(f.w), QRect(20, 100, 200, 1), rouge), 195);

  {
    ui::Line autre(f.w, "Lautre");
    autre.set_color(ui::Color{255, 0, 0});
    autre.set_points(300, 3000, 300, 4200);  // a vertical one at 20 px, 200 to 280 px
    EXPECT_GE(pixels(image_of(f.w), QRect(20, 200, 1, 80), rouge), 78);
  }
  EXPECT_EQ(pixels(image_of(f.w), QRect(0, 190, 400, 100), rouge), 0);
}

// Over the controls, as the bars of a chart are drawn over its rows: an opaque label under the
// line does not hide it.
TEST(Line, ShowsOverTheControls) {
  Fenetre f;
  ui::Label fond(f.w, "Efond");
  fond.set_back_color(ui::Color{0, 0, 255});
  fond.move(0, 300, 6000, 900);
  f.trait.set_points(300, 600, 3300, 600);
  fond.bring_to_front();
  EXPECT_GE(pixels(image_of(f.w), QRect(20, 40, 200, 1), rouge), 195);
}

// Inside a frame, the ends are in the frame's coordinates.
TEST(Line, InAFrameFollowsTheFrame) {
  Fenetre f;
  ui::Frame cadre(f.w, "Fcadre");
  cadre.set_border(false);
  cadre.set_back_color(ui::white);
  cadre.move(1500, 1500, 3000, 1500);  // at 100, 100 px
  ui::Line dedans(cadre, "Ldedans");
  dedans.set_color(ui::Color{255, 0, 0});
  dedans.set_points(0, 300, 1500, 300);  // 100 to 200 px, at 120 px in the window
  const QImage i = image_of(f.w);
  EXPECT_GE(pixels(i, QRect(100, 120, 100, 1), rouge), 98);
  EXPECT_EQ(pixels(i, QRect(0, 0, 400, 118), rouge), 0);
  // Hidden with its frame, back with it.
  cadre.hide();
  EXPECT_EQ(pixels(image_of(f.w), QRect(0, 0, 400, 300), rouge), 0);
  EXPECT_TRUE(dedans.visible());
  cadre.show();
  EXPECT_GE(pixels(image_of(f.w), QRect(100, 120, 100, 1), rouge), 98);
}

// The window's own drawing shares the surface: cleared, then drawn again, it shows again.
TEST(Line, DrawingClearedThenDrawnAgainShows) {
  Fenetre f;
  f.trait.hide();
  f.w.draw_line(300, 600, 3300, 600, ui::Color{255, 0, 0}, 1);
  EXPECT_GE(pixels(image_of(f.w), QRect(20, 40, 200, 1), rouge), 195);
  f.w.clear_drawing();
  EXPECT_EQ(pixels(image_of(f.w), QRect(0, 0, 400, 300), rouge), 0);
  f.w.draw_line(300, 1500, 3300, 1500, ui::Color{255, 0, 0}, 1);
  const QImage i = image_of(f.w);
  EXPECT_GE(pixels(i, QRect(20, 100, 200, 1), rouge), 195);
  EXPECT_EQ(pixels(i, QRect(0, 0, 400, 90), rouge), 0);
}

struct PenCase {
  const char* name;
  double scale;
  int pen;  // pixels at scale 1
  bool dotted;
  int least;  // red pixels in the 200-pixel line's row at least
  int most;   // and at most
  int rows;   // rows the pen covers
};

void PrintTo(const PenCase& c, std::ostream* os) { *os << c.name; }

class LinePen : public testing::TestWithParam<PenCase> {};

TEST_P(LinePen, WidthStyleAndScale) {
  const PenCase& c = GetParam();
  Fenetre f;
  f.w.set_scale(c.scale);
  f.trait.set_pen_width(c.pen);
  f.trait.set_dotted(c.dotted);
  f.trait.set_points(300, 1500, 3300, 1500);
  const QImage i = image_of(f.w);
  const int y = static_cast<int>(100 * c.scale);
  const int x0 = static_cast<int>(20 * c.scale);
  const int length = static_cast<int>(200 * c.scale);
  int covered = 0;
  for (int r = y - 10; r <= y + 10; ++r) covered += pixels(i, QRect(x0, r, length, 1), rouge) > 0;
  const int row = pixels(i, QRect(x0, y, length, 1), rouge);
  EXPECT_GE(row, c.least * c.scale);
  EXPECT_LE(row, c.most * c.scale);
  EXPECT_EQ(covered, c.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinePen,
                         testing::Values(PenCase{"Thin", 1.0, 1, false, 195, 200, 1},
                                         PenCase{"Bar", 1.0, 5, false, 195, 200, 5},
                                         PenCase{"Dotted", 1.0, 1, true, 60, 140, 1},
                                         PenCase{"BarScaled", 2.0, 5, false, 195, 200, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
