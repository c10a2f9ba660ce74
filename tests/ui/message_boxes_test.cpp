// The desktop's message boxes at the scale of the window they open over: a screen scaled up for a
// large display gets a box whose text, icon and buttons are scaled as much.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/qt_message_boxes.h"
#include "ui/window.h"

namespace {

// What a box looked like while it was open.
struct Mesures {
  QSize taille;
  int hauteur_bouton = 0;
  int largeur_bouton = 0;
  int hauteur_texte = 0;  // of a line of its text
  int icone = 0;
  ui::Answer reponse = ui::Answer::cancel;
};

// Opens a box over a window of the play screen's size at this scale, measures it, and answers it
// with a click on its button.
Mesures ouvrir_sur(double echelle, const std::string& capture = {}) {
  ui::Window fenetre("Fgenerale", 1024 * 15, 768 * 15);
  fenetre.set_scale(echelle);
  fenetre.show();
  fenetre.widget()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre.widget()));
  Mesures m;
  QTimer::singleShot(0, [&] {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(boite, nullptr);
    m.taille = boite->size();
    QPushButton* ok = boite->findChildren<QPushButton*>().value(0);
    ASSERT_NE(ok, nullptr);
    m.hauteur_bouton = ok->height();
    m.largeur_bouton = ok->width();
    for (QLabel* l : boite->findChildren<QLabel*>()) {
      if (!l->pixmap().isNull())
        m.icone = static_cast<int>(l->pixmap().height() / l->pixmap().devicePixelRatio());
      else if (!l->text().isEmpty())
        m.hauteur_texte = l->fontMetrics().height();
    }
    if (!capture.empty()) {
      QDir().mkpath(VIMBALO_CAPTURES_DIR);
      boite->grab().save(QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR "/") + capture));
    }
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  m.reponse = ui::QtMessageBoxes().show(
      {"La page n'a pas été imprimée : aucune imprimante n'est disponible.\nElle a été "
       "enregistrée dans le fichier :\n/home/ecole/Documents/Vimbalo résultats Léa.pdf",
       "Attention !", ui::Icon::information, ui::Buttons::ok, ui::Answer::ok});
  return m;
}

TEST(MessageBoxes, ALEchelleDeLaFenetreDessous) {
  // The play screen's scales on a screen of 1024 x 768 and of 1920 x 1080.
  constexpr double e = 1.40625;
  const Mesures petit = ouvrir_sur(1.0, "boite_1024.png");
  const Mesures grand = ouvrir_sur(e, "boite_1920.png");
  EXPECT_EQ(petit.reponse, ui::Answer::ok);
  EXPECT_EQ(grand.reponse, ui::Answer::ok);
  ASSERT_GT(petit.hauteur_texte, 0);
  ASSERT_GT(petit.icone, 0);
  // Text, icon and buttons grow with the window, within the rounding of a pixel size.
  EXPECT_NEAR(1.0 * grand.hauteur_texte / petit.hauteur_texte, e, 0.15);
  EXPECT_NEAR(1.0 * grand.icone / petit.icone, e, 0.1);
  EXPECT_NEAR(1.0 * grand.hauteur_bouton / petit.hauteur_bouton, e, 0.2);
  EXPECT_NEAR(1.0 * grand.largeur_bouton / petit.largeur_bouton, e, 0.2);
  // The text breaks into the same lines: the whole box grows as much.
  EXPECT_NEAR(1.0 * grand.taille.height() / petit.taille.height(), e, 0.2);
  EXPECT_NEAR(1.0 * grand.taille.width() / petit.taille.width(), e, 0.2);
}

}  // namespace
