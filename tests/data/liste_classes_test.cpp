#include "data/classe/liste_classes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/dossier_temporaire.h"

namespace vimbalo {
namespace {

using test::ecrire_octets;
using test::lire_octets;
using Lignes = std::vector<std::string>;

std::vector<std::string> classes_lues(const Donnees& d) {
  return {d.nom_classe.begin() + 1, d.nom_classe.begin() + 1 + d.nb_classes};
}

// A "classes" file as found in the folder (nullopt: none) and what the start-up makes of it.
struct CasListe {
  const char* nom;
  std::optional<std::string> octets;
  EtatClasses etat;
  Lignes classes;
};

void PrintTo(const CasListe& c, std::ostream* os) { *os << c.nom; }

class LectureClasses : public test::DossierTemporaire,
                       public ::testing::WithParamInterface<CasListe> {};

TEST_P(LectureClasses, LitOuDemandeLePremierLancement) {
  const auto& cas = GetParam();
  if (cas.octets) ecrire_octets("classes", *cas.octets);
  Donnees d;
  d.nb_classes = 3;
  d.nom_classe[1] = "ancienne";
  EXPECT_EQ(initialisation_classes(d).etat, cas.etat);
  EXPECT_EQ(classes_lues(d), cas.classes);
  EXPECT_EQ(d.premier_lancement, cas.etat == EtatClasses::premier_lancement);
  EXPECT_EQ(lire_octets("classes"), cas.octets) << "the reading never touches the file";
}

class ListeClasses : public test::DossierTemporaire {};

const std::string douze_lignes = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n";

INSTANTIATE_TEST_SUITE_P(
    Fichiers, LectureClasses,
    ::testing::Values(
        CasListe{"MarqueurLettre", "x", EtatClasses::premier_lancement, {}},
        CasListe{"MarqueurFinDeLigne", "\n", EtatClasses::premier_lancement, {}},
        CasListe{"Absent", std::nullopt, EtatClasses::premier_lancement, {}},
        CasListe{"Vide", "", EtatClasses::premier_lancement, {}},
        CasListe{"DeuxLettres", "ab", EtatClasses::lue, {"ab"}},
        CasListe{"CrLfSeul", "\r\n", EtatClasses::lue, {""}},
        CasListe{"DerniereSansFin", "CE1\r\nCM2", EtatClasses::lue, {"CE1", "CM2"}},
        CasListe{"FinsLf", "CE1\nCM2\n", EtatClasses::lue, {"CE1", "CM2"}},
        CasListe{"BlancsGardes", "  CE1 A \r\nCM2 \r\n", EtatClasses::lue, {"  CE1 A ", "CM2 "}},
        CasListe{"Accents", "CE1 de Mme Lef\xE8vre\r\n", EtatClasses::lue, {"CE1 de Mme Lefèvre"}},
        CasListe{"AuDelaDeDix",
                 douze_lignes,
                 EtatClasses::lue,
                 {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ListeClasses, ListeDesClassesOctetPourOctetEtRelue) {
  Donnees d;
  d.nb_classes = 3;
  d.nom_classe = {"", "CE1 de Mme Lefèvre", " CM2 ", ""};
  ASSERT_TRUE(sauvegarde_liste_classes(d).ok());
  EXPECT_EQ(lire_octets("classes"), "CE1 de Mme Lef\xE8vre\r\n CM2 \r\n\r\n");
  Donnees relu;
  ASSERT_EQ(initialisation_classes(relu).etat, EtatClasses::lue);
  EXPECT_EQ(classes_lues(relu), (Lignes{"CE1 de Mme Lefèvre", " CM2 ", ""}));
}

TEST_F(ListeClasses, NomDeClasseImpossibleAStockerRienNEstEcrit) {
  ecrire_octets("classes", "CE1\r\n");
  Donnees d;
  d.nb_classes = 2;
  d.nom_classe[1] = "CE1";
  d.nom_classe[2] = "CE2\nbis";
  const WriteStatus s = sauvegarde_liste_classes(d);
  EXPECT_EQ(s.message(),
            "Impossible d'écrire classes : un nom de classe doit tenir sur une seule ligne "
            "(classe 2)");
  EXPECT_EQ(lire_octets("classes"), "CE1\r\n");
}

}  // namespace
}  // namespace vimbalo
