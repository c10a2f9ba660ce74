// «Faits demandés»: a family of facts chosen for a level in the list beside the tables, kept in
// the fact file's first line, the options file unchanged.

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "banc_gestion.h"
#include "data/faits/ensembles_faits.h"

namespace vimbalo::test {
namespace {

class Ensembles : public BancGestion {};

TEST_F(Ensembles, ChoisiParNiveauGardeDansLeFichierDesFaits) {
  ecole();
  ecrire("faits.001", {"Vimbalo faits 1,seuil=4,plus=1", "Paul,2x2=1/1/8/2026-12-20"});
  // The options file as the program writes it, before any set is chosen.
  ouvrir().Bretour.click();
  const std::string options_avant = octets("options.001");
  const std::string faits_avant = octets("faits.001");
  EXPECT_EQ(faits_avant, "Vimbalo faits 1,seuil=4,plus=1\r\nPaul,2x2=1/1/8/2026-12-20\r\n");

  Finstit& f = ouvrir();
  montrer();
  EXPECT_EQ(f.Eensemble.caption(), "Faits demandés");
  ASSERT_EQ(f.Lensemble.list_count(), 7);
  const std::vector<std::string> entrees{
      "Tables cochées", "Faciles : × 1, × 2, × 5",
      "Les carrés",     "Les doubles : × 2, × 4, × 8",
      "× 3 et × 9",     "Les trois difficiles : 6 × 7, 6 × 8, 7 × 8",
      "Toutes"};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(f.Lensemble.list(k), entrees[static_cast<std::size_t>(k)]);
  EXPECT_EQ(f.Lensemble.text(), "Tables cochées");

  clic(f.Option2);
  choix_dans_liste(f.Lensemble, 5);
  EXPECT_EQ(f.Lensemble.text(), "Les trois difficiles : 6 × 7, 6 × 8, 7 × 8");
  clic(f.Option4);
  EXPECT_EQ(f.Lensemble.text(), "Tables cochées") << "each level its own";
  choix_dans_liste(f.Lensemble, 2);
  // Typing in the list's line changes nothing: it shows the entry chosen.
  saisie(f.Lensemble, "x");
  EXPECT_EQ(f.Lensemble.text(), "Les carrés");
  clic(f.Option2);
  EXPECT_EQ(f.Lensemble.text(), "Les trois difficiles : 6 × 7, 6 × 8, 7 × 8");
  f.Bretour.click();

  EXPECT_EQ(octets("options.001"), options_avant) << "the options file keeps its format";
  EXPECT_EQ(octets("faits.001"),
            "Vimbalo faits 1,seuil=4,plus=1,ensembles=cochees/difficiles/cochees/carres\r\n"
            "Paul,2x2=1/1/8/2026-12-20\r\n");

  // Shown again from the file; back to the ticked tables, the field goes.
  Finstit& g = ouvrir();
  montrer();
  clic(g.Option4);
  EXPECT_EQ(g.Lensemble.text(), "Les carrés");
  choix_dans_liste(g.Lensemble, 0);
  clic(g.Option2);
  // In the open list from the keyboard this time: Up to the first entry, Enter chooses it.
  auto* combo = qobject_cast<QComboBox*>(g.Lensemble.widget());
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
  ASSERT_TRUE(combo->view()->isVisible());
  for (int k = 0; k < 5; ++k) QTest::keyClick(combo->view(), Qt::Key_Up);
  QTest::keyClick(combo->view(), Qt::Key_Return);
  EXPECT_EQ(g.Lensemble.text(), "Tables cochées");
  g.Bretour.click();
  EXPECT_EQ(octets("faits.001"), faits_avant);
  EXPECT_EQ(octets("options.001"), options_avant);
}

TEST_F(Ensembles, TousPourLesQuatreNiveauxEtUneClasseSansFichier) {
  ecole();
  Finstit& f = ouvrir();
  montrer();
  fs_.messages.answers.push_back(ui::Answer::yes);
  clic(f.Option5);
  choix_dans_liste(f.Lensemble, 1);
  EXPECT_EQ(d_.niveau_courant, 5);
  EXPECT_EQ(d_.ensemble_niveau[3], 1);
  f.Bretour.click();
  EXPECT_EQ(octets("faits.001"),
            "Vimbalo faits 1,seuil=3,ensembles=faciles/faciles/faciles/faciles\r\n")
      << "a class without a fact file gets one for its sets";
  EXPECT_FALSE(existe("faits.002"));
}

}  // namespace
}  // namespace vimbalo::test
