// One computer's end-of-turn saves, for the tests of a shared data folder:
//   sauveur FOLDER PUPIL ROUNDS SEED [faits]
// plays ROUNDS perfect "Le 100 %" turns of the pupil in the folder's class 1 and prints the
// duration of each turn, one per line. Exit status 1 when a save failed (what it said on the
// error output). With "faits", each turn also answers 7 x 8 right and 6 x 8 wrong, for the fact
// file.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "data/tour/enregistrement_tour.h"

int main(int argc, char** argv) {
  using namespace vimbalo;
  if ((argc != 5 && argc != 6) || ::chdir(argv[1]) != 0) return 2;
  const bool faits = argc == 6 && std::string(argv[5]) == "faits";
  const int eleve = std::atoi(argv[2]);
  const int tours = std::atoi(argv[3]);
  std::mt19937 hasard(static_cast<unsigned>(std::atoi(argv[4])));
  Donnees d;
  initialisation_classes(d);
  d.classe_courante = 1;
  initialisation_options(d);
  initialisation_noms(d);
  d.eleve_courant = eleve;
  d.niveau_courant = 1;
  initialisation_records(d);
  d.jeu_100 = true;
  d.nbx_niveau[1].assign(1, '5');
  int echecs = 0;
  for (int t = 0; t < tours; ++t) {
    d.nb_bonnes_reponses = 5;
    d.duree = static_cast<int>(10 + hasard() % 990);
    if (faits)
      d.tentatives_tour = {{7, 8, IssueEssai::juste, static_cast<int>(hasard() % 50), 20261224},
                           {6, 8, IssueEssai::faux, 0, 20261224}};
    const ResultatTour r = enregistrement_du_tour(d);
    if (!r.statut.ok() || !r.faits.ok() || r.eleve_introuvable || r.classe_changee) {
      std::fprintf(stderr, "tour %d : %s%s%s\n", t, r.statut.message().c_str(),
                   r.faits.message().c_str(), r.classe_changee ? "classe changée" : "");
      ++echecs;
      continue;
    }
    std::printf("%d\n", d.duree);
  }
  return echecs ? 1 : 0;
}
