#include "results/statistiques_classe.h"

#include <algorithm>
#include <climits>

#include "data/fichiers/nombres.h"

// Every roster field is read with entier: a field edited by hand reads as the number it starts
// with, else 0, and a number too wide for an int saturates, so that sums of 35 of them in a long
// cannot overflow and a level of 4294967297 is not level 1.

namespace vimbalo {
namespace {

int nb_eleves(const Donnees& d) { return std::clamp(d.nb_eleves, 0, max_eleves_fichier); }

int au_moins_un(int valeur) { return valeur == 0 ? 1 : valeur; }

int moyenne(long somme, int joueurs) {
  return static_cast<int>(std::clamp(arrondi_division(somme, joueurs), static_cast<long>(INT_MIN),
                                     static_cast<long>(INT_MAX)));
}

// The six measures of a pupil, summed the same way for a level and for the class.
struct Sommes {
  long moyenne_100 = 0, temps_100 = 0, parties_100 = 0;
  long moyenne_multi = 0, temps_multi = 0, parties_multi = 0;

  void ajouter(const Donnees& d, int i) {
    moyenne_100 += entier(d.moyenne_100[i]);
    temps_100 += entier(d.temps_100[i]);
    parties_100 += entier(d.nb_parties_100[i]);
    moyenne_multi += entier(d.moyenne_multi[i]);
    temps_multi += entier(d.temps_multi[i]);
    parties_multi += entier(d.nb_parties_multi[i]);
  }
};

}  // namespace

bool niveau_compte(const Donnees& d, int eleve) {
  const int l = entier(d.niveau_eleve[static_cast<std::size_t>(eleve)]);
  return l >= 1 && l <= nb_niveaux;
}

std::vector<std::size_t> moins_sues(const std::array<int, 81>& sues,
                                    const std::array<int, 81>& posees,
                                    const std::array<int, 81>& pas_sues, int nb_eleves) {
  const int minimum = std::max(1, std::min(3, (std::max(nb_eleves, 0) + 3) / 4));
  std::vector<std::size_t> ordre;
  for (std::size_t j = 0; j < 81; ++j)
    if (posees[j] >= minimum) ordre.push_back(j);
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t x, std::size_t y) {
    const long gauche = 1L * sues[x] * posees[y];
    const long droite = 1L * sues[y] * posees[x];
    if (gauche != droite) return gauche < droite;
    return pas_sues[x] > pas_sues[y];
  });
  if (ordre.size() > 5) ordre.resize(5);
  return ordre;
}

void recherche_maxima(const Donnees& d, statistiques_classe& s) {
  int temps_100 = 0, moyenne_multi = 0, temps_multi = 0, parties_100 = 0, parties_multi = 0;
  for (int i = 1; i <= nb_eleves(d); ++i) {
    if (!niveau_compte(d, i)) continue;
    temps_100 = std::max(temps_100, entier(d.temps_100[i]));
    moyenne_multi = std::max(moyenne_multi, entier(d.moyenne_multi[i]));
    temps_multi = std::max(temps_multi, entier(d.temps_multi[i]));
    parties_100 = std::max(parties_100, entier(d.nb_parties_100[i]));
    parties_multi = std::max(parties_multi, entier(d.nb_parties_multi[i]));
  }
  // Bars are scaled by a length divided by the maximum: never by 0.
  s.maxi_temps_100 = au_moins_un(temps_100);
  s.maxi_moyenne_multi = au_moins_un(moyenne_multi);
  s.maxi_temps_multi = au_moins_un(temps_multi);
  s.maxi_parties_100 = au_moins_un(parties_100);
  s.maxi_parties_multi = au_moins_un(parties_multi);
}

void calcul_moyennes(const Donnees& d, statistiques_classe& s) {
  int joueurs_100_classe = 0, joueurs_multi_classe = 0;
  for (int l = 1; l <= nb_niveaux; ++l) {
    int joueurs_100 = 0, joueurs_multi = 0;
    Sommes niveau;
    for (int i = 1; i <= nb_eleves(d); ++i) {
      if (entier(d.niveau_eleve[i]) != l) continue;
      // A pupil counts as a player of a game once a duration has been recorded for it.
      if (entier(d.temps_100[i]) != 0) ++joueurs_100;
      if (entier(d.temps_multi[i]) != 0) ++joueurs_multi;
      niveau.ajouter(d, i);
    }
    joueurs_100_classe += joueurs_100;
    joueurs_multi_classe += joueurs_multi;
    s.joueurs_100_niveau[l] = au_moins_un(joueurs_100);
    s.joueurs_multi_niveau[l] = au_moins_un(joueurs_multi);
    s.moyenne_100_niveau[l] = moyenne(niveau.moyenne_100, s.joueurs_100_niveau[l]);
    s.temps_100_niveau[l] = moyenne(niveau.temps_100, s.joueurs_100_niveau[l]);
    s.nb_parties_100_niveau[l] = moyenne(niveau.parties_100, s.joueurs_100_niveau[l]);
    s.moyenne_multi_niveau[l] = moyenne(niveau.moyenne_multi, s.joueurs_multi_niveau[l]);
    s.temps_multi_niveau[l] = moyenne(niveau.temps_multi, s.joueurs_multi_niveau[l]);
    s.nb_parties_multi_niveau[l] = moyenne(niveau.parties_multi, s.joueurs_multi_niveau[l]);
  }

  // The class line is the pupils counted in its players: a pupil without a level of 1 to 4
  // would lift it above every level's.
  Sommes classe;
  s.eleves_hors_niveaux = 0;
  for (int i = 1; i <= nb_eleves(d); ++i) {
    if (niveau_compte(d, i))
      classe.ajouter(d, i);
    else
      ++s.eleves_hors_niveaux;
  }
  s.joueurs_100_classe = au_moins_un(joueurs_100_classe);
  s.joueurs_multi_classe = au_moins_un(joueurs_multi_classe);
  s.moyenne_100_classe = moyenne(classe.moyenne_100, s.joueurs_100_classe);
  s.temps_100_classe = moyenne(classe.temps_100, s.joueurs_100_classe);
  s.nb_parties_100_classe = moyenne(classe.parties_100, s.joueurs_100_classe);
  s.moyenne_multi_classe = moyenne(classe.moyenne_multi, s.joueurs_multi_classe);
  s.temps_multi_classe = moyenne(classe.temps_multi, s.joueurs_multi_classe);
  s.nb_parties_multi_classe = moyenne(classe.parties_multi, s.joueurs_multi_classe);
}

}  // namespace vimbalo
