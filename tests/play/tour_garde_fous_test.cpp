// What a turn refuses or ignores: tables outside the level, unplayable levels, stray keys,
// a save that fails.

#include <QWidget>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "banc_ecran.h"
#include "data/partage/journal_classes.h"
#include "tests/support/evenements.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

// An option's raw text as part of a case name: "" gives "Vide", "abc" "Abc", "-3" "Moins3",
// " 5 " "Espace5Espace".
std::string en_nom(const std::string& texte) {
  if (texte.empty()) return "Vide";
  std::string nom;
  for (const char c : texte) {
    const auto u = static_cast<unsigned char>(c);
    if (c == ' ') {
      nom += "Espace";
    } else if (c == '-') {
      nom += "Moins";
    } else if (std::isalpha(u) &&
               (nom.empty() || !std::isalpha(static_cast<unsigned char>(nom.back())))) {
      nom += static_cast<char>(std::toupper(u));
    } else if (std::isalnum(u)) {
      nom += c;
    } else {
      nom += '_';
    }
  }
  return nom;
}

// The text between quotes, spaces and all.
std::string cite(const std::string& texte) { return '"' + texte + '"'; }

class GardeFous : public BancEcran {
 protected:
  Fgenerale& pret(const Options& o, bool jeu_100 = true) {
    classes({"CM1"});
    options(1, o);
    roster(1, {"Paul,,1,0,0,0,0,0,0"});
    Fgenerale& f = ouvrir();
    jusqu_au_pret(1, jeu_100);
    return f;
  }
  Fgenerale& en_jeu(const Options& o = Options{}) {
    Fgenerale& f = pret(o);
    pose(7, 8);
    touche(ui::vk::enter);
    return f;
  }
};

TEST_F(GardeFous, UnFacteurHorsDesTablesDuNiveauEstTireDeNouveau) {
  Options o;
  o.tables[1] = {7};
  Fgenerale& f = pret(o);
  pose(5, 3);  // table 3 is not asked
  pose(4, 9);  // nor 9
  pose(5, 7);
  touche(ui::vk::enter);
  EXPECT_EQ(f.Eoperation.caption(), " 5 X 7");
  EXPECT_EQ(f.produit, 35);
  EXPECT_EQ(fs_.random.reseeds, 3);  // re-seeded before every draw
}

TEST_F(GardeFous, LesTablesDuNiveauSontToutesTirees) {
  Options o;
  o.tables[1] = {2, 5};
  Fgenerale& f = pret(o);
  for (int i = 1; i <= 9; ++i) pose(10 - i, i);
  touche(ui::vk::enter);
  EXPECT_EQ(f.Eoperation.caption(), " 8 X 2");
  repond(16);
  EXPECT_EQ(f.Eoperation.caption(), " 5 X 5");
}

struct CasRefus {
  std::string nbx;
  std::vector<int> tables;
  bool jeu_100;
  bool refuse;
};

void PrintTo(const CasRefus& c, std::ostream* os) {
  *os << "nbx " << cite(c.nbx) << ", " << c.tables.size() << " tables, "
      << (c.jeu_100 ? "jeu du 100 %" : "Multi Maxi") << " -> " << (c.refuse ? "refusé" : "joué");
}

class NiveauInjouable : public GardeFous, public ::testing::WithParamInterface<CasRefus> {};

TEST_P(NiveauInjouable, EntreeRefuseLeTourAvecUnMessage) {
  const CasRefus& cas = GetParam();
  Options o;
  o.nbx[1] = cas.nbx;
  o.tables[1] = cas.tables;
  Fgenerale& f = pret(o, cas.jeu_100);
  ASSERT_EQ(d_.etape, 5);
  pose(7, 8);
  touche(ui::vk::enter);

  if (!cas.refuse) {
    EXPECT_EQ(d_.etape, 6);
    EXPECT_TRUE(fs_.messages.shown.empty());
    return;
  }
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message& m = fs_.messages.shown[0];
  EXPECT_EQ(m.title, "Attention !");
  EXPECT_EQ(m.icon, ui::Icon::critical);
  EXPECT_EQ(m.buttons, ui::Buttons::ok);
  EXPECT_NE(m.text.find("Demande à ton maître ou à ta maîtresse"), std::string::npos) << m.text;
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(fs_.random.reseeds, 0);
  EXPECT_FALSE(f.Eoperation.visible());
  EXPECT_FALSE(f.Mpied.enabled());
  EXPECT_TRUE(f.Etitre.visible());
  EXPECT_TRUE(f.Echoix.visible());
  // The release of the Enter that closed the box is not taken for a new Enter; the next one is.
  relache_clavier(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(fs_.messages.shown.size(), 1u);
  touche(ui::vk::enter);
  EXPECT_EQ(fs_.messages.shown.size(), 2u);
}

const std::vector<int> toutes{1, 2, 3, 4, 5, 6, 7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
    Niveaux, NiveauInjouable,
    ::testing::Values(CasRefus{"5", {}, true, true}, CasRefus{"5", {}, false, true},
                      CasRefus{"0", toutes, true, true}, CasRefus{"", toutes, true, true},
                      CasRefus{"abc", toutes, true, true}, CasRefus{"-3", toutes, true, true},
                      CasRefus{"abc", toutes, false, false}, CasRefus{" 5 ", toutes, true, false}),
    [](const auto& info) {
      const CasRefus& c = info.param;
      return "Nbx" + en_nom(c.nbx) + (c.tables.empty() ? "SansTable" : "") +
             (c.jeu_100 ? "Jeu100" : "MultiMaxi");
    });

// A level typed by hand into the roster that the class does not have: the ready screen shows
// it, Enter says why no turn starts, and no record file is made for it. The podium shown is an
// empty one, not the one of the pupil before.
struct CasNiveau {
  std::string niveau;   // as typed in the roster
  std::string message;  // what the ready screen says of it
};

void PrintTo(const CasNiveau& c, std::ostream* os) {
  *os << "niveau " << cite(c.niveau) << " -> " << cite(c.message);
}

class NiveauHorsDeLaClasse : public GardeFous, public ::testing::WithParamInterface<CasNiveau> {};

TEST_P(NiveauHorsDeLaClasse, NePeutPasJouerEtNeCreeRien) {
  classes({"CM1"});
  options(1, Options{});
  roster(1, {"Paul,," + GetParam().niveau + ",0,0,0,0,0,0", "Anne,,1,0,0,0,0,0,0"});
  ecrire("record1.001", {"records 100% niveau 1", "Anne,30", ",0", ",0",
                         "records MAXI MAXI niveau 1", "Anne,12", ",0", ",0"});
  Fgenerale& f = ouvrir();
  f.Eprenoms[2].click();
  f.Ejoueur.click();
  jusqu_au_pret(1, true);
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Emessage1.caption(), GetParam().message);
  EXPECT_EQ(f.E1.caption(), "La place est libre !");

  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(fs_.random.reseeds, 0);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message& m = fs_.messages.shown[0];
  EXPECT_EQ(m.title, "Attention !");
  EXPECT_EQ(m.icon, ui::Icon::critical);
  EXPECT_NE(m.text.find("n'est pas un des niveaux de la classe"), std::string::npos) << m.text;
  EXPECT_NE(m.text.find("Demande à ton maître ou à ta maîtresse"), std::string::npos) << m.text;
  EXPECT_EQ(m.text.find("table"), std::string::npos) << m.text;

  std::vector<std::string> records;
  for (const auto& fichier : std::filesystem::directory_iterator(dossier_)) {
    const std::string nom = fichier.path().filename().string();
    if (nom.rfind("record", 0) == 0) records.push_back(nom);
  }
  EXPECT_EQ(records, std::vector<std::string>{"record1.001"});
}

INSTANTIATE_TEST_SUITE_P(Niveaux, NiveauHorsDeLaClasse,
                         ::testing::Values(CasNiveau{"7", "Paul, tu es niveau  7"},
                                           CasNiveau{"5", "Paul, tu es niveau  5"},
                                           CasNiveau{"0", "Paul, tu es niveau  0"},
                                           CasNiveau{"-1", "Paul, tu es niveau -1"},
                                           CasNiveau{"12", "Paul, tu es niveau  12"},
                                           CasNiveau{"abc", "Paul, tu es niveau  0"}),
                         [](const auto& info) { return "Niveau" + en_nom(info.param.niveau); });

// A record file edited by hand: a value below 1 is an empty place, as 0 is, in both games.
class RecordSousUn : public GardeFous, public ::testing::WithParamInterface<std::string> {};

TEST_P(RecordSousUn, EstUnePlaceLibre) {
  classes({"CM1"});
  Options o;
  o.nbx[1] = "1";
  options(1, o);
  roster(1, {"Paul,,1,0,0,0,0,0,0"});
  ecrire("record1.001", {"records 100% niveau 1", "Anne," + GetParam(), "Bob,40", ",0",
                         "records MAXI MAXI niveau 1", "Anne," + GetParam(), "Bob,7", ",0"});
  Fgenerale& f = ouvrir();
  jusqu_au_pret(1, true);
  EXPECT_EQ(f.E1.caption(), "La place est libre !");
  EXPECT_EQ(f.E2.caption(), "BOB ( 0 mn 40 s)");
  f.Echoix.click();
  f.Emultimaxiclick.click();
  EXPECT_EQ(f.E1.caption(), "La place est libre !");
  EXPECT_EQ(f.E2.caption(), "BOB (7X)");
  pose(2, 3);
  touche(ui::vk::enter);
  EXPECT_EQ(f.Emaxic.caption() + f.Emaxid.caption() + f.Emaxiu.caption(), "000");
  // One right answer takes the empty first place.
  repond(6);
  repond(1);
  f.Mpause_Timer();
  EXPECT_EQ(f.Emessage1.caption(), "tu es premier!");
  EXPECT_EQ(f.E1.caption(), "PAUL (1X)");
}

INSTANTIATE_TEST_SUITE_P(Valeurs, RecordSousUn, ::testing::Values("-5", "-1", "0", " -12"),
                         [](const auto& info) { return "Valeur" + en_nom(info.param); });

struct CasTemps {
  std::string tps;
  std::string libelle;
  bool valeur_visible;
  int periode;  // 0: no countdown
};

void PrintTo(const CasTemps& c, std::ostream* os) {
  *os << "tps " << cite(c.tps) << " -> " << cite(c.libelle) << ", période " << c.periode;
}

class TempsDeReflexion : public GardeFous, public ::testing::WithParamInterface<CasTemps> {};

TEST_P(TempsDeReflexion, FixeLaPeriodeOuLaisseLeTempsIllimite) {
  Options o;
  o.tps[1] = GetParam().tps;
  Fgenerale& f = pret(o);
  EXPECT_EQ(f.Etps.caption(), GetParam().libelle);
  EXPECT_EQ(f.Etps_valeur.visible(), GetParam().valeur_visible);
  pose(7, 8);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(f.Mpied.enabled(), GetParam().periode != 0);
  if (GetParam().periode != 0) {
    EXPECT_EQ(f.Mpied.interval(), GetParam().periode);
  }
}

INSTANTIATE_TEST_SUITE_P(Temps, TempsDeReflexion,
                         ::testing::Values(CasTemps{"10", "Temps de réflexion :", true, 500},
                                           CasTemps{"7", "Temps de réflexion :", true, 350},
                                           CasTemps{"0", "Temps illimité !", false, 0},
                                           CasTemps{"0 ", "Temps illimité !", false, 0},
                                           CasTemps{"abc", "Temps illimité !", false, 0},
                                           CasTemps{"", "Temps illimité !", false, 0}),
                         [](const auto& info) { return "Tps" + en_nom(info.param.tps); });

TEST_F(GardeFous, LaReponseSeTapeSurLePaveNumerique) {
  Fgenerale& f = en_jeu();
  ASSERT_EQ(f.Eoperation.caption(), " 7 X 8");
  touche(ui::vk::numpad0 + 5);
  touche(ui::vk::numpad0 + 6);
  EXPECT_EQ(f.Erep.caption(), "56");
  touche(ui::vk::back);
  EXPECT_EQ(f.Erep.caption(), "");
  pose(7, 8);
  repond("056");
  EXPECT_EQ(d_.nb_mauvaises_reponses, 1);
  pose(7, 8);
  touche(ui::vk::enter);
  EXPECT_EQ(d_.nb_mauvaises_reponses, 2);  // nothing typed is wrong too
  repond("56");
  EXPECT_EQ(d_.nb_bonnes_reponses, 1);
}

// A virtual key code as a case name: "Chiffre5HautDuClavier", "LettreA", "FlecheGauche".
std::string nom_de_touche(int touche) {
  namespace vk = ui::vk;
  if (touche >= vk::digit0 && touche <= vk::digit0 + 9) {
    return "Chiffre" + std::to_string(touche - vk::digit0) + "HautDuClavier";
  }
  if (touche >= vk::numpad0 && touche <= vk::numpad0 + 9) {
    return "Chiffre" + std::to_string(touche - vk::numpad0) + "PaveNumerique";
  }
  if (touche >= vk::letter_a && touche <= vk::letter_a + 25) {
    return std::string("Lettre") + static_cast<char>('A' + touche - vk::letter_a);
  }
  switch (touche) {
    case vk::multiply:
      return "FoisPaveNumerique";
    case vk::add:
      return "PlusPaveNumerique";
    case vk::left:
      return "FlecheGauche";
    case vk::up:
      return "FlecheHaut";
    case vk::right:
      return "FlecheDroite";
    case vk::down:
      return "FlecheBas";
    case vk::space:
      return "Espace";
    case vk::shift:
      return "Majuscule";
    case vk::escape:
      return "Echap";
    case vk::tab:
      return "Tabulation";
    case vk::del:
      return "Suppr";
    case vk::f1:
      return "F1";
    default:
      return "Touche" + std::to_string(touche);
  }
}

class ToucheInerteEnJeu : public GardeFous, public ::testing::WithParamInterface<int> {};

TEST_P(ToucheInerteEnJeu, NeTapeRien) {
  Fgenerale& f = en_jeu();
  touche(ui::vk::numpad0 + 5);
  const auto avant = etat_visible(f);
  touche(GetParam());
  EXPECT_EQ(f.Erep.caption(), "5");
  EXPECT_EQ(d_.etape, 6);
  // Tab types nothing either, but brings the on-screen keypad (the keys Epave_1 to Epave_12).
  const auto sans_pave = [](std::vector<std::string> lignes) {
    std::erase_if(lignes, [](const std::string& l) { return l.rfind("Epave_", 0) == 0; });
    return lignes;
  };
  if (GetParam() == ui::vk::tab) {
    EXPECT_TRUE(f.Epave[1].visible() && f.Epave[12].visible());
    EXPECT_EQ(sans_pave(etat_visible(f)), sans_pave(avant));
  } else {
    EXPECT_EQ(etat_visible(f), avant);
  }
}

INSTANTIATE_TEST_SUITE_P(Touches, ToucheInerteEnJeu,
                         ::testing::Values(ui::vk::tab, ui::vk::del, ui::vk::f1, ui::vk::multiply,
                                           ui::vk::add, ui::vk::letter_a, ui::vk::letter_a + 25,
                                           ui::vk::left, ui::vk::up, ui::vk::right, ui::vk::down,
                                           ui::vk::space, ui::vk::shift, ui::vk::escape),
                         [](const auto& info) { return nom_de_touche(info.param); });

// On a laptop the answer comes from the main row: its digit whatever the layout, with or
// without Shift (AZERTY needs it there); Shift itself types nothing.
struct CasRangee {
  std::string nom;
  Qt::KeyboardModifiers modificateurs;
  int cinq, six;  // the Qt keys of the keys 5 and 6 (X11 scan codes 14 and 15)
};

void PrintTo(const CasRangee& c, std::ostream* os) { *os << c.nom; }

class ChiffresDeLaRangee : public GardeFous, public ::testing::WithParamInterface<CasRangee> {};

TEST_P(ChiffresDeLaRangee, TapentLaReponse) {
  const CasRangee& cas = GetParam();
  Fgenerale& f = en_jeu();
  ASSERT_EQ(f.Eoperation.caption(), " 7 X 8");
  constexpr unsigned scan_shift = 50, scan_5 = 14, scan_6 = 15;
  if (cas.modificateurs & Qt::ShiftModifier) appui_clavier(Qt::Key_Shift, {}, scan_shift);
  touche_clavier(cas.cinq, cas.modificateurs, scan_5);
  touche_clavier(cas.six, cas.modificateurs, scan_6);
  if (cas.modificateurs & Qt::ShiftModifier) relache_clavier(Qt::Key_Shift, {}, scan_shift);
  EXPECT_EQ(f.Erep.caption(), "56");
  touche_clavier(Qt::Key_Return);
  EXPECT_EQ(d_.nb_bonnes_reponses, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Claviers, ChiffresDeLaRangee,
    ::testing::Values(CasRangee{"Qwerty", Qt::NoModifier, Qt::Key_5, Qt::Key_6},
                      CasRangee{"AzertySansMajuscule", Qt::NoModifier, Qt::Key_ParenLeft,
                                Qt::Key_Minus},
                      CasRangee{"AzertyAvecMajuscule", Qt::ShiftModifier, Qt::Key_5, Qt::Key_6}),
    [](const auto& info) { return info.param.nom; });

TEST_F(GardeFous, LesVraiesTouchesDuClavierArriventALEcran) {
  Fgenerale& f = en_jeu();
  const auto envoie = [&](int cle, Qt::KeyboardModifiers mod, const QString& texte) {
    frappe(f.widget(), {0, cle, texte, mod});
  };
  envoie(Qt::Key_5, Qt::NoModifier, "5");  // the main row types its digit too
  EXPECT_EQ(f.Erep.caption(), "5");
  envoie(Qt::Key_6, Qt::KeypadModifier, "6");
  EXPECT_EQ(f.Erep.caption(), "56");
  pose(2, 2);
  envoie(Qt::Key_Enter, Qt::KeypadModifier, "\r");
  EXPECT_EQ(d_.nb_bonnes_reponses, 1);
  EXPECT_EQ(f.Eoperation.caption(), " 2 X 2");
  envoie(Qt::Key_4, Qt::KeypadModifier, "4");
  envoie(Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(d_.nb_bonnes_reponses, 2);
}

// The turn's three files (roster, podium, answers) are written as one: a disk error before the
// journal saves nothing and the screen says so; one after it keeps the turn, which the next
// program puts in place, and the screen says that.
int erreur_au_rang = -1;
int erreur_disque(int rang) { return rang == erreur_au_rang ? EIO : 0; }

struct CasTour {
  int rang;  // 0-2: the three new files; 3: the journal; 4-6: the renames
  const char* message1;
  ui::Icon icone;
  const char* debut;
  bool enregistre;
};

class FinDeTourInterrompue : public GardeFous {
 protected:
  void verifier(const CasTour& c) {
    Options o;
    o.nbx[1] = "1";
    Fgenerale& f = en_jeu(o);
    const std::string roster_avant = octets("classe.001");
    fs_.clock.advance(6);
    essai_rang_etape = 0;
    erreur_au_rang = c.rang;
    essai_avant_etape = erreur_disque;
    repond(56);
    essai_avant_etape = nullptr;
    ASSERT_EQ(fs_.messages.shown.size(), 1u);
    const ui::Message& m = fs_.messages.shown[0];
    EXPECT_EQ(m.icon, c.icone);
    EXPECT_EQ(m.text.rfind(c.debut, 0), 0u) << m.text;
    EXPECT_NE(m.text.find("maître"), std::string::npos) << m.text;
    EXPECT_EQ(f.Emessage1.caption(), c.message1);
    // The next program takes the folder's lock: the turn is there, or not at all.
    {
      TentativeVerrou t = verrou_du_dossier_en_ordre();
      ASSERT_TRUE(t.tenu());
    }
    if (c.enregistre) {
      EXPECT_EQ(octets("classe.001"), "zz\r\nPaul,, 1, 1, 0, 100, 6, 0, 0\r\n");
      EXPECT_NE(octets("record1.001").find("Paul,6"), std::string::npos);
      EXPECT_NE(octets("faits.001").find("Paul,"), std::string::npos);
    } else {
      EXPECT_EQ(octets("classe.001"), roster_avant);
      EXPECT_EQ(octets("record1.001").find("Paul"), std::string::npos);
      EXPECT_FALSE(std::filesystem::exists(dossier_ / "faits.001"));
    }
  }
};

TEST_F(FinDeTourInterrompue, AvantLeJournalRienNEstEnregistreEtLEcranLeDit) {
  verifier({0, "Ce tour n'est pas enregistré !", ui::Icon::critical,
            "Les résultats de ce tour n'ont pas pu être enregistrés.\nImpossible d'écrire "
            "classe.001 : ",
            false});
}

TEST_F(FinDeTourInterrompue, ApresLeJournalLeTourEstGardeEtLEcranLeDit) {
  verifier({4, "tu es premier!", ui::Icon::information,
            "Ce tour est gardé, mais son enregistrement n'est pas fini.\n", true});
}

// A fact file this program leaves alone (a later version's): the turn is saved, and the pupil is
// told that his answers were not.
TEST_F(FinDeTourInterrompue, DesReponsesNonGardeesSontDites) {
  Options o;
  o.nbx[1] = "1";
  Fgenerale& f = en_jeu(o);
  std::ofstream(dossier_ / "faits.001", std::ios::binary) << "Vimbalo faits 9,seuil=3\r\n";
  fs_.clock.advance(6);
  repond(56);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message& m = fs_.messages.shown[0];
  EXPECT_EQ(m.icon, ui::Icon::information);
  EXPECT_EQ(m.text.rfind("Ce tour est enregistré, mais pas tes réponses aux multiplications.\n"
                         "Impossible d'écrire faits.001 : ",
                         0),
            0u)
      << m.text;
  EXPECT_EQ(f.Emessage1.caption(), "tu es premier!");
  EXPECT_EQ(octets("classe.001"), "zz\r\nPaul,, 1, 1, 0, 100, 6, 0, 0\r\n");
  EXPECT_EQ(octets("faits.001"), "Vimbalo faits 9,seuil=3\r\n");
}

TEST_F(GardeFous, UneSauvegardeRateeLeDitEtGardeLeTour) {
  Options o;
  o.nbx[1] = "1";
  Fgenerale& f = en_jeu(o);
  // The roster cannot be replaced: its name is now a folder.
  std::filesystem::remove(dossier_ / "classe.001");
  std::filesystem::create_directory(dossier_ / "classe.001");
  fs_.clock.advance(6);
  repond(56);

  EXPECT_EQ(d_.etape, 5);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message& m = fs_.messages.shown[0];
  EXPECT_EQ(m.title, "Attention !");
  EXPECT_EQ(m.icon, ui::Icon::critical);
  EXPECT_NE(m.text.find("classe.001"), std::string::npos) << m.text;
  EXPECT_NE(m.text.find("maître"), std::string::npos) << m.text;
  EXPECT_EQ(f.Emessage2.caption(),
            " 1 bonnes réponses -  0 mauvaises réponses - Soit  100 % de réussite en  6 secondes");
  // No place is claimed: the podium file was not written either.
  EXPECT_EQ(f.Emessage1.caption(), "Ce tour n'est pas enregistré !");
  EXPECT_EQ(octets("record1.001"),
            "records 100% niveau 1\r\n,0\r\n,0\r\n,0\r\n"
            "records MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,0\r\n");
  EXPECT_EQ(d_.nb_parties_100[1], "1");
  EXPECT_EQ(d_.record100_temps[1], "1001") << "the podium shown is the one on disk";
  EXPECT_TRUE(std::filesystem::is_directory(dossier_ / "classe.001"));
  // The Enter that closes the box does not start the next turn on the summary.
  relache_clavier(Qt::Key_Return);
  EXPECT_EQ(d_.etape, 5);
  EXPECT_FALSE(f.Eoperation.visible());
}

}  // namespace
}  // namespace vimbalo::test
