// How fast the play screen answers the keypad, against the floor of a plain label repainted, and
// how close to the thinking time the countdown ends.
//
// Run on the offscreen platform (set by main when nothing else is): bench_play

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/donnees.h"
#include "play/fgenerale.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"
#include "tests/support/navigation_espion.h"
#include "ui/application.h"
#include "ui/testing/fake_services.h"
#include "ui/virtual_key.h"

namespace {

using horloge = std::chrono::steady_clock;

// A class of one pupil at level 1; nbx and tps as given, every table asked.
void dossier_de_donnees(const std::string& nbx, const std::string& tps) {
  vimbalo::test::ecrire_lignes("classes", {"CM1"});
  vimbalo::test::ecrire_lignes("classe.001", {"zz", "Paul,,1,0,0,0,0,0,0"});
  vimbalo::test::Options o;
  o.nbx = {"", nbx, nbx, nbx, nbx};
  o.tps = {"", tps, tps, tps, tps};
  vimbalo::test::ecrire_options(1, o);
}

// The play screen shown, a turn running.
struct Ecran {
  Ecran(const std::string& nbx, const std::string& tps, bool jeu_100) {
    dossier_de_donnees(nbx, tps);
    f = std::make_unique<vimbalo::Fgenerale>(d, fs.services, nav);
    f->show();
    f->Form_Load();
    f->Eprenoms[1].click();
    if (jeu_100)
      f->E100click.click();
    else
      f->Emultimaxiclick.click();
    pose();
    f->key_up(ui::vk::enter);
    QApplication::processEvents();
  }
  void pose() {
    fs.random.values.push_back(alea(gen));
    fs.random.values.push_back(alea(gen));
  }
  ui::testing::FakeServices fs;
  vimbalo::Donnees d;
  vimbalo::test::NavigationEspion nav;
  std::unique_ptr<vimbalo::Fgenerale> f;
  std::mt19937 gen{42};
  std::uniform_real_distribution<double> alea{0.0, 1.0};
};

Ecran* ecran = nullptr;

enum Mesure { plancher_libelle, touche_pave, plancher_fenetre, entree_suivante, nb_mesures };
std::vector<double> echantillons[nb_mesures];

template <class F>
void chronometre(benchmark::State& state, Mesure m, F&& action) {
  for (auto _ : state) {
    const auto t0 = horloge::now();
    action();
    const double s = std::chrono::duration<double>(horloge::now() - t0).count();
    state.SetIterationTime(s);
    echantillons[m].push_back(s);
  }
}

void BM_plancher_libelle(benchmark::State& state) {
  int i = 0;
  chronometre(state, plancher_libelle, [&] {
    ecran->f->Erep.set_caption((++i % 2) ? "5" : "56");
    ecran->f->Erep.widget()->repaint();
  });
}

void BM_touche_pave_jusqu_a_la_reponse(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    if (++i % 4 == 0) ecran->f->key_up(ui::vk::back);
    const auto t0 = horloge::now();
    ecran->f->key_up(ui::vk::numpad0 + 5);
    ecran->f->Erep.widget()->repaint();
    const double s = std::chrono::duration<double>(horloge::now() - t0).count();
    state.SetIterationTime(s);
    echantillons[touche_pave].push_back(s);
  }
}

void BM_plancher_fenetre(benchmark::State& state) {
  int i = 0;
  chronometre(state, plancher_fenetre, [&] {
    ecran->f->Erep.set_caption((++i % 2) ? "5" : "56");
    ecran->f->widget()->repaint();
  });
}

void BM_entree_jusqu_a_la_multiplication_suivante(benchmark::State& state) {
  vimbalo::Fgenerale& f = *ecran->f;
  for (auto _ : state) {
    f.key_up(ui::vk::back);
    for (char c : std::to_string(f.produit)) f.key_up(ui::vk::numpad0 + (c - '0'));
    ecran->pose();
    const auto t0 = horloge::now();
    f.key_up(ui::vk::enter);
    f.widget()->repaint();
    const double s = std::chrono::duration<double>(horloge::now() - t0).count();
    state.SetIterationTime(s);
    echantillons[entree_suivante].push_back(s);
  }
}

BENCHMARK(BM_plancher_libelle)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_touche_pave_jusqu_a_la_reponse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_plancher_fenetre)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_entree_jusqu_a_la_multiplication_suivante)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

double mediane(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Twenty multiplications that all run out of time, 2 seconds each: how far from 2 s the
// twentieth tick of each one lands, on the steady clock.
void compte_a_rebours(int multiplications) {
  Ecran e(std::to_string(multiplications), "2", true);
  std::vector<double> ecarts;
  auto debut = horloge::now();
  int perdues = 0;
  while (perdues < multiplications) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (e.d.nb_mauvaises_reponses == perdues) continue;
    const auto fin = horloge::now();
    perdues = e.d.nb_mauvaises_reponses;
    ecarts.push_back(std::abs(std::chrono::duration<double>(fin - debut).count() - 2.0));
    debut = fin;
    if (perdues < multiplications) e.pose();
  }
  std::printf(
      "Compte à rebours (2 s, période %d ms, %d multiplications) : écart médian %.2f ms, "
      "pire %.2f ms (objectif : 20 ms)\n",
      e.f->Mpied.interval(), multiplications, mediane(ecarts) * 1000,
      *std::max_element(ecarts.begin(), ecarts.end()) * 1000);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::install_font_substitutions();

  const vimbalo::test::DossierCourantTemporaire dossier;
  {
    // "Le Multi Maxi" without a time limit: the turn lasts as long as the answers are right.
    Ecran multi("5", "0", false);
    ecran = &multi;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ecran = nullptr;
  }
  const double pl = mediane(echantillons[plancher_libelle]);
  const double pf = mediane(echantillons[plancher_fenetre]);
  const double tp = mediane(echantillons[touche_pave]);
  const double es = mediane(echantillons[entree_suivante]);
  std::printf(
      "Touche du pavé -> réponse repeinte : %.1f us, plancher %.1f us, rapport %.2f "
      "(objectif <= 2)\n",
      tp * 1e6, pl * 1e6, pl > 0 ? tp / pl : 0.0);
  std::printf(
      "Entrée -> multiplication suivante repeinte : %.1f us, plancher %.1f us, rapport "
      "%.2f (objectif <= 2)\n",
      es * 1e6, pf * 1e6, pf > 0 ? es / pf : 0.0);

  compte_a_rebours(20);
  return 0;
}
