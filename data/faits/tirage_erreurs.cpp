#include "data/faits/tirage_erreurs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vimbalo {
namespace {

bool a_travailler(Priorite p) {
  return p == Priorite::pas_sue || p == Priorite::lente || p == Priorite::a_revoir ||
         p == Priorite::a_confirmer;
}

int poids(Priorite p) {
  switch (p) {
    case Priorite::pas_sue:
      return TirageErreurs::poids_pas_sue;
    case Priorite::lente:
      return TirageErreurs::poids_lente;
    case Priorite::a_revoir:
      return TirageErreurs::poids_a_revoir;
    case Priorite::a_confirmer:
      return TirageErreurs::poids_a_confirmer;
    case Priorite::sue:
    case Priorite::jamais:
      break;
  }
  return 0;
}

// A whole number from 0 to n - 1 out of a value in [0, 1); a source that returns 1 or more
// still gives n - 1.
std::size_t rang(double r, std::size_t n) {
  const double x = std::floor(std::clamp(r, 0.0, 1.0) * static_cast<double>(n));
  return std::min(n - 1, static_cast<std::size_t>(std::max(0.0, x)));
}

}  // namespace

TirageErreurs::TirageErreurs(std::vector<Candidat> candidats) : candidats_(std::move(candidats)) {}

bool TirageErreurs::rien_a_revoir() const {
  return std::none_of(candidats_.begin(), candidats_.end(),
                      [](const Candidat& c) { return a_travailler(c.priorite); });
}

bool TirageErreurs::interdit(const Multiplication& m) const {
  if (m == derniere_) return true;
  return std::any_of(retours_.begin(), retours_.end(),
                     [&](const Retour& r) { return r.fait == m; });
}

Multiplication TirageErreurs::suivante(const Hasard& hasard) {
  ++question_;
  // A missed fact due now comes first; one that would repeat the last question waits one more.
  auto du =
      std::min_element(retours_.begin(), retours_.end(),
                       [](const Retour& x, const Retour& y) { return x.question < y.question; });
  if (du != retours_.end() && du->question <= question_ && !(du->fait == derniere_)) {
    derniere_ = du->fait;
    retours_.erase(du);
    return derniere_;
  }
  derniere_ = tirer(hasard);
  return derniere_;
}

Multiplication TirageErreurs::tirer(const Hasard& hasard) const {
  std::vector<const Candidat*> faibles;
  std::vector<const Candidat*> sues;
  std::vector<const Candidat*> jamais;
  for (const Candidat& c : candidats_) {
    if (interdit(c.fait)) continue;
    if (a_travailler(c.priorite))
      faibles.push_back(&c);
    else
      (c.priorite == Priorite::sue ? sues : jamais).push_back(&c);
  }
  const auto& autres = sues.empty() ? jamais : sues;
  const bool une_sue = hasard() < part_des_sues;
  if ((une_sue && !autres.empty()) || (faibles.empty() && !autres.empty()))
    return autres[rang(hasard(), autres.size())]->fait;
  if (faibles.empty()) {
    // Every fact is the last one asked or waiting to come back: only a level of one fact, or a
    // turn where they all were missed, gets here.
    return retours_.empty() ? derniere_ : retours_.front().fait;
  }
  int total = 0;
  for (const Candidat* c : faibles) total += poids(c->priorite);
  int choix = static_cast<int>(rang(hasard(), static_cast<std::size_t>(total)));
  for (const Candidat* c : faibles) {
    choix -= poids(c->priorite);
    if (choix < 0) return c->fait;
  }
  return faibles.back()->fait;
}

void TirageErreurs::reponse(bool juste, const Hasard& hasard) {
  if (juste) return;
  for (Candidat& c : candidats_)
    if (c.fait == derniere_) c.priorite = Priorite::pas_sue;
  if (std::any_of(retours_.begin(), retours_.end(),
                  [&](const Retour& r) { return r.fait == derniere_; }))
    return;
  // Two to four questions later, at a rank no other missed fact waits for when one is free.
  std::vector<int> libres;
  for (int k = 2; k <= 4; ++k)
    if (std::none_of(retours_.begin(), retours_.end(),
                     [&](const Retour& r) { return r.question == question_ + k; }))
      libres.push_back(question_ + k);
  if (libres.empty()) libres = {question_ + 2, question_ + 3, question_ + 4};
  retours_.push_back({derniere_, libres[rang(hasard(), libres.size())]});
}

}  // namespace vimbalo
