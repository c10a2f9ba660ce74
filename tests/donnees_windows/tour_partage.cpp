// One computer's end-of-turn saves into a data folder that another computer uses at once, built
// for Linux and for Windows from this one source (partage_linux_windows.sh runs one of each):
//   tests_tour_partage FOLDER PUPIL ROUNDS SEED [START]
// plays ROUNDS perfect "Le 100 %" turns of the pupil in the folder's class 1 and prints the
// duration of each turn, one per line. With START (a file's name, outside the folder), it first
// makes START.pret-SEED, then waits for START to exist, so that both programs begin together;
// ROUNDS 0 then plays until START.fin exists (the other program is done), one turn at least,
// 10 ms apart: a class's computers never save back to back, and a saver that never lets go of
// the lock would starve the other (each waits five seconds at most).
// Exit status 1 when a save failed (what it said on the error output), 2 on bad arguments.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "data/tour/enregistrement_tour.h"

namespace {

// Says it is ready, then waits (a minute at most) for the word to go.
bool attendre_le_depart(const std::string& depart, const std::string& graine) {
  std::ofstream(depart + ".pret-" + graine) << "prêt\n";
  for (int fois = 0; fois < 60'000; ++fois) {
    std::error_code e;
    if (std::filesystem::exists(depart, e)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vimbalo;
  if (argc != 5 && argc != 6) return 2;
  std::error_code erreur;
  std::filesystem::current_path(argv[1], erreur);
  if (erreur) return 2;
  if (argc == 6 && !attendre_le_depart(argv[5], argv[4])) return 2;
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
  const std::string fin = argc == 6 ? std::string(argv[5]) + ".fin" : std::string();
  const auto encore = [&](int t) {
    std::error_code e;
    return tours > 0 ? t < tours : t == 0 || !std::filesystem::exists(fin, e);
  };
  for (int t = 0; encore(t); ++t) {
    if (tours == 0 && t > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    d.nb_bonnes_reponses = 5;
    d.duree = static_cast<int>(10 + hasard() % 990);
    const ResultatTour r = enregistrement_du_tour(d);
    if (!r.statut.ok() || !r.faits.ok() || r.eleve_introuvable || r.classe_changee) {
      std::fprintf(stderr, "tour %d : %s%s%s\n", t, r.statut.message().c_str(),
                   r.faits.message().c_str(), r.classe_changee ? "classe changée" : "");
      ++echecs;
      continue;
    }
    std::printf("%d\n", d.duree);
  }
  std::fflush(stdout);
  return echecs ? 1 : 0;
}
