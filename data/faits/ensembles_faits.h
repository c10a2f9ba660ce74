#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/faits/faits.h"
#include "data/faits/tirage_erreurs.h"
#include "data/modele/donnees.h"

namespace vimbalo {

// The facts a level asks: the tables ticked for it, or one of the families children learn the
// tables by. A family asks both orders of its facts (3 x 8 and 8 x 3).
enum class EnsembleFaits {
  tables_cochees,  // the level's ticked tables, first factor 1 to 9: the default
  faciles,         // x 1, x 2, x 5
  carres,          // 1 x 1 to 9 x 9
  doubles,         // x 2, x 4, x 8
  trois_et_neuf,   // x 3, x 9
  difficiles,      // 6 x 7, 6 x 8, 7 x 8
  toutes,          // the 81 facts
};
inline constexpr int nb_ensembles = 7;

// What the administration screen shows: «Tables cochées», «Faciles : × 1, × 2, × 5»...
std::string libelle_ensemble(EnsembleFaits e);
// The word kept in the fact file's first line: "cochees", "faciles", "carres", "doubles",
// "trois_neuf", "difficiles", "toutes".
std::string_view code_ensemble(EnsembleFaits e);
std::optional<EnsembleFaits> ensemble_de_code(std::string_view code);
// A number held in memory (Donnees::ensemble_niveau), anything out of range the default.
EnsembleFaits ensemble_de_nombre(int n);

// Whether a family holds a x b (either order). Tables cochées holds nothing by itself.
bool dans_l_ensemble(EnsembleFaits e, int a, int b);

// The multiplications a level asks, a x b with b the table shown second: for Tables cochées the
// ticked tables (tables[k] == k) with a = 1 to 9, for a family each of its facts in both orders
// (a square once). Ordered by table, then by the other factor.
std::vector<Multiplication> faits_demandes(EnsembleFaits e, const std::array<int, 10>& tables);

// The level's facts (niveau 1 to 4) as the class's settings in memory give them.
std::vector<Multiplication> faits_du_niveau(const Donnees& d, int niveau);

// The class's sets are kept in the fact file's first line, which already holds its settings, so
// that the options file keeps its format and a program that does not know them keeps reading the
// ticked tables: one field "ensembles=" with the four levels' words joined by "/",
//   Vimbalo faits 1,seuil=3,ensembles=cochees/difficiles/cochees/carres
// and no field at all while every level asks its ticked tables.
inline constexpr std::string_view cle_ensembles = "ensembles";

// The sets of levels 1 to 4 from the first line's fields (slot 0 and 5 stay Tables cochées); a
// word this version does not know reads as Tables cochées.
std::array<int, 6> ensembles_de_l_entete(const FichierFaits& f);
// Puts the sets of levels 1 to 4 into the first line's fields, the other fields as they stand;
// a level whose set did not change keeps its word as read, even one this version does not know.
void fixer_ensembles(FichierFaits& f, const std::array<int, 6>& ensembles);
// Some level asks a family rather than its ticked tables.
bool ensembles_choisis(const std::array<int, 6>& ensembles);

// The class's sets from its fact file into memory (Tables cochées everywhere when there is none,
// or when it cannot be read).
void lecture_ensembles_faits(Donnees& d);

}  // namespace vimbalo
