// Ranking of a finished turn into the podium of the pupil's level.

#include "data/tour/classement.h"

#include <array>
#include <string>

#include "data/fichiers/nombres.h"
#include "data/tour/scores.h"

namespace vimbalo {
namespace {

const std::string& prenom_du_joueur(const Donnees& d) {
  static const std::string aucun;
  if (d.eleve_courant < 0 || d.eleve_courant > max_eleves_fichier) return aucun;
  return d.prenom[d.eleve_courant];
}

// Place p takes the result; when it was not empty, it and the places below move down one,
// lowest first, and the old third place is dropped.
void prendre_place(std::array<std::string, 4>& noms, std::array<std::string, 4>& valeurs, int p,
                   bool place_vide, const std::string& nom, long valeur) {
  if (!place_vide) {
    for (int q = 3; q > p; --q) {
      noms[q] = noms[q - 1];
      valeurs[q] = valeurs[q - 1];
    }
  }
  noms[p] = nom;
  valeurs[p] = std::to_string(valeur);
}

}  // namespace

int classement_100(Donnees& d) {
  if (!d.jeu_100 || pourcentage_reussite(d) != 100) return 0;
  for (int p = 1; p <= 3; ++p) {
    const long temps = nombre(d.record100_temps[p]);
    if (temps > d.duree) {
      prendre_place(d.record100_nom, d.record100_temps, p, temps == 1001, prenom_du_joueur(d),
                    d.duree);
      return p;
    }
  }
  return 0;
}

int classement_multi(Donnees& d) {
  if (!d.jeu_multimaxi || d.nb_bonnes_reponses <= 0) return 0;
  for (int p = 1; p <= 3; ++p) {
    const long nombre_place = nombre(d.recordmulti_nombre[p]);
    if (nombre_place < d.nb_bonnes_reponses) {
      prendre_place(d.recordmulti_nom, d.recordmulti_nombre, p, nombre_place == 0,
                    prenom_du_joueur(d), d.nb_bonnes_reponses);
      return p;
    }
  }
  return 0;
}

std::string message_place_100(int place) {
  switch (place) {
    case 1:
      return "tu es premier!";
    case 2:
      return "tu es deuxième!";
    case 3:
      return "tu es troisième!";
    default:
      return {};
  }
}

std::string message_place_multi(int place) {
  switch (place) {
    case 1:
      return "tu es premier!";
    case 2:
      return "tu es second!";
    case 3:
      return "tu es troisième!";
    default:
      return {};
  }
}

}  // namespace vimbalo
