#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <functional>
#include <memory>

#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/frame.h"
#include "ui/h_scroll_bar.h"
#include "ui/option_button.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace {

// One control whose value is changed twice to the same new value, in code or as the user does.
struct ValueCase {
  const char* what;
  // Builds the control in the window, counting its handler's runs in `runs`.
  std::function<std::shared_ptr<void>(ui::Window&, int& runs)> build;
  std::function<void(void* control)> change_in_code;
  std::function<void(QWidget* widget)> change_as_user;
  std::function<bool(void* control)> changed;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.what; }

template <class T>
T& as(void* p) {
  return *static_cast<T*>(p);
}

template <class T, class Setup>
std::function<std::shared_ptr<void>(ui::Window&, int&)> make(Setup setup) {
  return [setup](ui::Window& w, int& runs) {
    auto control = std::make_shared<T>(w, "Ccontrole");
    control->move(300, 300, 3000, 450);
    setup(*control, runs);
    return std::shared_ptr<void>(control);
  };
}

std::vector<ValueCase> value_cases() {
  return {
      {"check box",
       make<ui::CheckBox>([](ui::CheckBox& c, int& runs) { c.on_click([&runs] { ++runs; }); }),
       [](void* c) { as<ui::CheckBox>(c).set_value(1); },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); },
       [](void* c) { return as<ui::CheckBox>(c).value() == 1; }},
      {"option button", make<ui::OptionButton>([](ui::OptionButton& c, int& runs) {
         c.on_click([&runs] { ++runs; });
       }),
       [](void* c) { as<ui::OptionButton>(c).set_value(true); },
       [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, 15)); },
       [](void* c) { return as<ui::OptionButton>(c).value(); }},
      {"combo box", make<ui::ComboBox>([](ui::ComboBox& c, int& runs) {
         c.add_item("CP");
         c.add_item("CE1");
         c.on_click([&runs] { ++runs; });
         c.on_change([&runs] { runs += 100; });
       }),
       [](void* c) { as<ui::ComboBox>(c).set_list_index(0); },
       // Down opens the list on its first item; Enter there chooses it.
       [](QWidget* w) {
         QTest::keyClick(w, Qt::Key_Down);
         QAbstractItemView* list = static_cast<QComboBox*>(w)->view();
         QTest::keyClick(list, Qt::Key_Return);
       },
       [](void* c) {
         auto& combo = as<ui::ComboBox>(c);
         return combo.list_index() == 0 && combo.text() == "CP";
       }},
      {"scroll bar", make<ui::HScrollBar>([](ui::HScrollBar& c, int& runs) {
         c.set_range(0, 20);
         c.on_change([&runs] { ++runs; });
       }),
       [](void* c) { as<ui::HScrollBar>(c).set_value(1); },
       // A click on the right arrow.
       [](QWidget* w) {
         QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() - 4, w->height() / 2));
       },
       [](void* c) { return as<ui::HScrollBar>(c).value() == 1; }},
      {"text box",
       make<ui::TextBox>([](ui::TextBox& c, int& runs) { c.on_change([&runs] { ++runs; }); }),
       [](void* c) { as<ui::TextBox>(c).set_text("7"); },
       [](QWidget* w) { QTest::keyClick(w, Qt::Key_7, Qt::NoModifier); },
       [](void* c) { return as<ui::TextBox>(c).text() == "7"; }},
  };
}

class ValueHandler : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueHandler, CodeRunsTheHandlerOncePerChange) {
  ui::Window w("Finstit", 6000, 6000);
  int runs = 0;
  auto control = GetParam().build(w, runs);
  GetParam().change_in_code(control.get());
  EXPECT_TRUE(GetParam().changed(control.get()));
  EXPECT_EQ(runs, 1);
  GetParam().change_in_code(control.get());
  EXPECT_EQ(runs, 1) << "setting the value it has is no change";
}

TEST_P(ValueHandler, UserRunsTheSameHandlerOnce) {
  ui::Window w("Finstit", 6000, 6000);
  int runs = 0;
  auto control = GetParam().build(w, runs);
  w.show();
  QWidget* widget = w.widget()->findChild<QWidget*>("Ccontrole");
  ASSERT_NE(widget, nullptr);
  widget->setFocus();
  GetParam().change_as_user(widget);
  EXPECT_TRUE(GetParam().changed(control.get()));
  EXPECT_EQ(runs, 1);
}

INSTANTIATE_TEST_SUITE_P(Controls, ValueHandler, testing::ValuesIn(value_cases()),
                         [](const testing::TestParamInfo<ValueCase>& info) {
                           std::string name = info.param.what;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST(OptionGroup, OneChoicePerContainer) {
  ui::Window w("Finstit", 9000, 6000);
  ui::OptionButton level1(w, "Oniv1");
  ui::OptionButton level2(w, "Oniv2");
  ui::Frame frame(w, "Frame1");
  frame.move(3000, 0, 4000, 3000);
  ui::OptionButton game100(frame, "O100");
  ui::OptionButton game_multi(frame, "Omulti");
  for (ui::OptionButton* o : {&level1, &level2, &game100, &game_multi}) {
    o->move(150, 300, 2000, 400);
  }
  std::vector<std::string> clicks;
  for (ui::OptionButton* o : {&level1, &level2, &game100, &game_multi}) {
    o->on_click([&clicks, o] { clicks.push_back(o->name()); });
  }

  level1.set_value(true);
  game_multi.set_value(true);
  level2.set_value(true);
  EXPECT_FALSE(level1.value());
  EXPECT_TRUE(level2.value());
  EXPECT_TRUE(game_multi.value()) << "the frame is a group of its own";

  w.show();
  auto radio = [&](const char* name) {
    return w.widget()->findChild<QRadioButton*>(QString::fromLatin1(name));
  };
  QTest::mouseClick(radio("O100"), Qt::LeftButton, {}, QPoint(6, 13));
  QTest::mouseClick(radio("O100"), Qt::LeftButton, {}, QPoint(6, 13));
  EXPECT_TRUE(game100.value()) << "clicking the chosen option keeps it";
  EXPECT_FALSE(game_multi.value());
  EXPECT_TRUE(radio("O100")->isChecked());
  EXPECT_FALSE(radio("Omulti")->isChecked());
  EXPECT_TRUE(radio("Oniv2")->isChecked());
  EXPECT_EQ(clicks, (std::vector<std::string>{"Oniv1", "Omulti", "Oniv2", "O100"}));
  EXPECT_EQ(radio("O100")->parentWidget()->objectName(), "Frame1");
  EXPECT_EQ(radio("O100")->geometry(), QRect(10, 20, 133, 27));
}

TEST(ComboBox, ListAndTextStayInStep) {
  ui::Window w("Finstit", 6000, 6000);
  ui::ComboBox classes(w, "Lclasse");
  classes.add_item("CP");
  classes.add_item("CE1");
  classes.add_item("CM2");
  EXPECT_EQ(classes.list_index(), -1) << "adding items chooses none";
  EXPECT_EQ(classes.text(), "");
  classes.set_list_index(2);
  classes.remove_item(0);
  EXPECT_EQ(classes.list_index(), 1);
  EXPECT_EQ(classes.list(1), "CM2");
  classes.set_text("CE1");
  EXPECT_EQ(classes.list_index(), 0);
  auto* combo = w.widget()->findChild<QComboBox*>("Lclasse");
  EXPECT_EQ(combo->currentText(), "CE1");
  EXPECT_EQ(combo->count(), 2);
  QTest::keyClicks(combo, "X");
  EXPECT_EQ(classes.text(), "CE1X");
  EXPECT_EQ(classes.list_index(), -1);
  QTest::keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(combo->count(), 2) << "Enter does not add the typed text";
}

}  // namespace

// A check box or an option button wider than its caption takes a click anywhere on its area,
// as far from the caption as its right edge.
TEST(MarkedControls, TakeAClickAnywhereOnTheirArea) {
  ui::Window w("Finstit", 6000, 6000);
  ui::CheckBox coche(w, "Ccoche");
  coche.move(300, 300, 4000, 300);
  coche.set_caption("1");
  ui::OptionButton option(w, "Ooption");
  option.move(300, 900, 4000, 300);
  option.set_caption("2");
  w.show();
  for (const char* nom : {"Ccoche", "Ooption"}) {
    QWidget* widget = w.widget()->findChild<QWidget*>(nom);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      QPoint(widget->width() - 3, widget->height() / 2));
  }
  EXPECT_EQ(coche.value(), 1);
  EXPECT_TRUE(option.value());
}

// The mark of a check box or an option button grows with the window's scale, as its caption
// does; at a scale of 1 it keeps the style's own size.
TEST(MarkedControls, MarksGrowWithTheWindowScale) {
  ui::Window w("Finstit", 6000, 6000);
  ui::CheckBox coche(w, "Ccoche");
  coche.move(300, 300, 4000, 450);
  ui::OptionButton option(w, "Ooption");
  option.move(300, 900, 4000, 450);
  const struct {
    const char* name;
    QStyle::SubElement mark;
    QStyle::PixelMetric size;
  } marks[] = {{"Ccoche", QStyle::SE_CheckBoxIndicator, QStyle::PM_IndicatorWidth},
               {"Ooption", QStyle::SE_RadioButtonIndicator, QStyle::PM_ExclusiveIndicatorWidth}};
  auto mark_rect = [&](const char* name, QStyle::SubElement mark) {
    auto* button = w.widget()->findChild<QAbstractButton*>(name);
    QStyleOptionButton opt;
    opt.initFrom(button);
    return button->style()->subElementRect(mark, &opt, button);
  };
  for (const auto& m : marks) {
    SCOPED_TRACE(m.name);
    const int own = QApplication::style()->pixelMetric(m.size);
    w.set_scale(1.0);
    EXPECT_EQ(mark_rect(m.name, m.mark).width(), own);
    w.set_scale(2.0);
    const QRect big = mark_rect(m.name, m.mark);
    EXPECT_NEAR(big.width(), 2 * own, 1);
    EXPECT_NEAR(big.height(), 2 * own, 1);
    w.set_scale(0.5);
    EXPECT_EQ(mark_rect(m.name, m.mark).width(), own) << "never smaller than the style's own";
  }
}
