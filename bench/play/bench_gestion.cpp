// How fast "Gestion" brings up the administration screen, from the play screen shown to the
// first frame of the administration screen, against its floor: a window of the same controls
// in plain Qt widgets, created and shown over the play screen until its first frame.
//
// Run on the offscreen platform (set by main when nothing else is): bench_gestion

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <memory>
#include <vector>

#include "app/programme.h"
#include "bench/play/miroir.h"
#include "bench/rapport.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"
#include "ui/application.h"

namespace {

using horloge = std::chrono::steady_clock;

vimbalo::Programme* programme = nullptr;
vimbalo::bench::CompteurImages* images_jeu = nullptr;
vimbalo::bench::CompteurImages* images_gestion = nullptr;
vimbalo::bench::CompteurImages* images_plancher = nullptr;
const vimbalo::bench::Modele* modele_gestion = nullptr;

QWidget* fenetre(const char* nom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(nom) && w->isVisible()) return w;
  return nullptr;
}

// Everything the last step left to do is done: windows gone, deferred work run.
void au_repos() {
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

void gestion(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = horloge::now();
    programme->ouvrir_gestion();
    images_gestion->attendre_image_suivante();
    state.SetIterationTime(std::chrono::duration<double>(horloge::now() - t0).count());
    au_repos();
    // Back to the play screen for the next one.
    programme->retour_au_jeu();
    while (!fenetre("Fgenerale")) QCoreApplication::processEvents(QEventLoop::AllEvents);
    au_repos();
  }
}

void gestion_plancher(benchmark::State& state) {
  for (auto _ : state) {
    const auto t0 = horloge::now();
    auto w = vimbalo::bench::construire(*modele_gestion);
    w->show();
    images_plancher->attendre_image_suivante();
    state.SetIterationTime(std::chrono::duration<double>(horloge::now() - t0).count());
    w.reset();
    au_repos();
  }
}

BENCHMARK(gestion)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.05);
BENCHMARK(gestion_plancher)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.05);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::Application application(argc, argv);
  std::vector<char*> arguments;
  vimbalo::bench::initialiser(argc, argv, arguments, 41);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  // A class of thirty pupils, no master password.
  const vimbalo::test::DossierCourantTemporaire dossier;
  vimbalo::test::ecrire_lignes("classes", {"CM1 de Mme Lefèvre"});
  std::vector<std::string> roster{"zz"};
  for (int e = 1; e <= 30; ++e)
    roster.push_back("Eleve" + std::to_string(e) + ",,1,3,2,80,45,12,60");
  vimbalo::test::ecrire_lignes("classe.001", roster);
  vimbalo::test::ecrire_options(1, vimbalo::test::Options{});

  vimbalo::bench::CompteurImages jeu("Fgenerale"), gestion("Finstit"), plancher("plancher");
  images_jeu = &jeu;
  images_gestion = &gestion;
  images_plancher = &plancher;
  vimbalo::bench::RapportAvecPlanchers rapport;
  {
    vimbalo::Programme p(application);
    programme = &p;
    p.demarrer();
    au_repos();
    // The floor copies the administration screen as it first shows.
    p.ouvrir_gestion();
    gestion.attendre_image_suivante();
    au_repos();
    const vimbalo::bench::Modele modele = vimbalo::bench::modele_de(*fenetre("Finstit"));
    modele_gestion = &modele;
    p.retour_au_jeu();
    while (!fenetre("Fgenerale")) QCoreApplication::processEvents(QEventLoop::AllEvents);
    au_repos();

    benchmark::RunSpecifiedBenchmarks(&rapport);
    programme = nullptr;
    modele_gestion = nullptr;
  }
  rapport.rapports(
      {{"gestion", "gestion_plancher", "« Gestion » -> première image de la gestion", 1.3}});
  benchmark::Shutdown();
  return 0;
}
