// How fast the play screen answers the keypad and Enter, each against its floor (the same
// screen in plain Qt labels, the same captions changed), and how close to the thinking time the
// countdown ends.
//
// Run on the offscreen platform (set by main when nothing else is): bench_play

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/play/miroir.h"
#include "bench/rapport.h"
#include "data/modele/donnees.h"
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

// The floor: the same screen in plain Qt labels, shown beside it, and the captions, places and
// visibility of its labels before and after each answer the measured screen is given.
struct Plancher {
  explicit Plancher(QWidget& original) {
    fenetre = vimbalo::bench::construire(vimbalo::bench::modele_de(original), &copies);
    fenetre->show();
    QApplication::processEvents();
  }
  struct EtatLibelle {
    QLabel* copie;
    QString texte;
    QRect place;
    bool visible;
  };
  using Etat = std::vector<EtatLibelle>;
  Etat lire() const {
    Etat e;
    for (const auto& [original, copie] : copies)
      if (auto* l = qobject_cast<const QLabel*>(original))
        e.push_back({static_cast<QLabel*>(copie), l->text(), l->geometry(), !l->isHidden()});
    return e;
  }
  // Only what differs, as a careful screen would.
  static void appliquer(const Etat& e) {
    for (const EtatLibelle& l : e) {
      if (l.copie->text() != l.texte) l.copie->setText(l.texte);
      if (l.copie->geometry() != l.place) l.copie->setGeometry(l.place);
      if (l.copie->isHidden() == l.visible) l.copie->setVisible(l.visible);
    }
  }
  std::map<const QWidget*, QWidget*> copies;
  std::unique_ptr<QWidget> fenetre;
  // Each answer of the measured screen: just before Enter, and just after.
  std::vector<std::pair<Etat, Etat>> reponses;
};

Plancher* plancher = nullptr;

QLabel& copie(ui::Label& l) { return *static_cast<QLabel*>(plancher->copies.at(l.widget())); }

void repeint(vimbalo::Fgenerale& f) { vimbalo::bench::repeindre(*f.widget()); }

// The right answer typed, Backspace first, the screen repainted.
void taper_la_reponse(vimbalo::Fgenerale& f) {
  f.key_up(ui::vk::back);
  for (char c : std::to_string(f.produit)) f.key_up(ui::vk::numpad0 + (c - '0'));
  repeint(f);
}

template <class Avant, class Action>
void chronometre(benchmark::State& state, Avant&& avant, Action&& action) {
  for (auto _ : state) {
    avant();
    // What the event loop would have done meanwhile (the updates of controls just shown).
    QApplication::processEvents();
    const auto t0 = horloge::now();
    action();
    state.SetIterationTime(std::chrono::duration<double>(horloge::now() - t0).count());
  }
}

// A digit typed, every fourth after a Backspace, until it shows.
void touche_pave(benchmark::State& state) {
  vimbalo::Fgenerale& f = *ecran->f;
  int i = 0;
  chronometre(
      state,
      [&] {
        if (++i % 4 != 0) return;
        f.key_up(ui::vk::back);
        repeint(f);
      },
      [&] {
        f.key_up(ui::vk::numpad0 + 5);
        repeint(f);
      });
}

// The same caption put in the plain label, until it shows.
void touche_pave_plancher(benchmark::State& state) {
  QLabel& rep = copie(ecran->f->Erep);
  int i = 0;
  chronometre(
      state,
      [&] {
        if (++i % 4 != 0) return;
        rep.setText(QString());
        vimbalo::bench::repeindre(*plancher->fenetre);
      },
      [&] {
        rep.setText(rep.text() + QLatin1Char('5'));
        vimbalo::bench::repeindre(*plancher->fenetre);
      });
}

// Enter on the right answer, until the next multiplication shows.
void entree(benchmark::State& state) {
  vimbalo::Fgenerale& f = *ecran->f;
  chronometre(
      state,
      [&] {
        taper_la_reponse(f);
        ecran->pose();
      },
      [&] {
        f.key_up(ui::vk::enter);
        repeint(f);
      });
}

// The same change of the plain labels: captions, places and visibility after an answer.
void entree_plancher(benchmark::State& state) {
  std::size_t i = 0;
  chronometre(
      state,
      [&] {
        i = (i + 1) % plancher->reponses.size();
        Plancher::appliquer(plancher->reponses[i].first);
        vimbalo::bench::repeindre(*plancher->fenetre);
      },
      [&] {
        Plancher::appliquer(plancher->reponses[i].second);
        vimbalo::bench::repeindre(*plancher->fenetre);
      });
}

BENCHMARK(touche_pave)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.02);
BENCHMARK(touche_pave_plancher)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.02);
BENCHMARK(entree)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.02);
BENCHMARK(entree_plancher)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.02);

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
  std::vector<char*> arguments;
  vimbalo::bench::initialiser(argc, argv, arguments, 41);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const vimbalo::test::DossierCourantTemporaire dossier;
  vimbalo::bench::RapportAvecPlanchers rapport;
  {
    // "Le Multi Maxi" without a time limit: the turn lasts as long as the answers are right.
    Ecran multi("5", "0", false);
    ecran = &multi;
    Plancher p(*multi.f->widget());
    plancher = &p;
    // Forty answers, before and after Enter, for the floor to replay.
    for (int i = 0; i < 40; ++i) {
      taper_la_reponse(*multi.f);
      multi.pose();
      auto avant = p.lire();
      multi.f->key_up(ui::vk::enter);
      repeint(*multi.f);
      p.reponses.emplace_back(std::move(avant), p.lire());
    }
    benchmark::RunSpecifiedBenchmarks(&rapport);
    plancher = nullptr;
    ecran = nullptr;
  }
  rapport.rapports(
      {{"touche_pave", "touche_pave_plancher", "touche du pavé -> réponse repeinte", 1.2},
       {"entree", "entree_plancher", "Entrée -> multiplication suivante repeinte", 1.5}});
  benchmark::Shutdown();

  compte_a_rebours(20);
  return 0;
}
