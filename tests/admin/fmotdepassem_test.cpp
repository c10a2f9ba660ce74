// The master-password gate, driven with real key events.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <string>
#include <vector>

#include "banc_porte.h"
#include "tests/support/disposition.h"

namespace vimbalo::test {
namespace {

class Porte : public BancPorte {
 protected:
  // Class 2 is guarded; the play screen plays class 1, which has no password.
  Fmotdepassem& jusqu_au_mot_de_passe(const std::string& mot_de_passe) {
    ecole({{"CM1", ""}, {"CE2 b", mot_de_passe}, {"CP", "autre"}});
    Fmotdepassem& p = ouvrir();
    nommer("CE2 b");
    EXPECT_TRUE(p.etape_mot_de_passe());
    return p;
  }
  // The administration asked to open on the class named, which counts as opened under its name
  // and stored password (none when it has no password).
  void attendre_ouverture(int classe,
                          const std::vector<std::pair<std::string, std::string>>& ouvertes) {
    laisser_passer();
    EXPECT_EQ(nav_.gestion, 1);
    EXPECT_EQ(nav_.classe, classe);
    EXPECT_TRUE(porte_->unloaded());
    EXPECT_FALSE(porte_->visible());
    EXPECT_EQ(d_.classe_courante, classe);
    EXPECT_EQ(d_.classes_ouvertes, ouvertes);
  }
};

TEST_F(Porte, SOuvreSurLeNomDeLaClasse) {
  ecole({{"CM1", "abc"}});
  Fmotdepassem& p = ouvrir();
  EXPECT_FALSE(p.has_title_bar());
  EXPECT_EQ(p.caption(), "Vimbalo 1.3");
  EXPECT_TRUE(p.Tclasse.enabled());
  EXPECT_TRUE(p.Eclasse.enabled());
  EXPECT_FALSE(p.Emessage.enabled());
  EXPECT_FALSE(p.Emotdepasse.enabled());
  EXPECT_EQ(p.Eclasse.caption(), "Classe");
  EXPECT_EQ(p.Emessage.caption(), "Mot de passe");
  EXPECT_EQ(p.Emessage1.caption(), "");
  EXPECT_EQ(p.Emotdepasse.back_color(), ui::white);
  EXPECT_EQ(p.Emotdepasse.fore_color(), ui::red);
  EXPECT_TRUE(p.Emotdepasse.border());
  // Top to bottom: the class, then the password, then the error line.
  EXPECT_LT(p.Tclasse.top(), p.Emessage.top());
  EXPECT_LT(p.Emessage.top(), p.Emotdepasse.top());
  EXPECT_LT(p.Emotdepasse.top(), p.Emessage1.top());
}

struct CasNomInconnu {
  const char* nom;
  std::string tape;
};

class NomInconnu : public Porte, public ::testing::WithParamInterface<CasNomInconnu> {};

TEST_P(NomInconnu, ResteSurLeNomEtLeVide) {
  ecole({{"CM1", ""}, {"CE2 b", "abc"}});
  Fmotdepassem& p = ouvrir();
  nommer(GetParam().tape);
  EXPECT_FALSE(p.etape_mot_de_passe());
  EXPECT_EQ(p.Emessage1.caption(), "Nom de classe inconnu.");
  EXPECT_EQ(p.Emessage1.left(), (p.width() - p.Emessage1.width()) / 2);
  EXPECT_EQ(p.Tclasse.text(), "");
  EXPECT_TRUE(p.Tclasse.enabled());
  EXPECT_FALSE(p.Emotdepasse.enabled());
  // The teacher types again; the message goes once a class is found.
  nommer("CE2 b");
  EXPECT_TRUE(p.etape_mot_de_passe());
  EXPECT_EQ(p.Emessage1.caption(), "");
  EXPECT_EQ(p.Tclasse.text(), "CE2 b");
  EXPECT_FALSE(p.Tclasse.enabled());
  EXPECT_FALSE(p.Eclasse.enabled());
  EXPECT_TRUE(p.Emessage.enabled());
  EXPECT_TRUE(p.Emotdepasse.enabled());
  EXPECT_EQ(nav_.gestion, 0);
}

INSTANTIATE_TEST_SUITE_P(Noms, NomInconnu,
                         ::testing::Values(CasNomInconnu{"Absente", "CM2"},
                                           CasNomInconnu{"AutreCasse", "ce2 b"},
                                           CasNomInconnu{"BlancFinal", "CE2 b "},
                                           CasNomInconnu{"BlancInitial", " CE2 b"},
                                           CasNomInconnu{"Vide", ""}),
                         [](const auto& info) { return std::string(info.param.nom); });

// How a teacher types a password on a French keyboard, key by key.
struct Geste {
  enum Sens { appui, relache, frappe } sens;
  Touche touche;
};

struct CasSaisie {
  const char* nom;
  std::string mot_de_passe;
  std::vector<Geste> gestes;  // then Enter
  int etoiles;
  bool ouvre;
};

void PrintTo(const CasSaisie& c, std::ostream* os) { *os << c.nom; }

// Keys of an AZERTY keyboard.
Touche azerty_chiffre(int chiffre, bool avec_shift) {
  // Unshifted, the top row types & é " ' ( - è _ ç à.
  static const char* sans[] = {"à", "&", "é", "\"", "'", "(", "-", "è", "_", "ç"};
  static const int cles_sans[] = {
      Qt::Key_Agrave,    Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl,   Qt::Key_Apostrophe,
      Qt::Key_ParenLeft, Qt::Key_Minus,     Qt::Key_Egrave, Qt::Key_Underscore, Qt::Key_Ccedilla};
  const quint32 scan = chiffre == 0 ? 19 : 9 + static_cast<quint32>(chiffre);
  if (avec_shift)
    return {scan, Qt::Key_0 + chiffre, QString(QChar(u'0' + chiffre)), Qt::ShiftModifier};
  return {scan, cles_sans[chiffre], QString::fromUtf8(sans[chiffre])};
}
Touche pave(int chiffre, bool verr_num = true) {
  static const quint32 scans[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
  static const int sans_verr[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down,  Qt::Key_PageDown,
                                  Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                  Qt::Key_Up,     Qt::Key_PageUp};
  if (verr_num)
    return {scans[chiffre], Qt::Key_0 + chiffre, QString(QChar(u'0' + chiffre)),
            Qt::KeypadModifier};
  return {scans[chiffre], sans_verr[chiffre], {}, Qt::KeypadModifier};
}
const Touche verr_maj{66, Qt::Key_CapsLock, {}};
const Touche altgr{108, Qt::Key_AltGr, {}};
const Touche controle{37, Qt::Key_Control, {}};
const Touche circonflexe{34, Qt::Key_Dead_Circumflex, {}};
const Touche e_accent_aigu{11, Qt::Key_Eacute, QStringLiteral("é")};
const Touche euro{26, Qt::Key_E, QStringLiteral("€"), Qt::GroupSwitchModifier};

std::vector<Geste> lettres(const std::string& s, bool majuscules = false) {
  std::vector<Geste> g;
  for (const char c : s) g.push_back({Geste::frappe, lettre(c, majuscules)});
  return g;
}

std::vector<Geste> plus(std::vector<Geste> a, const std::vector<Geste>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A digit typed with Shift on AZERTY, Shift let go before the digit key.
std::vector<Geste> chiffre_shift_lache_avant(int chiffre) {
  return {{Geste::appui, shift},
          {Geste::appui, azerty_chiffre(chiffre, true)},
          {Geste::relache, shift},
          {Geste::relache, azerty_chiffre(chiffre, false)}};
}
std::vector<Geste> chiffre_shift(int chiffre) {
  return {{Geste::appui, shift},
          {Geste::frappe, azerty_chiffre(chiffre, true)},
          {Geste::relache, shift}};
}

class SaisieMaitre : public Porte, public ::testing::WithParamInterface<CasSaisie> {};

TEST_P(SaisieMaitre, CeQueLeMaitreATapeOuvreLaGestion) {
  const CasSaisie& c = GetParam();
  Fmotdepassem& p = jusqu_au_mot_de_passe(c.mot_de_passe);
  // The release of the Enter that named the class is not a try.
  EXPECT_EQ(fs_.beeper.beeps, 0);
  for (const Geste& g : c.gestes) {
    if (g.sens != Geste::relache) appui(p.widget(), g.touche);
    if (g.sens != Geste::appui) relache(p.widget(), g.touche);
  }
  EXPECT_EQ(p.Emotdepasse.caption(), std::string(static_cast<std::size_t>(c.etoiles), '*'));
  entree();
  EXPECT_EQ(p.Emotdepasse.caption(), "");
  EXPECT_EQ(p.tampon_mot_de_passe, "");
  if (c.ouvre) {
    EXPECT_EQ(fs_.beeper.beeps, 0);
    attendre_ouverture(2, {{"CE2 b", c.mot_de_passe}});
    // The class opened is the one named, with its own options.
    EXPECT_EQ(d_.mot_de_passe_maitre, c.mot_de_passe);
    EXPECT_EQ(d_.mot_de_passe_enfant, "oui");
    EXPECT_EQ(d_.nbx_niveau[3], "23");
  } else {
    laisser_passer();
    EXPECT_EQ(fs_.beeper.beeps, 1);
    EXPECT_EQ(nav_.gestion, 0);
    EXPECT_TRUE(p.visible());
    EXPECT_TRUE(p.etape_mot_de_passe());
    EXPECT_TRUE(d_.classes_ouvertes.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gestes, SaisieMaitre,
    ::testing::Values(
        CasSaisie{"Minuscules", "soleil", lettres("soleil"), 6, true},
        CasSaisie{"MajusculesTapeesPourDesMinuscules", "soleil", lettres("soleil", true), 6, true},
        CasSaisie{"VerrouillageMajuscules", "Soleil",
                  plus(plus({{Geste::frappe, verr_maj}}, lettres("soleil", true)),
                       {{Geste::frappe, verr_maj}}),
                  6, true},
        CasSaisie{"ChiffresAzertyAvecShift", "ecole12",
                  plus(plus(lettres("ecole"), chiffre_shift(1)), chiffre_shift(2)), 7, true},
        CasSaisie{"ShiftLacheAvantLeChiffre", "ecole12",
                  plus(plus(lettres("ecole"), chiffre_shift_lache_avant(1)),
                       chiffre_shift_lache_avant(2)),
                  7, true},
        CasSaisie{"ChiffresSansShiftSontDesSymboles", "ecole12",
                  plus(lettres("ecole"), {{Geste::frappe, azerty_chiffre(1, false)},
                                          {Geste::frappe, azerty_chiffre(2, false)}}),
                  7, false},
        CasSaisie{"PaveNumerique",
                  "2024",
                  {{Geste::frappe, pave(2)},
                   {Geste::frappe, pave(0)},
                   {Geste::frappe, pave(2)},
                   {Geste::frappe, pave(4)}},
                  4,
                  true},
        CasSaisie{"PaveNumeriqueVerrNumEteint",
                  "2024",
                  {{Geste::frappe, pave(2, false)},
                   {Geste::frappe, pave(0, false)},
                   {Geste::frappe, pave(2, false)},
                   {Geste::frappe, pave(4, false)}},
                  4,
                  true},
        CasSaisie{"PaveEtRangeeMelanges", "2024",
                  plus(plus(chiffre_shift(2), {{Geste::frappe, pave(0)}}),
                       plus(chiffre_shift(2), {{Geste::frappe, pave(4)}})),
                  4, true},
        CasSaisie{"AccentDirect",
                  "été",
                  {{Geste::frappe, e_accent_aigu},
                   {Geste::frappe, lettre('t')},
                   {Geste::frappe, e_accent_aigu}},
                  3,
                  true},
        CasSaisie{"AccentOublie", "été", lettres("ete"), 3, false},
        CasSaisie{"AccentCirconflexeParToucheMorte", "forêt",
                  plus(plus(lettres("for"), {{Geste::frappe, circonflexe}}), lettres("et")), 5,
                  true},
        CasSaisie{"EuroAvecAltGr", "10€",
                  plus(plus(chiffre_shift(1), chiffre_shift(0)),
                       {{Geste::appui, altgr}, {Geste::frappe, euro}, {Geste::relache, altgr}}),
                  3, true},
        CasSaisie{"ControleNAjouteRien",
                  "ab",
                  {{Geste::frappe, controle},
                   {Geste::frappe, lettre('a')},
                   {Geste::frappe, controle},
                   {Geste::frappe, lettre('b')}},
                  2,
                  true},
        CasSaisie{"BlancFinalCompte", "soleil", lettres("soleil "), 7, false},
        CasSaisie{"RetourArriereEffaceTout", "abc",
                  plus(plus(lettres("xyz"), {{Geste::frappe, retour_arriere}}), lettres("abc")), 3,
                  true},
        CasSaisie{"RetourArriereApresLeBonDebut", "abc",
                  plus(lettres("ab"), plus({{Geste::frappe, retour_arriere}}, lettres("c"))), 1,
                  false},
        CasSaisie{"Faux", "abc", lettres("abd"), 3, false}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Porte, RetourArriereVideLeChampEtLesEtoiles) {
  Fmotdepassem& p = jusqu_au_mot_de_passe("abc");
  taper("ab");
  EXPECT_EQ(p.Emotdepasse.caption(), "**");
  frappe(p.widget(), retour_arriere);
  EXPECT_EQ(p.Emotdepasse.caption(), "");
  EXPECT_EQ(p.tampon_mot_de_passe, "");
  entree();
  EXPECT_EQ(fs_.beeper.beeps, 1);
}

TEST_F(Porte, UnMauvaisMotDePasseBipeEtLaisseReessayerSansLimite) {
  Fmotdepassem& p = jusqu_au_mot_de_passe("abc");
  for (int essai = 1; essai <= 5; ++essai) {
    taper("abd");
    entree();
    EXPECT_EQ(fs_.beeper.beeps, essai);
    EXPECT_EQ(p.Emotdepasse.caption(), "");
  }
  // No message box: the beep is all.
  EXPECT_TRUE(fs_.messages.shown.empty());
  taper("abc");
  entree();
  attendre_ouverture(2, {{"CE2 b", "abc"}});
  EXPECT_EQ(fs_.beeper.beeps, 5);
}

TEST_F(Porte, UneClasseSansMotDePasseSOuvreDUnEntree) {
  ecole({{"CM1", "abc"}, {"CE1", ""}});
  ouvrir();
  nommer("CE1");
  entree();
  attendre_ouverture(2, {});
  EXPECT_EQ(fs_.beeper.beeps, 0);
}

TEST_F(Porte, PasDAnnulation) {
  Fmotdepassem& p = jusqu_au_mot_de_passe("abc");
  frappe(p.widget(), {9, Qt::Key_Escape, QStringLiteral("\x1b")});
  QCloseEvent fermeture;
  QCoreApplication::sendEvent(p.widget(), &fermeture);
  laisser_passer();
  EXPECT_TRUE(p.visible());
  EXPECT_FALSE(p.unloaded());
  EXPECT_TRUE(p.etape_mot_de_passe());
  EXPECT_EQ(p.Emotdepasse.caption(), "");
  // Escape typed nothing: the password alone still opens.
  taper("abc");
  entree();
  attendre_ouverture(2, {{"CE2 b", "abc"}});
}

// The play screen keeps playing its own class behind the gate: nothing it uses changes until the
// right password is typed.
TEST_F(Porte, LeJeuDerriereGardeSaClasseTantQueLaPorteEstFermee) {
  Fmotdepassem& p = jusqu_au_mot_de_passe("abc");
  taper("abd");
  entree();
  laisser_passer();
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(d_.mot_de_passe_maitre, "");
  EXPECT_EQ(d_.mot_de_passe_enfant, "non");
  EXPECT_EQ(d_.nbx_niveau[3], "13");
  EXPECT_TRUE(d_.classes_ouvertes.empty());
  EXPECT_TRUE(p.visible());
}

TEST_F(Porte, LesDeuxEtapesALEcran) {
  ecole({{"CM1", ""}, {"CE2 b", "abc"}});
  for (const double echelle : {1.0, 1.4}) {
    Fmotdepassem& q = ouvrir();
    q.set_scale(echelle);
    const std::string suffixe = echelle == 1.0 ? "" : "-1920x1080";
    q.Tclasse.set_text("CE3");
    frappe(q.Tclasse.widget(), entree_principale);
    q.Tclasse.set_text("CE2");
    capture(q.widget(), "porte-classe" + suffixe);
    EXPECT_EQ(defauts_de_disposition(q), std::vector<std::string>{}) << suffixe;
    q.Tclasse.set_text("CE2 b");
    frappe(q.Tclasse.widget(), entree_principale);
    taper("abcd");
    capture(q.widget(), "porte-mot-de-passe" + suffixe);
    EXPECT_EQ(defauts_de_disposition(q), std::vector<std::string>{}) << suffixe;
    // Every control lies inside the window.
    for (ui::Control* c : q.controls()) {
      EXPECT_GE(c->left(), 0) << c->name();
      EXPECT_LE(c->left() + c->width(), q.width()) << c->name();
      EXPECT_LE(c->top() + c->height(), q.height()) << c->name();
    }
  }
}

}  // namespace
}  // namespace vimbalo::test
