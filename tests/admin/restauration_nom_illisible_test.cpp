// A deleted class whose kept name breaks the rule of class names (written by another account of
// the share): the restore window does not show it, and the class comes back under a name that
// keeps the rule.

#include <QDir>
#include <QTest>
#include <QTimer>

#include "admin/frestauration.h"
#include "banc_gestion.h"
#include "data/classe/restauration_classe.h"
#include "data/modele/nom_classe.h"

namespace vimbalo::test {
namespace {

class RestaurationNomIllisible : public BancGestion {};

TEST_F(RestaurationNomIllisible, LeNomGardeHorsDeLaRegleNEstNiMontreNiRepris) {
  ecole();
  Finstit& f = ouvrir();
  fs_.messages.answers = {ui::Answer::yes};
  QTest::mouseClick(f.Bsupprimer2.widget(), Qt::LeftButton);
  ASSERT_EQ(d_.nb_classes, 2);
  messages();
  ASSERT_TRUE(std::filesystem::exists(dossier_ / "nom.001.supprimee"));
  const std::string long_nom(lettres_max_nom_classe + 10, 'W');
  ecrire("nom.001.supprimee", {long_nom});

  bool vue = false;
  QTimer quand_ouvert;
  quand_ouvert.setSingleShot(true);
  QObject::connect(&quand_ouvert, &QTimer::timeout, [&] {
    ASSERT_NE(f.frestauration, nullptr);
    vue = true;
    Frestauration& r = *f.frestauration;
    ASSERT_EQ(r.Lclasses.row_count(), 1);
    EXPECT_EQ(r.Lclasses.cell(0, 0), "(nom illisible)");
    r.show();
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    for (const double echelle : {1.0, 1.59}) {
      r.set_scale(echelle);
      EXPECT_TRUE(r.grab().save(
          QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR) + "/9_restauration_illisible" +
                                 (echelle == 1.0 ? "_1024x768" : "_1920x1080") + ".png")));
    }
    r.set_scale(1.0);
    QTest::mouseClick(r.Brestaurer.widget(), Qt::LeftButton);
    if (!r.unloaded()) r.Bannuler_Click();
  });
  quand_ouvert.start(0);
  QTest::mouseClick(f.Brestaurer.widget(), Qt::LeftButton);
  ASSERT_TRUE(vue);

  ASSERT_EQ(d_.nb_classes, 3);
  const std::string nom = d_.nom_classe[3];
  EXPECT_EQ(nom.rfind("Retrouvée le ", 0), 0u) << nom;
  EXPECT_TRUE(verdict_nom_classe(nom, {d_.nom_classe[1], d_.nom_classe[2]}).ok()) << nom;
  EXPECT_EQ(f.Lclasse.text(), nom);
}

}  // namespace
}  // namespace vimbalo::test
