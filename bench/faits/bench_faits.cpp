// The fact file's cost: the end-of-turn save with and without it in the same run (target: at
// most 1.3 times), and the reading of a 30-pupil fact file (target: under a millisecond).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/enregistrement_tour.h"
#include "data/faits.h"
#include "data/noms.h"
#include "data/options.h"
#include "data/records.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/faits_pleins.h"

namespace {

using namespace vimbalo;

// A class of 30 pupils, each with all 81 multiplications asked five times or more.
Donnees classe_de_trente() {
  Donnees d;
  d.classe_courante = 1;
  d.nb_eleves = 30;
  for (int e = 1; e <= 30; ++e) {
    d.prenom[e] = "Élève " + std::to_string(e);
    d.niveau_eleve[e] = "4";
    for (std::size_t k = premiere_statistique; k < champs_ligne_eleve.size(); ++k)
      (d.*champs_ligne_eleve[k])[e] = "10";
  }
  parametres_premier_lancement(d);
  d.eleve_courant = 7;
  d.niveau_courant = 4;
  d.jeu_100 = true;
  d.nbx_niveau[4] = "20";
  d.nb_bonnes_reponses = 18;
  d.duree = 48;
  return d;
}

void fichier_de_faits_plein(const Donnees& d) {
  test::ecrire_faits_pleins(d, 6, [](int, int a, int, int k) {
    return Essai{k % 4 ? IssueEssai::juste : IssueEssai::faux, 10 + a + k};
  });
}

std::vector<Tentative> tour_de_vingt() {
  std::vector<Tentative> t;
  for (int q = 0; q < 20; ++q)
    t.push_back(
        {1 + q % 9, 1 + (q * 4) % 9, q % 5 ? IssueEssai::juste : IssueEssai::faux, 25, 20261225});
  return t;
}

void fin_de_tour_sans_faits(benchmark::State& state) {
  Donnees d = classe_de_trente();
  for (auto _ : state)
    if (enregistrement_du_tour(d).eleve_introuvable) state.SkipWithError("élève introuvable");
}

void fin_de_tour_avec_faits(benchmark::State& state) {
  Donnees d = classe_de_trente();
  d.tentatives_tour = tour_de_vingt();
  for (auto _ : state) {
    const ResultatTour r = enregistrement_du_tour(d);
    if (!r.faits.ok() || r.eleve_introuvable) state.SkipWithError("faits non écrits");
  }
}

// The floor of each save: the same bytes written and flushed with plain POSIX calls, the two
// files of today's save, then the three with the fact file.
std::string octets_de(const std::string& nom) {
  const int fd = ::open(nom.c_str(), O_RDONLY);
  std::string tout;
  char tampon[16384];
  for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) > 0;)
    tout.append(tampon, static_cast<std::size_t>(n));
  ::close(fd);
  return tout;
}

void plancher(benchmark::State& state, const std::vector<std::string>& noms) {
  std::vector<std::pair<std::string, std::string>> fichiers;
  for (const auto& nom : noms) fichiers.emplace_back(nom + ".plancher", octets_de(nom));
  for (auto _ : state)
    for (const auto& [nom, octets] : fichiers) {
      const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd < 0 ||
          ::write(fd, octets.data(), octets.size()) != static_cast<ssize_t>(octets.size()) ||
          ::fsync(fd) != 0)
        state.SkipWithError("écriture directe impossible");
      ::close(fd);
    }
}

void plancher_sans_faits(benchmark::State& state) {
  plancher(state, {"classe.001", "record4.001"});
}
void plancher_avec_faits(benchmark::State& state) {
  plancher(state, {"classe.001", "record4.001", "faits.001"});
}

void lecture_faits_trente(benchmark::State& state) {
  for (auto _ : state) {
    const LectureFaits lu = lecture_faits(1);
    benchmark::DoNotOptimize(lu.fichier.lignes.size());
  }
}

// What the pupil's map reads: the pupil's line only.
void lecture_faits_un_eleve(benchmark::State& state) {
  for (auto _ : state) {
    const LectureFaits lu = lecture_faits_eleve(1, "Élève 7");
    benchmark::DoNotOptimize(lu.fichier.lignes.size());
  }
}

BENCHMARK(fin_de_tour_sans_faits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0)
    ->Repetitions(3);
BENCHMARK(fin_de_tour_avec_faits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0)
    ->Repetitions(3);
BENCHMARK(plancher_sans_faits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0)
    ->Repetitions(3);
BENCHMARK(plancher_avec_faits)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0)
    ->Repetitions(3);
BENCHMARK(lecture_faits_trente)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(lecture_faits_un_eleve)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// The console report, then the two measures against their targets, from the medians.
class Rapport : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs)
      if (run.aggregate_name == "median")
        secondes_[run.run_name.function_name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  void rapport() const {
    const double sans =
        secondes_.count("fin_de_tour_sans_faits") ? secondes_.at("fin_de_tour_sans_faits") : 0;
    const double avec =
        secondes_.count("fin_de_tour_avec_faits") ? secondes_.at("fin_de_tour_avec_faits") : 0;
    if (sans > 0 && avec > 0)
      std::printf(
          "\nfin de tour : %.2f ms avec le fichier des faits, %.2f ms sans, rapport %.2f "
          "(cible <= 1.3)\n",
          avec * 1e3, sans * 1e3, avec / sans);
    if (secondes_.count("plancher_sans_faits") && secondes_.count("plancher_avec_faits"))
      std::printf("plancher (les mêmes octets écrits et vidés sur le disque) : rapport %.2f\n",
                  secondes_.at("plancher_avec_faits") / secondes_.at("plancher_sans_faits"));
    if (secondes_.count("lecture_faits_trente"))
      std::printf("lecture d'un fichier des faits de 30 élèves : %.0f µs (cible < 1000 µs)\n",
                  secondes_.at("lecture_faits_trente") * 1e6);
  }

 private:
  std::map<std::string, double> secondes_;
};

}  // namespace

int main(int argc, char** argv) {
  vimbalo::test::DossierCourantTemporaire dossier;
  Donnees d = classe_de_trente();
  write_file(contenu_noms(d));
  write_file(contenu_parametres_du_jeu(d));
  fichier_de_faits_plein(d);
  benchmark::Initialize(&argc, argv);
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  rapport.rapport();
  benchmark::Shutdown();
  return 0;
}
