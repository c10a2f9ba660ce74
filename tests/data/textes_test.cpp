#include "data/fichiers/textes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/data/affichage.h"

namespace vimbalo {
namespace {

struct CasTexte {
  const char* texte;
  GenreTexte genre;
  std::optional<std::string> probleme;
};

void PrintTo(const CasTexte& c, std::ostream* os) { *os << test::lisible(c.texte); }

class ProblemeTexte : public ::testing::TestWithParam<CasTexte> {};

TEST_P(ProblemeTexte, DitCeQuiNeSeReliraitPasPareil) {
  EXPECT_EQ(probleme_texte(GetParam().texte, GetParam().genre), GetParam().probleme)
      << GetParam().texte;
}

INSTANTIATE_TEST_SUITE_P(
    Textes, ProblemeTexte,
    ::testing::Values(
        CasTexte{"Jean Paul", GenreTexte::prenom, std::nullopt},
        CasTexte{" Zoé ", GenreTexte::prenom, std::nullopt},
        CasTexte{"", GenreTexte::mot_de_passe, std::nullopt},
        CasTexte{"CE1, CE2 & Cie", GenreTexte::nom_classe, std::nullopt},
        CasTexte{"12,5", GenreTexte::parametre, std::nullopt},
        CasTexte{"Œuvre à 10 €", GenreTexte::nom_classe, std::nullopt},
        CasTexte{"Jean,Paul", GenreTexte::prenom, "Un prénom ne peut pas contenir de virgule."},
        CasTexte{"a,b", GenreTexte::mot_de_passe,
                 "Un mot de passe ne peut pas contenir de virgule."},
        CasTexte{"CE1\nCE2", GenreTexte::nom_classe,
                 "Un nom de classe doit tenir sur une seule ligne."},
        CasTexte{"5\r", GenreTexte::parametre,
                 "Un paramètre du jeu doit tenir sur une seule ligne."},
        CasTexte{"Léa,\n", GenreTexte::prenom, "Un prénom doit tenir sur une seule ligne."},
        CasTexte{"Zoë ✓", GenreTexte::prenom, "Le caractère « ✓ » ne peut pas être enregistré."},
        CasTexte{"Łukasz", GenreTexte::prenom, "Le caractère « Ł » ne peut pas être enregistré."},
        CasTexte{"\xFF", GenreTexte::mot_de_passe, "Ce texte contient un caractère illisible."},
        CasTexte{"Jean,Paul", GenreTexte::ligne, std::nullopt},
        CasTexte{"a\r\nb", GenreTexte::ligne, "Un texte doit tenir sur une seule ligne."}));

TEST(RaisonRefus, PhraseDeProblemeDevenueRaison) {
  EXPECT_EQ(raison_refus("Un prénom ne peut pas contenir de virgule.", "élève 3"),
            "un prénom ne peut pas contenir de virgule (élève 3)");
}

TEST(RefusDesLignes, LaPremiereLigneQuiNeSeReliraitPasPareil) {
  EXPECT_EQ(refus_des_lignes({"zz", "Léa,,2,0,0,0,0,0,0", "", " Œuvre à 10 € "}), "");
  EXPECT_EQ(refus_des_lignes({"a", "b\nc", "✓"}),
            "un texte doit tenir sur une seule ligne (ligne 2)");
  EXPECT_EQ(refus_des_lignes({"a", "coché ✓"}),
            "le caractère « ✓ » ne peut pas être enregistré (ligne 2)");
  EXPECT_EQ(refus_des_lignes({"\xC3"}), "ce texte contient un caractère illisible (ligne 1)");
  // A comma is a field separator only in some files: a line of its own may hold one.
  EXPECT_EQ(refus_des_lignes({"Jean,Paul"}), "");
}

}  // namespace
}  // namespace vimbalo
