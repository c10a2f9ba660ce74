// Labels that act as buttons: Tab, Space and Enter, the focus mark, the arrows through a list,
// and what assistive technology sees of every label.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "ui/control_array.h"
#include "ui/label.h"
#include "ui/label_widget.h"
#include "ui/window.h"

namespace {

// Three buttons and a plain text, as a screen shows a list of names, a question and a corner
// button; a list of seven names in columns of three.
struct Screen {
  ui::Window w{"Fgenerale", 9000, 6000};
  ui::Label question{w, "Eoperation"};
  ui::ControlArray<ui::Label> names{w, "Eprenoms"};
  ui::Label quit{w, "Equitter"};
  std::vector<std::string> clicks;

  Screen() {
    question.move(300, 100, 3000, 400);
    question.set_caption("7 X 8");
    names[0].set_button(true);
    names[0].set_auto_size(true);
    names.on_click([this](int i) { clicks.push_back("Eprenoms_" + std::to_string(i)); });
    for (int i = 1; i <= 7; ++i) {
      ui::Label& n = names.load(i);
      n.set_caption("Nom " + std::to_string(i));
      n.set_position(300 + ((i - 1) / 3) * 2000, 1000 + ((i - 1) % 3) * 400);
      n.show();
    }
    names[0].hide();
    quit.set_button(true);
    quit.set_caption("Quitter");
    quit.move(6000, 5000, 1500, 500);
    quit.on_click([this] { clicks.push_back("Equitter"); });
    w.set_focus_rest(true);
    w.add_arrow_group([this] {
      std::vector<const ui::Control*> all;
      for (int i = 1; i <= 7; ++i) all.push_back(&names[i]);
      return all;
    });
    w.show();
    w.widget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.widget()));
  }

  // A key as the keyboard sends it: to the focused widget, else to the window.
  QWidget* target() {
    QWidget* f = QApplication::focusWidget();
    return f ? f : w.widget();
  }
  void key(Qt::Key k) {
    QTest::keyPress(target(), k);
    QTest::keyRelease(target(), k);
  }
  std::string focused() {
    const ui::Control* c = w.focused_control();
    return c ? c->name() : "";
  }
};

QAccessibleInterface* accessible(ui::Control& c) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(c.widget());
  EXPECT_NE(iface, nullptr);
  return iface;
}

TEST(LabelButton, TabGoesThroughTheButtonsInOrderThenBackToNone) {
  Screen s;
  EXPECT_EQ(s.focused(), "");
  std::vector<std::string> order;
  for (int i = 0; i < 9; ++i) {
    s.key(Qt::Key_Tab);
    order.push_back(s.focused());
  }
  // The question is no stop; after "Quitter", the window itself: no button chosen.
  EXPECT_EQ(order,
            (std::vector<std::string>{"Eprenoms_1", "Eprenoms_2", "Eprenoms_3", "Eprenoms_4",
                                      "Eprenoms_5", "Eprenoms_6", "Eprenoms_7", "Equitter", ""}));
  s.key(Qt::Key_Backtab);
  EXPECT_EQ(s.focused(), "Equitter");
}

TEST(LabelButton, SpaceAndEnterClickTheFocusedButtonOnce) {
  Screen s;
  for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    s.names[2].set_focus();
    s.key(k);
  }
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Eprenoms_2", "Eprenoms_2", "Eprenoms_2"}));
  s.clicks.clear();
  // Held down: the repeated presses click nothing more.
  QWidget* t = s.target();
  QTest::keyPress(t, Qt::Key_Space);
  for (int i = 0; i < 3; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(t, &repeat);
  }
  QTest::keyRelease(t, Qt::Key_Space);
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Eprenoms_2"}));
  s.clicks.clear();
  // A release whose press went elsewhere (the Enter that closed a message box) does nothing.
  QTest::keyRelease(s.target(), Qt::Key_Return);
  // Nor does a key that is not Space or Enter.
  s.key(Qt::Key_A);
  EXPECT_TRUE(s.clicks.empty());
}

TEST(LabelButton, TheFocusMarkStandsOutInYellowAndGoesWithTheFocus) {
  Screen s;
  s.names[1].set_back_color(ui::black);
  s.names[1].set_fore_color({80, 230, 255});
  auto* widget = s.names[1].widget();
  const QRect place = widget->geometry();
  EXPECT_FALSE(s.names[1].focus_shown());
  s.key(Qt::Key_Tab);
  ASSERT_TRUE(s.names[1].focus_shown());
  QApplication::processEvents();
  // Around the caption, a third of its height, 6 to 10 pixels: yellow, a black ring,
  // yellow again; the caption stays where it was.
  const int m = std::clamp((2 * place.height() + 3) / 6, 6, 10);
  EXPECT_EQ(widget->geometry(), place.adjusted(-m, -m, m, m));
  EXPECT_EQ(widget->contentsRect().translated(widget->pos()), place);
  const QImage shown = s.w.grab();
  const int w = std::max(2, m / 3);
  const QPoint corner = widget->geometry().topLeft();
  EXPECT_EQ(QColor(shown.pixel(corner + QPoint(w / 2, w / 2))), QColor(255, 255, 0));
  EXPECT_EQ(QColor(shown.pixel(corner + QPoint(w + w / 2, place.height() / 2 + m))),
            QColor(0, 0, 0));
  EXPECT_EQ(QColor(shown.pixel(corner + QPoint(2 * w + 1, 2 * w + 1))), QColor(255, 255, 0));
  EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  s.key(Qt::Key_Tab);
  EXPECT_FALSE(s.names[1].focus_shown());
  EXPECT_EQ(widget->geometry(), place);
  EXPECT_EQ(widget->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(80, 230, 255));
}

// The keyboard's double click: the same key again at once is the second half of one press.
TEST(LabelButton, TheSameKeyAgainAtOnceClicksNothingMore) {
  Screen s;
  s.names[1].on_click([&s] {
    s.clicks.push_back("Eprenoms_1");
    s.names[1].hide();
    s.quit.set_focus();
  });
  s.names[1].set_focus();
  s.key(Qt::Key_Space);
  ASSERT_EQ(s.focused(), "Equitter");
  s.key(Qt::Key_Space);  // the second half, on what came in answer to the first
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Eprenoms_1"}));
  s.key(Qt::Key_Return);  // another key is a press of its own
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Eprenoms_1", "Equitter"}));
}

struct ArrowCase {
  int from;
  Qt::Key key;
  int to;
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
  *os << c.from << " key " << c.key << " -> " << c.to;
}

class Arrows : public testing::TestWithParam<ArrowCase> {};

// Columns 1-3, 4-6, 7: down and up wrap from one column to the next; left and right go to the
// nearest row of the next column, from the last column to the first.
TEST_P(Arrows, MoveThroughTheListByColumns) {
  Screen s;
  s.names[GetParam().from].set_focus();
  s.key(GetParam().key);
  EXPECT_EQ(s.focused(), "Eprenoms_" + std::to_string(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Arrows,
    testing::Values(ArrowCase{1, Qt::Key_Down, 2}, ArrowCase{3, Qt::Key_Down, 4},
                    ArrowCase{7, Qt::Key_Down, 1}, ArrowCase{1, Qt::Key_Up, 7},
                    ArrowCase{4, Qt::Key_Up, 3}, ArrowCase{2, Qt::Key_Right, 5},
                    ArrowCase{6, Qt::Key_Right, 7}, ArrowCase{7, Qt::Key_Right, 1},
                    ArrowCase{1, Qt::Key_Left, 7}, ArrowCase{5, Qt::Key_Left, 2}));

TEST(LabelButton, AnArrowWithNothingFocusedTakesTheFirstNameAndHiddenNamesAreSkipped) {
  Screen s;
  s.key(Qt::Key_Down);
  EXPECT_EQ(s.focused(), "Eprenoms_1");
  s.names[2].hide();
  s.key(Qt::Key_Down);
  EXPECT_EQ(s.focused(), "Eprenoms_3");
  // Outside the list the arrows do nothing.
  s.quit.set_focus();
  s.key(Qt::Key_Down);
  EXPECT_EQ(s.focused(), "Equitter");
}

TEST(LabelButton, AssistiveTechnologySeesPushButtonsAndTexts) {
  Screen s;
  QAccessibleInterface* name = accessible(s.names[3]);
  EXPECT_EQ(name->role(), QAccessible::Button);
  EXPECT_EQ(name->text(QAccessible::Name), QStringLiteral("Nom 3"));
  EXPECT_TRUE(name->state().focusable);
  QAccessibleActionInterface* actions = name->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !s.clicks.empty(); }));
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Eprenoms_3"}));

  QAccessibleInterface* text = accessible(s.question);
  EXPECT_EQ(text->role(), QAccessible::StaticText);
  EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("7 X 8"));
  ASSERT_NE(text->actionInterface(), nullptr);
  EXPECT_FALSE(
      text->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  // Its description is asked for when read, not kept.
  int asked = 0;
  s.question.set_description([&asked] {
    ++asked;
    return std::string("Il reste 4 secondes");
  });
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(text->text(QAccessible::Description), QStringLiteral("Il reste 4 secondes"));
  EXPECT_EQ(asked, 1);
}

TEST(LabelButton, AnAnnouncedLabelTellsEveryCaptionEvenTheSameAgain) {
  Screen s;
  std::vector<const QWidget*> told;
  ui::detail::set_announcement_observer([&told](const QWidget* w) { told.push_back(w); });
  s.question.set_announced(true);
  s.question.set_caption("3 X 4");
  s.question.set_caption("3 X 4");
  s.question.set_caption("");  // the screen cleared: nothing to tell
  s.question.set_caption("9 X 2");
  s.quit.set_caption("Quitter");  // not announced
  s.quit.set_caption("Quitter");
  ui::detail::set_announcement_observer({});
  const QWidget* q = s.question.widget();
  EXPECT_EQ(told, (std::vector<const QWidget*>{q, q, q}));
}

}  // namespace
