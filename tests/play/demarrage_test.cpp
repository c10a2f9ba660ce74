// Start-up, class and name choice, date and title lines, key routing, change of pupil.

#include <array>
#include <fstream>
#include <functional>
#include <string>

#include "banc_ecran.h"
#include "play/disposition.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

namespace dp = disposition;

class Demarrage : public BancEcran {
 protected:
  Demarrage() {
    options(1, Options{});
    options(2, Options{});
    roster(1, {"Paul,,1,0,0,0,0,0,0",
               "L\xE9"
               "a,,2,0,0,0,0,0,0"});
    roster(2, {"Zo\xE9,,3,0,0,0,0,0,0"});
  }
};

TEST_F(Demarrage, LeMarqueurDePremierLancementPasseLaMainSansRienMontrer) {
  std::ofstream(dossier_ / "classes", std::ios::binary) << "x";
  Fgenerale& f = ouvrir();
  EXPECT_EQ(nav_.premier, 1);
  EXPECT_EQ(d_.etape, 0);
  EXPECT_FALSE(f.Emessage1.visible());
  EXPECT_FALSE(f.Eprenoms.exists(1));
  EXPECT_FALSE(f.Eclasses.exists(1));
}

struct CasDemarrage {
  std::vector<std::string> noms_classes;
  bool classe_deja_choisie;
  std::string message;
  bool choix_de_classe;
};

void PrintTo(const CasDemarrage& c, std::ostream* os) {
  *os << "classes";
  for (const std::string& nom : c.noms_classes) *os << " " << nom;
  *os << (c.classe_deja_choisie ? ", déjà choisie" : "") << " -> \"" << c.message << "\"";
}

// The case as a name: how many classes, and whether one is already chosen.
std::string nom_de_cas(const CasDemarrage& c) {
  static const std::array<const char*, 4> combien{"AucuneClasse", "UneClasse", "DeuxClasses",
                                                  "TroisClasses"};
  const std::size_t n = c.noms_classes.size();
  std::string nom = n < combien.size() ? combien[n] : std::to_string(n) + "Classes";
  if (c.classe_deja_choisie) nom += "DejaChoisie";
  return nom;
}

class OrdreDeDemarrage : public Demarrage, public ::testing::WithParamInterface<CasDemarrage> {};

TEST_P(OrdreDeDemarrage, MontreLaClasseOuLesPrenoms) {
  const CasDemarrage& cas = GetParam();
  classes(cas.noms_classes);
  d_.classe_choisie = cas.classe_deja_choisie;
  Fgenerale& f = ouvrir();

  EXPECT_EQ(d_.etape, 1);
  EXPECT_EQ(f.Emessage1.caption(), cas.message);
  EXPECT_TRUE(f.Emessage1.visible());
  EXPECT_EQ(f.Etitre.caption(), "Calcul mental");
  EXPECT_TRUE(f.Ejour.visible());
  EXPECT_TRUE(d_.classe_choisie || cas.noms_classes.size() < 2);
  // Class 1's options and roster are read before any class is chosen.
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(d_.prenom[1], "Paul");
  EXPECT_EQ(f.Eclasses.exists(1) && f.Eclasses[1].visible(), cas.choix_de_classe);
  EXPECT_EQ(f.Eprenoms.exists(1) && f.Eprenoms[1].visible(), !cas.choix_de_classe);
  EXPECT_TRUE(f.Emaitre.visible());
  EXPECT_TRUE(f.Equitter.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, OrdreDeDemarrage,
    ::testing::Values(CasDemarrage{{"CM1"}, false, "Clique sur ton prénom !", false},
                      CasDemarrage{{"CM1", "CM2"}, false, "Clique sur ta classe !", true},
                      CasDemarrage{{"CM1", "CM2"}, true, "Clique sur ton prénom !", false}),
    [](const auto& info) { return nom_de_cas(info.param); });

TEST_F(Demarrage, UneClasseChoisieMontreSesPrenomsEtCacheLesClasses) {
  classes({"CM1", "CM2"});
  Fgenerale& f = ouvrir();
  f.Eclasses[2].click();

  EXPECT_EQ(d_.etape, 1);
  EXPECT_EQ(d_.classe_courante, 2);
  EXPECT_EQ(f.Emessage1.caption(), "Clique sur ton prénom !");
  EXPECT_EQ(f.Eprenoms[1].caption(), "Zoé");
  EXPECT_TRUE(f.Eprenoms[1].visible());
  EXPECT_FALSE(f.Eclasses[1].visible());
  EXPECT_FALSE(f.Eclasses[2].visible());
}

TEST_F(Demarrage, LesPrenomsSuiventLeModeleEnTroisColonnes) {
  classes({"CM1"});
  std::vector<std::string> eleves;
  for (int i = 1; i <= 33; ++i) eleves.push_back("Eleve" + std::to_string(i) + ",,1,0,0,0,0,0,0");
  roster(1, eleves);
  Fgenerale& f = ouvrir();

  const int x0 = f.Eprenoms[0].left();
  const int y0 = f.Eprenoms[0].top();
  EXPECT_FALSE(f.Eprenoms[0].visible());
  struct Attendu {
    int eleve, gauche, haut;
    std::string legende;
  };
  for (const Attendu& a :
       {Attendu{1, x0, y0 + 400, "Eleve1"}, Attendu{10, x0, y0 + 4000, "Eleve10"},
        Attendu{11, x0 + 2500, y0 + 400, "Eleve11"}, Attendu{21, x0 + 5000, y0 + 400, "Eleve21"},
        Attendu{30, x0 + 5000, y0 + 4000, "Eleve30"}, Attendu{31, x0 + 5000, y0 + 4400, ""},
        Attendu{33, x0 + 5000, y0 + 5200, ""}}) {
    SCOPED_TRACE(a.eleve);
    EXPECT_EQ(f.Eprenoms[a.eleve].left(), a.gauche);
    EXPECT_EQ(f.Eprenoms[a.eleve].top(), a.haut);
    EXPECT_EQ(f.Eprenoms[a.eleve].caption(), a.legende);
    EXPECT_TRUE(f.Eprenoms[a.eleve].visible());
  }
}

TEST_F(Demarrage, LesClassesSuiventLeModeleEnDeuxColonnes) {
  classes({"CP", "CE1", "CE2", "CM1", "CM2", "CP b", "CE1 b", "CE2 b", "CM1 b", "CM2 b"});
  Fgenerale& f = ouvrir();

  const int x0 = f.Eclasses[0].left();
  const int y0 = f.Eclasses[0].top();
  EXPECT_FALSE(f.Eclasses[0].visible());
  EXPECT_EQ(f.Eclasses[1].left(), x0);
  EXPECT_EQ(f.Eclasses[1].top(), y0 + 500);
  EXPECT_EQ(f.Eclasses[5].top(), y0 + 2500);
  EXPECT_EQ(f.Eclasses[6].left(), x0 + 2000);
  EXPECT_EQ(f.Eclasses[6].top(), y0 + 500);
  EXPECT_EQ(f.Eclasses[6].caption(), "CP b");
  EXPECT_EQ(f.Eclasses[10].top(), y0 + 2500);
}

struct CasDate {
  ui::Date date;
  std::string ligne;
};

void PrintTo(const CasDate& c, std::ostream* os) {
  *os << c.date.day << "/" << c.date.month << "/" << c.date.year << " (jour " << c.date.weekday
      << ") -> \"" << c.ligne << "\"";
}

// The date as a case name, weekday then day and month: "Dimanche25Decembre".
std::string nom_de_date(const ui::Date& date) {
  static const std::array<const char*, 7> jours{"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                                "Jeudi",    "Vendredi", "Samedi"};
  static const std::array<const char*, 12> mois{"Janvier",   "Fevrier", "Mars",     "Avril",
                                                "Mai",       "Juin",    "Juillet",  "Aout",
                                                "Septembre", "Octobre", "Novembre", "Decembre"};
  return std::string(jours.at(date.weekday - 1)) + std::to_string(date.day) +
         mois.at(date.month - 1);
}

class LigneDuJour : public Demarrage, public ::testing::WithParamInterface<CasDate> {};

TEST_P(LigneDuJour, EstEcriteEtCentree) {
  classes({"CM1"});
  fs_.clock.today_ = GetParam().date;
  Fgenerale& f = ouvrir();
  EXPECT_EQ(f.Ejour.caption(), GetParam().ligne);
  EXPECT_GT(f.Ejour.width(), 0);
  EXPECT_EQ(f.Ejour.left(), (dp::largeur_fenetre - f.Ejour.width()) / 2);
}

INSTANTIATE_TEST_SUITE_P(Dates, LigneDuJour,
                         ::testing::Values(CasDate{{1, 25, 12, 2022}, "Dimanche,  25  décembre."},
                                           CasDate{{5, 24, 12, 2026}, "Jeudi,  24  décembre."},
                                           CasDate{{2, 3, 1, 2022}, "Lundi,  3  janvier."},
                                           CasDate{{7, 15, 8, 2026}, "Samedi,  15  aôut."},
                                           CasDate{{4, 1, 2, 2023}, "Mercredi,  1  février."}),
                         [](const auto& info) { return nom_de_date(info.param.date); });

class Titre : public Demarrage, public ::testing::WithParamInterface<std::string> {};

TEST_P(Titre, EstCentreEtSoulignéSurSaLargeur) {
  classes({"CM1"});
  Fgenerale& f = ouvrir();
  f.Etitre.set_caption(GetParam());
  f.affichage_titre();

  const int largeur = f.Etitre.width();
  EXPECT_GE(largeur, f.Etitre.text_width());
  EXPECT_EQ(f.Etitre.left(), (dp::largeur_fenetre - largeur) / 2);
  EXPECT_EQ(f.Ltitre.x1(), f.Etitre.left());
  EXPECT_EQ(f.Ltitre.x2(), f.Etitre.left() + largeur);
  EXPECT_EQ(f.Ltitre.y1(), f.Ltitre.y2());
  EXPECT_GT(f.Ltitre.y1(), f.Etitre.top() + f.Etitre.height() - 1);
  EXPECT_TRUE(f.Etitre.visible());
  EXPECT_TRUE(f.Ltitre.visible());
}

INSTANTIATE_TEST_SUITE_P(Titres, Titre,
                         ::testing::Values("Calcul mental", "Le 100 %", "Résultats", "X",
                                           "Le Multi Maxi du très grand tableau des records"));

TEST_F(Demarrage, LesTitresPlusLongsSontPlusLarges) {
  classes({"CM1"});
  Fgenerale& f = ouvrir();
  f.Etitre.set_caption("Le 100 %");
  f.affichage_titre();
  const int court = f.Ltitre.x2() - f.Ltitre.x1();
  f.Etitre.set_caption("Le Multi Maxi");
  f.affichage_titre();
  EXPECT_GT(f.Ltitre.x2() - f.Ltitre.x1(), court);
}

// A key released at a step that waits for a click changes nothing.
class ToucheSansEffet : public Demarrage, public ::testing::WithParamInterface<int> {};

TEST_P(ToucheSansEffet, NeChangeNiLEtapeNiLEcran) {
  classes({"CM1", "CM2"});
  Fgenerale& f = ouvrir();
  const int etape = GetParam();
  switch (etape) {
    case 1:
      break;  // the class choice
    case 0:
      f.Eclasses[1].click();
      f.Eprenoms[1].click();
      break;
    case 3:
      f.Eclasses[1].click();
      d_.etape = 3;
      break;
    case 8:
      f.Eclasses[1].click();
      f.Eprenoms[1].click();
      f.Ejoueur.click();
      break;
  }
  ASSERT_EQ(d_.etape, etape);
  const auto avant = etat_visible(f);
  for (int vk : {ui::vk::enter, ui::vk::numpad0 + 5, ui::vk::letter_a, ui::vk::back,
                 ui::vk::digit0 + 3, ui::vk::space}) {
    touche(vk);
    EXPECT_EQ(d_.etape, etape) << vk;
  }
  EXPECT_EQ(etat_visible(f), avant);
}

INSTANTIATE_TEST_SUITE_P(Etapes, ToucheSansEffet, ::testing::Values(0, 1, 3, 8),
                         [](const auto& info) { return "Etape" + std::to_string(info.param); });

TEST_F(Demarrage, ChangerDeJoueurNeRelitPasLaListeEtNeProposePasLesClasses) {
  classes({"CM1", "CM2"});
  Fgenerale& f = ouvrir();
  f.Eclasses[1].click();
  f.Eprenoms[2].click();
  ASSERT_EQ(d_.etape, 0);
  roster(1, {"Autre,,1,0,0,0,0,0,0", "Encore,,1,0,0,0,0,0,0"});

  f.Ejoueur.click();

  EXPECT_EQ(d_.etape, 8);
  EXPECT_EQ(f.Emessage1.caption(), "Clique sur ton prénom !");
  EXPECT_EQ(f.Etitre.caption(), "Calcul mental");
  EXPECT_EQ(f.Eprenoms[1].caption(), "Paul");
  EXPECT_EQ(f.Eprenoms[2].caption(), "Léa");
  EXPECT_TRUE(f.Eprenoms[1].visible());
  EXPECT_TRUE(f.Eprenoms[2].visible());
  EXPECT_EQ(d_.prenom[1], "Paul");
  EXPECT_FALSE(f.Eclasses[1].visible());
  EXPECT_FALSE(f.Eclasses[2].visible());
  EXPECT_FALSE(f.Ejoueur.visible());
  EXPECT_FALSE(f.E100click.visible());
  EXPECT_TRUE(f.drawing().empty());

  f.Eprenoms[1].click();
  EXPECT_EQ(d_.etape, 0);
  EXPECT_EQ(d_.eleve_courant, 1);
}

// Children double-click. The second half of a double click lands on what the first click has
// just brought to that place, and must not choose it; a click of its own, however quick, does.
struct CasDoubleClic {
  std::string nom;
  std::function<void(Fgenerale&)> avant;  // up to the screen of the first click
  std::function<ui::Control&(Fgenerale&)> premier, apparu;
  int etape_apres_double_clic;
  int etape_apres_un_clic;
};

void PrintTo(const CasDoubleClic& c, std::ostream* os) { *os << c.nom; }

class DoubleClic : public Demarrage, public ::testing::WithParamInterface<CasDoubleClic> {};

TEST_P(DoubleClic, LaSecondeMoitieNeChoisitPasCeQuiVientDApparaitre) {
  const CasDoubleClic& cas = GetParam();
  classes({"CM1", "CM2"});
  Fgenerale& f = ouvrir();
  cas.avant(f);
  clic_souris(cas.premier(f));
  ui::Control& apparu = cas.apparu(f);
  ASSERT_TRUE(apparu.visible());
  const auto ecran = etat_visible(f);

  fin_de_double_clic(apparu);
  EXPECT_EQ(d_.etape, cas.etape_apres_double_clic);
  EXPECT_EQ(etat_visible(f), ecran);

  clic_souris(apparu);
  EXPECT_EQ(d_.etape, cas.etape_apres_un_clic);
}

const auto rien = [](Fgenerale&) {};
const auto jusqu_aux_prenoms = [](Fgenerale& f) { f.Eclasses[1].click(); };
const auto jusqu_au_choix_du_jeu = [](Fgenerale& f) {
  f.Eclasses[1].click();
  f.Eprenoms[1].click();
};

INSTANTIATE_TEST_SUITE_P(
    Clics, DoubleClic,
    ::testing::Values(
        CasDoubleClic{"ClasseDonneLesPrenoms", rien,
                      [](Fgenerale& f) -> ui::Control& { return f.Eclasses[1]; },
                      [](Fgenerale& f) -> ui::Control& { return f.Eprenoms[1]; }, 1, 0},
        CasDoubleClic{"PrenomDonneLe100", jusqu_aux_prenoms,
                      [](Fgenerale& f) -> ui::Control& { return f.Eprenoms[1]; },
                      [](Fgenerale& f) -> ui::Control& { return f.E100click; }, 0, 5},
        CasDoubleClic{"PrenomDonneLeMultiMaxi", jusqu_aux_prenoms,
                      [](Fgenerale& f) -> ui::Control& { return f.Eprenoms[2]; },
                      [](Fgenerale& f) -> ui::Control& { return f.Emultimaxiclick; }, 0, 5},
        CasDoubleClic{"ChangerDeJoueurDonneLesPrenoms", jusqu_au_choix_du_jeu,
                      [](Fgenerale& f) -> ui::Control& { return f.Ejoueur; },
                      [](Fgenerale& f) -> ui::Control& { return f.Eprenoms[1]; }, 8, 0}),
    [](const auto& info) { return info.param.nom; });

// A double click on a control that stays on screen counts as two clicks.
TEST_F(Demarrage, UnDoubleClicSurUnBoutonQuiResteCompteDeuxClics) {
  classes({"CM1"});
  Fgenerale& f = ouvrir();
  f.Eprenoms[1].click();
  f.E100click.click();
  ASSERT_EQ(d_.etape, 5);
  clic_souris(f.Estat);
  fin_de_double_clic(f.Estat);
  EXPECT_EQ(nav_.resultats, 2);
}

TEST_F(Demarrage, UneClasseSansEleveNeMontreQueLesSorties) {
  classes({"CM1"});
  roster(1, {});
  Fgenerale& f = ouvrir();
  EXPECT_EQ(d_.etape, 1);
  EXPECT_FALSE(f.Eprenoms.exists(1));
  EXPECT_TRUE(f.Emaitre.visible());
  EXPECT_TRUE(f.Equitter.visible());
}

}  // namespace
}  // namespace vimbalo::test
