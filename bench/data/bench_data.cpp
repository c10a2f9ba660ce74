// The two file operations a pupil waits on, each beside its floor: the same bytes moved with
// plain POSIX calls (read; or write and fsync), which no implementation can beat.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "data/donnees.h"
#include "data/enregistrement_tour.h"
#include "data/fichier_texte.h"
#include "data/liste_classes.h"
#include "data/noms.h"
#include "data/options.h"
#include "data/records.h"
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

void fin_de_tour_plancher(benchmark::State& state) {
  // The bytes of one end-of-turn save, as it left them on disk.
  const std::vector<std::pair<std::string, std::string>> fichiers{
      {"classe.001", octets_de("classe.001")}, {"record4.001", octets_de("record4.001")}};
  for (auto _ : state) {
    for (const auto& [nom, octets] : fichiers) {
      const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd < 0 ||
          ::write(fd, octets.data(), octets.size()) != static_cast<ssize_t>(octets.size()) ||
          ::fsync(fd) != 0)
        state.SkipWithError("écriture directe impossible");
      ::close(fd);
    }
  }
}

BENCHMARK(lecture_classe)->Unit(benchmark::kMicrosecond);
BENCHMARK(lecture_classe_plancher)->Unit(benchmark::kMicrosecond);
BENCHMARK(fin_de_tour)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(fin_de_tour_plancher)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

// The console report, plus each operation's time over its floor once all have run: the median
// of the repetitions, which a passing burst of disk activity does not move.
class RapportAvecPlanchers : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal only, so that a saved report stays plain text.
  RapportAvecPlanchers() : ConsoleReporter(::isatty(1) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        secondes_[run.run_name.function_name].push_back(
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
  }

  void rapports() const {
    std::printf("\n%-20s %14s %14s %9s\n", "opération", "temps", "plancher", "rapport");
    struct Comparaison {
      const char* nom;
      const char* plancher;
      const char* cible;
    };
    for (const auto& c : {Comparaison{"lecture_classe", "lecture_classe_plancher", "1.5"},
                          Comparaison{"fin_de_tour", "fin_de_tour_plancher", "2"}}) {
      const double mesure = mediane(c.nom);
      const double plancher = mediane(c.plancher);
      if (mesure <= 0 || plancher <= 0) continue;
      std::printf("%-20s %11.1f µs %11.1f µs %9.2f  (cible <= %s)\n", c.nom, mesure * 1e6,
                  plancher * 1e6, mesure / plancher, c.cible);
    }
  }

 private:
  double mediane(const std::string& nom) const {
    const auto trouve = secondes_.find(nom);
    if (trouve == secondes_.end()) return 0;
    auto valeurs = trouve->second;
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
  }

  std::map<std::string, std::vector<double>> secondes_;
};

}  // namespace

int main(int argc, char** argv) {
  // Repeated and interleaved by default, so that each operation and its floor see the same disk;
  // options given on the command line come after and win.
  std::vector<char*> arguments{argv[0]};
  std::string repetitions = "--benchmark_repetitions=7";
  std::string melange = "--benchmark_enable_random_interleaving=true";
  std::string agregats = "--benchmark_report_aggregates_only=true";
  arguments.insert(arguments.end(), {repetitions.data(), melange.data(), agregats.data()});
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  argc = static_cast<int>(arguments.size());
  argv = arguments.data();
  benchmark::Initialize(&argc, argv);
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

  RapportAvecPlanchers rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  rapport.rapports();
  benchmark::Shutdown();
  return 0;
}
