// The pupil results window on the real widgets with the fake printer.

#include "results/feleve.h"

#include <QCoreApplication>
#include <memory>

#include "banc_resultats.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

constexpr ui::Color bleu{0, 0, 255};

class FeleveTest : public BancResultats {
 protected:
  // The roster is read again from the current folder when the window opens: a folder of its own,
  // without a roster unless the test writes one.
  DossierCourantTemporaire dossier_;
  Feleve& ouvrir(int eleve = 1) {
    d_.eleve_courant = eleve;
    return ouvrir_fenetre(f_);
  }
  std::vector<std::string> valeurs() const {
    std::vector<std::string> v;
    for (int r = 1; r <= 6; ++r) v.push_back(f_->Etexte2[r].caption());
    return v;
  }
  std::unique_ptr<Feleve> f_;
};

TEST_F(FeleveTest, TroisPanneauxTextesPlacesEtBarres) {
  roster({{"Léa", " 2", " 4", " 3", " 85", " 65", " 23", " 48"},
          {"Paul", " 2", " 2", " 1", " 75", " 42", " 10", " 30"},
          {"Zoé", " 1"}});
  Feleve& f = ouvrir(1);

  EXPECT_EQ(f.caption(), "Vimbalo 1.3");
  EXPECT_FALSE(f.has_title_bar());
  EXPECT_EQ(f.Eprenom[1].caption(), "Léa, voici tes résultats :");
  EXPECT_EQ(f.Eprenom[2].caption(), "Voici la moyenne de ton niveau :");
  EXPECT_EQ(f.Eprenom[3].caption(), "Voici la moyenne de ta classe :");
  // Level 2 and class: two players each, 53.5 and 16.5 rounding to the even neighbour.
  EXPECT_EQ(valeurs(), (std::vector<std::string>{" 85 % en  1 mn  5 s", " 23 X en 0 mn  48 s",
                                                 " 80 % en 0 mn  54 s", " 16 X en 0 mn  39 s",
                                                 " 80 % en 0 mn  54 s", " 16 X en 0 mn  39 s"}));
  const char* titres[] = {"100 %", "Multi Maxi"};
  const int hauts[] = {1395, 1710, 2970, 3285, 4545, 4860};
  for (int r = 1; r <= 6; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(f.Etexte1[r].caption(), titres[(r - 1) % 2]);
    EXPECT_TRUE(f.Etexte1[r].visible() && f.Etexte2[r].visible());
    EXPECT_EQ(f.Etexte1[r].top(), hauts[r - 1]);
    EXPECT_EQ(f.Etexte1[r].left(), 240);
    EXPECT_EQ(f.Etexte2[r].top(), hauts[r - 1]);
    EXPECT_EQ(f.Etexte2[r].left(), 240 + f.Etexte1[1].width() + 5200);
  }
  EXPECT_FALSE(f.Etexte1[0].visible() || f.Etexte2[0].visible() || f.Eprenom[0].visible());
  const int tetes[] = {923, 2497, 4072};
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(f.Eprenom[p].top(), tetes[p - 1]);
    // Centred over the figures, left of the map.
    EXPECT_NEAR(f.Eprenom[p].left() * 2 + f.Eprenom[p].width(), Feleve::largeur_resultats, 1);
  }

  // Bars: 40 twips per percent; the best Multi Maxi average of the class (23) is 4000 long.
  const int x1 = 240 + f.Etexte1[1].width() + 1000;
  auto y = [&](int r) { return hauts[r - 1] + f.Etexte1[1].height() / 2; };
  const std::vector<ui::DrawOp> b = traits(f, bleu);
  const std::vector<ui::DrawOp> m = traits(f, ui::magenta);
  ASSERT_EQ(b.size(), 3u);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(f.drawing().size(), 6u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b[i].pen_width, 20);
    EXPECT_EQ(b[i].x1, x1);
    EXPECT_EQ(b[i].y1, y(2 * i + 1));
    EXPECT_EQ(b[i].y2, b[i].y1);
    EXPECT_EQ(m[i].x1, x1);
    EXPECT_EQ(m[i].y1, y(2 * i + 2));
  }
  EXPECT_EQ(b[0].x2 - x1, 3400);
  EXPECT_EQ(b[1].x2 - x1, 3200);
  EXPECT_EQ(m[0].x2 - x1, 4000);
  EXPECT_EQ(m[1].x2 - x1, 2783);  // 4000 / 23 × 16
}

TEST_F(FeleveTest, UnEleveQuiNaJamaisJoueSeulASonNiveau) {
  roster({{"Zoé", " 3"}, {"Léa", " 2", " 4", " 0", " 85", " 65"}});
  Feleve& f = ouvrir(1);
  EXPECT_EQ(valeurs(), (std::vector<std::string>{" 0 % en 0 mn  0 s", " 0 X en 0 mn  0 s",
                                                 " 0 % en 0 mn  0 s", " 0 X en 0 mn  0 s",
                                                 " 85 % en  1 mn  5 s", " 0 X en 0 mn  0 s"}));
  // Only the class's "100 %" row has a bar; nobody has played "Le Multi Maxi".
  ASSERT_EQ(f.drawing().size(), 1u);
  EXPECT_EQ(f.drawing()[0].y1, 4545 + f.Etexte1[1].height() / 2);
  EXPECT_EQ(f.stats.maxi_moyenne_multi, 1);

  // Alone at level 2, Léa's level panel shows her own figures.
  f_.reset();
  Feleve& g = ouvrir(2);
  EXPECT_EQ(g.Etexte2[3].caption(), " 85 % en  1 mn  5 s");
  EXPECT_EQ(g.Etexte2[1].caption(), g.Etexte2[3].caption());
  EXPECT_EQ(traits(g, bleu).size(), 3u);
  EXPECT_TRUE(traits(g, ui::magenta).empty());
}

TEST_F(FeleveTest, UnNiveauHorsDeUnAQuatreAUnPanneauANul) {
  roster({{"Max", " 7", " 1", " 1", " 90", " 30", " 12", " 50"},
          {"Léa", " 1", " 1", " 1", " 70", " 60", " 6", " 20"}});
  Feleve& f = ouvrir(1);
  EXPECT_EQ(f.Etexte2[1].caption(), " 90 % en 0 mn  30 s");
  EXPECT_EQ(f.Etexte2[3].caption(), " 0 % en 0 mn  0 s");
  EXPECT_EQ(f.Etexte2[4].caption(), " 0 X en 0 mn  0 s");
  // Max, at no level, counts in no average: the class is Léa alone.
  EXPECT_EQ(f.Etexte2[5].caption(), " 70 % en  1 mn  0 s");
  // A bar never runs out of its 4000 twips, whatever the figures.
  for (const ui::DrawOp& op : f.drawing()) EXPECT_LE(op.x2 - op.x1, 4000);
}

TEST_F(FeleveTest, LesPanneauxSontConstruitsUneFoisParOuverture) {
  roster({{"Léa", " 1", " 1", " 1", " 85", " 65", " 23", " 48"}});
  Feleve& f = ouvrir(1);
  const std::size_t traits_dessines = f.drawing().size();
  d_.moyenne_100[1] = " 10";
  f.Form_Activate();
  EXPECT_EQ(f.drawing().size(), traits_dessines);
  EXPECT_EQ(f.Etexte2[1].caption(), " 85 % en  1 mn  5 s");
  EXPECT_FALSE(f.Etexte1.exists(7));
  // Opened again, the window shows the roster as it now stands.
  f_.reset();
  EXPECT_EQ(ouvrir(1).Etexte2[1].caption(), " 10 % en  1 mn  5 s");
}

// Another computer recorded turns since the play screen read the roster: the window shows the
// file as it is now, the pupil found by first name wherever the line now stands.
TEST_F(FeleveTest, LeRosterEstReluTelQuIlEstSurLeDisque) {
  roster({{"Léa", " 2", " 4", " 3", " 85", " 65", " 23", " 48"}});
  ecrire_lignes("classe.001", {"entete", "Paul,,2,1,1,70,30,10,20",
                               "L\xe9"
                               "a,,2,5,4,90,60,30,50"});
  Feleve& f = ouvrir(1);
  EXPECT_TRUE(fs_.messages.shown.empty());
  EXPECT_EQ(f.Eprenom[1].caption(), "Léa, voici tes résultats :");
  EXPECT_EQ(valeurs(), (std::vector<std::string>{" 90 % en  1 mn  0 s", " 30 X en 0 mn  50 s",
                                                 " 80 % en 0 mn  45 s", " 20 X en 0 mn  35 s",
                                                 " 80 % en 0 mn  45 s", " 20 X en 0 mn  35 s"}));
  EXPECT_EQ(f.stats.maxi_moyenne_multi, 30);
  EXPECT_EQ(d_.moyenne_100[1], " 85");  // memory is left as it was
  EXPECT_EQ(d_.nb_eleves, 1);
}

// When the file cannot give the pupil, the window shows what memory holds and says why, once.
struct RelectureRatee {
  const char* nom;
  enum Disque { aucun, lignes, trop_grand, vide } disque;
  std::vector<std::string> contenu;  // the roster's lines, for `lignes`
  const char* message;               // "" when nothing is said
};

class FeleveRelecture : public FeleveTest, public ::testing::WithParamInterface<RelectureRatee> {};

TEST_P(FeleveRelecture, MontreLaMemoireEtLeDit) {
  const RelectureRatee& c = GetParam();
  roster({{"Léa", " 2", " 4", " 3", " 85", " 65", " 23", " 48"}});
  if (c.disque != RelectureRatee::aucun) ecrire_lignes("classe.001", c.contenu);
  if (c.disque == RelectureRatee::trop_grand) std::filesystem::resize_file("classe.001", 5u << 20);
  Feleve& f = ouvrir(1);
  EXPECT_EQ(f.Etexte2[1].caption(), " 85 % en  1 mn  5 s");
  EXPECT_EQ(f.Eprenom[1].caption(), "Léa, voici tes résultats :");
  if (std::string(c.message).empty()) {
    EXPECT_TRUE(fs_.messages.shown.empty());
    return;
  }
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message& m = fs_.messages.shown[0];
  EXPECT_EQ(m.icon, ui::Icon::information);
  EXPECT_EQ(m.title, "Attention !");
  EXPECT_NE(m.text.find(c.message), std::string::npos) << m.text;
  EXPECT_NE(m.text.find("Voici tes résultats tels qu'ils étaient quand tu as choisi ton prénom."),
            std::string::npos)
      << m.text;
  f.Form_Activate();  // active again later: nothing more is read or said
  EXPECT_EQ(fs_.messages.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FeleveRelecture,
    ::testing::Values(RelectureRatee{"PasEncoreDeFichier", RelectureRatee::aucun, {}, ""},
                      RelectureRatee{
                          "PrenomChangeAilleurs",
                          RelectureRatee::lignes,
                          {"entete", "Paul,,2,1,1,70,30,10,20", "Lea,,2,5,4,90,60,30,50"},
                          "Le prénom « Léa » n'est plus dans la liste de la classe (classe.001)"},
                      RelectureRatee{"FichierIllisible",
                                     RelectureRatee::trop_grand,
                                     {"entete"},
                                     "Impossible de lire classe.001 : fichier trop grand"},
                      RelectureRatee{"FichierVide",
                                     RelectureRatee::vide,
                                     {},
                                     "Impossible de lire classe.001 : le fichier est vide"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(FeleveTest, ImprimerCacheLesDeuxBoutonsPuisLesRemontre) {
  roster({{"Léa", " 1", " 1", " 1", " 85", " 65", " 23", " 48"}});
  Feleve& f = ouvrir(1);
  f.Lprint.click();
  ASSERT_EQ(fs_.printer.pages.size(), 1u);
  EXPECT_EQ(fs_.printer.names[0], "Vimbalo résultats Léa 2026-12-24 09h00");
  const QImage& page = fs_.printer.pages[0];
  EXPECT_TRUE(tout_blanc(page, f, f.Lprint));
  EXPECT_TRUE(tout_blanc(page, f, f.Equitter));
  EXPECT_FALSE(tout_blanc(page, f, f.Etexte2[1]));
  EXPECT_TRUE(f.Lprint.visible() && f.Equitter.visible());
  EXPECT_FALSE(tout_blanc(f.grab(), f, f.Lprint));
  EXPECT_TRUE(fs_.messages.shown.empty()) << "a printed page needs no message";
}

TEST_F(FeleveTest, SansImprimanteLaPageVaEnPdfEtLeMessageDitOu) {
  roster({{"Léa"}});
  Feleve& f = ouvrir(1);
  fs_.printer.result = {ui::PrintResult::Outcome::saved_as_pdf, "/docs/Vimbalo résultats Léa.pdf",
                        "aucune imprimante n'est disponible", ""};
  f.Lprint.click();
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message& m = fs_.messages.shown[0];
  EXPECT_EQ(m.icon, ui::Icon::information);
  EXPECT_EQ(m.title, "Attention !");
  EXPECT_NE(m.text.find("aucune imprimante n'est disponible"), std::string::npos) << m.text;
  EXPECT_NE(m.text.find("/docs/Vimbalo résultats Léa.pdf"), std::string::npos) << m.text;
  // The child reads first where his page went, in his words; the file is for the teacher.
  EXPECT_EQ(m.text.rfind("Ta page n'est pas sortie de l'imprimante, mais elle est gardée dans "
                         "l'ordinateur\u00a0: ton maître ou ta maîtresse pourra l'imprimer.\n\n"
                         "Pour l'enseignant\u00a0: ",
                         0),
            0u)
      << m.text;
  EXPECT_GT(m.text.find("/docs/"), m.text.find("Pour l'enseignant"));

  fs_.printer.result = {ui::PrintResult::Outcome::failed, "/docs/x.pdf",
                        "aucune imprimante n'est disponible", "Permission non accordée"};
  f.Lprint.click();
  ASSERT_EQ(fs_.messages.shown.size(), 2u);
  EXPECT_EQ(fs_.messages.shown[1].icon, ui::Icon::critical);
  EXPECT_NE(fs_.messages.shown[1].text.find("Permission non accordée"), std::string::npos);
  EXPECT_NE(fs_.messages.shown[1].text.find("/docs/x.pdf"), std::string::npos);
  EXPECT_EQ(fs_.messages.shown[1].text.rfind("Ta page n'a pas pu être imprimée\u00a0: appelle ton "
                                             "maître ou ta maîtresse.",
                                             0),
            0u);
  EXPECT_TRUE(f.Lprint.visible() && f.Equitter.visible());
}

TEST_F(FeleveTest, RetourAuJeuFermeLaFenetre) {
  roster({{"Léa"}});
  Feleve& f = ouvrir(1);
  bool ferme = false;
  f.on_unload([&] { ferme = true; });
  f.Equitter.click();
  EXPECT_TRUE(f.unloaded());
  EXPECT_FALSE(f.visible());
  QCoreApplication::processEvents();
  EXPECT_TRUE(ferme);
}

}  // namespace
}  // namespace vimbalo::test
