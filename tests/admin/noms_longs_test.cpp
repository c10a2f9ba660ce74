// The longest names the screen accepts: 30 letters for a class, 20 for a first name; one more
// is refused at "Valider" with a message, and nothing changes.

#include <Qt>

#include <QLineEdit>
#include <QTest>

#include "banc_gestion.h"
#include "banc_porte.h"

namespace vimbalo::test {
namespace {

class NomsLongs : public BancGestion {
 protected:
  Finstit& ouvrir_montre() {
    ecole();
    Finstit& f = ouvrir();
    montrer();
    return f;
  }
};

TEST_F(NomsLongs, UnNomDeClasseDe30LettresPasDe31) {
  Finstit& f = ouvrir_montre();
  const std::string trente = "CE2-CM1 de Mme Marie-Lefevre W";  // 30 letters
  ASSERT_EQ(trente.size(), 30u);
  remplacement(f.Lclasse, trente + "X");
  clic(f.Bvalider2);
  EXPECT_EQ(messages(),
            std::vector<std::string>{"Le nom de la classe ne peut pas dépasser 30 lettres :\n"
                                     "il doit tenir sur l'écran de jeu.\n"
                                     "Choisissez un nom plus court."});
  EXPECT_EQ(d_.nom_classe[1], "CP");
  remplacement(f.Lclasse, trente);
  clic(f.Bvalider2);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(d_.nom_classe[1], trente);
}

TEST_F(NomsLongs, UnPrenomDe20LettresPasDe21EnComptantLesLettresAccentuees) {
  Finstit& f = ouvrir_montre();
  clic(f.Bnouveau_eleve);
  // 20 letters, two of them accented (two bytes each): accepted.
  const std::string vingt = "Marie-Hélène Dupré X";
  for (const std::string lettre : {"Marie-H", "é", "l", "è", "ne Dupr", "é", " XY"}) {
    if (lettre.size() == 2)
      frappe(f.Lprenom, Qt::Key_unknown, lettre);  // a key that types an accented letter
    else
      saisie(f.Lprenom, lettre);
  }
  ASSERT_EQ(f.Lprenom.text(), vingt + "Y");
  clic(f.Bvalider);
  EXPECT_EQ(messages(), std::vector<std::string>{"Un prénom ne peut pas dépasser 20 lettres :\n"
                                                 "il doit tenir sur l'écran de jeu.\n"
                                                 "Raccourcissez-le avant de cliquer sur valider."});
  EXPECT_EQ(d_.prenom[3], "");
  touche(f.Lprenom, Qt::Key_Backspace);
  clic(f.Bvalider);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(d_.prenom[3], vingt);
}

class NomsLongsPorte : public BancPorte {};

// The gate's class field shows the longest class name whole, at the window's two usual scales.
TEST_F(NomsLongsPorte, LeNomDeClasseLePlusLongTientDansLeChamp) {
  const std::string trente = "CM2-CM1 de Mme Marie-Lefevre W";
  ASSERT_EQ(trente.size(), lettres_max_nom_classe);
  ecole({{trente, ""}});
  Fmotdepassem& p = ouvrir();
  p.show();
  auto* champ = qobject_cast<QLineEdit*>(p.Tclasse.widget());
  ASSERT_NE(champ, nullptr);
  QTest::keyClicks(champ, QString::fromStdString(trente));
  for (const double echelle : {1.0, 1.59}) {
    p.set_scale(echelle);
    const int largeur = champ->fontMetrics().horizontalAdvance(champ->text());
    EXPECT_LE(largeur, champ->contentsRect().width() - 8) << echelle;
  }
}

}  // namespace
}  // namespace vimbalo::test
