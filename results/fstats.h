#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/faits/faits.h"
#include "data/modele/donnees.h"
#include "results/carte_faits.h"
#include "results/faits_classe.h"
#include "results/statistiques_classe.h"
#include "ui/combo_box.h"
#include "ui/control_array.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/option_button.h"
#include "ui/push_button.h"
#include "ui/services.h"
#include "ui/window.h"

namespace vimbalo {

// The class statistics window: one row per pupil, grouped by level, with two bars and two
// figures, and the averages of each level and of the class, in three chart views chosen in the
// frame "Méthode de tri"; its fourth view, «Tables de la classe», is the class's map of the
// multiplications. Shows the roster in memory as it is when the window opens; writes no file but
// the ones the teacher asks for (printed page as PDF, export).
//
// Everything is public on purpose, as on the play screen: its tests drive the handlers.
class Fstats : public ui::Window {
 public:
  Fstats(const Donnees& d, ui::Services& s);
  ~Fstats() override;

  void Form_Load();
  void Form_Activate();
  void O100_Click();
  void Omulti_Click();
  void Oparties_Click();
  void Bprint_Click();
  void Bexporter_Click();
  void Bquitter_Click();
  // --- «L'épreuve» (fstats_epreuve.cpp).
  // «Imprimer l'épreuve»: the sheet chosen in Lfeuille, the class's (its first item, and when
  // nothing is chosen) or a pupil's (results/fepreuve.cpp prints them).
  void Bepreuve_Click();
  // Lfeuille's items: the class, then each pupil who has taken a check.
  void remplissage_feuilles();
  // «Tables de la classe» (fstats_faits.cpp).
  void Ofaits_Click();
  void affichage_faits_classe();
  void ligne_faits(const FiguresFaitsClasse::Ligne& ligne, int k);
  void remplissage_carte_classe(const FiguresFaitsClasse& figures);

  // The chart views (fstats.cpp); effacement_lignes hides every view's rows but those the next
  // view shows.
  void effacement_lignes(const ui::Frame& lignes_suivantes);
  void affichage_stats_100();
  void affichage_stats_multi();
  void affichage_stats_parties();

  ui::PushButton Bprint;
  ui::Frame Ftri;
  ui::OptionButton O100;
  ui::OptionButton Omulti;
  ui::OptionButton Oparties;
  ui::PushButton Bexporter;
  ui::PushButton Bquitter;
  ui::PushButton Bepreuve{*this, "Bepreuve"};
  ui::ComboBox Lfeuille{*this, "Lfeuille"};
  ui::Label Etitre;
  ui::Label Eniveau;
  ui::Label Etexte1;
  ui::Line Ltexte1;
  ui::Label Etexte2;
  ui::Line Ltexte2;
  ui::Label Etexte4;
  ui::Label Etexte5;
  // How many pupils the chart leaves out, and why; shown only when there are some.
  ui::Label Ehors_niveaux;
  // The chart's rows, shown and hidden as one: a pointer over the window costs each control shown
  // on its own a question to the display server.
  ui::Frame Flignes;
  ui::ControlArray<ui::Label> Eniv;
  ui::ControlArray<ui::Label> Eprenom;
  ui::ControlArray<ui::Label> Enbx;
  ui::ControlArray<ui::Label> Etps;
  ui::ControlArray<ui::Line> Lnbx;
  ui::ControlArray<ui::Line> Ltps;
  ui::OptionButton Ofaits;
  CarteFaits carte_classe;
  EchelleFaits echelle_classe;
  ui::Label Ecle_classe;
  ui::Label Emoins_sues;
  ui::Label Etitre_eleves;
  ui::Frame Flignes_faits;  // the map's rows of pupils, as one
  ui::ControlArray<ui::Label> Efaits_prenom;
  ui::ControlArray<ui::Label> Efaits_nombre;
  LectureFaits faits;  // the class's fact file, read when first needed

  bool premier_affichage = true;
  statistiques_classe stats;

  static constexpr int largeur_fenetre = 9600;
  static constexpr int hauteur_fenetre = 6300;
  static constexpr int pas_lignes = 165;
  static constexpr int longueur_barre = 2000;  // twips of the best pupil's bar
  static constexpr int epaisseur_barre = 5;    // pixels

  // What one chart view shows; the three chart views differ only by it. Filled by field name
  // (designated initializers), in this order.
  struct Vue {
    const char* titre;                              // the window's title line
    const char* legende1;                           // the legend of the first (blue) measure
    const char* legende2;                           // of the second (magenta) one
    std::array<std::string, 36> Donnees::*mesure1;  // each pupil's first measure, as stored
    std::array<std::string, 36> Donnees::*mesure2;
    double echelle1;  // twips of bar per unit of the first measure
    double echelle2;
    bool temps2;  // the second measure is a duration, written in minutes and seconds
    std::array<int, 5> niveaux1;  // the first measure's average of each level (1 to 4)
    int classe1;                  // and of the class
    const char* suffixe1;         // the unit written after these averages
    std::array<int, 5> niveaux2;
    int classe2;
    const char* suffixe2;
  };

 private:
  void creation_controles();
  void creation_legendes_et_lignes();
  void creation_vue_faits();
  const LectureFaits& faits_classe();
  void affichage_stats(const Vue& v);
  void ligne(const Vue& v, int i, int k);
  void placement_ligne(int i, int k);
  int hauteur_barres(int k) const;

  // The class as it was when the window opened: the window may stay open over the play screen,
  // which loads another class into the shared data.
  const Donnees d_;
  ui::Services& s_;
  bool active_ = false;
  std::vector<int> lignes_;  // pupils with a row in the view shown
  std::vector<int> lignes_faits_;
  bool faits_lus_ = false;
  bool faits_signales_ = false;
};

}  // namespace vimbalo
