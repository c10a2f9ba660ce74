#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "ui/check_box.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace {

QAccessibleInterface* accessible(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(iface, nullptr);
  return iface;
}

// One way a person, or the assistive technology he uses, works a check box or an option button.
struct Way {
  const char* what;
  std::function<void(QAbstractButton*)> act;
};

void PrintTo(const Way& w, std::ostream* os) { *os << w.what; }

// The accessibility action, as a screen reader or switch access sends it: the toggle action
// the control offers, or the press action some send to any button. Qt's press action holds the
// button down a moment, as the mouse would, then clicks: wait for the click.
void accessible_action(QAbstractButton* button, const QString& action) {
  QAccessibleActionInterface* actions = accessible(button)->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
      << actions->actionNames().join(", ").toStdString();
  actions->doAction(action);
  EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }));
}

std::vector<Way> ways() {
  return {
      {"mouse",
       [](QAbstractButton* b) {
         QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
       }},
      {"space",
       [](QAbstractButton* b) {
         b->setFocus();
         QTest::keyClick(b, Qt::Key_Space);
       }},
      {"toggle_action",
       [](QAbstractButton* b) {
         accessible_action(b, QAccessibleActionInterface::toggleAction());
       }},
      {"press_action",
       [](QAbstractButton* b) { accessible_action(b, QAccessibleActionInterface::pressAction()); }},
  };
}

// A check box and an option button in a frame, beside a text box that each one's click shows,
// as "Mot de passe Maitre" shows the password field.
struct Screen {
  ui::Window w{"Finstit", 9000, 6000};
  ui::Frame frame{w, "Frame3"};
  ui::CheckBox coche{frame, "Ctps"};
  ui::OptionButton option1{frame, "Option1"};
  ui::OptionButton option2{frame, "Option2"};
  ui::TextBox champ{frame, "TmotdepasseM"};
  std::vector<std::string> clicks;

  Screen() {
    frame.set_caption("Paramètres de jeu");
    frame.move(300, 300, 8000, 5000);
    coche.set_caption("Temps illimité");
    coche.move(240, 400, 3000, 330);
    option1.set_caption("Niveau 1");
    option1.move(240, 900, 3000, 330);
    option2.set_caption("100 %");
    option2.move(240, 1400, 3000, 330);
    champ.move(240, 1900, 3000, 360);
    champ.hide();
    coche.on_click([this] {
      clicks.push_back("Ctps");
      champ.set_visible(coche.value() == 1);
    });
    for (ui::OptionButton* o : {&option1, &option2}) {
      o->on_click([this, o] {
        clicks.push_back(o->name());
        champ.set_visible(o == &option2);
      });
    }
    w.show();
  }

  QAbstractButton* button(const char* name) {
    return w.widget()->findChild<QAbstractButton*>(QString::fromLatin1(name));
  }
};

class MarkedControl : public testing::TestWithParam<Way> {};

TEST_P(MarkedControl, CheckBoxTicksAndUnticksWithItsHandler) {
  Screen s;
  QAbstractButton* widget = s.button("Ctps");
  GetParam().act(widget);
  EXPECT_EQ(s.coche.value(), 1);
  EXPECT_TRUE(widget->isChecked());
  EXPECT_TRUE(s.champ.visible()) << "the click handler ran";
  GetParam().act(widget);
  EXPECT_EQ(s.coche.value(), 0);
  EXPECT_FALSE(widget->isChecked());
  EXPECT_FALSE(s.champ.visible());
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Ctps", "Ctps"}));
}

TEST_P(MarkedControl, OptionButtonIsChosenWithItsHandlerAndStaysChosen) {
  Screen s;
  s.option1.set_value(true);
  s.clicks.clear();
  QAbstractButton* widget = s.button("Option2");
  GetParam().act(widget);
  EXPECT_TRUE(s.option2.value());
  EXPECT_FALSE(s.option1.value()) << "one choice per frame";
  EXPECT_FALSE(s.button("Option1")->isChecked());
  EXPECT_TRUE(s.champ.visible()) << "the click handler ran";
  GetParam().act(widget);
  EXPECT_TRUE(s.option2.value()) << "working the chosen option again keeps it";
  EXPECT_TRUE(widget->isChecked());
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"Option2"}));
}

TEST_P(MarkedControl, DisabledControlDoesNothing) {
  Screen s;
  s.coche.set_enabled(false);
  s.option2.set_enabled(false);
  for (const char* name : {"Ctps", "Option2"}) {
    QAbstractButton* widget = s.button(name);
    if (std::string(GetParam().what).find("action") != std::string::npos) {
      // A disabled control offers no action to assistive technology.
      QAccessibleActionInterface* actions = accessible(widget)->actionInterface();
      EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
      actions->doAction(QAccessibleActionInterface::toggleAction());
      actions->doAction(QAccessibleActionInterface::pressAction());
    } else {
      GetParam().act(widget);
    }
  }
  EXPECT_EQ(s.coche.value(), 0);
  EXPECT_FALSE(s.option2.value());
  EXPECT_TRUE(s.clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, MarkedControl, testing::ValuesIn(ways()),
                         [](const testing::TestParamInfo<Way>& info) { return info.param.what; });

// What a screen reader announces: the role, the caption, and whether the mark is on.
TEST(Accessibility, MarkedControlsTellRoleNameAndState) {
  Screen s;
  s.option2.set_value(true);
  const struct {
    const char* name;
    QAccessible::Role role;
    const char* text;
    bool checked;
  } cases[] = {{"Ctps", QAccessible::CheckBox, "Temps illimité", false},
               {"Option1", QAccessible::RadioButton, "Niveau 1", false},
               {"Option2", QAccessible::RadioButton, "100 %", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* iface = accessible(s.button(c.name));
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), c.text);
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_EQ(bool(iface->state().checked), c.checked);
  }
  s.coche.set_value(1);
  EXPECT_TRUE(accessible(s.button("Ctps"))->state().checked);
  s.option1.set_value(true);
  EXPECT_TRUE(accessible(s.button("Option1"))->state().checked);
  EXPECT_FALSE(accessible(s.button("Option2"))->state().checked);
}

// A text box is announced by the label beside it, not by its frame's caption; the label's
// later captions too.
TEST(Accessibility, TextBoxTakesTheNameOfTheLabelBesideIt) {
  ui::Window w("Finstit", 9000, 6000);
  ui::Frame frame(w, "Frame3");
  frame.set_caption("Paramètres de jeu");
  frame.move(300, 300, 8000, 5000);
  ui::Label libelle(frame, "Etiquette5");
  libelle.set_caption("Nombre de multiplications");
  libelle.move(240, 400, 2400, 300);
  ui::TextBox nombre(frame, "Tnbx");
  nombre.move(2800, 400, 720, 360);
  nombre.set_label(libelle);
  // A label of another container (here the window) gives its caption as it is.
  ui::Label dehors(w, "Etps");
  dehors.set_caption("Temps");
  ui::TextBox temps(frame, "Ttps");
  temps.set_label(dehors);
  w.show();

  auto name = [&](const char* field) {
    return accessible(w.widget()->findChild<QLineEdit*>(QString::fromLatin1(field)))
        ->text(QAccessible::Name)
        .toStdString();
  };
  EXPECT_EQ(name("Tnbx"), "Nombre de multiplications");
  EXPECT_EQ(name("Ttps"), "Temps");
  libelle.set_caption("Multiplications");
  EXPECT_EQ(name("Tnbx"), "Multiplications");
  EXPECT_EQ(libelle.caption(), "Multiplications") << "the label shows its caption unchanged";
}

// A masked box is named after the control beside it, and what is typed in it is never read.
TEST(Accessibility, MaskedTextBoxIsNamedButNeverRead) {
  Screen s;
  s.champ.set_password_char('*');
  s.champ.set_accessible_name(s.coche.caption());
  s.champ.show();
  auto* edit = s.w.widget()->findChild<QLineEdit*>("TmotdepasseM");
  QTest::keyClicks(edit, "secret");
  ASSERT_EQ(s.champ.text(), "secret");
  QAccessibleInterface* iface = accessible(edit);
  EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), "Temps illimité");
  EXPECT_TRUE(iface->state().passwordEdit);
  for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
    EXPECT_FALSE(iface->text(t).contains("secret")) << t;
  }
  if (QAccessibleTextInterface* text = iface->textInterface()) {
    EXPECT_FALSE(text->text(0, text->characterCount()).contains("secret"));
  }
}

}  // namespace
