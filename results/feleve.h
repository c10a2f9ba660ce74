#pragma once

#include "data/donnees.h"
#include "results/statistiques_classe.h"
#include "ui/control_array.h"
#include "ui/label.h"
#include "ui/services.h"
#include "ui/window.h"

namespace vimbalo {

// The pupil results window: the pupil's figures of both games, then those of the pupil's level
// and of the class, each row with a bar. Opened over the play screen; reads the roster in memory
// and writes no file.
//
// Everything is public on purpose, as on the play screen: its tests drive the handlers.
class Feleve : public ui::Window {
 public:
  Feleve(const Donnees& d, ui::Services& s);
  ~Feleve() override;

  void Form_Load();
  // Builds the panels, once per opening of the window.
  void Form_Activate();
  void affichage_resultats_eleve();
  void affichage_moyenne_niveau();
  void affichage_moyenne_classe();
  void Equitter_Click();
  void Lprint_Click();

  ui::ControlArray<ui::Label> Etexte1;
  ui::ControlArray<ui::Label> Etexte2;
  ui::ControlArray<ui::Label> Eprenom;
  ui::Label Lprint;
  ui::Label Equitter;

  statistiques_classe stats;

  static constexpr int largeur_fenetre = 9840;
  static constexpr int hauteur_fenetre = 6120;
  static constexpr int pleine_barre = 4000;   // twips of a full bar
  static constexpr int epaisseur_barre = 20;  // pixels
  // The rows' pitch: the design height of the row template, whatever the font measures.
  static constexpr int hauteur_ligne = 315;

 private:
  void creation_controles();
  // Row r: its title and value text at `haut`, and its bar when the figure is not 0.
  void ligne(int r, int haut, const char* titre, long figure, long secondes, bool multi);
  void titre_panneau(int p, const std::string& texte, int haut);

  const Donnees& d_;
  ui::Services& s_;
  bool panneaux_construits_ = false;
};

}  // namespace vimbalo
