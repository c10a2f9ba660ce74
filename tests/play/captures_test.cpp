// Each screen as the pupils see it: saved as an image beside the test binary, and checked for
// captions that overflow their box, leave the window or run into each other.

#include <QDir>
#include <QImage>

#include <sstream>

#include "banc_ecran.h"
#include "data/fichiers/cp1252.h"
#include "data/fichiers/fichier_texte.h"
#include "data/partage/journal_classes.h"
#include "play/disposition.h"
#include "tests/support/disposition.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

namespace dp = disposition;

// The podium's names are written on its steps.
const std::vector<Superposition> sur_le_podium{
    {"Dpodium", "E1"}, {"Dpodium", "E2"}, {"Dpodium", "E3"}};

class Captures : public BancEcran {
 protected:
  void capture(const std::string& nom) {
    f_->show();
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    const QImage image = f_->grab();
    EXPECT_FALSE(image.isNull()) << nom;
    EXPECT_TRUE(
        image.save(QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR) + "/" + nom + ".png")))
        << nom;
    EXPECT_EQ(defauts_de_disposition(*f_, sur_le_podium), std::vector<std::string>{}) << nom;
  }

  void classe_pleine() {
    classes(
        {"CP", "CE1", "CE2", "CM1", "CM2", "CE1-CE2", "CM1-CM2", "CLIS", "CP-CE1 B", "CM2 Mme L"});
    Options o;
    o.nbx[1] = "10";
    o.tps[1] = "8";
    options(1, o);
    const char* prenoms[] = {
        "Paul",        "Léa",         "Maximilienne", "Jean-Baptiste", "Marie-Claire", "Zoé",
        "Mohammed",    "Anne-Sophie", "Timothée",     "Gwendoline",    "Louis",        "Chloé",
        "Bartholomé",  "Inès",        "Christophe",   "Emma",          "Noah",         "Jade",
        "Alexandrine", "Lucas",       "Manon",        "Guillaume",     "Camille",      "Hugo",
        "Clémentine",  "Nathanaël",   "Lina",         "Maël",          "Joséphine",    "Tom"};
    std::vector<std::string> lignes;
    for (const char* p : prenoms) lignes.push_back(utf8_to_cp1252(p) + ",,1,0,0,0,0,0,0");
    roster(1, lignes);
    ecrire("record1.001", {"records 100% niveau 1", "Maximilienne,65", "Tom,72", ",0",
                           "records MAXI MAXI niveau 1", "Jean-Baptiste,23", "Zo\xE9,7", ",0"});
  }
};

TEST_F(Captures, ChoixDeLaClasseEtDuPrenom) {
  classe_pleine();
  Fgenerale& f = ouvrir();
  capture("1_choix_classe");
  f.Eclasses[1].click();
  capture("2_choix_prenom_30_eleves");
  int visibles = 0;
  for (int i = 1; i <= 30; ++i) visibles += f.Eprenoms[i].visible();
  EXPECT_EQ(visibles, 30);
}

// The longest names the administration screen accepts (30 letters for a class, 20 for a first
// name) on a full school: they keep within their columns and the window, in smaller type or cut
// short with an ellipsis.
TEST_F(Captures, LesNomsLesPlusLongsTiennent) {
  std::vector<std::string> noms;
  for (int i = 0; i < 10; ++i)
    noms.push_back(utf8_to_cp1252("CM" + std::to_string(i) + "-CM2 de Mme Marie-Lefèvre W"));
  ASSERT_EQ(noms[0].size(), 30u);
  classes(noms);
  options(1, Options{});
  std::vector<std::string> lignes;
  for (int i = 0; i < 30; ++i) {
    const std::string p = "Marie-Charlotte WM" + std::to_string(10 + i);
    lignes.push_back(p + ",,1,0,0,0,0,0,0");
  }
  ASSERT_EQ(lignes[0].find(','), 20u);
  roster(1, lignes);
  ecrire("record1.001",
         {"records 100% niveau 1", "Marie-Charlotte WM10,65", "Marie-Charlotte WM11,72",
          "Marie-Charlotte WM12,80", "records MAXI MAXI niveau 1", "Marie-Charlotte WM13,23",
          "Marie-Charlotte WM14,7", "Marie-Charlotte WM15,6"});
  Fgenerale& f = ouvrir();
  capture("10_classes_aux_noms_longs");
  f.Eclasses[1].click();
  capture("11_prenoms_longs");
  f.Eprenoms[30].click();
  f.E100click.click();
  capture("12_podium_aux_noms_longs");
  f.Echoix.click();
  f.Emultimaxiclick.click();
  capture("13_podium_multi_aux_noms_longs");
}

TEST_F(Captures, DuChoixDuJeuAuxResultats) {
  classe_pleine();
  Fgenerale& f = ouvrir();
  f.Eclasses[1].click();
  f.Eprenoms[3].click();
  capture("3_choix_jeu");
  f.E100click.click();
  capture("4_pret_100");

  pose(7, 8);
  touche(ui::vk::enter);
  for (int i = 0; i < 6; ++i) {
    pose(i + 3, 9 - i);
    fs_.clock.advance(4);
    repond(i % 3 == 2 ? 1 : f.produit);
  }
  touche(ui::vk::numpad0 + 4);
  for (int i = 0; i < 9; ++i) f.Mpied.tick();
  capture("5_tour_100_en_cours");

  f.Mpied.tick();
  for (int i = 0; i < 10; ++i) f.Mpied.tick();
  while (d_.etape == 6) {
    fs_.clock.advance(3);
    repond(f.produit);
  }
  capture("6_resultats_100");
}

TEST_F(Captures, MultiMaxi) {
  classe_pleine();
  Fgenerale& f = ouvrir();
  f.Eclasses[1].click();
  f.Eprenoms[4].click();
  f.Emultimaxiclick.click();
  capture("7_pret_multimaxi");
  pose(6, 7);
  touche(ui::vk::enter);
  for (int i = 0; i < 24; ++i) {
    pose(i % 9 + 1, (i * 5) % 9 + 1);
    fs_.clock.advance(2);
    repond(f.produit);
  }
  touche(ui::vk::numpad0 + 3);
  for (int i = 0; i < 5; ++i) f.Mpied.tick();
  capture("8_tour_multimaxi");
  repond(f.produit + 1);
  capture("9_fin_multimaxi");
  f.Mpause.tick();
  capture("10_resultats_multimaxi");
  EXPECT_EQ(f.Emessage1.caption(), "tu es premier!");
}

// «Mes erreurs»: the game choice with its third game, a miss being copied, the summary.
TEST_F(Captures, MesErreurs) {
  classe_pleine();
  ecrire("faits.001", {"Vimbalo faits 1,seuil=3", "Maximilienne,6x8=1/0/F/2026-12-23"});
  fs_.random.values = {0.5};
  Fgenerale& f = ouvrir();
  f.Eclasses[1].click();
  f.Eprenoms[2].click();
  f.Eerreursclick.click();
  capture("14_rien_a_revoir");
  f.Ejoueur.click();
  f.Eprenoms[3].click();
  f.Eerreursclick.click();
  capture("15_pret_erreurs");
  touche(ui::vk::enter);
  ASSERT_EQ(f.Eoperation.caption(), " 6 X 8");
  repond(46);
  touche(ui::vk::numpad0 + 4);
  capture("16_recopie_erreurs");
  repond(48);
  while (d_.etape == 6) {
    fs_.clock.advance(2);
    repond(f.produit);
  }
  capture("17_resultats_erreurs");
}

TEST_F(Captures, MotDePasse) {
  classes({"CM1"});
  Options o;
  o.enfant = "oui";
  options(1, o);
  roster(1, {"Paul,abc,1,0,0,0,0,0,0"});
  Fgenerale& f = ouvrir();
  f.Eprenoms[1].click();
  touche('A');
  touche('B');
  capture("11_mot_de_passe");
}

// The summary of a turn that could not be saved: the pupil was renamed on another computer.
TEST_F(Captures, TourNonEnregistre) {
  classes({"CM1"});
  options(1, Options{});
  roster(1, {"Paul,,1,0,0,0,0,0,0", "Zo\xE9,,1,0,0,0,0,0,0"});
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, true);
  roster(1, {"Paulo,,1,0,0,0,0,0,0", "Zo\xE9,,1,0,0,0,0,0,0"});
  touche(ui::vk::enter);
  while (d_.etape == 6) {
    fs_.clock.advance(3);
    repond(f.produit);
  }
  capture("12_tour_non_enregistre");
}

// A turn whose files a disk error kept from being written: no place claimed, at both sizes.
int erreur_disque_au_premier_fichier(int rang) { return rang == 0 ? EIO : 0; }

TEST_F(Captures, TourNonEcritSurLeDisque) {
  classe_pleine();
  Fgenerale& f = ouvrir();
  f.Eclasses[1].click();
  f.Eprenoms[3].click();
  f.E100click.click();
  touche(ui::vk::enter);
  essai_rang_etape = 0;
  essai_avant_etape = erreur_disque_au_premier_fichier;
  while (d_.etape == 6) {
    fs_.clock.advance(3);
    repond(f.produit);
  }
  essai_avant_etape = nullptr;
  EXPECT_EQ(f.Emessage1.caption(), "Ce tour n'est pas enregistré !");
  f.show();
  for (const double echelle : {1.0, 1.4}) {
    f.set_scale(echelle);
    const std::string nom =
        std::string("18_tour_non_ecrit_") + (echelle == 1.0 ? "1024x768" : "1920x1080");
    EXPECT_TRUE(f.grab().save(
        QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR) + "/" + nom + ".png")));
    EXPECT_EQ(defauts_de_disposition(f, sur_le_podium), std::vector<std::string>{}) << nom;
  }
  f.set_scale(1.0);
}

}  // namespace
}  // namespace vimbalo::test
