// Every writer of the data folder, made to fail the same way: each reports its own file and
// leaves the old one as it was. The end of a turn, which takes the folder's lock first, has its
// own case in scores_test.cpp.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/eleves.h"
#include "tests/support/limites_posix.h"

namespace vimbalo {
namespace {

struct CasEcrivain {
  const char* nom;
  std::function<WriteStatus(Donnees&)> ecrire;
  const char* fichier;
};

void PrintTo(const CasEcrivain& c, std::ostream* os) { *os << c.nom; }

class EcrivainEnEchec : public test::DossierTemporaire,
                        public ::testing::WithParamInterface<CasEcrivain> {};

TEST_P(EcrivainEnEchec, SignaleSonFichierEtLeLaisseIntact) {
  Donnees d;
  d.nb_classes = 1;
  d.nom_classe[1] = "CE1 de Mme Lefèvre";
  d.nb_eleves = 1;
  test::poser_eleve(d, 1, {"Léa", "", "2", "1", "1", "80", "37", "12", "60"});
  test::poser_tour(d, {.niveau = 2, .bonnes = 5, .duree = 30});
  test::ecrire_octets(GetParam().fichier, "ancien\r\n");
  WriteStatus s;
  {
    // Every new file is larger than this; the old ones are already there.
    test::LimiteTailleFichier limite(8);
    s = GetParam().ecrire(d);
  }
  EXPECT_EQ(s.message(),
            std::string("Impossible d'écrire ") + GetParam().fichier + " : fichier trop grand");
  EXPECT_EQ(test::lire_octets(GetParam().fichier), "ancien\r\n");
  EXPECT_EQ(test::noms_du_dossier(), std::vector<std::string>{GetParam().fichier});
}

INSTANTIATE_TEST_SUITE_P(
    Ecrivains, EcrivainEnEchec,
    ::testing::Values(
        CasEcrivain{"ListeDesClasses", [](Donnees& d) { return sauvegarde_liste_classes(d); },
                    "classes"},
        CasEcrivain{"NomsDeGestion", [](Donnees& d) { return sauvegarde_noms(d); }, "classe.001"},
        CasEcrivain{"Options", [](Donnees& d) { return sauvegarde_parametres_du_jeu(d); },
                    "options.001"},
        CasEcrivain{"Records", [](Donnees& d) { return sauvegarde_records(d); }, "record2.001"}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vimbalo
