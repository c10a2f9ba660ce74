#pragma once

// The console report of a benchmark, then each measure over its floor: the median of the
// repetitions, run interleaved with the floor's, so that both see the same machine. The medians
// of the times and of the counters are also there for a report of its own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vimbalo::bench {

struct Comparaison {
  const char* nom;       // the benchmark of the program
  const char* plancher;  // the benchmark of its floor
  const char* libelle;
  double objectif;
};

class RapportAvecPlanchers : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal only, so that a saved report stays plain text.
  RapportAvecPlanchers() : ConsoleReporter(::isatty(1) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        secondes_[run.run_name.function_name].push_back(
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
        for (const auto& [nom, compteur] : run.counters)
          compteurs_[run.run_name.function_name + "/" + nom].push_back(compteur.value);
      }
  }

  // In seconds; 0 when the benchmark did not run.
  double mediane(const std::string& nom) const { return mediane(secondes_, nom); }
  // Of a counter, named "benchmark/counter"; 0 when absent.
  double mediane_compteur(const std::string& nom) const { return mediane(compteurs_, nom); }

  void rapports(const std::vector<Comparaison>& comparaisons) const {
    std::printf("\n%-48s %12s %12s %8s\n", "mesure", "temps", "plancher", "rapport");
    for (const Comparaison& c : comparaisons) {
      const double mesure = mediane(c.nom);
      const double plancher = mediane(c.plancher);
      if (mesure <= 0 || plancher <= 0) continue;
      std::printf("%-48s %9.1f µs %9.1f µs %8.2f  (objectif <= %.1f)\n", c.libelle, mesure * 1e6,
                  plancher * 1e6, mesure / plancher, c.objectif);
    }
  }

 private:
  static double mediane(const std::map<std::string, std::vector<double>>& valeurs_par_nom,
                        const std::string& nom) {
    const auto trouve = valeurs_par_nom.find(nom);
    if (trouve == valeurs_par_nom.end()) return 0;
    auto valeurs = trouve->second;
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
  }

  std::map<std::string, std::vector<double>> secondes_;
  std::map<std::string, std::vector<double>> compteurs_;  // "benchmark/counter"
};

// Repeated and interleaved by default; options given on the command line come after and win.
inline void initialiser(int& argc, char**& argv, std::vector<char*>& arguments,
                        int nombre_de_repetitions) {
  static std::string repetitions;
  repetitions = "--benchmark_repetitions=" + std::to_string(nombre_de_repetitions);
  static std::string melange = "--benchmark_enable_random_interleaving=true";
  static std::string agregats = "--benchmark_report_aggregates_only=true";
  arguments.assign({argv[0], repetitions.data(), melange.data(), agregats.data()});
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  argc = static_cast<int>(arguments.size());
  argv = arguments.data();
  benchmark::Initialize(&argc, argv);
}

}  // namespace vimbalo::bench
