#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/epreuve/epreuve.h"
#include "data/modele/donnees.h"
#include "ui/label.h"
#include "ui/services.h"
#include "ui/window.h"

namespace vimbalo {

// A printed sheet of «L'épreuve», built to be printed and never shown: the class's (one row
// per pupil, his score at each of the last checks, dated, and the class's median), or a
// pupil's (his answers at the last check he took, right ones marked, the time of each, the date
// and his earlier scores).
class Fepreuve : public ui::Window {
 public:
  Fepreuve();
  ~Fepreuve() override;

  void feuille_classe(const FichierEpreuve& f, const std::vector<std::string>& prenoms);
  void feuille_eleve(const FichierEpreuve& f, const std::string& prenom);

  ui::Label Etitre{*this, "Etitre"};
  // The sheet's cells, in rows, made as the sheet needs them.
  std::vector<std::unique_ptr<ui::Label>> Ecases;

 private:
  ui::Label& cellule(const std::string& texte, int gauche, int haut, int largeur,
                     bool gras = false);
};

// The checks a class sheet shows at most: the last ones, as many as the page holds.
inline constexpr std::size_t max_epreuves_feuille = 6;

// Prints the class sheet of classe_courante through the printer (or its PDF), under a heading
// naming the class and the day. Tells the teacher when the class has held no check yet.
void imprimer_epreuve_classe(const Donnees& d, ui::Services& s);
// The same for one pupil.
void imprimer_epreuve_eleve(const Donnees& d, ui::Services& s, const std::string& prenom);

}  // namespace vimbalo
