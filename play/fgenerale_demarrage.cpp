// Start-up, the class and name choice, and the change of pupil.

#include <algorithm>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "data/faits/ensembles_faits.h"
#include "data/faits/faits.h"
#include "data/faits/profil_eleve.h"
#include "data/fichiers/nombres.h"
#include "data/partage/journal_classes.h"
#include "play/disposition.h"
#include "play/fgenerale.h"
#include "ui/fit_caption.h"

namespace vimbalo {

namespace dp = disposition;

void Fgenerale::Form_Load() {
  remove_title_bar();
  d_.etape = 0;
  const LectureClasses classes = initialisation_classes(d_);
  if (classes.etat == EtatClasses::premier_lancement) {
    // The first run belongs to the administration: nothing of this screen starts.
    nav_.premier_lancement();
    return;
  }
  if (classes.etat == EtatClasses::illisible) {
    // Without its class list the screen has nothing to offer.
    message(ui::attention("La liste des classes n'a pas pu être lue.\n" + classes.status.message() +
                              "\nVimbalo ne peut pas démarrer sans elle.",
                          ui::Icon::critical));
    nav_.quitter();
    return;
  }
  affichage_jour();
  Etitre.set_caption("Calcul mental");
  affichage_titre();
  d_.classe_courante = 1;
  initialisation();
  d_.etape = 1;
  enchainement_etapes();
}

void Fgenerale::signaler_lecture(const ui::Message& m) {
  if (std::find(lectures_signalees_.begin(), lectures_signalees_.end(), m.text) !=
      lectures_signalees_.end())
    return;
  lectures_signalees_.push_back(m.text);
  message(m);
}

void Fgenerale::initialisation() {
  // A journal of the classes that this program set aside (at start, or at a save since): the
  // teacher hears of it once, from this program.
  if (const auto avis = avis_journal_mis_de_cote())
    message(ui::attention(*avis, ui::Icon::exclamation));
  const ReadStatus options = initialisation_options(d_);
  lecture_ensembles_faits(d_);
  const ReadStatus noms = initialisation_noms(d_);
  if (!options.ok())
    signaler_lecture(
        ui::attention("Les paramètres du jeu de cette classe n'ont pas pu être lus.\n" +
                          options.message() + "\nLe jeu continue avec les paramètres par défaut.",
                      ui::Icon::critical));
  if (!noms.ok())
    signaler_lecture(ui::attention("La liste des élèves de cette classe n'a pas pu être lue.\n" +
                                       noms.message() + "\nLa classe est montrée sans élèves.",
                                   ui::Icon::critical));
  if (const int nb = nb_lignes_eleves(d_); nb > max_eleves_classe)
    signaler_lecture(ui::attention(
        "Cette classe compte " + std::to_string(nb) +
            " élèves, et Vimbalo ne peut en montrer que " + std::to_string(max_eleves_classe) +
            ".\nLes élèves en trop restent dans le fichier " +
            nom_fichier_noms(d_.classe_courante) +
            ", mais ils ne peuvent pas jouer.\nLe maître ou la maîtresse doit partager cette "
            "classe en deux.",
        ui::Icon::information));
}

void Fgenerale::masquer_tout(std::vector<const ui::Control*> gardes) {
  gardes.push_back(&Emaitre);
  gardes.push_back(&Equitter);
  hide_all_controls(gardes);
  // Each screen starts with no button focused; the corners take the focus again after a turn.
  clear_focus();
  Emaitre.set_tab_stop(true);
  Equitter.set_tab_stop(true);
}

// The furniture of the class and name choices: date, title, the question, nothing else. The
// lists keep what they show: "CHANGER DE JOUEUR" has shown the names already.
void Fgenerale::ecran_de_choix(const char* question) {
  appliquer_profil({});
  std::vector<const ui::Control*> listes;
  for (const ui::Label* l : Eclasses.elements()) listes.push_back(l);
  for (const ui::Label* l : Eprenoms.elements()) listes.push_back(l);
  masquer_tout(std::move(listes));
  Ejour.show();
  Etitre.set_caption("Calcul mental");
  affichage_titre();
  Emessage1.set_caption(question);
  affichage_message1();
}

void Fgenerale::etape1() {
  ecran_de_choix("Clique sur ton prénom !");

  const int x0 = Eprenoms[0].left();
  const int y0 = Eprenoms[0].top();
  int dx = 0;
  int dy = 0;
  for (int i = 1; i <= d_.nb_eleves; ++i) {
    ui::Label& nom = Eprenoms.load(i);
    // A long name takes smaller type, then an ellipsis, before the next column or the edge.
    const bool suivante = (i <= 10 && d_.nb_eleves > 10) || (i <= 20 && d_.nb_eleves > 20);
    const int place = suivante ? dp::colonne2_prenoms - dp::marge_noms
                               : dp::largeur_fenetre - dp::marge_noms - (x0 + dx);
    ui::fit_caption(nom, d_.prenom[static_cast<std::size_t>(i)], Eprenoms[0].font(), place);
    dy += dp::pas_prenoms;
    nom.set_position(x0 + dx, y0 + dy);
    if (i == 10) {
      dx = dp::colonne2_prenoms;
      dy = 0;
    }
    if (i == 20) {
      dx = dp::colonne3_prenoms;
      dy = 0;
    }
    // Three columns of ten: a hand-edited roster's extra pupils get a place but no name.
    if (i > max_eleves_classe) nom.set_caption("");
    nom.show();
    Eprenoms[0].hide();
  }
}

void Fgenerale::etape1bis() {
  ecran_de_choix("Clique sur ta classe !");

  const int x0 = Eclasses[0].left();
  const int y0 = Eclasses[0].top();
  int dx = 0;
  int dy = 0;
  // A long name takes smaller type, then an ellipsis; the second column stands right of the
  // first's widest name, and both keep within the window.
  const int place = dp::largeur_fenetre - dp::marge_noms - x0;
  const bool deux_colonnes = d_.nb_classes > 5;
  int large = 0;
  for (int i = 1; i <= d_.nb_classes; ++i) {
    ui::Label& classe = Eclasses.load(i);
    const int largeur = i > 5 ? place - dx : deux_colonnes ? (place - dp::marge_noms) / 2 : place;
    ui::fit_caption(classe, d_.nom_classe[static_cast<std::size_t>(i)], Eclasses[0].font(),
                    largeur);
    large = std::max(large, classe.width());
    dy += dp::pas_classes;
    classe.set_position(x0 + dx, y0 + dy);
    if (i == 5) {
      dx = std::max(dp::colonne2_classes, large + dp::marge_noms);
      dy = 0;
    }
    classe.show();
    Eclasses[0].hide();
  }
}

void Fgenerale::etape8() { ecran_de_choix("Clique sur ton prénom !"); }

void Fgenerale::Eclasses_Click(int index) {
  nav_.fermer_resultats_eleve();
  d_.etape = 1;
  d_.classe_courante = index;
  essais_mot_de_passe = 0;
  initialisation();
  etape1();
  Eclasses[0].hide();
  for (int i = 1; i <= d_.nb_classes; ++i)
    if (Eclasses.exists(i)) Eclasses[i].hide();
}

void Fgenerale::Eprenoms_Click(int index) {
  for (int i = 1; i <= d_.nb_eleves; ++i)
    if (Eprenoms.exists(i)) Eprenoms[i].hide();
  d_.eleve_courant = index;
  d_.niveau_courant = entier(d_.niveau_eleve[static_cast<std::size_t>(index)]);
  // His «Temps de réflexion» and his voice, from his own line of the fact file alone.
  {
    const std::string& prenom = d_.prenom[static_cast<std::size_t>(index)];
    const LectureFaits lu = lecture_faits_eleve(d_.classe_courante, prenom);
    d_.facteur_reflexion = facteur_reflexion(lu.fichier.eleve(prenom));
    d_.voix_du_tour = voix_haute(lu.fichier.eleve(prenom));
    appliquer_profil(profil_affichage(lu.fichier.eleve(prenom)));
  }
  d_.etape = 2;
  essais_mot_de_passe = 0;
  const EtatRecords records = initialisation_records(d_);
  if (!records.lecture.ok()) {
    signaler_lecture(ui::attention("Le tableau des records de ce niveau n'a pas pu être lu.\n" +
                                       records.lecture.message() +
                                       "\nLe jeu continue avec un podium vide.",
                                   ui::Icon::critical));
  }
  if (!records.creation.ok()) {
    // The pupil can still play; the podium starts empty and the teacher knows why.
    message(ui::attention("Le tableau des records de ce niveau n'a pas pu être créé.\n" +
                              records.creation.message() +
                              "\nLe jeu continue, mais les records ne seront peut-être pas gardés.",
                          ui::Icon::critical));
  }
  enchainement_etapes();
}

void Fgenerale::Ejoueur_Click() {
  // The next child must not find the previous one's results over the names.
  nav_.fermer_resultats_eleve();
  clear_drawing();
  d_.etape = 8;
  // The names of the class in memory: the roster is not read again.
  for (int i = 1; i <= d_.nb_eleves; ++i)
    if (Eprenoms.exists(i)) Eprenoms[i].show();
  enchainement_etapes();
}

// The release of the key that closes the box goes to this window without its press: the window
// drops it, so that closing a box with Enter never starts a turn.
void Fgenerale::message(const ui::Message& m) { s_.messages.show(m); }

}  // namespace vimbalo
