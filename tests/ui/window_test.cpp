#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <string>

#include "ui/application.h"
#include "ui/label.h"
#include "ui/push_button.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace {

struct Key {
  int key;
  int shift;
  friend bool operator==(const Key&, const Key&) = default;
};

void PrintTo(const Key& k, std::ostream* os) { *os << k.key << "/" << k.shift; }

void send(QWidget* to, QEvent::Type type, int qt_key, Qt::KeyboardModifiers modifiers,
          const QString& text = {}, bool repeat = false) {
  QKeyEvent event(type, qt_key, modifiers, text, repeat);
  QApplication::sendEvent(to, &event);
}

class WindowKeys : public testing::Test {
 protected:
  WindowKeys() {
    window.on_key_up([this](int key, int shift) { ups.push_back({key, shift}); });
    window.on_key_down([this](int key, int shift) { downs.push_back({key, shift}); });
    answer.move(300, 300, 2000, 400);
    answer.on_key_up([this](int key, int shift) { box_ups.push_back({key, shift}); });
    message.move(300, 1000, 2000, 400);
    window.show();
    answer.set_focus();
  }
  ui::Window window{"Fmotdepassem", 6000, 3000};
  ui::TextBox answer{window, "Tmotdepasse"};
  ui::Label message{window, "Emessage"};
  std::vector<Key> ups, downs, box_ups;
};

// The window's key handlers hear each key typed in the focused box, once; the box still types.
TEST_F(WindowKeys, FocusedBoxKeysReachTheWindowOnceAndTheBoxStillTypes) {
  QWidget* box = window.widget()->findChild<QLineEdit*>("Tmotdepasse");
  send(box, QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, "7");
  send(box, QEvent::KeyRelease, Qt::Key_7, Qt::KeypadModifier, "7");
  send(box, QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
  send(box, QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, "A");
  send(box, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  send(box, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(downs, (std::vector<Key>{{103, 0}, {65, 1}, {13, 0}}));
  EXPECT_EQ(ups, (std::vector<Key>{{103, 0}, {65, 1}, {13, 0}}));
  EXPECT_EQ(box_ups, ups);
  EXPECT_EQ(answer.text(), "7A");
}

TEST_F(WindowKeys, AutoRepeatedReleasesAreDropped) {
  QWidget* box = window.widget()->findChild<QLineEdit*>("Tmotdepasse");
  send(box, QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  for (int i = 0; i < 3; ++i) {
    send(box, QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier, {}, true);
    send(box, QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, {}, true);
  }
  send(box, QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
  EXPECT_EQ(ups, (std::vector<Key>{{8, 0}}));
  EXPECT_EQ(downs.size(), 4u);
}

TEST_F(WindowKeys, WindowWithoutFocusedControlHearsKeysToo) {
  answer.hide();
  send(window.widget(), QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
  send(window.widget(), QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(ups, (std::vector<Key>{{13, 0}}));
}

// The Enter that closes a message box or another window is pressed over there: its release alone
// reaches this window and must not act here, whether a control has the focus or not.
TEST_F(WindowKeys, ReleaseWithoutItsPressIsDropped) {
  QWidget* box = window.widget()->findChild<QLineEdit*>("Tmotdepasse");
  send(box, QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
  answer.hide();
  send(window.widget(), QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_TRUE(ups.empty());
  // A press heard here gives its release back, once.
  send(window.widget(), QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
  send(window.widget(), QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier);
  send(window.widget(), QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(ups, (std::vector<Key>{{13, 0}}));
}

// Keys held while another window takes the keyboard are released over there; a release that
// comes back here later is not theirs.
TEST_F(WindowKeys, PressesAreForgottenWhenAnotherWindowTakesTheKeyboard) {
  answer.hide();
  send(window.widget(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(window.widget(), &deactivate);
  send(window.widget(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  EXPECT_TRUE(ups.empty());
  EXPECT_EQ(downs, (std::vector<Key>{{13, 0}}));
}

// Enter held down in a message box closes it at once, then repeats over this window: the
// repeats are not a press of this window, and neither is the release.
TEST_F(WindowKeys, RepeatsOfAKeyPressedElsewhereAreNotItsPress) {
  answer.hide();
  for (int i = 0; i < 3; ++i) {
    send(window.widget(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, true);
    send(window.widget(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, {}, true);
  }
  send(window.widget(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  EXPECT_TRUE(ups.empty());
}

// Shift pressed between a digit's press and its release changes neither the key nor the rule.
TEST_F(WindowKeys, ReleaseMatchesItsPressWhateverShift) {
  answer.hide();
  constexpr quint32 scan_of_5 = 14;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_ParenLeft, Qt::NoModifier, scan_of_5, 0, 0);
  QApplication::sendEvent(window.widget(), &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::ShiftModifier, scan_of_5, 0, 0);
  QApplication::sendEvent(window.widget(), &release);
  EXPECT_EQ(ups, (std::vector<Key>{{53, 1}}));
}

TEST_F(WindowKeys, EnterInTheBoxPressesTheDefaultButton) {
  ui::PushButton ok(window, "Bvalider");
  ui::PushButton cancel(window, "Bretour");
  int oks = 0, cancels = 0;
  ok.on_click([&] { ++oks; });
  cancel.on_click([&] { ++cancels; });
  cancel.set_default(true);
  ok.set_default(true);
  EXPECT_FALSE(cancel.is_default());
  QWidget* box = window.widget()->findChild<QLineEdit*>("Tmotdepasse");
  send(box, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  send(box, QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(cancels, 0);
}

QColor pixel_at_twips(const ui::Window& w, int x, int y) {
  return w.grab().pixelColor(x / 15, y / 15);
}

// The countdown curtain covers the multiplication: drawing lies over the labels.
TEST(WindowDrawing, DrawsOverTheLabelsAndErasesByGroup) {
  ui::Window w("Fgenerale", 9000, 6000);
  w.set_back_color(ui::black);
  ui::Label operation(w, "Eoperation");
  operation.move(1500, 1500, 3000, 900);
  operation.set_back_color(ui::magenta);
  const QColor magenta(255, 0, 255), black(0, 0, 0), green(0, 255, 0), red(255, 0, 0);
  EXPECT_EQ(pixel_at_twips(w, 2000, 1600), magenta);

  constexpr int curtain = 1, bars = 2;
  w.fill_rect(1500, 1500, 4500, 1950, ui::black, curtain);
  w.fill_rect(300, 4500, 1200, 4740, ui::green, bars);
  w.draw_line(300, 5100, 3000, 5100, ui::red, 3, bars);
  ui::Label later(w, "Egagne");
  later.move(1500, 1500, 900, 300);
  later.set_back_color(ui::white);
  EXPECT_EQ(pixel_at_twips(w, 2000, 1600), black) << "a label created later stays beneath";
  EXPECT_EQ(pixel_at_twips(w, 2000, 2200), magenta) << "the curtain is half way";
  EXPECT_EQ(pixel_at_twips(w, 600, 4600), green);
  EXPECT_EQ(pixel_at_twips(w, 600, 5100), red);

  w.clear_drawing(curtain);
  EXPECT_EQ(w.drawing().size(), 2u);
  EXPECT_EQ(pixel_at_twips(w, 2000, 1600), QColor(255, 255, 255));
  EXPECT_EQ(pixel_at_twips(w, 600, 4600), green);
  w.clear_drawing();
  EXPECT_TRUE(w.drawing().empty());
  EXPECT_EQ(pixel_at_twips(w, 600, 4600), black);
}

TEST(WindowDrawing, FollowsTheScale) {
  ui::Window w("Fstats", 3000, 3000);
  w.set_back_color(ui::white);
  w.fill_rect(1500, 1500, 3000, 3000, ui::red);
  w.set_scale(2);
  const QImage image = w.grab();
  EXPECT_EQ(image.width(), 400);
  EXPECT_EQ(image.pixelColor(190, 190), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(210, 210), QColor(255, 0, 0));
}

TEST(WindowFrame, RemovingTheTitleBarWidensByOnePixel) {
  ui::Window w("Fgenerale", 9000, 6000);
  w.set_caption("Vimbalo 1.3");
  w.remove_title_bar();
  EXPECT_FALSE(w.has_title_bar());
  EXPECT_TRUE(w.widget()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w.widget()->size(), QSize(601, 400));
  EXPECT_EQ(w.widget()->windowTitle(), "Vimbalo 1.3");
  EXPECT_EQ(w.widget()->objectName(), "Fgenerale");
  w.set_scale(2);
  EXPECT_EQ(w.widget()->size(), QSize(1201, 800));
}

TEST(WindowUnload, HandlerRunsOnceAfterTheEventAndMayDeleteTheWindow) {
  auto w = std::make_unique<ui::Window>("Feleve", 3000, 3000);
  ui::Label* back = new ui::Label(*w, "Eretour");
  int unloads = 0;
  w->on_unload([&] {
    ++unloads;
    delete back;
    w.reset();
  });
  w->show();
  w->unload();
  w->unload();
  EXPECT_EQ(unloads, 0) << "not inside the caller";
  EXPECT_FALSE(w->visible());
  EXPECT_TRUE(w->unloaded());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(w, nullptr);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(unloads, 1);
}

TEST(WindowUnload, DesktopCloseUnloads) {
  ui::Window w("Feleve", 3000, 3000);
  int unloads = 0;
  w.on_unload([&] { ++unloads; });
  w.show();
  w.widget()->close();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(w.visible());
}

TEST(WindowUnload, ShowModalReturnsWhenUnloaded) {
  ui::Window w("Fmotdepassem", 3000, 3000);
  int unloads = 0;
  w.on_unload([&] { ++unloads; });
  ui::post([&] { w.unload(); });
  w.show_modal();
  EXPECT_TRUE(w.unloaded());
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(unloads, 1);
}

struct FitCase {
  int width_twips;
  int height_twips;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.width_twips << " x " << c.height_twips << " twips";
}

class FittingScale : public testing::TestWithParam<FitCase> {};

TEST_P(FittingScale, TheScaledWindowFitsTheScreen) {
  const FitCase c = GetParam();
  ui::Window w("Fgenerale", c.width_twips, c.height_twips);
  w.remove_title_bar();
  const double scale = ui::Application::fitting_scale(c.width_twips, c.height_twips);
  w.set_scale(scale);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(w.widget()->width(), screen.width());
  EXPECT_LE(w.widget()->height(), screen.height());
  // Any larger and it would not fit.
  const bool wide_enough = w.widget()->width() >= screen.width() - 2;
  const bool tall_enough = w.widget()->height() >= screen.height() - 1;
  EXPECT_TRUE(wide_enough || tall_enough) << scale;
}

INSTANTIATE_TEST_SUITE_P(Designs, FittingScale,
                         testing::Values(FitCase{9000, 6000}, FitCase{4500, 6000},
                                         FitCase{12000, 3000}),
                         [](const auto& info) {
                           return "Twips" + std::to_string(info.param.width_twips) + "x" +
                                  std::to_string(info.param.height_twips);
                         });

TEST(FittingScale, NeverBelowOneHalf) {
  EXPECT_EQ(ui::Application::fitting_scale(1000000, 1000000), 0.5);
}

}  // namespace
