// The file operations a pupil waits on, each beside its floor: the same bytes moved with plain
// POSIX calls and the same durability (read; or temporary file, fsync, rename, folder fsync),
// which no implementation can beat; and the wait of a save when eight programs save into one
// folder, beside the same eight saving without the lock.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/rapport.h"
#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"

namespace {

using namespace vimbalo;

const char* const prenoms[30] = {"Léa",    "Hugo",    "Chloé",    "Nathan", "Inès",    "Lucas",
                                 "Zoé",    "Théo",    "Manon",    "Rayan",  "Jade",    "Louis",
                                 "Anaïs",  "Gabriel", "Maëlys",   "Noé",    "Camille", "Jules",
                                 "Océane", "Adam",    "Clémence", "Éloïse", "Raphaël", "Lina",
                                 "Mathéo", "Élise",   "Timothé",  "Ambre",  "Loïc",    "Salomé"};

// A class of 30 pupils who have played for a while, with its options and a podium.
Donnees classe_de_trente() {
  Donnees d;
  d.nb_classes = 3;
  d.nom_classe[1] = "CE1 de Mme Lefèvre";
  d.nom_classe[2] = "CE2 de M. Garnier";
  d.nom_classe[3] = "CM1 de Mme Bérénice Dupré";
  d.classe_courante = 1;
  d.entete_noms = "zz";  // the roster's first line, as the play screen has read it
  d.nb_eleves = 30;
  for (int e = 1; e <= 30; ++e) {
    d.prenom[e] = prenoms[e - 1];
    d.niveau_eleve[e] = std::to_string(1 + e % 4);
    d.nb_parties_100[e] = std::to_string(10 + e);
    d.nb_parties_multi[e] = std::to_string(5 + e / 2);
    d.moyenne_100[e] = std::to_string(60 + e);
    d.temps_100[e] = std::to_string(40 + 2 * e);
    d.moyenne_multi[e] = std::to_string(8 + e / 3);
    d.temps_multi[e] = std::to_string(55 + e);
  }
  parametres_premier_lancement(d);
  for (int n = 1; n <= 4; ++n)
    for (int k = 1; k <= 9; ++k) d.choix_table[k][n] = (k + n) % 3 != 0;
  d.eleve_courant = 7;  // level 4
  d.niveau_courant = 4;
  d.record100_nom = {"", "Zoé", "Léa", "Hugo"};
  d.record100_temps = {"", "31", "35", "40"};
  d.recordmulti_nom = {"", "Théo", "Jade", "Inès"};
  d.recordmulti_nombre = {"", "25", "19", "12"};
  return d;
}

std::string octets_de(const std::string& nom) {
  const int fd = ::open(nom.c_str(), O_RDONLY);
  std::string tout;
  char tampon[4096];
  for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) > 0;) tout.append(tampon, n);
  ::close(fd);
  return tout;
}

const std::vector<std::string> fichiers_lus{"classes", "options.001", "classe.001"};

void lecture_classe(benchmark::State& state) {
  Donnees d;
  for (auto _ : state) {
    initialisation_classes(d);
    d.classe_courante = 1;
    initialisation_options(d);
    initialisation_noms(d);
    benchmark::DoNotOptimize(d.prenom[30]);
  }
}

void lecture_classe_plancher(benchmark::State& state) {
  char tampon[16384];
  for (auto _ : state) {
    for (const auto& nom : fichiers_lus) {
      const int fd = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC);
      while (::read(fd, tampon, sizeof tampon) > 0) {
      }
      ::close(fd);
    }
    benchmark::DoNotOptimize(tampon[0]);
  }
}

// The end of a turn as the play screen runs it on a folder other computers may share: the
// folder's lock taken, the roster and the record file read again, this turn applied, both
// written, the lock given back.
void fin_de_tour(benchmark::State& state) {
  Donnees d = classe_de_trente();
  d.jeu_100 = true;
  d.nbx_niveau[4] = "10";
  d.nb_bonnes_reponses = 9;
  d.duree = 48;
  for (auto _ : state) {
    const ResultatTour r = enregistrement_du_tour(d);
    if (!r.statut.ok() || r.eleve_introuvable || r.classe_changee)
      state.SkipWithError("enregistrement_du_tour a échoué");
  }
}

// The two files of one end-of-turn save written as durably as the save writes them: each to a
// temporary file, flushed, renamed over the old one, then the folder flushed once.
bool ecriture_plancher(const std::vector<std::pair<std::string, std::string>>& fichiers) {
  bool ok = true;
  for (const auto& [nom, octets] : fichiers) {
    const std::string temporaire = "." + nom + "." + std::to_string(::getpid()) + ".plancher";
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ok = ok && fd >= 0 &&
         ::write(fd, octets.data(), octets.size()) == static_cast<ssize_t>(octets.size()) &&
         ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporaire.c_str(), nom.c_str()) == 0;
  }
  const int dossier = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && dossier >= 0 && ::fsync(dossier) == 0;
  ::close(dossier);
  return ok;
}

// The bytes of one end-of-turn save, as it left them on disk.
std::vector<std::pair<std::string, std::string>> fichiers_d_une_fin_de_tour() {
  return {{"classe.001", octets_de("classe.001")}, {"record4.001", octets_de("record4.001")}};
}

void fin_de_tour_plancher(benchmark::State& state) {
  const auto fichiers = fichiers_d_une_fin_de_tour();
  for (auto _ : state)
    if (!ecriture_plancher(fichiers)) state.SkipWithError("écriture directe impossible");
}

// Eight programs saving turns into one folder at once: how long each save takes, the lock's wait
// included (sorted, in seconds). Each program starts with the others and writes its figures to
// a pipe. The floor: the same eight saving the same files as durably, without the lock. With
// `pauses`, each pauses as a class does between two turns; without, the saves come back to back.
constexpr int nb_programmes = 8;
constexpr int sauvegardes_par_programme = 40;

std::vector<double> attentes_de_huit_programmes(bool avec_verrou, bool pauses) {
  int depart[2], resultats[2];
  if (::pipe(depart) != 0 || ::pipe(resultats) != 0) return {};
  const auto fichiers = fichiers_d_une_fin_de_tour();
  std::vector<pid_t> enfants;
  for (int p = 0; p < nb_programmes; ++p) {
    const pid_t enfant = ::fork();
    if (enfant != 0) {
      enfants.push_back(enfant);
      continue;
    }
    ::close(depart[1]);
    ::close(resultats[0]);
    Donnees d = classe_de_trente();
    d.jeu_100 = true;
    d.nbx_niveau[4] = "10";
    d.eleve_courant = 1 + 4 * p;  // level 1 + (1 + 4p) % 4 = 2: one podium for all
    d.nb_bonnes_reponses = 9;
    d.duree = 48;
    char top;
    if (::read(depart[0], &top, 1) != 1) ::_exit(1);
    std::vector<double> attentes;
    std::minstd_rand hasard(static_cast<unsigned>(p + 1));
    for (int s = 0; s < sauvegardes_par_programme; ++s) {
      // Between two saves, a pause of 10 to 30 ms: a program saves once per turn, never twice
      // within microseconds (the one that has just given the lock back would take it again
      // before any other woke up). Eight saves of 2 to 3 ms each every 20 ms keep the folder's
      // lock busy nine tenths of the time.
      // Without pauses, the saves follow each other back to back: the lock is never free long.
      if (pauses) std::this_thread::sleep_for(std::chrono::microseconds(10000 + hasard() % 20000));
      const auto debut = std::chrono::steady_clock::now();
      const bool ok =
          avec_verrou ? enregistrement_du_tour(d).statut.ok() : ecriture_plancher(fichiers);
      attentes.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
      if (!ok) attentes.back() = 1e9;
    }
    const auto octets = static_cast<ssize_t>(attentes.size() * sizeof(double));
    ::_exit(::write(resultats[1], attentes.data(), static_cast<std::size_t>(octets)) == octets ? 0
                                                                                               : 1);
  }
  ::close(depart[0]);
  ::close(resultats[1]);
  const std::string tops(nb_programmes, 'x');
  if (::write(depart[1], tops.data(), tops.size()) != static_cast<ssize_t>(tops.size())) return {};
  ::close(depart[1]);
  std::vector<double> toutes;
  double valeur;
  while (::read(resultats[0], &valeur, sizeof valeur) == static_cast<ssize_t>(sizeof valeur))
    toutes.push_back(valeur);
  ::close(resultats[0]);
  for (const pid_t enfant : enfants) ::waitpid(enfant, nullptr, 0);
  std::sort(toutes.begin(), toutes.end());
  return toutes;
}

void attente_sauvegarde(benchmark::State& state, bool avec_verrou, bool pauses = true) {
  std::vector<double> toutes;
  for (auto _ : state) {
    toutes = attentes_de_huit_programmes(avec_verrou, pauses);
    if (toutes.size() != static_cast<std::size_t>(nb_programmes * sauvegardes_par_programme) ||
        toutes.back() >= 1e9)
      state.SkipWithError("une sauvegarde a échoué");
  }
  if (toutes.empty()) return;
  state.counters["p50_ms"] = toutes[toutes.size() / 2] * 1e3;
  state.counters["p99_ms"] = toutes[toutes.size() * 99 / 100] * 1e3;
  state.counters["max_ms"] = toutes.back() * 1e3;
}

void attente_huit_programmes(benchmark::State& state) { attente_sauvegarde(state, true); }
void attente_huit_programmes_sans_verrou(benchmark::State& state) {
  attente_sauvegarde(state, false);
}
void attente_huit_programmes_sans_pause(benchmark::State& state) {
  attente_sauvegarde(state, true, false);
}
void attente_huit_programmes_sans_pause_sans_verrou(benchmark::State& state) {
  attente_sauvegarde(state, false, false);
}

BENCHMARK(lecture_classe)->Unit(benchmark::kMicrosecond);
BENCHMARK(lecture_classe_plancher)->Unit(benchmark::kMicrosecond);
BENCHMARK(fin_de_tour)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(fin_de_tour_plancher)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(attente_huit_programmes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(attente_huit_programmes_sans_verrou)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(attente_huit_programmes_sans_pause)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(attente_huit_programmes_sans_pause_sans_verrou)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Each operation's time over its floor once all have run: the median of the repetitions, which a
// passing burst of disk activity does not move.
void rapports(const vimbalo::bench::RapportAvecPlanchers& r) {
  std::printf("\n%-20s %14s %14s %9s\n", "opération", "temps", "plancher", "rapport");
  struct Comparaison {
    const char* nom;
    const char* plancher;
    const char* cible;
  };
  for (const auto& c : {Comparaison{"lecture_classe", "lecture_classe_plancher", "1.5"},
                        Comparaison{"fin_de_tour", "fin_de_tour_plancher", "1.3"}}) {
    const double mesure = r.mediane(c.nom);
    const double plancher = r.mediane(c.plancher);
    if (mesure <= 0 || plancher <= 0) continue;
    std::printf("%-20s %11.1f µs %11.1f µs %9.2f  (cible <= %s)\n", c.nom, mesure * 1e6,
                plancher * 1e6, mesure / plancher, c.cible);
  }
  for (const auto& [libelle, nom] :
       {std::pair{"attente, 8 programmes", std::string("attente_huit_programmes")},
        std::pair{"sans pause", std::string("attente_huit_programmes_sans_pause")}}) {
    const double p99 = r.mediane_compteur(nom + "/p99_ms");
    const double p99_plancher = r.mediane_compteur(nom + "_sans_verrou/p99_ms");
    if (p99 > 0 && p99_plancher > 0)
      std::printf("%-20s %11.1f ms %11.1f ms %9s  (p50 %.1f ms ; pire %.1f ms%s)\n", libelle, p99,
                  p99_plancher, "p99", r.mediane_compteur(nom + "/p50_ms"),
                  r.mediane_compteur(nom + "/max_ms"),
                  nom == "attente_huit_programmes" ? " ; cible p99 <= 20 ms" : "");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Repeated and interleaved, so that each operation and its floor see the same disk.
  std::vector<char*> arguments;
  vimbalo::bench::initialiser(argc, argv, arguments, 7);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // The data folder is the current directory: a fresh one, on the disk of the temporary folder.
  const vimbalo::test::DossierCourantTemporaire dossier;
  // The school as it stands after a first turn, so that the floors move the same bytes as the
  // operations they stand beside, whichever runs first.
  Donnees d = classe_de_trente();
  d.jeu_100 = true;
  d.nb_bonnes_reponses = 5;
  d.duree = 30;
  if (!sauvegarde_liste_classes(d).ok() || !sauvegarde_parametres_du_jeu(d).ok() ||
      !sauvegarde_noms(d).ok() || !sauvegarde_records(d).ok() ||
      !enregistrement_du_tour(d).statut.ok())
    return 1;

  vimbalo::bench::RapportAvecPlanchers rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  rapports(rapport);
  benchmark::Shutdown();
  return 0;
}
