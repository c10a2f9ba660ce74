// The pupil's password prompt.

#include <cctype>
#include <string>
#include <vector>

#include "banc_ecran.h"
#include "data/fichiers/cp1252.h"
#include "data/fichiers/fichier_texte.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class MotDePasse : public BancEcran {
 protected:
  Fgenerale& prompt(const std::string& enfant = "oui") {
    classes({"CM1"});
    Options o;
    o.enfant = enfant;
    options(1, o);
    roster(1, {"Paul,abc,1,0,0,0,0,0,0", "Sans,,1,0,0,0,0,0,0"});
    Fgenerale& f = ouvrir();
    f.Eprenoms[1].click();
    return f;
  }
  void tape(const std::string& lettres) {
    for (char c : lettres) touche(c);  // capital letters are their own key codes
  }
};

struct CasInvite {
  std::string enfant;
  bool invite;
};

void PrintTo(const CasInvite& c, std::ostream* os) {
  *os << "enfant \"" << c.enfant << "\" -> " << (c.invite ? "mot de passe" : "sans mot de passe");
}

// The option's value as a case name: "non" gives "Non", "NON" "NonEnMajuscules", "" "Vide".
std::string nom_de_valeur(const std::string& valeur) {
  if (valeur.empty()) return "Vide";
  std::string nom;
  bool majuscules = valeur.size() > 1;
  for (const char c : valeur) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isupper(u)) majuscules = false;
    nom += static_cast<char>(nom.empty() ? std::toupper(u) : std::tolower(u));
  }
  return majuscules ? nom + "EnMajuscules" : nom;
}

class InviteSelonLaClasse : public MotDePasse, public ::testing::WithParamInterface<CasInvite> {};

TEST_P(InviteSelonLaClasse, SeulNonExactementSeDispenseDuMotDePasse) {
  Fgenerale& f = prompt(GetParam().enfant);
  EXPECT_EQ(d_.etape, GetParam().invite ? 2 : 0);
  EXPECT_EQ(f.Emotdepasse.visible(), GetParam().invite);
  EXPECT_EQ(f.Emessage1.caption(),
            GetParam().invite ? "Quel est ton mot de passe ?" : "A quoi veux tu jouer ?");
}

INSTANTIATE_TEST_SUITE_P(Options, InviteSelonLaClasse,
                         ::testing::Values(CasInvite{"non", false}, CasInvite{"oui", true},
                                           CasInvite{"", true}, CasInvite{"NON", true}),
                         [](const auto& info) {
                           return nom_de_valeur(info.param.enfant) +
                                  (info.param.invite ? "AvecMotDePasse" : "SansMotDePasse");
                         });

TEST_F(MotDePasse, LesLettresTapeesToutDeSuiteOuvrentLeChoixDuJeu) {
  Fgenerale& f = prompt();
  EXPECT_EQ(f.Econsigne1.caption(), "Taper le mot de passe, puis appuyer sur la touche ENTREE.");
  EXPECT_TRUE(f.Emotdepasse.enabled());
  tape("ABC");
  EXPECT_EQ(f.Emotdepasse.caption(), "***");
  EXPECT_EQ(f.mot_de_passe_tape, "ABC");
  touche(ui::vk::enter);

  EXPECT_EQ(d_.etape, 0);
  EXPECT_EQ(f.Emessage1.caption(), "A quoi veux tu jouer ?");
  EXPECT_FALSE(f.Emotdepasse.visible());
  EXPECT_EQ(f.Emotdepasse.caption(), "");
  EXPECT_EQ(fs_.beeper.beeps, 0);
}

TEST_F(MotDePasse, RetourArriereEffaceToutLeMotTape) {
  Fgenerale& f = prompt();
  tape("AB");
  touche(ui::vk::back);
  EXPECT_EQ(f.Emotdepasse.caption(), "");
  EXPECT_EQ(f.mot_de_passe_tape, "");
  tape("ABC");
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 0);
}

TEST_F(MotDePasse, UnMotDePasseVideSeValideDUnSeulEntree) {
  classes({"CM1"});
  Options o;
  o.enfant = "oui";
  options(1, o);
  roster(1, {"Sans,,1,0,0,0,0,0,0"});
  Fgenerale& f = ouvrir();
  f.Eprenoms[1].click();
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 0);
}

TEST_F(MotDePasse, TroisErreursVerrouillentLInvite) {
  Fgenerale& f = prompt();
  tape("AB");
  touche(ui::vk::enter);
  EXPECT_EQ(f.Emessage1.caption(), "Peux tu retaper ton mot de passe ?");
  EXPECT_EQ(f.Econsigne1.caption(), "Retaper le mot de passe, puis appuyer sur ENTREE.");
  EXPECT_EQ(f.Emotdepasse.caption(), "");
  EXPECT_EQ(fs_.beeper.beeps, 1);
  tape("ABD");
  touche(ui::vk::enter);
  EXPECT_EQ(fs_.beeper.beeps, 2);
  EXPECT_TRUE(f.Emotdepasse.enabled());
  touche(ui::vk::enter);

  EXPECT_EQ(fs_.beeper.beeps, 3);
  EXPECT_EQ(f.Emessage1.caption(), "Ton mot de passe n'existe pas !");
  EXPECT_EQ(f.Econsigne1.caption(), "IL FAUT APPELER UN ADULTE !!!");
  EXPECT_FALSE(f.Emotdepasse.enabled());

  // Locked: even the right password does nothing now.
  const auto avant = etat_visible(f);
  tape("ABC");
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 2);
  EXPECT_EQ(fs_.beeper.beeps, 3);
  EXPECT_EQ(etat_visible(f), avant);
  EXPECT_TRUE(f.Emaitre.visible());
  EXPECT_TRUE(f.Equitter.visible());
}

// What the pupil's fingers do, key by key: the virtual key code, the text it typed, Shift.
struct Frappe {
  int vk;
  std::string texte;
  int shift = 0;
};

struct CasSaisie {
  const char* nom;
  std::string mot_de_passe;
  std::vector<Frappe> frappes;  // Enter follows
  bool accepte;
  int etoiles;  // stars shown before Enter
};

void PrintTo(const CasSaisie& c, std::ostream* os) { *os << c.nom; }

class SaisieDuMotDePasse : public BancEcran, public ::testing::WithParamInterface<CasSaisie> {};

TEST_P(SaisieDuMotDePasse, CeQueLEleveATapeCompte) {
  const CasSaisie& c = GetParam();
  classes({"CM1"});
  Options o;
  o.enfant = "oui";
  options(1, o);
  ecrire("classe.001", {"zz", "Paul," + utf8_to_cp1252(c.mot_de_passe) + ",1,0,0,0,0,0,0"});
  Fgenerale& f = ouvrir();
  f.Eprenoms[1].click();
  for (const Frappe& k : c.frappes) touche(k.vk, k.texte, k.shift);
  EXPECT_EQ(f.Emotdepasse.caption(), std::string(static_cast<std::size_t>(c.etoiles), '*'));
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, c.accepte ? 0 : 2);
  EXPECT_EQ(fs_.beeper.beeps, c.accepte ? 0 : 1);
}

constexpr int kp = ui::vk::numpad0;
constexpr int shift = ui::vk::shift;

INSTANTIATE_TEST_SUITE_P(
    Touches, SaisieDuMotDePasse,
    ::testing::Values(
        CasSaisie{"ChiffresDuPaveNumerique", "12", {{kp + 1, "1"}, {kp + 2, "2"}}, true, 2},
        CasSaisie{"LesLettresABNeSontPasDesChiffres", "12", {{'A', "a"}, {'B', "b"}}, false, 2},
        // AZERTY: the digits of the main row need Shift; Shift itself types nothing.
        CasSaisie{"ChiffresAzertyAvecMajuscule",
                  "12",
                  {{shift, "", 1},
                   {'1', "1", 1},
                   {shift, ""},
                   {shift, "", 1},
                   {'2', "2", 1},
                   {shift, ""}},
                  true,
                  2},
        CasSaisie{"MajusculeSeuleNAjouteRien",
                  "abc",
                  {{shift, "", 1}, {'A', "A", 1}, {shift, ""}, {'B', "b"}, {'C', "c"}},
                  true,
                  3},
        CasSaisie{"VerrouillageMajuscules",
                  "abc",
                  {{20, ""}, {'A', "A"}, {'B', "B"}, {'C', "C"}, {20, ""}},
                  true,
                  3},
        CasSaisie{"MotDePasseEnMajusculesTapeEnMinuscules",
                  "ABC",
                  {{'A', "a"}, {'B', "b"}, {'C', "c"}},
                  true,
                  3},
        CasSaisie{"PrenomAccentue", "léa", {{'L', "l"}, {50, "é"}, {'A', "a"}}, true, 3},
        CasSaisie{
            "AccentEnMajuscule", "léa", {{'L', "L", 1}, {50, "É", 1}, {'A', "A", 1}}, true, 3},
        CasSaisie{"AccentOublie", "léa", {{'L', "l"}, {'E', "e"}, {'A', "a"}}, false, 3},
        CasSaisie{
            "ControleNAjouteRien", "ab", {{17, ""}, {'A', "a"}, {17, ""}, {'B', "b"}}, true, 2}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(MotDePasse, LaToucheMajusculeNAjouteRien) {
  Fgenerale& f = prompt();
  touche(ui::vk::shift);
  tape("ABC");
  EXPECT_EQ(f.Emotdepasse.caption(), "***");
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 0);
  EXPECT_EQ(fs_.beeper.beeps, 0);
}

}  // namespace
}  // namespace vimbalo::test
