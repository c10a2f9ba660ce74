// How fast the play screen answers the keypad, against the floor of a plain label repainted, and
// how close to the thinking time the countdown ends.
//
// Run on the offscreen platform (set by main when nothing else is): vimbalo_play_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/donnees.h"
#include "play/fgenerale.h"
#include "play/navigation_jeu.h"
#include "ui/application.h"
#include "ui/testing/fake_services.h"
#include "ui/virtual_key.h"

namespace {

using horloge = std::chrono::steady_clock;

struct NavigationMuette : vimbalo::NavigationJeu {
  void quitter() override {}
  void premier_lancement() override {}
  void ouvrir_gestion() override {}
  void ouvrir_porte_gestion() override {}
  void ouvrir_resultats_eleve() override {}
};

void ecrire(const std::string& nom, const std::vector<std::string>& lignes) {
  std::ofstream out(nom, std::ios::binary);
  for (const auto& l : lignes) out << l << "\r\n";
}

// A class of one pupil at level 1; nbx and tps as given, every table asked.
void dossier_de_donnees(const std::string& nbx, const std::string& tps) {
  ecrire("classes", {"CM1"});
  ecrire("classe.001", {"zz", "Paul,,1,0,0,0,0,0,0"});
  std::vector<std::string> o{"Mot de passe maitre :",           "",
                             "Mot de passe enfant (oui/non) :", "non",
                             "chronometre_ouinon (oui/non) :",  "oui"};
  for (int n = 1; n <= 4; ++n) {
    o.push_back("'Nombre de multiplication par tour pour niveau " + std::to_string(n));
    o.push_back(nbx);
    o.push_back("'Temps de reflexion pour chaque multiplication " + std::to_string(n));
    o.push_back(tps);
  }
  o.push_back("Quelles tables par niveau ?");
  o.push_back("(1,2,3,4,5,6,7,8,9 1=oui, 0=non)");
  for (int n = 1; n <= 4; ++n) {
    o.push_back("niveau " + std::to_string(n));
    o.push_back(" 1, 1, 1, 1, 1, 1, 1, 1, 1");
  }
  ecrire("options.001", o);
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
  NavigationMuette nav;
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

  const auto dossier = std::filesystem::temp_directory_path() /
                       ("vimbalo-bench-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dossier);
  const auto ancien = std::filesystem::current_path();
  std::filesystem::current_path(dossier);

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

  std::filesystem::current_path(ancien);
  std::filesystem::remove_all(dossier);
  return 0;
}
