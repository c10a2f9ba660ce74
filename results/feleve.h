#pragma once

#include <memory>
#include <string>

#include "data/modele/donnees.h"
#include "results/carte_eleve.h"
#include "results/statistiques_classe.h"
#include "ui/control_array.h"
#include "ui/label.h"
#include "ui/services.h"
#include "ui/window.h"

namespace vimbalo {

// The pupil results window: the pupil's figures of both games, then those of the pupil's level
// and of the class, each row with a bar. Opened over the play screen; reads the roster again as
// it is on disk now (other computers may have recorded turns since the play screen read it) and
// writes no file.
//
// Everything is public on purpose, as on the play screen: its tests drive the handlers.
class Feleve : public ui::Window {
 public:
  Feleve(const Donnees& d, ui::Services& s);
  ~Feleve() override;

  void Form_Load();
  // Builds the panels, once per opening of the window, from the roster as it is on disk now.
  void Form_Activate();
  // Reads the roster of the current class again and finds the pupil there by first name. When
  // the file cannot be read or no longer holds the pupil, the window shows what memory held when
  // it opened, and the text returned says why; "" otherwise (a class without a roster file yet
  // included: memory is all there is).
  std::string relecture_roster();
  // The roster the window shows: the one read again, else memory as it was when it opened.
  const Donnees& roster() const { return roster_; }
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
  // The map of the multiplications, right of the figures.
  CarteEleve carte_eleve;

  statistiques_classe stats;

  // The figures on the left, the map on the right.
  static constexpr int largeur_resultats = 9840;
  static constexpr int largeur_carte = 4320;
  static constexpr int largeur_fenetre = largeur_resultats + largeur_carte;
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

  // A copy: the play screen behind the window goes on changing the shared data.
  Donnees roster_;
  ui::Services& s_;
  bool panneaux_construits_ = false;
};

}  // namespace vimbalo
