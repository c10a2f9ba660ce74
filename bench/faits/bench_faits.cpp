// The fact file's cost: the end-of-turn save with and without it in the same run (target: at
// most 1.3 times), and the reading of a 30-pupil fact file (target: under a millisecond).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "data/faits/faits.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/faits_pleins.h"

namespace {

using namespace vimbalo;

// A class of 30 pupils, each with all 81 multiplications asked five times or more.
Donnees classe_de_trente() {
  Donnees d;
  d.nb_classes = 1;
  d.nom_classe[1] = "CM2 de M. Garnier";
  d.entete_noms = "zz";  // the roster's first line, as the play screen has read it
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

// The file as it stands: a file replaced by an atomic write is a new one.
ino_t inode(const char* nom) {
  struct stat st {};
  return ::stat(nom, &st) == 0 ? st.st_ino : 0;
}

bool echec = false;  // a save that wrote nothing: the benchmark fails

// Every save must have written the class's files, else the benchmark times nothing: the save says
// so, and the roster (and the fact file when the turn has attempts) are new files after it.
void fin_de_tour(benchmark::State& state, bool avec_faits) {
  Donnees d = classe_de_trente();
  if (avec_faits) d.tentatives_tour = tour_de_vingt();
  for (auto _ : state) {
    const ino_t roster = inode("classe.001"), faits = inode("faits.001");
    const ResultatTour r = enregistrement_du_tour(d);
    state.PauseTiming();
    const char* faute = nullptr;
    if (r.classe_changee)
      faute = "classe changée";
    else if (r.eleve_introuvable)
      faute = "élève introuvable";
    else if (!r.statut.ok())
      faute = "tour non écrit";
    else if (avec_faits && !r.faits.ok())
      faute = "faits non écrits";
    else if (inode("classe.001") == roster)
      faute = "classe.001 pas réécrit";
    else if (avec_faits && inode("faits.001") == faits)
      faute = "faits.001 pas réécrit";
    state.ResumeTiming();
    if (faute) {
      echec = true;
      state.SkipWithError(faute);
      break;
    }
  }
}

void fin_de_tour_sans_faits(benchmark::State& state) { fin_de_tour(state, false); }
void fin_de_tour_avec_faits(benchmark::State& state) { fin_de_tour(state, true); }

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
  // The class on disk as the program writes it, so that the saves find it theirs.
  Donnees d = classe_de_trente();
  if (!sauvegarde_liste_classes(d).ok() || !write_file(contenu_noms(d)).ok() ||
      !write_file(contenu_parametres_du_jeu(d)).ok()) {
    std::fprintf(stderr, "la classe n'a pas pu être écrite\n");
    return 1;
  }
  fichier_de_faits_plein(d);
  benchmark::Initialize(&argc, argv);
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  rapport.rapport();
  benchmark::Shutdown();
  if (echec) std::fprintf(stderr, "une fin de tour n'a rien écrit : mesure fausse\n");
  return echec ? 1 : 0;
}
