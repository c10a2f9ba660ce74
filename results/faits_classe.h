#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "data/faits/faits.h"
#include "data/modele/donnees.h"

namespace vimbalo {

// The figures of «Tables de la classe», the class statistics' map of the multiplications: who
// was asked what, who knows what. Pupils of a level from 1 to 4 only, as the charts; a pupil
// counts for the multiplications of his level's tables, whether his line of the fact file exists
// or not. Indices as FaitsEleve::indice_fait.
struct FiguresFaitsClasse {
  std::array<int, 81> concernes{};  // pupils whose level asks it
  std::array<int, 81> posees{};     // of those, pupils asked it at least once
  std::array<int, 81> sues{};       // of those, pupils who know it
  std::array<int, 81> pas_sues{};   // of those, pupils who do not know it
  // A pupil's row: known out of those asked at his level.
  struct Ligne {
    int eleve = 0;  // in the roster
    BilanFaits bilan;
  };
  std::vector<Ligne> lignes;  // by level, then in the roster's order
  // The five the class knows least (moins_sues over the pupils with a row).
  std::vector<std::size_t> moins_sues;

  // A table asked at the level of at least one pupil: the map lights its column.
  bool table_allumee(int table) const;
};

FiguresFaitsClasse figures_faits_classe(const Donnees& d, const FichierFaits& f);

// "1 élève", "0 élève", "2 élèves".
std::string texte_eleves(int n);

// A lit square's help: "sue par 2 élèves sur 3".
std::string texte_case_classe(const FiguresFaitsClasse& figures, std::size_t j);

// The lines under the map: its heading, then "7 × 8 : sue par 1 élève sur 4 interrogés" for each
// of the five, or why there are none yet.
std::string texte_moins_sues(const FiguresFaitsClasse& figures);

}  // namespace vimbalo
