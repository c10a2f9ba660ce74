#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <string>

#include "ui/label.h"
#include "ui/qt_convert.h"
#include "ui/window.h"

namespace {

// A label keeps the layout of its caption from one paint to the next; what it draws must be,
// pixel for pixel, what Qt's own label draws from the same text, font, colours and box.
struct PaintCase {
  const char* name;
  std::string caption;
  ui::Font font;
  ui::Alignment alignment;
  bool vertical_center;
  bool auto_size;
  ui::Rect box;  // twips; the size is kept only by labels that do not size themselves
  double scale;
};

void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

QImage drawn(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Qt's label, given what ours was given.
QLabel* qt_label_like(QLabel* ours) {
  auto* q = new QLabel(ours->parentWidget());
  q->setTextFormat(Qt::PlainText);
  q->setFont(ours->font());
  q->setPalette(ours->palette());
  q->setAutoFillBackground(ours->autoFillBackground());
  q->setAlignment(ours->alignment());
  q->setWordWrap(ours->wordWrap());
  q->setContentsMargins(ours->contentsMargins());
  q->setText(ours->text());
  q->setGeometry(ours->geometry());
  q->show();
  return q;
}

class LabelPainting : public testing::TestWithParam<PaintCase> {};

TEST_P(LabelPainting, DrawsWhatQtsOwnLabelDraws) {
  const PaintCase& c = GetParam();
  ui::Window w("F", 12000, 9000);
  w.set_scale(c.scale);
  ui::Label l(w, "Elabel");
  l.set_font(c.font);
  l.set_back_color(ui::Color{255, 255, 224});
  l.set_fore_color(ui::Color{0, 0, 255});
  l.set_alignment(c.alignment);
  l.set_vertical_center(c.vertical_center);
  l.move(c.box.left, c.box.top, c.box.width, c.box.height);
  l.set_auto_size(c.auto_size);
  l.set_caption(c.caption);
  w.show();
  auto* ours = w.widget()->findChild<QLabel*>("Elabel");
  ASSERT_NE(ours, nullptr);
  QLabel* theirs = qt_label_like(ours);
  QApplication::processEvents();

  const QImage a = drawn(ours);
  const QImage b = drawn(theirs);
  ASSERT_EQ(a.size(), b.size());
  int inked = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) inked += b.pixel(x, y) != qRgb(255, 255, 224);
  if (!c.caption.empty()) {
    EXPECT_GT(inked, 0) << "the caption drew nothing: a case that shows nothing";
  }
  EXPECT_EQ(a, b);

  // Drawn a second time from the kept layout, and again after a new caption.
  ours->repaint();
  EXPECT_EQ(drawn(ours), b);
  const auto same_again = [&] {
    theirs->setText(ours->text());
    theirs->setFont(ours->font());
    theirs->setAlignment(ours->alignment());
    theirs->setGeometry(ours->geometry());
    return drawn(ours) == drawn(theirs);
  };
  l.set_caption(c.caption + " 2");
  EXPECT_TRUE(same_again()) << "after a new caption";
  l.set_font(ui::Font{c.font.family, c.font.size + 2});
  EXPECT_TRUE(same_again()) << "after a new font";
  l.set_alignment(ui::Alignment::right);
  EXPECT_TRUE(same_again()) << "after a new alignment";
  if (!c.auto_size) {
    l.set_size(c.box.width / 2, c.box.height);
    EXPECT_TRUE(same_again()) << "after a new size";
  }
}

const ui::Font sans{"MS Sans Serif", 8};
const ui::Font arial{"Arial", 12};
const ui::Font huge{"Arial", 72};

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelPainting,
    testing::Values(
        PaintCase{"Name", "Paul", sans, ui::Alignment::left, false, true, {0, 0, 0, 0}, 1.0},
        PaintCase{
            "Accents", "Léa-Zoé Œ ß", sans, ui::Alignment::left, false, true, {0, 0, 0, 0}, 1.0},
        PaintCase{"LeadingBlank", " 45", sans, ui::Alignment::left, false, true, {0, 0, 0, 0}, 1.0},
        PaintCase{"TrailingBlanksRight",
                  "ab   ",
                  arial,
                  ui::Alignment::right,
                  false,
                  false,
                  {0, 0, 3000, 450},
                  1.0},
        PaintCase{"Centred",
                  "Quitter",
                  arial,
                  ui::Alignment::center,
                  true,
                  false,
                  {0, 0, 3000, 1500},
                  1.0},
        PaintCase{"Lines",
                  "Niveau 1 : 45 %\r\nNiveau 2 : 7 %\r\n\r\nClasse : 30 %\r\n",
                  sans,
                  ui::Alignment::left,
                  false,
                  true,
                  {0, 0, 0, 0},
                  1.0},
        PaintCase{"LinesCentred",
                  "Le 100 %\nLe Multi Maxi",
                  arial,
                  ui::Alignment::center,
                  true,
                  false,
                  {0, 0, 4000, 1500},
                  1.0},
        PaintCase{"Wrapped",
                  "Aucune table n'est cochée pour les niveaux 3 et 4, qui ont des élèves.",
                  arial,
                  ui::Alignment::left,
                  false,
                  false,
                  {0, 0, 3000, 3000},
                  1.0},
        PaintCase{"WrappedRight",
                  "Ce tour n'est pas enregistré ! Recommence plus tard.",
                  arial,
                  ui::Alignment::right,
                  false,
                  false,
                  {0, 0, 2500, 3000},
                  1.0},
        PaintCase{"TallerThanItsBox",
                  "un\ndeux\ntrois\nquatre\ncinq",
                  arial,
                  ui::Alignment::center,
                  true,
                  false,
                  {0, 0, 3000, 600},
                  1.0},
        PaintCase{"WiderThanItsBox",
                  "Maximilienne-Gwendoline",
                  arial,
                  ui::Alignment::right,
                  false,
                  false,
                  {0, 0, 900, 450},
                  1.0},
        PaintCase{
            "Big", "7 x 8", huge, ui::Alignment::center, true, false, {0, 0, 6000, 2000}, 1.0},
        PaintCase{"Scaled",
                  "Résultats de la classe",
                  sans,
                  ui::Alignment::left,
                  false,
                  true,
                  {300, 300, 0, 0},
                  1.40625},
        PaintCase{"ScaledCentred",
                  "Valider",
                  arial,
                  ui::Alignment::center,
                  true,
                  false,
                  {0, 0, 1500, 450},
                  2.0},
        PaintCase{"UnderlinedBold",
                  "Le 100 %",
                  ui::Font{"Arial", 14, true, false, true},
                  ui::Alignment::left,
                  false,
                  true,
                  {0, 0, 0, 0},
                  1.0},
        PaintCase{"RightToLeft",
                  "سارة Sara",
                  arial,
                  ui::Alignment::left,
                  false,
                  false,
                  {0, 0, 3000, 450},
                  1.0},
        PaintCase{"Tab", "1\t2", arial, ui::Alignment::left, false, true, {0, 0, 0, 0}, 1.0},
        PaintCase{"Empty", "", sans, ui::Alignment::left, false, false, {0, 0, 1500, 450}, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
