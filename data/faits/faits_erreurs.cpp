// What «Mes erreurs» reads in a pupil's line of the fact file: the standing of each
// multiplication of his level, and the multiplications a turn made known.

#include "data/faits/faits_erreurs.h"

#include <chrono>

namespace vimbalo {
namespace {

std::optional<std::chrono::sys_days> jour(int date) {
  const std::chrono::year_month_day j{std::chrono::year{date / 10000},
                                      std::chrono::month{static_cast<unsigned>(date / 100 % 100)},
                                      std::chrono::day{static_cast<unsigned>(date % 100)}};
  if (date <= 0 || !j.ok()) return std::nullopt;
  return std::chrono::sys_days{j};
}

Priorite priorite(const HistoriqueFait& h, int seuil, int aujourd_hui) {
  switch (etat_du_fait(h, seuil)) {
    case EtatFait::jamais_posee:
      return Priorite::jamais;
    case EtatFait::pas_sue:
      return Priorite::pas_sue;
    case EtatFait::juste_lente:
      return Priorite::lente;
    case EtatFait::a_confirmer:
      return Priorite::a_confirmer;
    case EtatFait::sue:
      break;
  }
  // A date that is not a day, or one after today (a computer's clock set wrong), is not due.
  const auto jours = jours_entre(h.date, aujourd_hui);
  return jours && *jours >= jours_avant_revision ? Priorite::a_revoir : Priorite::sue;
}

}  // namespace

std::optional<int> jours_entre(int de, int a) {
  const auto j1 = jour(de);
  const auto j2 = jour(a);
  if (!j1 || !j2) return std::nullopt;
  return static_cast<int>((*j2 - *j1).count());
}

std::vector<Candidat> candidats_erreurs(const FaitsEleve* eleve, const std::array<int, 10>& tables,
                                        int seuil, int aujourd_hui) {
  std::vector<Candidat> c;
  for (int b = 1; b <= 9; ++b) {
    if (tables[static_cast<std::size_t>(b)] != b) continue;
    for (int a = 1; a <= 9; ++a)
      c.push_back(
          {{a, b}, eleve ? priorite(eleve->fait(a, b), seuil, aujourd_hui) : Priorite::jamais});
  }
  return c;
}

std::vector<Candidat> candidats_erreurs(const FaitsEleve* eleve,
                                        const std::vector<Multiplication>& faits, int seuil,
                                        int aujourd_hui) {
  std::vector<Candidat> c;
  c.reserve(faits.size());
  for (const Multiplication& m : faits)
    c.push_back(
        {m, eleve ? priorite(eleve->fait(m.a, m.b), seuil, aujourd_hui) : Priorite::jamais});
  return c;
}

int faits_devenus_sus(const FaitsEleve* avant, const std::vector<Tentative>& tentatives,
                      int seuil) {
  FaitsEleve apres = avant ? *avant : FaitsEleve{};
  for (const Tentative& t : tentatives)
    if (t.facteur >= 1 && t.facteur <= 9 && t.table >= 1 && t.table <= 9)
      apres.fait(t.facteur, t.table).ajouter({t.issue, t.dixiemes}, t.date);
  int n = 0;
  for (std::size_t i = 0; i < apres.faits.size(); ++i) {
    const bool sue_avant = avant && etat_du_fait(avant->faits[i], seuil) == EtatFait::sue;
    if (!sue_avant && etat_du_fait(apres.faits[i], seuil) == EtatFait::sue) ++n;
  }
  return n;
}

}  // namespace vimbalo
