#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/classe/import_eleves.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/option_button.h"
#include "ui/push_button.h"
#include "ui/window.h"

namespace vimbalo {

// The level chosen for one school year of the file («CE2 : 14 élèves» and four options): the
// frame Fannee_<i>, its caption Eannee_<i>, its options Oniv1_<i> to Oniv4_<i>.
struct ChoixAnnee {
  ChoixAnnee(ui::Window& fenetre, int i);
  ui::Frame Fannee;
  ui::Label Eannee;
  ui::OptionButton Oniv1;
  ui::OptionButton Oniv2;
  ui::OptionButton Oniv3;
  ui::OptionButton Oniv4;
  std::array<ui::OptionButton*, 5> Oniv;  // Oniv[1] to Oniv[4]
};

// What a file of pupils would bring to the class, before anything is written: the pupils to
// add, each with a tick box (ticked) and his line, first name, level and what was changed; the
// lines refused with their reasons; the level for each school year the file holds. "Ajouter"
// (Enter) adds the pupils ticked; "Annuler", Escape or the close button leaves the class as it
// was. Space ticks or unticks the pupil picked, Tab goes from control to control.
class Fimport : public ui::Window {
 public:
  Fimport(const AnalyseImport& analyse, const std::string& fichier, const std::string& classe);

  // --- Ticks, levels and answers (fimport_choix.cpp).
  void Lajouts_Check(int ligne);
  void Oniv_Click(int annee, int niveau);
  void Bajouter_Click();
  void Bannuler_Click();
  bool confirme() const { return confirme_; }
  // The pupils ticked, each with the level of his school year.
  std::vector<EleveImporte> eleves_choisis() const;

  ui::Label Etitre;
  ui::Label Efichier;
  ui::Label Epassees;
  ui::Label Eannees;
  std::vector<std::unique_ptr<ChoixAnnee>> annees;  // school year i is annees[i - 1]
  ui::Label Eajouts;
  ui::ListView Lajouts;
  ui::Label Erefus;
  ui::ListView Lrefus;
  ui::Label Enote;
  ui::PushButton Bajouter;
  ui::PushButton Bannuler;

 private:
  // The parts of the window, made in this order by the constructor.
  void creation_entete(const AnalyseImport& a, const std::string& fichier,
                       const std::string& classe);
  void creation_annees(const AnalyseImport& a);
  void creation_listes(const AnalyseImport& a);
  int nb_coches() const;
  void affichage_nombre();
  std::string niveau_affiche(const EleveImporte& e) const;

  AnalyseImport analyse_;
  bool confirme_ = false;
};

// "28 élèves", "1 élève": a count and its noun, singular or plural.
std::string nombre_de(std::size_t n, const std::string& singulier, const std::string& pluriel);

}  // namespace vimbalo
