// The pupil's results window with its map of the multiplications: its opening (made, loaded,
// shown, activated, over a 30-pupil class and its fact file, until its first frame), and the
// map's own part alone (made on a bare window of the same size, filled from the same file, until
// the window's first frame). The window without its map is the difference; target: with the map,
// at most 1.2 times that. Each measure waits for its window's first frame: what the map costs
// to draw is in the map's part, not left out of it.
// Run on the offscreen platform (set by main when nothing else is): bench_fenetre_eleve; with the
// real pointer over the window: bench/sous_xvfb.sh build/bench/faits/bench_fenetre_eleve

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <cstdio>
#include <map>

#include "bench/play/miroir.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/faits/faits.h"
#include "results/carte_eleve.h"
#include "results/feleve.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/faits_pleins.h"
#include "ui/testing/fake_services.h"

namespace {

using namespace vimbalo;

Donnees classe() {
  Donnees d;
  d.classe_courante = 1;
  d.nb_eleves = 30;
  for (int e = 1; e <= 30; ++e) {
    d.prenom[e] = "Élève " + std::to_string(e);
    d.niveau_eleve[e] = std::to_string(1 + e % 4);
    for (std::size_t k = premiere_statistique; k < champs_ligne_eleve.size(); ++k)
      (d.*champs_ligne_eleve[k])[e] = std::to_string(10 + e);
  }
  parametres_premier_lancement(d);
  for (int n = 1; n <= 4; ++n)
    for (int t = 1; t <= 9; ++t) d.tables_niveau[n][t] = t;
  d.eleve_courant = 7;
  return d;
}

void fichiers(const Donnees& d) {
  write_file(contenu_noms(d));
  test::ecrire_faits_pleins(d, 5, [](int, int a, int, int k) {
    return Essai{(a + k) % 3 ? IssueEssai::juste : IssueEssai::faux, 20 + k};
  });
}

ui::testing::FakeServices* services = nullptr;

// On an X server each window opens at the screen's corner, under the real pointer left there as a
// mouse leaves it (bench/sous_xvfb.sh): the controls it shows then make Qt ask where the pointer
// is.
void au_coin(ui::Window& w) { w.widget()->move(0, 0); }

void fenetre_eleve_avec_carte(benchmark::State& state) {
  const Donnees d = classe();
  bench::CompteurImages images("Feleve");
  for (auto _ : state) {
    Feleve f(d, services->services);
    f.Form_Load();
    au_coin(f);
    f.show();
    f.Form_Activate();
    images.attendre_image_suivante();
  }
}

void carte_seule(benchmark::State& state) {
  const Donnees d = classe();
  bench::CompteurImages images("Carte");
  for (auto _ : state) {
    ui::Window w("Carte", Feleve::largeur_fenetre, Feleve::hauteur_fenetre);
    CarteEleve c(w, Feleve::largeur_resultats + 240, Feleve::hauteur_ligne);
    au_coin(w);
    w.show();
    c.affichage(d);
    images.attendre_image_suivante();
  }
}

void fenetre_vide(benchmark::State& state) {
  bench::CompteurImages images("Carte");
  for (auto _ : state) {
    ui::Window w("Carte", Feleve::largeur_fenetre, Feleve::hauteur_fenetre);
    au_coin(w);
    w.show();
    images.attendre_image_suivante();
  }
}

BENCHMARK(fenetre_eleve_avec_carte)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(carte_seule)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(fenetre_vide)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The console report, then the window with its map over the window without it.
class Rapport : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs)
      if (run.aggregate_name == "median")
        ms_[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  void rapport() const {
    const auto avec = ms_.find("fenetre_eleve_avec_carte");
    const auto carte = ms_.find("carte_seule");
    const auto vide = ms_.find("fenetre_vide");
    if (avec == ms_.end() || carte == ms_.end() || vide == ms_.end()) return;
    // The bare window's own cost is in the map's measure: it is taken out of it.
    const double sans = avec->second - (carte->second - vide->second);
    if (sans <= 0) return;
    std::printf(
        "\nfenêtre de l'élève : %.2f ms avec la carte, %.2f ms sans, rapport %.2f "
        "(cible <= 1.2)\n",
        avec->second, sans, avec->second / sans);
  }

 private:
  std::map<std::string, double> ms_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (QGuiApplication::platformName() == QLatin1String("xcb")) QCursor::setPos(200, 150);
  ui::testing::FakeServices fs;
  services = &fs;
  vimbalo::test::DossierCourantTemporaire dossier;
  fichiers(classe());
  benchmark::Initialize(&argc, argv);
  Rapport rapport;
  benchmark::RunSpecifiedBenchmarks(&rapport);
  rapport.rapport();
  benchmark::Shutdown();
  return 0;
}
