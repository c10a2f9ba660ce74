// The class commands: the list, a new class, its name, deleting a class.

#include <utility>
#include <vector>

#include "admin/finstit.h"
#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/restauration_classe.h"
#include "data/classe/suppression_classe.h"
#include "data/fichiers/textes.h"
#include "data/modele/nom_classe.h"
#include "data/partage/journal_classes.h"

namespace vimbalo {

namespace {

// The class list as it is on disk now; the current class keeps the name the screen gives it (a
// rename here is written at the save) unless it is shown read only. Unchanged when the list
// cannot be read.
void liste_du_disque(Donnees& d, bool lecture_seule) {
  const ListeSurDisque l = liste_classes_sur_disque();
  if (!l.status.ok() || l.noms.empty()) return;
  const auto c = static_cast<std::size_t>(d.classe_courante);
  const std::string courante = d.nom_classe[c];
  for (std::size_t i = 1; i <= static_cast<std::size_t>(max_classes); ++i)
    d.nom_classe[i] = i <= l.noms.size() ? l.noms[i - 1] : std::string();
  d.nb_classes = static_cast<int>(l.noms.size());
  if (!lecture_seule && c <= l.noms.size()) d.nom_classe[c] = courante;
}

int numero_de_classe(const Donnees& d, const std::string& nom) {
  for (int i = 1; i <= d.nb_classes; ++i)
    if (d.nom_classe[i] == nom) return i;
  return 0;
}

}  // namespace

std::string Finstit::nom_affiche(int classe) const {
  return classe >= 1 && classe <= max_classes ? d_.nom_classe[classe] : std::string();
}

bool Finstit::nommage_en_cours() const { return d_.nouvelle_classe && !nom_valide_; }

void Finstit::initialisation_liste_classes() {
  if (d_.premier_lancement) {
    etat_premier_lancement();
    d_.classe_courante = 1;
    return;
  }
  for (int i = 1; i <= d_.nb_classes; ++i) Lclasse.add_item(d_.nom_classe[i]);
  const int depart = classe_de_depart(d_.classe_courante);
  if (depart > 1 && depart != classe_de_la_porte) signaler_options_illisibles(1);
  d_.classe_courante = depart > 0 ? depart : 1;
  if (depart == 0 && !ouverture_autorisee(1)) {
    // No class may be shown: the screen hands back at once, without showing anything.
    nav_.retour_au_jeu();
    return;
  }
  // The "Gestion" action asked for the first selection to be passed over: it is the screen's
  // own, made without the save question, and the class is loaded here.
  d_.ignorer_evenement = 0;
  selection_classe_silencieuse(d_.classe_courante);
  chargement_classe();
}

// Every way a class comes on screen ends here: the class read is shown only once the guard lets
// it, whichever number it has now. A class kept closed gives way to the first class that may be
// shown, and when none may, the screen hands back to the game.
void Finstit::chargement_classe() {
  for (int essai = 0; essai <= max_classes; ++essai) {
    if (lecture_classe()) return;
    const int autre = classe_de_depart(1);
    if (autre == 0 || autre == d_.classe_courante) break;
    d_.classe_courante = autre;
    selection_classe_silencieuse(autre);
  }
  affichage_eleves();
  d_.classes_ouvertes.clear();
  nav_.retour_au_jeu();
}

bool Finstit::lecture_classe() {
  // The lock first: what is read then is not being changed by another administration screen.
  TentativeVerrou verrou = prise_classe();
  // An operation on the classes that another computer left half done is finished first; when it
  // cannot be, the class is shown read only.
  const ReadStatus ordre = classes_en_ordre();
  const ReadStatus lus = initialisation_noms(d_);
  const ReadStatus noms = ordre.ok() ? lus : ordre;
  suivi_ = suivi_du_chargement(d_);
  const ReadStatus options = initialisation_options(d_);
  if (!garde_au_chargement(options)) {
    verrou.verrou.rendre();
    classe_fermee();
    return false;
  }
  init_seuil_faits();
  fin_lecture_seule();
  // Another class's passwords are shown as stars until the teacher asks again.
  Cvoir_motdepasse.set_value(0);
  affichage_eleves();
  // Every control of the parameters shows the class just loaded, master password included.
  init_parametres_du_jeu();
  ouverture_classe(std::move(verrou), noms, options);
  etat_commandes_annee();
  return true;
}

// The screen's own selection: no question, no handler.
void Finstit::selection_classe_silencieuse(int classe) {
  const EvenementsPropres propres(*this);
  Lclasse.set_list_index(classe - 1);
  Lclasse.set_text(d_.nom_classe[classe]);
}

void Finstit::selectionner(ui::ComboBox& liste, int index) {
  // Passing through "no entry" runs the handler once more, and it does nothing then.
  if (liste.list_index() == index) liste.set_list_index(-1);
  liste.set_list_index(index);
}

void Finstit::Lclasse_Click() {
  const int choisie = Lclasse.list_index() + 1;
  if (d_.premier_lancement || evenement_propre_ || choisie < 1) return;
  if (nommage_en_cours()) {
    // Picking a class ends the creation of the new one, which had no name yet.
    if (choisie == d_.nb_classes) return;
    abandon_creation();
    if (choisie == d_.classe_courante) return;
    // abandon_creation showed the class shown before the new one: the list shows the pick again.
    selection_classe_silencieuse(choisie);
  }
  // The class picked is found by its name in the list as it is now: another computer may have
  // deleted a class before it, and given its number to the next one.
  const std::string voulue = Lclasse.list(choisie - 1);
  const int nb_avant = d_.nb_classes;
  liste_du_disque(d_, lecture_seule());
  rafraichir_liste_classes();
  int numero = numero_de_classe(d_, voulue);
  // A name not on disk with as many classes as before: renamed (here without saving, or
  // elsewhere), and no number moved.
  if (numero == 0 && d_.nb_classes == nb_avant) numero = choisie;
  if (numero == 0 || !ouverture_autorisee(numero)) {
    if (numero == 0)
      refus("La classe « " + voulue +
            " » n'est plus dans la liste :\nelle a été supprimée ou renommée sur un autre "
            "ordinateur.");
    selection_classe_silencieuse(d_.classe_courante);
    return;
  }
  // A class shown read only has nothing to save.
  if (!lecture_seule() && message_changement_classe() == ui::Answer::yes && !sauvegarde_classe()) {
    selection_classe_silencieuse(d_.classe_courante);
    return;
  }
  d_.classe_courante = numero_de_classe(d_, voulue) ? numero_de_classe(d_, voulue) : numero;
  selection_classe_silencieuse(d_.classe_courante);
  chargement_classe();
}

ui::Answer Finstit::message_changement_classe() {
  return s_.messages.show(ui::attention(
      "Vous allez changer de classe.\nVoulez-vous sauvegarder les paramètres de cette classe ?",
      ui::Icon::question, ui::Buttons::yes_no_cancel, ui::Answer::cancel));
}

void Finstit::Bnouveau2_Click() {
  if (d_.nb_classes >= max_classes) {
    refus("Vimbalo gère au plus 10 classes.\nSupprimez une classe avant d'en créer une autre.");
    return;
  }
  if (!d_.premier_lancement &&
      s_.messages.show(ui::attention(
          "Voulez-vous sauvegarder les modifications\navant de changer de classe ?",
          ui::Icon::question, ui::Buttons::yes_no_cancel, ui::Answer::cancel)) == ui::Answer::yes &&
      !sauvegarde_classe())
    return;
  // The new class comes after the last class as it is now: classes created meanwhile on other
  // computers are kept, and shown.
  liste_du_disque(d_, lecture_seule());
  rafraichir_liste_classes();
  if (d_.nb_classes >= max_classes) {
    refus("Vimbalo gère au plus 10 classes.\nSupprimez une classe avant d'en créer une autre.");
    return;
  }
  if (!prise_nouvelle_classe()) return;
  // Files left under the new number by an earlier deletion belong to no class: they are put
  // aside, so that the new class starts with nothing of another's.
  if (const WriteStatus s = mise_a_l_ecart_fichiers(d_.nb_classes + 1); !s.ok()) {
    fin_creation(true);
    refus("La nouvelle classe ne peut pas être créée :\n" + s.message());
    return;
  }
  d_.nouvelle_classe = true;
  nom_valide_ = false;
  classe_avant_nouveau_ = d_.classe_courante;
  etat_nommage();
  Lclasse.add_item("");
  ++d_.nb_classes;
  d_.classe_courante = d_.nb_classes;
  d_.nom_classe[d_.classe_courante].clear();
  Lclasse.set_text("");
  Lclasse.set_focus();
}

// The new class had no name yet: it goes, and the class shown before it is current again (its
// pupils and options are still those in memory).
void Finstit::abandon_creation() {
  Lclasse.remove_item(d_.nb_classes - 1);
  d_.nom_classe[d_.nb_classes].clear();
  --d_.nb_classes;
  d_.classe_courante = classe_avant_nouveau_;
  d_.nouvelle_classe = false;
  fin_creation(true);
  etat_normal();
  selection_classe_silencieuse(d_.classe_courante);
}

void Finstit::Bvalider2_Click() {
  const std::string t = Lclasse.text();
  std::vector<std::string> autres;
  for (int i = 1; i <= d_.nb_classes; ++i)
    if (i != d_.classe_courante) autres.push_back(d_.nom_classe[i]);
  const VerdictNomClasse verdict = verdict_nom_classe(t, autres);
  switch (verdict.defaut) {
    case DefautNomClasse::aucun:
      break;
    case DefautNomClasse::une_lettre:
      refus("Le nom de la classe\ndoit avoir plus d'une lettre !");
      Lclasse.set_text("");
      break;
    case DefautNomClasse::vide:
      refus("Il faut saisir un nom de classe\navant de cliquer sur valider !");
      break;
    case DefautNomClasse::trop_long:
      refus("Le nom de la classe ne peut pas dépasser " + std::to_string(lettres_max_nom_classe) +
            " lettres :\nil doit tenir sur l'écran de jeu.\nChoisissez un nom plus court.");
      break;
    case DefautNomClasse::caractere:
      refus(verdict.probleme + "\nChoisissez un autre nom de classe.");
      break;
    case DefautNomClasse::deja_pris:
      message_classe_non_unique();
      break;
  }
  if (!verdict.ok()) {
    Lclasse.set_focus();
    return;
  }
  if (d_.premier_lancement || nommage_en_cours()) {
    etat_premier_eleve();
    information(
        "Pour enregistrer un élève,\ncliquez sur le bouton NOUVEAU,\nsaisissez le prénom,\n"
        "puis VALIDER.\n\nRépétez cette opération pour\nchaque nouvel élève.\n\n"
        "Pour prendre toute la classe d'une liste\n(export du registre, tableur, texte),\n"
        "cliquez sur « Importer des élèves... ».");
    Frame2.set_fore_color(ui::black);
    Frame1.set_fore_color(ui::red);
    Lprenom.clear();
    d_.nb_eleves = 0;
    Lprenom.set_fore_color(ui::red);
    Lprenom.set_text("Cliquer sur Nouveau");
    Bnouveau_eleve.set_default(true);
    Bfin.set_default(false);
    Enumero.set_caption("");
    nom_valide_ = true;
    fin_creation(false);
  }
  Lclasse.set_item(d_.classe_courante - 1, t);
  Lclasse.set_text(t);
  d_.nom_classe[d_.classe_courante] = t;
}

void Finstit::rafraichir_liste_classes() {
  bool pareil = Lclasse.list_count() == d_.nb_classes;
  for (int i = 1; pareil && i <= d_.nb_classes; ++i)
    pareil = Lclasse.list(i - 1) == d_.nom_classe[i];
  if (pareil) return;
  {
    const EvenementsPropres propres(*this);
    Lclasse.clear();
    for (int i = 1; i <= d_.nb_classes; ++i) Lclasse.add_item(d_.nom_classe[i]);
  }
  selection_classe_silencieuse(d_.classe_courante);
}

void Finstit::message_classe_non_unique() { refus("Cette classe n'est pas unique."); }

void Finstit::Bsupprimer2_Click() { suppression_classe(); }

void Finstit::suppression_classe() {
  if (d_.nb_classes == 1) {
    refus("Il faut au moins une classe !");
    return;
  }
  if (s_.messages.show(ui::attention("Voulez-vous vraiment supprimer cette classe ?.",
                                     ui::Icon::question, ui::Buttons::yes_no, ui::Answer::no)) !=
      ui::Answer::yes)
    return;
  // The files follow the classes at once: a class read from now on is read under its new
  // number. The deleted class's edits are not written anywhere.
  const int supprimee = d_.classe_courante;
  {
    // The later classes' files move down one number: none may be open in another gestion.
    std::vector<Verrou> deplacees;
    if (std::string raison; !verrou_assure(raison)) {
      refus("La classe « " + nom_affiche(supprimee) +
            " » ne peut pas être supprimée maintenant\n(" + raison + ").");
      return;
    }
    if (!prise_classes_deplacees(deplacees)) return;
    // The files set aside do not hold the class's name: it is kept beside them, so that the
    // class can be brought back as it was called.
    const std::string nom_garde = garder_nom_classe_supprimee(supprimee, nom_affiche(supprimee));
    if (const WriteStatus s = suppression_classe_fichiers(d_, suivi_.nom_classe_lu); !s.ok()) {
      oublier_nom_classe_supprimee(nom_garde);
      rafraichir_liste_classes();  // the list as it is now, when it changed elsewhere
      refus("La classe « " + nom_affiche(supprimee) + " » n'a pas pu être supprimée :\n" +
            s.message());
      return;
    }
  }
  verrou_.rendre();

  Lclasse.clear();
  for (int i = 1; i <= d_.nb_classes; ++i) Lclasse.add_item(d_.nom_classe[i]);
  const int depart = classe_de_depart(1);
  if (depart == 0 && !ouverture_autorisee(1)) {
    // Every class left is guarded by a password not typed: nothing more may be shown.
    classe_fermee();
    affichage_eleves();
    d_.classes_ouvertes.clear();
    nav_.retour_au_jeu();
    return;
  }
  d_.classe_courante = depart > 0 ? depart : 1;
  selection_classe_silencieuse(d_.classe_courante);
  Lclasse.set_focus();
  chargement_classe();
}

}  // namespace vimbalo
