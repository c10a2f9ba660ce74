#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "ui/control_array.h"
#include "ui/label.h"
#include "ui/window.h"

namespace {

TEST(ControlArray, ElementsCopyTheTemplateAndCarryTheirIndex) {
  ui::Window w("Fgenerale", 12000, 9000);
  ui::ControlArray<ui::Label> names(w, "Eprenoms");
  ui::Label& model = names[0];
  model.move(900, 1200, 2200, 400);
  model.set_caption("modèle");
  model.set_font({"Arial", 16, true});
  model.set_fore_color(ui::magenta);
  model.set_transparent(true);
  model.set_alignment(ui::Alignment::right);
  model.hide();

  std::vector<int> clicked;
  names.on_click([&](int index) { clicked.push_back(index); });

  ui::Label& third = names.load(3);
  EXPECT_EQ(third.name(), "Eprenoms_3");
  EXPECT_EQ(third.caption(), "modèle");
  EXPECT_EQ(third.font(), (ui::Font{"Arial", 16, true}));
  EXPECT_EQ(third.fore_color(), ui::magenta);
  EXPECT_TRUE(third.transparent());
  EXPECT_EQ(third.alignment(), ui::Alignment::right);
  EXPECT_EQ(third.geometry(), model.geometry());
  EXPECT_FALSE(third.visible());
  EXPECT_EQ(names.upper_bound(), 3);
  EXPECT_FALSE(names.exists(2));
  EXPECT_EQ(&names.load(3), &third) << "an element that exists is reused";

  third.set_caption("Léa");
  third.set_top(1600);
  third.show();
  names.load(1).show();
  w.show();

  auto* widget = w.widget()->findChild<QLabel*>("Eprenoms_3");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->geometry(), QRect(60, 107, 147, 27));
  EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(widget, Qt::LeftButton);
  QTest::mouseClick(w.widget()->findChild<QLabel*>("Eprenoms_1"), Qt::LeftButton);
  QTest::mouseClick(w.widget()->findChild<QLabel*>("Eprenoms_0"), Qt::LeftButton);
  EXPECT_EQ(clicked, (std::vector<int>{3, 1})) << "the hidden template is not clicked";

  names.unload(3);
  EXPECT_FALSE(names.exists(3));
  EXPECT_EQ(w.widget()->findChild<QLabel*>("Eprenoms_3"), nullptr);
  names.unload(0);
  EXPECT_TRUE(names.exists(0)) << "the template stays";
}

}  // namespace
