#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/epreuve/epreuve.h"
#include "data/faits/faits.h"
#include "data/faits/profil_eleve.h"
#include "data/faits/tirage_erreurs.h"
#include "data/modele/donnees.h"
#include "data/tour/enregistrement_tour.h"
#include "play/navigation_jeu.h"
#include "ui/control_array.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/picture.h"
#include "ui/services.h"
#include "ui/shape.h"
#include "ui/speech.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace vimbalo {

// The steps of the play screen, the value of `etape` (Donnees). The procedures are numbered by
// the screen they draw, not by the value they leave: etape3 leaves 0, etape4 5, etape5 6.
//
// etape | screen                   | entered by             | left by
// ------+--------------------------+------------------------+----------------------------------
//   0   | game choice              | etape3                 | "100 %", "Multi MAXI",
//       |                          |                        | "Mes erreurs" (something to
//       |                          |                        | review): 4;
//       |                          |                        | "CHANGER DE JEU": 3, then 0;
//       |                          |                        | "CHANGER DE JOUEUR": 8
//
//   1   | class choice (etape1bis) | Form_Load,             | a class: 1, with the names;
//       | or name choice (etape1)  | Eclasses_Click         | a name: 2
//
//   2   | pupil's password         | Eprenoms_Click         | the right password, Enter: 3;
//       | (etape2)                 |                        | no password asked: 3 at once
//
//   3   | none, passing            | the right password,    | etape3 at once: 0
//       |                          | "CHANGER DE JEU",      |
//       |                          | the dispatcher at 2    |
//
//   4   | none, passing            | E100click_Click,       | etape4 at once: 5
//       |                          | Emultimaxiclick_Click, |
//       |                          | Eerreursclick_Click    |
//
//   5   | ready screen (etape4) or | etape4; the end of a   | Enter: 6, unless refus_du_tour;
//       | a turn's summary         | turn (apres_la_pause)  | "CHANGER DE JEU": 3, then 0;
//       | (resultats)              |                        | "CHANGER DE JOUEUR": 8
//
//   6   | a turn (etape5;          | Enter at 5             | the answer, mistake or time-out
//       | etape6 does nothing)     |                        | that ends it (gagne, perdu): 7;
//       |                          |                        | in «Mes erreurs», a miss waits
//       |                          |                        | at 6 for its retype (recopie)
//
//   7   | the turn's last answer,  | gagne, perdu, fini     | fin_du_tour, after the pause of
//       | passing                  |                        | "Le Multi Maxi": resultats, 5
//
//   8   | name choice again        | Ejoueur_Click          | a name: 2
//       | (etape8)                 |                        |
//
// "Gestion", "Quitter" and, where shown, "VOIR TES RESULTATS" leave any step for another
// window. Keys act at 2 (the password; Escape is «Ce n'est pas moi»), 5 (Enter, or the space bar
// when no button has the focus) and 6 (the answer) only.
//
// The labels that act as buttons take the focus with Tab (the arrows move through the names)
// and click on Space or Enter. Every step starts with no button focused, so that Enter and the
// space bar keep their meaning on the screen; during a turn only the turn takes the keys.

// The play screen: class and name choice, password, game choice, the turn itself, summary and
// podium, all on one window whose labels come and go with the step `etape`.
//
// Everything is public on purpose: the screen is a module of handlers and procedures working on
// its controls, and its tests drive it the same way the events do.
class Fgenerale : public ui::Window {
 public:
  Fgenerale(Donnees& d, ui::Services& s, NavigationJeu& nav);
  ~Fgenerale() override;

  // Start-up; app/ (and the tests) call it right after construction.
  void Form_Load();
  // The voice that reads the questions to a pupil who has them read aloud; none: silent turns.
  void utiliser_voix(ui::Speech* voix) { voix_ = voix; }

  // --- Display profile (fgenerale_profil.cpp): the pupil's, from his name to the end of his
  // turn; the normal one on the class and name lists.
  void appliquer_profil(const ProfilAffichage& p);
  void placer_question();
  ProfilAffichage profil_;

  // --- Step machine and start (fgenerale_demarrage.cpp, fgenerale_etapes.cpp).
  void initialisation();
  void enchainement_etapes();
  void etape1();
  void etape1bis();
  void etape8();
  void Eclasses_Click(int index);
  void Eprenoms_Click(int index);
  void Ejoueur_Click();
  void Form_KeyUp(int key_code, int shift);
  void Form_KeyDown(int key_code, int shift);

  // --- Password, game choice, ready screen (fgenerale_mot_de_passe.cpp, _choix_jeu.cpp).
  void etape2();
  // «Ce n'est pas moi»: back to the names, the tries on this prompt forgotten.
  void Epasmoi_Click();
  void touche_mot_de_passe(int key_code);  // with the text the key released had typed
  void touche_mot_de_passe(int key_code, const std::string& texte);
  void etape3();
  void E100click_Click();
  void Emultimaxiclick_Click();
  void Eerreursclick_Click();  // with «Mes erreurs», in fgenerale_erreurs.cpp
  void Echoix_Click();
  void etape4();

  // --- The turn (fgenerale_tour.cpp, fgenerale_chrono.cpp).
  void etape5();
  void etape6();
  void randomiz();
  void tirage_multiplication();
  void saisie_reponse(int key_code);
  // The keypad on the screen, in fgenerale_etapes.cpp.
  void Epave_Click(int index);
  void montrer_pave();
  void Mpied_Timer();
  // The countdown of the question shown, once it has been read aloud when it is.
  void demarrer_compte_a_rebours();
  void gagne();
  void perdu();
  void perdu_tour_fixe();
  void perdu_multimaxi();
  void fini();
  void Mpause_Timer();

  // --- End of turn (fgenerale_resultats.cpp).
  void resultats();
  void etape7();
  void affichage_podium();

  // --- Fixed furniture (fgenerale_titres.cpp, fgenerale_sorties.cpp).
  void affichage_jour();
  void affichage_titre();
  void affichage_message1();
  void affichage_message2();
  void affichage_consigne1();
  void Eespion_Click();
  void Equitter_Click();
  void Estat_Click();
  void Emaitre_Click();

  // --- «L'épreuve» (fgenerale_epreuve.cpp): the check the teacher opened, one try per pupil;
  // steps 9 (its ready screen), 10 (a question) and 11 (the pause after it).
  void affichage_choix_epreuve();  // on the game choice, when the pupil may take it
  void Eepreuveclick_Click();
  void demarrage_epreuve();  // Enter at 9
  void saisie_epreuve(int key_code);
  void Mepreuve_Timer();  // each second of the countdown
  void Mentre_Timer();    // the end of the pause
  // Quitter or Gestion during the check: the answers given are kept, marked unfinished.
  void epreuve_interrompue();

  // --- Controls.
  ui::Label Etitre;
  ui::Line Ltitre;
  ui::Label Ejour;
  ui::Label Emessage1;
  ui::Label Emessage2;
  ui::Label Econsigne1;
  ui::Label Emotdepasse;
  ui::Label Epasmoi;
  ui::ControlArray<ui::Label> Eclasses;
  ui::ControlArray<ui::Label> Eprenoms;
  ui::Label E100click;
  ui::Label E100;
  ui::Label Emultimaxiclick;
  ui::Label Emultimaxi;
  ui::Label Eerreursclick;
  ui::Label Eerreurs;
  // What «Mes erreurs» has to review, on its ready screen where the other games show a podium.
  ui::Label Erevoir;
  ui::Label Enbx;
  ui::Label Enbx_valeur;
  ui::Label Etps;
  ui::Label Etps_valeur;
  ui::Label Echoix;
  ui::Label Ejoueur;
  ui::Label Estat;
  ui::Label Emaitre;
  ui::Label Equitter;
  ui::Label Eoperation;
  ui::Label Eegalrep;
  ui::Label Erep;
  // The on-screen keypad of a turn, for a child who plays with two keys (Tab and Space): 1 to 9,
  // 0, «Effacer», «Valider»; it comes with the first Tab of a turn.
  ui::ControlArray<ui::Label> Epave;
  ui::Label Egagne;
  ui::Label Eegalgagne;
  ui::Label Erepgagne;
  ui::Label Eperdu;
  ui::Label Eegalperdu;
  ui::Label Erepperdu;
  ui::Picture Dgagne;
  ui::Picture Dperdu;
  ui::Label Enbgagne;
  ui::Label Enbperdu;
  ui::Shape Fbarregagne;
  ui::Shape Fbarreperdu;
  ui::Label Escore;
  ui::Label Ec;
  ui::Label Ed;
  ui::Label Eu;
  ui::Label Emaxi;
  ui::Label Emaxic;
  ui::Label Emaxid;
  ui::Label Emaxiu;
  ui::Label Eespion;
  ui::Picture Dpodium;
  ui::Label E1;
  ui::Label E2;
  ui::Label E3;
  ui::Timer Mpied;
  // The short pause that keeps the wrong answer of a "Le Multi Maxi" turn on screen before the
  // summary; fires once.
  ui::Timer Mpause;
  ui::Label Eepreuveclick{*this, "Eepreuveclick"};
  ui::Label Edecompte{*this, "Edecompte"};  // the seconds left for the question
  ui::Label Enumero_epreuve{*this, "Enumero_epreuve"};
  ui::Timer Mepreuve{*this, "Mepreuve"};
  ui::Timer Mentre{*this, "Mentre"};

  // --- Variables of the screen.
  int facteur1 = 0;
  int facteur2 = 0;
  int produit = 0;
  int nb_tops = 0;
  int hauteur_rideau = 0;
  int nb_questions = 0;
  int longueur_gagne = 0;
  int longueur_perdu = 0;
  double debut_question = 0;  // monotonic clock reading when the multiplication was shown
  std::string mot_de_passe_tape;
  int essais_mot_de_passe = 0;
  // When the summary of the turn just played came on screen (monotonic clock); none on the ready
  // screen, where Enter starts the turn at once.
  std::optional<double> debut_resume;
  // When the Enter key, or the space bar, now held was pressed (monotonic clock).
  std::optional<double> appui_entree;
  std::optional<double> appui_espace;

  // Drawing groups on the window's surface, so that the curtain and the bars go separately.
  static constexpr int groupe_barre_gagne = 1;
  static constexpr int groupe_barre_perdu = 2;
  static constexpr int groupe_rideau = 3;

  static constexpr int duree_pause_ms = 800;
  // Children press Enter several times on the last answer: Enter starts a new turn from the
  // summary only when pressed once the summary has been on screen this long (seconds).
  static constexpr double delai_resume = 2.0;

  // «Mes erreurs» (fgenerale_erreurs.cpp): the draw of the turn, made from the pupil's line of
  // the fact file as it was when the turn was chosen or the last one saved; that line and its
  // threshold, for the multiplications the turn makes known; whether the pupil is retyping the
  // right product of a miss, which is not scored.
  TirageErreurs tirage_erreurs{{}};
  FaitsEleve faits_avant_tour;
  int seuil_du_tour = seuil_faits_defaut;
  bool recopie = false;
  std::string modele_recopie;  // what he copies: "6 X 8 = 48"
  bool toutes_sues_ = false;   // every multiplication of his tables known, none due
  bool rien_pose_ = false;     // none of them asked yet
  // Why the pupil's past answers cannot be read, "" when they can.
  std::string erreurs_illisibles;

  // Multiplications of a "Le 100 %" turn at the current level, when it is a usable number.
  std::optional<int> nbx_courant() const;
  // Thinking time in seconds at the current level; nullopt means no limit ("0", or not a
  // number).
  std::optional<double> tps_courant() const;
  // Why no turn can start at the current level, or nullopt when one can.
  std::optional<std::string> refus_du_tour() const;

 private:
  void creation_controles();
  // The parts of the screen, made in this order by creation_controles.
  void creation_messages();
  void creation_choix_jeu();
  void creation_boutons();
  void creation_operation();
  void creation_compteurs();
  // What the keyboard and assistive technology need beyond the looks (fgenerale_controles.cpp).
  void creation_acces();
  // Whether a multiplication is asked now, and how long is left to answer it, for assistive
  // technology.
  std::string etat_du_compte_a_rebours() const;
  // Hides every control but "Gestion" and "Quitter", which every screen has, and `gardes`.
  void masquer_tout(std::vector<const ui::Control*> gardes = {});
  void ecran_de_choix(const char* question);
  void montrer_boutons_du_jeu();
  void affichage_temps_reflexion();
  void centrer(ui::Label& label);
  void effacer(int groupe);  // one kind of drawing, when there is any
  void fin_du_tour();
  // A turn of a fixed number of multiplications: "Le 100 %" or «Mes erreurs».
  bool tour_a_nombre_fixe() const;
  void preparer_tirage_erreurs();
  // Why «Mes erreurs» cannot start now, or nullopt when it can.
  std::optional<std::string> refus_des_erreurs() const;
  // A miss of «Mes erreurs»: the right product stays, the pupil types it (not scored).
  void demander_recopie();
  void saisie_recopie();
  // The question's place as a question again, out of a copy or a turn left during one.
  void fin_recopie();
  void resultats_erreurs();
  // The message box of a turn that was not saved, or not all of it; nothing when it was.
  void signaler_tour_non_enregistre(const ResultatTour& tour);
  // The answer to the multiplication shown, kept for the fact file (fgenerale_faits.cpp).
  void noter_tentative(IssueEssai issue);
  void apres_la_pause();
  void remplir_cellules(ui::Label& c, ui::Label& d, ui::Label& u, const std::string& chiffres);
  void message(const ui::Message& m);
  void signaler_lecture(const ui::Message& m);  // message() once per load of the screen
  const std::string& texte_du_niveau(const std::array<std::string, 6>& valeurs) const;
  bool niveau_a_une_table() const;
  void creation_epreuve();
  void question_epreuve();
  void reponse_epreuve(bool temps_ecoule);
  void fin_epreuve(bool fini);
  OuvertureEpreuve epreuve_;  // the check being taken
  ResultatEpreuve essai_;     // the pupil's answers so far
  int secondes_restantes_ = 0;

  // Says `texte` when the pupil has his questions read aloud and a voice works; `fini` runs once
  // it has been said. False when nothing is said.
  bool parler(const std::string& texte, std::function<void()> fini = {});
  void faire_taire();

  Donnees& d_;
  ui::Services& s_;
  NavigationJeu& nav_;
  ui::Speech* voix_ = nullptr;
  int numero_question_ = 0;  // which question a spoken one's end belongs to
  // What the readers of the data files had to say since the screen loaded: each is told once,
  // not again at every change of class or pupil.
  std::vector<std::string> lectures_signalees_;
};

}  // namespace vimbalo
