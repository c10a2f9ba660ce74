#pragma once

#include "admin/navigation_gestion.h"
#include "play/navigation_jeu.h"

namespace vimbalo::test {

// Stands for the program around the play screen: records what the screen asked of it and opens
// nothing, so the screen stays the only window.
struct NavigationEspion : NavigationJeu {
  void quitter() override { ++quitte; }
  void premier_lancement() override { ++premier; }
  void ouvrir_gestion() override { ++gestion; }
  void ouvrir_porte_gestion() override { ++porte; }
  void ouvrir_resultats_eleve() override { ++resultats; }
  void fermer_resultats_eleve() override { ++resultats_fermes; }
  int quitte = 0, premier = 0, gestion = 0, porte = 0, resultats = 0, resultats_fermes = 0;
};

// Stands for the program around the administration screen, likewise.
struct GestionEspion : NavigationGestion {
  void retour_au_jeu() override { ++retour; }
  void quitter() override { ++quitte; }
  void ouvrir_statistiques_classe() override { ++statistiques; }
  void ouvrir_a_propos() override { ++a_propos; }
  int retour = 0, quitte = 0, statistiques = 0, a_propos = 0;
};

}  // namespace vimbalo::test
