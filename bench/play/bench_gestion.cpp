// How fast "Gestion" brings up the administration screen, from the play screen shown to the
// first frame of the administration screen, against its floor: a window of the same controls
// in plain Qt widgets, created and shown over the play screen until its first frame.
//
// Run on the offscreen platform (set by main when nothing else is): bench_gestion; on an X server
// with the real pointer over the play screen: bench/sous_xvfb.sh build/bench/play/bench_gestion.
// The first visit after the program starts: bench/play/premieres_visites.sh.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// On an X server, the real pointer over the play screen and left there, as the teacher's mouse
// after a click on "Gestion".
void pointeur_sur_le_jeu() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  QWidget* jeu = fenetre("Fgenerale");
  QCursor::setPos(jeu->mapToGlobal(jeu->rect().center()));
  const auto fin = horloge::now() + std::chrono::milliseconds(500);
  while (!jeu->underMouse() && horloge::now() < fin)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  if (!jeu->underMouse()) {
    std::fprintf(stderr, "le pointeur n'est pas arrivé sur l'écran de jeu\n");
    std::exit(2);
  }
}

// The play screen idle after its first frame, as long as the program waits before it loads what
// the first visit needs, and a little more.
void jeu_au_repos() {
  const auto fin =
      horloge::now() + std::chrono::milliseconds(vimbalo::Programme::delai_prechargement_ms + 300);
  while (horloge::now() < fin) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  au_repos();
}

// The first visit after the program starts, of the screen or of its floor, alone in its process
// (bench/play/premieres_visites.sh runs the two in turn): its time in ms on one line. The floor's
// model is read from the screen's own first visit, made before it: the floor finds fonts and styles
// loaded, and only gets lower.
int premiere_visite(vimbalo::Programme& p, bool du_plancher,
                    vimbalo::bench::CompteurImages& gestion,
                    vimbalo::bench::CompteurImages& plancher) {
  p.demarrer();
  jeu_au_repos();
  std::unique_ptr<vimbalo::bench::Modele> modele;
  if (du_plancher) {
    p.ouvrir_gestion();
    gestion.attendre_image_suivante();
    au_repos();
    modele =
        std::make_unique<vimbalo::bench::Modele>(vimbalo::bench::modele_de(*fenetre("Finstit")));
    p.retour_au_jeu();
    while (!fenetre("Fgenerale")) QCoreApplication::processEvents(QEventLoop::AllEvents);
    jeu_au_repos();
  }
  pointeur_sur_le_jeu();
  const auto t0 = horloge::now();
  std::unique_ptr<QWidget> w;
  if (du_plancher) {
    w = vimbalo::bench::construire(*modele);
    w->show();
    plancher.attendre_image_suivante();
  } else {
    p.ouvrir_gestion();
    gestion.attendre_image_suivante();
  }
  std::printf("%.3f\n", std::chrono::duration<double>(horloge::now() - t0).count() * 1e3);
  w.reset();
  au_repos();
  return 0;
}

BENCHMARK(gestion)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.05);
BENCHMARK(gestion_plancher)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.05);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::Application application(argc, argv);
  std::vector<char*> arguments;
  bool seule = false;
  for (int a = 1; a < argc; ++a)
    seule = seule || std::strncmp(argv[a], "--premiere-visite=", 18) == 0;
  if (!seule) {
    vimbalo::bench::initialiser(argc, argv, arguments, 41);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  }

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
  for (int a = 1; a < argc; ++a)
    if (std::strcmp(argv[a], "--premiere-visite=gestion") == 0 ||
        std::strcmp(argv[a], "--premiere-visite=plancher") == 0) {
      vimbalo::Programme p(application);
      return premiere_visite(p, std::strcmp(argv[a], "--premiere-visite=plancher") == 0, gestion,
                             plancher);
    }
  {
    vimbalo::Programme p(application);
    programme = &p;
    p.demarrer();
    au_repos();
    pointeur_sur_le_jeu();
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
