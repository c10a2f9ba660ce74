#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "admin/navigation_gestion.h"
#include "data/classe/import_eleves.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/epreuve/epreuve.h"
#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"
#include "data/modele/nom_classe.h"
#include "data/modele/prenoms.h"
#include "data/partage/verrou.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/frame.h"
#include "ui/h_scroll_bar.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/push_button.h"
#include "ui/services.h"
#include "ui/speech.h"
#include "ui/text_box.h"
#include "ui/timer.h"
#include "ui/window.h"

namespace vimbalo {

class Fimport;
class Frestauration;

// The teacher's screen: the classes, the pupils of the current class and its game parameters,
// edited in memory and written together (class list, roster, options) at the save points.
//
// Everything is public on purpose: the screen is a module of handlers and procedures working on
// its controls, and its tests drive it the same way the events do.
// Why a password cannot be kept (a character the gate or the pupil's prompt cannot take, or the
// files cannot hold), or nullopt.
std::optional<std::string> probleme_mot_de_passe(const std::string& texte);

// The first names follow the rule of data/modele/prenoms.h, a class's name the rule of
// data/modele/nom_classe.h.

class Finstit : public ui::Window {
 public:
  Finstit(Donnees& d, ui::Services& s, NavigationGestion& nav);
  ~Finstit() override;

  // Opening; app/ (and the tests) call Form_Load right after construction, Form_Activate once
  // the window is on screen.
  void Form_Load();
  void Form_Activate();

  // --- The screen as a whole: states, save, exits (finstit_ecran.cpp).
  void etat_premier_lancement();
  void etat_nommage();
  void etat_premier_eleve();
  void etat_normal();
  // Writes the class list, the roster and the options of classe_courante, in this order. A
  // failure is shown with the file and the reason; false then, the edits stay in memory.
  bool sauvegarde_classe();
  // The save of a way out: when it fails, the teacher is asked whether to leave all the same
  // (the files named); true when the screen may go.
  bool sauvegarde_avant_de_partir(const std::string& action);
  // The levels that have pupils and no table ticked: on the play screen, those pupils could not
  // play a turn.
  std::vector<int> niveaux_sans_table() const;
  // Leaving with such levels: the teacher is told which, and may go back to set them (false).
  bool depart_sans_tables_accepte();
  void Bretour_Click();
  void Bfin_Click();
  void Bstat_Click();
  void Bapropos_Click();
  void Form_QueryUnload();  // the desktop's close button

  // --- Classes (finstit_classes.cpp).
  void initialisation_liste_classes();
  void chargement_classe();
  void Lclasse_Click();
  void Bnouveau2_Click();
  void Bvalider2_Click();
  void Bsupprimer2_Click();
  ui::Answer message_changement_classe();
  void message_classe_non_unique();
  void suppression_classe();
  // The class list shows nom_classe again, when a save or a new class took the list from disk.
  void rafraichir_liste_classes();

  // --- Master passwords guard their classes (finstit_garde.cpp).
  // The class named at the gate, whose password the teacher has just typed there (0 when she
  // came straight from the play screen): the screen opens on it rather than on class 1. Set by
  // app/ before Form_Load.
  int classe_de_la_porte = 0;
  // True when the class may be shown: no master password stored, or it was typed this visit for
  // the class of that name; false when its options file cannot be read.
  bool classe_accessible(int classe) const;
  // True when the class may be shown, the teacher asked for its master password when it is
  // stored and not typed yet this visit (the options file read once).
  bool ouverture_autorisee(int classe);
  // The class the screen opens on: the class named at the gate, else class 1 when it may be
  // shown, else the one the teacher came with, else the first that may be shown; 0 when none may.
  int classe_de_depart(int classe_entree) const;
  // The class shown counts as opened: saved here with its name and password as they are now.
  void ouverte_ici();

  // --- A data folder shared by several computers (finstit_partage.cpp). A class is edited on
  // one administration screen at a time: the screen holds its editing lock while the class is
  // shown, and shows it read only when it cannot have it or when a file of the class cannot be
  // read (it would be replaced by the save).
  bool lecture_seule() const { return !lecture_seule_.empty(); }
  // Every periode_rafraichissement_edition: the lock is kept fresh, so that nobody takes it over.
  void Mverrou_Timer();

  // --- Pupils (finstit_eleves.cpp).
  void affichage_eleves();
  void Lprenom_Click();
  void BDnumero_Change();
  void Oniv_Click(int niveau);
  void Bnouveau_eleve_Click();
  void Bvalider_Click();
  void Bsupprimer_Click();
  void message_prenom_non_unique();
  void suppression_eleve();
  // Before a save: the pupils added by "Nouveau" and never validated go, without a word.
  void retrait_eleves_sans_prenom();

  // --- A class in one step: pupils from a file (finstit_import.cpp), a new school year and a
  // deleted class brought back (finstit_annee.cpp).
  void Bimporter_Click();
  // The preview of a file's pupils; on "Ajouter", the pupils added and the class saved.
  void apercu_import(const std::string& chemin);
  void ajout_eleves_importes(const std::vector<EleveImporte>& eleves);
  void Bnouvelle_annee_Click();
  void Brestaurer_Click();
  // The new commands follow the state of the screen: a class shown read only, being named or
  // not complete yet has none of them; a tenth class leaves nothing to restore.
  void etat_commandes_annee();
  // While the preview or the choice of a deleted class is open (modal): tests answer it.
  Fimport* fimport = nullptr;
  Frestauration* frestauration = nullptr;

  // --- Game parameters and master password (finstit_parametres.cpp).
  void init_parametres_du_jeu();
  void Option_Click(int niveau);  // Option1 .. Option4
  void Option5_Click();
  void message5();
  void Tnbx_KeyUp(int key_code);
  void Ttps_KeyUp(int key_code);
  void Ctps_Click();
  void C_Click(int table);  // C1 .. C9
  void Ctoutes_Click();
  void CmotdepasseM_Click();
  // The threshold of a known multiplication, in finstit_faits.cpp: the field shows the class's,
  // read from its fact file.
  void init_seuil_faits();
  void Tseuil_KeyUp(int key_code);
  void TmotdepasseM_Change();
  void Cmotdepasse_enfant_Click();  // "oui" or "non": pupils type their password

  // --- The facts each level asks, its ticked tables or a family of facts
  // (finstit_ensembles.cpp).
  void Lensemble_Click();
  void Lensemble_Change();    // the text line is not typed into: it shows the entry chosen
  void affichage_ensemble();  // the entry of the level edited, from memory

  // --- «L'épreuve» of the class, opened and closed (finstit_epreuve.cpp).
  void init_epreuve();  // the check of the class loaded: open, or the settings of the last one
  void Bepreuve_Click();

  // --- The pupil's password (finstit_eleves.cpp): shown as stars unless "Afficher" is ticked.
  void Tmotdepasse_Change();
  void Cvoir_motdepasse_Click();
  // The pupil's «Temps de réflexion» (finstit_eleves.cpp): 1 normal, 2 × 1,5, 3 × 2.
  void Oreflexion_Click(int choix);
  // --- The pupil's voice and display profile (finstit_reglages.cpp), beside his thinking time.
  void Cvoix_Click();
  void Otaille_Click(int choix);  // 1 normal, 2 × 1,5, 3 × 2
  void Cespacement_Click();
  void Ccontraste_Click();
  void Opolice_Click(int choix);  // 1 habituelle, 2 Andika, 3 OpenDyslexic
  void affichage_reglages_eleve();
  // The voice the play screen speaks with: whether it works is said beside the setting.
  void utiliser_voix(const ui::Speech* voix) { voix_ = voix; }

  // --- Controls.
  ui::Label Etiquette7;
  ui::Frame Frame2;
  ui::Label Etiquette1;
  ui::ComboBox Lclasse;
  ui::PushButton Bnouveau2;
  ui::PushButton Bvalider2;
  ui::PushButton Bsupprimer2;
  ui::CheckBox CmotdepasseM;
  ui::TextBox TmotdepasseM;
  ui::CheckBox Cmotdepasse_enfant;
  ui::PushButton Bnouvelle_annee;
  ui::PushButton Brestaurer;
  ui::Frame Frame1;
  ui::Label Etiquette2;
  ui::ComboBox Lprenom;
  ui::Label Etiquette3;
  ui::Label Enumero;
  ui::HScrollBar BDnumero;
  ui::Label Etiquette4;
  ui::OptionButton Oniv1;
  ui::OptionButton Oniv2;
  ui::OptionButton Oniv3;
  ui::OptionButton Oniv4;
  ui::Label Etiquette8;
  ui::TextBox Tmotdepasse;
  ui::CheckBox Cvoir_motdepasse;
  // «Temps de réflexion» of the pupil: a group of its own, so that it is not one with the levels.
  ui::Label Ereflexion;
  ui::Frame Freflexion;
  ui::OptionButton Oreflexion1;  // normal
  ui::OptionButton Oreflexion2;  // × 1,5
  ui::OptionButton Oreflexion3;  // × 2
  // The voice and the display profile of the pupil, in one group enabled with the pupil's rows.
  ui::Frame Freglages;
  ui::CheckBox Cvoix;
  ui::Label Evoix;  // «voix indisponible sur cet ordinateur»
  ui::Label Etaille;
  ui::Frame Ftaille;
  ui::OptionButton Otaille1;
  ui::OptionButton Otaille2;
  ui::OptionButton Otaille3;
  ui::CheckBox Cespacement;
  ui::CheckBox Ccontraste;
  ui::Label Epolice;
  ui::Frame Fpolice;
  ui::OptionButton Opolice1;
  ui::OptionButton Opolice2;
  ui::OptionButton Opolice3;
  ui::PushButton Bnouveau_eleve;
  ui::PushButton Bvalider;
  ui::PushButton Bsupprimer;
  ui::PushButton Bimporter;
  ui::Frame Frame3;
  ui::OptionButton Option1;
  ui::OptionButton Option2;
  ui::OptionButton Option3;
  ui::OptionButton Option4;
  ui::OptionButton Option5;
  ui::Label Etiquette5;
  ui::TextBox Tnbx;
  ui::Label Etps;
  ui::TextBox Ttps;
  ui::Label Esecondes;
  ui::CheckBox Ctps;
  ui::CheckBox Coche1;
  ui::Label Etiquette6;
  ui::Label Eaide;
  ui::CheckBox C1;
  ui::CheckBox C2;
  ui::CheckBox C3;
  ui::CheckBox C4;
  ui::CheckBox C5;
  ui::CheckBox C6;
  ui::CheckBox C7;
  ui::CheckBox C8;
  ui::CheckBox C9;
  ui::CheckBox Ctoutes;
  ui::Label Eensemble;     // "Faits demandés"
  ui::ComboBox Lensemble;  // «Tables cochées», «Les carrés»... (finstit_ensembles.cpp)
  // «Réponse sue en moins de … secondes», the class's fluency threshold (finstit_faits.cpp).
  ui::Label Eseuil;
  ui::TextBox Tseuil;
  ui::Label Eseuil_secondes;
  // «L'épreuve» (finstit_epreuve.cpp), at the foot of the game parameters.
  ui::Label Eepreuve{Frame3, "Eepreuve"};
  ui::TextBox Tepreuve_nb{Frame3, "Tepreuve_nb"};
  ui::Label Eepreuve_nb{Frame3, "Eepreuve_nb"};
  ui::TextBox Tepreuve_tps{Frame3, "Tepreuve_tps"};
  ui::Label Eepreuve_tps{Frame3, "Eepreuve_tps"};
  ui::TextBox Tepreuve_pause{Frame3, "Tepreuve_pause"};
  ui::Label Eepreuve_pause{Frame3, "Eepreuve_pause"};
  std::array<std::unique_ptr<ui::CheckBox>, 10> Cepreuve{};  // Cepreuve_1 .. Cepreuve_9
  ui::PushButton Bepreuve{Frame3, "Bepreuve"};
  ui::PushButton Bstat;
  ui::PushButton Bapropos;
  ui::PushButton Bfin;
  ui::PushButton Bretour;
  ui::Label Electure;  // "Lecture seule : ..." above the frames of a class shown read only
  ui::Timer Mverrou;

  // The rows above as tables, slot = number (slot 0 unused).
  std::array<ui::OptionButton*, 5> Oniv{};
  std::array<ui::OptionButton*, 6> Option{};
  std::array<ui::CheckBox*, 10> C{};
  std::array<ui::OptionButton*, 4> Oreflexion{};
  std::array<ui::OptionButton*, 4> Otaille{};
  std::array<ui::OptionButton*, 4> Opolice{};

  // A number the screen holds as a number rather than as typed text: the thinking time set to
  // 0 by "Temps illimité", kept in the options file in the signed numeric form with a blank.
  static constexpr const char* zero_nombre = " 0 ";

 private:
  void creation_controles();
  // The three frames, made in this order by creation_controles.
  void creation_cadre_classes();
  void creation_cadre_eleves();
  void creation_cadre_parametres();
  void creation_seuil_faits();
  void creation_ensembles();
  void creation_epreuve();
  void affichage_epreuve(const ReglageEpreuve& r, bool ouverte);
  void creation_reglages_eleve();  // finstit_reglages.cpp
  const ui::Speech* voix_ = nullptr;
  std::string ecriture_classe();  // the three writes; what failed, "" when all went well
  void liaison_evenements();
  void message(const ui::Message& m);
  void refus(const std::string& texte);        // critical box, OK
  void information(const std::string& texte);  // information box, OK
  void activer(std::initializer_list<ui::Control*> controles, bool oui);
  // Sets a check box in code without running its handler's effects (a refresh from memory).
  void cocher_sans_effet(ui::CheckBox& c, int valeur);
  void choisir_option(int niveau);
  // The current pupil's password and «Temps de réflexion», from memory.
  void affichage_mot_de_passe_eleve();
  void touche_champ(ui::TextBox& champ, int key_code, const std::string& avant);
  void stocker(std::array<std::string, 6>& valeurs, const std::string& texte);
  void selection_classe_silencieuse(int classe);
  // Selects a list entry so that its handler runs, even when it was selected already.
  static void selectionner(ui::ComboBox& liste, int index);
  void abandon_creation();
  void retirer_eleve(int slot);  // its nine fields and its roster line, the later ones moved up
  bool nommage_en_cours() const;
  // Texts of the current class, of a class by number.
  std::string nom_affiche(int classe) const;

  // The shared folder (finstit_partage.cpp).
  // Leaves the class held and tries the lock of classe_courante, before its files are read.
  TentativeVerrou prise_classe();
  // Once the files are read and shown: the lock kept, or the class read only and the reason
  // said (the lock held elsewhere, a file that cannot be read).
  void ouverture_classe(TentativeVerrou t, const ReadStatus& noms, const ReadStatus& options);
  void mode_lecture_seule(const std::string& legende);
  void fin_lecture_seule();
  // The lock of classe_courante is still ours, or taken again; else why not.
  bool verrou_assure(std::string& raison);
  void garder_verrou(Verrou v);
  // "Nouveau" (class): the new number's lock, the class shown before kept until the new one has
  // its name; false (and said) when another screen is creating a class under that number.
  bool prise_nouvelle_classe();
  void fin_creation(bool abandon);
  // Locks of the classes whose files a deletion moves; false (and said) when one is open
  // elsewhere.
  bool prise_classes_deplacees(std::vector<Verrou>& verrous);

  // The guard (finstit_garde.cpp).
  // The password of a class asked, unless it is empty or was typed for that class this visit.
  bool demande_mot_de_passe(int classe, const std::string& attendu);
  void refus_options_illisibles(int classe, const ReadStatus& lecture);
  // Said when the class's options file cannot be read (the class is passed over then).
  void signaler_options_illisibles(int classe);
  // Once classe_courante's files are read, before anything of them is shown: its options read
  // and its password typed (asked now when it was not).
  bool garde_au_chargement(const ReadStatus& options);
  // A class read but not to be shown: what was read leaves memory, its lock is given back.
  void classe_fermee();
  // Reads classe_courante and shows it; false when the guard keeps it closed
  // (finstit_classes.cpp).
  bool lecture_classe();

  Donnees& d_;
  ui::Services& s_;
  NavigationGestion& nav_;
  // Events the screen causes itself (a refresh from memory, its own selection in the class
  // list) reach the handlers, which then do nothing. Set for the span of a scope by
  // EvenementsPropres, and given back as it was.
  bool evenement_propre_ = false;
  class EvenementsPropres {
   public:
    explicit EvenementsPropres(Finstit& f) : drapeau_(f.evenement_propre_), avant_(drapeau_) {
      drapeau_ = true;
    }
    ~EvenementsPropres() { drapeau_ = avant_; }
    EvenementsPropres(const EvenementsPropres&) = delete;
    EvenementsPropres& operator=(const EvenementsPropres&) = delete;

   private:
    bool& drapeau_;
    bool avant_;
  };
  int classe_avant_nouveau_ = 1;
  bool nom_valide_ = false;  // the new class has its name
  std::string avant_tnbx_;   // the field's text when its key went down
  std::string avant_ttps_;
  std::string avant_tseuil_;
  std::array<std::string, 3> avant_tepreuve_;

  Verrou verrou_;            // the editing lock of classe_courante, when held
  Verrou verrou_precedent_;  // while a new class is named: the class shown before it
  SuiviRoster suivi_;        // where each pupil on the screen came from in the roster read
  SuiviRoster suivi_precedent_;
  std::string lecture_seule_;  // why the class shown cannot be saved here; "" when it can
};

}  // namespace vimbalo
