// The list of rows in columns: rows picked by mouse and by arrow keys run the click handler,
// a double click the other one, and the columns keep their widths at any scale.

#include "ui/list_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include "ui/window.h"

namespace {

struct Liste {
  Liste() {
    fenetre.show();
    liste.move(150, 150, 6000, 3000);
    liste.set_columns({"Ligne", "Prénom"}, {900, 3000});
    for (const char* p : {"Léa", "Zoé", "Paul"}) liste.add_row({std::to_string(++n), p});
    liste.on_click([this] { ++clics; });
    liste.on_double_click([this] { ++activations; });
  }
  QTreeWidget& arbre() { return *static_cast<QTreeWidget*>(liste.widget()); }
  QPoint ligne(int r) { return arbre().visualItemRect(arbre().topLevelItem(r)).center(); }
  ui::Window fenetre{"Fessai", 7000, 4000};
  ui::ListView liste{fenetre, "Lliste"};
  int n = 0, clics = 0, activations = 0;
};

TEST(ListView, LaSourisEtLesFlechesChoisissentUneLigne) {
  Liste l;
  EXPECT_EQ(l.liste.row_count(), 3);
  EXPECT_EQ(l.liste.cell(1, 1), "Zoé");
  EXPECT_EQ(l.liste.list_index(), -1);
  QTest::mouseClick(l.arbre().viewport(), Qt::LeftButton, {}, l.ligne(2));
  EXPECT_EQ(l.liste.list_index(), 2);
  EXPECT_EQ(l.clics, 1);
  QTest::keyClick(&l.arbre(), Qt::Key_Up);
  EXPECT_EQ(l.liste.list_index(), 1);
  EXPECT_EQ(l.clics, 2);
  // A double click as the mouse makes it: a click, then the second press and its release.
  QTest::mouseClick(l.arbre().viewport(), Qt::LeftButton, {}, l.ligne(0));
  QTest::mouseDClick(l.arbre().viewport(), Qt::LeftButton, {}, l.ligne(0));
  EXPECT_EQ(l.activations, 1);
  EXPECT_EQ(l.liste.list_index(), 0);
  l.liste.set_list_index(-1);
  EXPECT_EQ(l.liste.list_index(), -1);
  l.liste.clear();
  EXPECT_EQ(l.liste.row_count(), 0);
}

TEST(ListView, LesColonnesSuiventLEchelleDeLaFenetre) {
  Liste l;
  EXPECT_EQ(l.arbre().columnWidth(0), 60);
  l.fenetre.set_scale(2.0);
  EXPECT_EQ(l.arbre().columnWidth(0), 120);
  EXPECT_EQ(l.arbre().width(), 800);
}

}  // namespace
