#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <string>

#include "ui/label.h"
#include "ui/window.h"

namespace {

QLabel* find_label(ui::Window& w, const char* name) {
  return w.widget()->findChild<QLabel*>(QString::fromLatin1(name));
}

struct ScaleCase {
  double scale;
  QRect expected;  // pixels
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << "scale " << c.scale << " -> " << c.expected.x() << "," << c.expected.y() << " "
      << c.expected.width() << "x" << c.expected.height();
}

class LabelGeometry : public testing::TestWithParam<ScaleCase> {};

// 15 twips to the pixel at scale 1; the scale multiplies, before or after placing.
TEST_P(LabelGeometry, TwipsBecomePixelsAtTheWindowScale) {
  ui::Window before("Fgenerale", 12000, 9000);
  before.set_scale(GetParam().scale);
  ui::Label a(before, "Emessage1");
  a.move(1500, 750, 3000, 450);
  EXPECT_EQ(find_label(before, "Emessage1")->geometry(), GetParam().expected);

  ui::Window after("Fgenerale", 12000, 9000);
  ui::Label b(after, "Emessage1");
  b.move(1500, 750, 3000, 450);
  after.set_scale(GetParam().scale);
  EXPECT_EQ(find_label(after, "Emessage1")->geometry(), GetParam().expected);
  EXPECT_EQ(b.geometry(), (ui::Rect{1500, 750, 3000, 450}));
  EXPECT_EQ(after.widget()->width(), static_cast<int>(800 * GetParam().scale));
}

INSTANTIATE_TEST_SUITE_P(Scales, LabelGeometry,
                         testing::Values(ScaleCase{1.0, QRect(100, 50, 200, 30)},
                                         ScaleCase{2.0, QRect(200, 100, 400, 60)},
                                         ScaleCase{1.5, QRect(150, 75, 300, 45)}),
                         [](const auto& info) {
                           const double scale = info.param.scale;
                           const int whole = static_cast<int>(scale);
                           const long tenths = std::lround((scale - whole) * 10);
                           std::string name = "Scale" + std::to_string(whole);
                           if (tenths != 0) name += "Point" + std::to_string(tenths);
                           return name;
                         });

TEST(LabelFont, GrowsWithTheScale) {
  ui::Window w("F", 6000, 6000);
  ui::Label l(w, "Etitre");
  l.set_font({"Arial", 24, true});
  EXPECT_EQ(find_label(w, "Etitre")->font().pixelSize(), 32);
  w.set_scale(2);
  EXPECT_EQ(find_label(w, "Etitre")->font().pixelSize(), 64);
}

TEST(LabelAutoSize, FollowsTheCaptionAndFont) {
  ui::Window w("F", 12000, 9000);
  ui::Label l(w, "Emessage1");
  l.move(600, 600, 100, 100);
  l.set_font({"Arial", 14});
  l.set_auto_size(true);
  l.set_caption("Clique");
  const ui::Rect short_caption = l.geometry();
  l.set_caption("Clique sur ton prénom !");
  const ui::Rect long_caption = l.geometry();
  EXPECT_GT(long_caption.width, short_caption.width);
  EXPECT_EQ(long_caption.width, l.text_width());
  EXPECT_EQ(long_caption.left, 600);
  EXPECT_EQ(long_caption.top, 600);

  l.set_caption("Clique sur\n\rton prénom !");
  EXPECT_GT(l.height(), long_caption.height * 3 / 2);
  EXPECT_LT(l.width(), long_caption.width);

  l.set_font({"Arial", 28});
  EXPECT_GT(l.height(), long_caption.height * 3);
}

TEST(LabelAutoSize, TwipsHardlyChangeWithTheScale) {
  ui::Window w("F", 12000, 9000);
  ui::Label l(w, "Emessage1");
  l.set_font({"Arial", 20});
  l.set_caption("Calcul mental");
  l.set_auto_size(true);
  const int at_one = l.width();
  w.set_scale(2);
  EXPECT_NEAR(l.width(), at_one, at_one / 10);
  EXPECT_EQ(find_label(w, "Emessage1")->width(), (l.width() * 2 + 7) / 15);
}

struct BreakCase {
  const char* caption;
  const char* shown;
};

// The text with its line breaks spelled out, so that the case prints on one line.
std::string spelled_out(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') {
      out += "\\n";
    } else if (*p == '\r') {
      out += "\\r";
    } else {
      out += *p;
    }
  }
  return out;
}

void PrintTo(const BreakCase& c, std::ostream* os) {
  *os << '"' << spelled_out(c.caption) << "\" shown as \"" << spelled_out(c.shown) << '"';
}

class LabelCaption : public testing::TestWithParam<BreakCase> {};

TEST_P(LabelCaption, BreaksLinesButKeepsTheText) {
  ui::Window w("F", 6000, 6000);
  ui::Label l(w, "Econsigne1");
  l.set_caption(GetParam().caption);
  EXPECT_EQ(l.caption(), GetParam().caption);
  EXPECT_EQ(find_label(w, "Econsigne1")->text(), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Breaks, LabelCaption,
                         testing::Values(BreakCase{"Appuie\n\rsur Entrée", "Appuie\nsur Entrée"},
                                         BreakCase{"a\r\nb", "a\nb"}, BreakCase{"a\nb", "a\nb"},
                                         BreakCase{"a\n\r\n\rb", "a\n\nb"},
                                         BreakCase{"<b>7</b> & 8", "<b>7</b> & 8"}),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.caption; *p; ++p) {
                             if (*p == '\n') name += "Lf";
                             if (*p == '\r') name += "Cr";
                           }
                           return name.empty() ? std::string("NoBreak") : name;
                         });

struct ClickCase {
  bool visible;
  bool enabled;
  int expected;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << (c.visible ? "visible" : "hidden") << ", " << (c.enabled ? "enabled" : "disabled")
      << " -> " << c.expected << " clicks";
}

class LabelClick : public testing::TestWithParam<ClickCase> {};

TEST_P(LabelClick, OnlyWhileVisibleAndEnabled) {
  ui::Window w("F", 6000, 6000);
  ui::Label l(w, "Equitter");
  l.move(300, 300, 1500, 450);
  int clicks = 0;
  l.on_click([&] { ++clicks; });
  l.set_visible(GetParam().visible);
  l.set_enabled(GetParam().enabled);
  w.show();
  QLabel* q = find_label(w, "Equitter");
  QTest::mouseClick(q, Qt::LeftButton);
  l.click();
  EXPECT_EQ(clicks, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, LabelClick,
                         testing::Values(ClickCase{true, true, 2}, ClickCase{true, false, 0},
                                         ClickCase{false, true, 0}),
                         [](const auto& info) {
                           return std::string(info.param.visible ? "Visible" : "Hidden") +
                                  (info.param.enabled ? "Enabled" : "Disabled");
                         });

TEST(LabelClick, LeftButtonReleasedInsideOnly) {
  ui::Window w("F", 6000, 6000);
  ui::Label l(w, "Equitter");
  l.move(300, 300, 1500, 450);
  int clicks = 0;
  w.show();
  QLabel* q = find_label(w, "Equitter");
  QTest::mouseClick(q, Qt::LeftButton);
  EXPECT_EQ(q->cursor().shape(), Qt::ArrowCursor);
  l.on_click([&] { ++clicks; });
  EXPECT_EQ(q->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(q, Qt::RightButton);
  QTest::mousePress(q, Qt::LeftButton);
  QTest::mouseRelease(q, Qt::LeftButton, {}, QPoint(500, 5));
  EXPECT_EQ(clicks, 0);
  QTest::mouseClick(q, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(LabelLook, DisabledLabelIsGreyed) {
  ui::Window w("F", 3000, 3000);
  w.set_back_color(ui::black);
  ui::Label l(w, "Emaitre");
  l.set_transparent(true);
  l.set_fore_color(ui::white);
  l.set_font({"Arial", 30, true});
  l.set_caption("MM");
  l.set_auto_size(true);
  auto brightest = [&] {
    const QImage image = w.grab();
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) best = std::max(best, image.pixelColor(x, y).red());
    }
    return best;
  };
  EXPECT_EQ(brightest(), 255);
  l.set_enabled(false);
  EXPECT_LT(brightest(), 200);
}

// The fonts the windows name are drawn with the metric-compatible free font.
TEST(LabelFont, ArialAndMsSansSerifDrawWithLiberationSans) {
  ui::Window w("F", 6000, 6000);
  ui::Label arial(w, "Earial");
  arial.set_font({"Arial", 12});
  ui::Label sans_serif(w, "Esans");
  sans_serif.set_font({"MS Sans Serif", 8});
  EXPECT_EQ(QFontInfo(find_label(w, "Earial")->font()).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(find_label(w, "Esans")->font()).family(), "Liberation Sans");
  EXPECT_EQ(find_label(w, "Esans")->font().pixelSize(), 11);
}

}  // namespace

namespace {

// Rows of the label's image that hold caption pixels (white on black).
std::pair<int, int> inked_rows(QLabel* label) {
  const QImage image = label->grab().toImage();
  int first = -1;
  int last = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) > 128) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

// A label drawn as a button keeps its caption in the middle of its height, not at the top.
TEST(LabelVerticalCenter, PutsTheCaptionMidway) {
  ui::Window w("F", 12000, 9000);
  ui::Label l(w, "Equitter");
  l.set_back_color(ui::black);
  l.set_fore_color(ui::white);
  l.set_font({"Arial", 12});
  l.set_caption("Quitter");
  l.move(0, 0, 3000, 1500);  // 100 pixels high
  w.show();

  const auto [top_first, top_last] = inked_rows(find_label(w, "Equitter"));
  ASSERT_GE(top_first, 0);
  EXPECT_LT(top_first, 20);

  l.set_vertical_center(true);
  const auto [first, last] = inked_rows(find_label(w, "Equitter"));
  ASSERT_GE(first, 0);
  const int middle = (first + last) / 2;
  EXPECT_NEAR(middle, 50, 8);
}

void mouse(QWidget* to, QEvent::Type type) {
  const QPointF at(5, 5);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, to->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(to, &event);
}

// What the first click does to the label that stands where the second click lands.
enum class FirstClick { shows_it, leaves_it, hides_and_shows_it };

struct DoubleClickCase {
  FirstClick first;
  int second_half_clicks;  // clicks the label gets from the second half of the double click
};

void PrintTo(const DoubleClickCase& c, std::ostream* os) {
  *os << static_cast<int>(c.first) << " -> " << c.second_half_clicks;
}

class LabelDoubleClick : public testing::TestWithParam<DoubleClickCase> {};

// A name clicked twice quickly: the second click lands on the label that the first one brought
// and must not choose it; a label that was already there takes the click as usual.
TEST_P(LabelDoubleClick, SecondHalfIgnoredByALabelThatCameWithTheFirst) {
  ui::Window w("F", 6000, 6000);
  ui::Label name(w, "Eprenoms_1");
  ui::Label game(w, "E100click");
  name.move(300, 300, 1500, 450);
  game.move(300, 300, 1500, 450);
  int games = 0;
  game.on_click([&] { ++games; });
  game.set_visible(GetParam().first != FirstClick::shows_it);
  name.on_click([&] {
    name.hide();
    if (GetParam().first == FirstClick::hides_and_shows_it) game.hide();
    game.show();
    game.bring_to_front();
  });
  w.show();
  QLabel* first = find_label(w, "Eprenoms_1");
  QLabel* second = find_label(w, "E100click");
  mouse(first, QEvent::MouseButtonPress);
  mouse(first, QEvent::MouseButtonRelease);
  ASSERT_TRUE(game.visible());
  mouse(second, QEvent::MouseButtonDblClick);
  mouse(second, QEvent::MouseButtonRelease);
  EXPECT_EQ(games, GetParam().second_half_clicks);
  // The next click, however soon, is a click.
  mouse(second, QEvent::MouseButtonPress);
  mouse(second, QEvent::MouseButtonRelease);
  EXPECT_EQ(games, GetParam().second_half_clicks + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelDoubleClick,
                         testing::Values(DoubleClickCase{FirstClick::shows_it, 0},
                                         DoubleClickCase{FirstClick::leaves_it, 1},
                                         DoubleClickCase{FirstClick::hides_and_shows_it, 1}),
                         [](const auto& info) {
                           switch (info.param.first) {
                             case FirstClick::shows_it:
                               return std::string("FirstClickShowsIt");
                             case FirstClick::leaves_it:
                               return std::string("AlreadyThere");
                             case FirstClick::hides_and_shows_it:
                               return std::string("HiddenAndShownAgainAtOnce");
                           }
                           return std::string();
                         });

}  // namespace

namespace {

// A label set up in the order a screen sets its own: font, colours, caption, size, place.
void set_up(ui::Label& l, bool auto_size) {
  l.set_font({"Arial", 14.25, true});
  l.set_fore_color({200, 0, 0});
  l.set_back_color({0, 0, 160});
  l.set_alignment(ui::Alignment::center);
  l.set_caption("Multi Maxi\r\nbis");
  l.set_auto_size(auto_size);
  if (!auto_size) l.set_size(2400, 900);
  l.set_position(300, 450);
}

struct Shown {
  QString text;
  QFont font;
  QPalette palette;
  QRect geometry;
  Qt::Alignment alignment;
  bool word_wrap;
  ui::Rect twips;
};

Shown shown(ui::Window& w, const ui::Label& l, const char* name) {
  const QLabel* q = find_label(w, name);
  return {q->text(),      q->font(),     q->palette(), q->geometry(),
          q->alignment(), q->wordWrap(), l.geometry()};
}

}  // namespace

// Set up while hidden (a control array's template and elements), a label shows, once shown,
// exactly what one set up while shown does; a self-sizing one knows its size before it shows.
TEST(LabelSetUpHidden, ShowsAsOneSetUpShown) {
  for (const bool auto_size : {true, false}) {
    SCOPED_TRACE(auto_size ? "self-sizing" : "fixed size");
    ui::Window w("F", 9000, 6000);
    w.set_scale(1.5);
    ui::Label ouvert(w, "Eouvert");
    set_up(ouvert, auto_size);
    ui::Label cache(w, "Ecache");
    cache.hide();
    set_up(cache, auto_size);
    EXPECT_EQ(cache.geometry().width, ouvert.geometry().width);
    EXPECT_EQ(cache.geometry().height, ouvert.geometry().height);
    cache.show();
    const Shown a = shown(w, ouvert, "Eouvert");
    const Shown b = shown(w, cache, "Ecache");
    EXPECT_EQ(b.text, a.text);
    EXPECT_EQ(b.font, a.font);
    EXPECT_EQ(b.palette, a.palette);
    EXPECT_EQ(b.geometry.size(), a.geometry.size());
    EXPECT_EQ(b.geometry.topLeft(), a.geometry.topLeft());
    EXPECT_EQ(b.alignment, a.alignment);
    EXPECT_EQ(b.word_wrap, a.word_wrap);
    // Changed again while hidden, at another scale: caught up at the next showing.
    cache.hide();
    ouvert.set_caption("100 %");
    cache.set_caption("100 %");
    w.set_scale(1);
    cache.show();
    EXPECT_EQ(find_label(w, "Ecache")->text(), find_label(w, "Eouvert")->text());
    EXPECT_EQ(find_label(w, "Ecache")->font(), find_label(w, "Eouvert")->font());
    EXPECT_EQ(find_label(w, "Ecache")->size(), find_label(w, "Eouvert")->size());
  }
}

// A label that acts as a button takes the focus, yet keeps its caption as plain text: no
// rich-text document of its own, laid out besides the caption (with a face of the application
// font found through fontconfig's fallbacks), whatever its caption and however often it changes.
TEST(LabelButtonText, KeepsNoTextDocument) {
  ui::Window w("F", 6000, 6000);
  ui::Label l(w, "Ebouton");
  l.set_button(true);
  for (const char* caption : {"Paul", "Jean-Baptiste", "100 %"}) {
    l.set_caption(caption);
    const QLabel* q = find_label(w, "Ebouton");
    EXPECT_EQ(q->text(), QString::fromUtf8(caption));
    EXPECT_EQ(q->focusPolicy(), Qt::TabFocus);
    for (const QObject* child : q->children())
      EXPECT_STRNE(child->metaObject()->className(), "QWidgetTextControl") << caption;
  }
}
