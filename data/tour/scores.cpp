#include "data/tour/scores.h"

#include <algorithm>
#include <string>

#include "data/fichiers/nombres.h"

namespace vimbalo {
namespace {

// A statistic as a number, kept within a range where the running-average products cannot
// overflow, whatever a hand-edited roster holds.
long valeur(const std::string& texte) {
  return std::clamp(nombre(texte), -1'000'000'000L, 1'000'000'000L);
}

// One running average over n turns, the new turn counted: R((x + (n - 1) * ancienne) / n).
std::string moyenne(long x, long n, const std::string& ancienne) {
  return std::to_string(arrondi_division(x + (n - 1) * valeur(ancienne), n));
}

// The turn counter incremented; a negative count read from a damaged file restarts at 0.
long compter(std::string& compteur) {
  const long n = std::max(valeur(compteur), 0L) + 1;
  compteur = std::to_string(n);
  return n;
}

}  // namespace

int pourcentage_reussite(const Donnees& d) {
  if (d.niveau_courant < 0 || d.niveau_courant > 5) return 0;
  const long nbx = valeur(d.nbx_niveau[d.niveau_courant]);
  if (nbx <= 0) return 0;
  return static_cast<int>(arrondi_division(100L * d.nb_bonnes_reponses, nbx));
}

void mise_a_jour_statistiques(Donnees& d) {
  const int e = d.eleve_courant;
  if (e < 1 || e > max_eleves_fichier) return;
  if (d.jeu_100) {
    const long n = compter(d.nb_parties_100[e]);
    d.moyenne_100[e] = moyenne(pourcentage_reussite(d), n, d.moyenne_100[e]);
    d.temps_100[e] = moyenne(d.duree, n, d.temps_100[e]);
  }
  if (d.jeu_multimaxi) {
    const long m = compter(d.nb_parties_multi[e]);
    d.moyenne_multi[e] = moyenne(d.nb_bonnes_reponses, m, d.moyenne_multi[e]);
    d.temps_multi[e] = moyenne(d.duree, m, d.temps_multi[e]);
  }
}

}  // namespace vimbalo
