// The administration screen as a whole: opening, its states, the save of the class and the ways
// out.

#include <vector>

#include "admin/finstit.h"
#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/fichiers/nombres.h"
#include "vimbalo/version.h"

namespace vimbalo {

void Finstit::Form_Load() {
  initialisation_liste_classes();
  // A class shown has had its pupils and parameters filled by its loading; the first run has
  // none, and its defaults are set here.
  if (!d_.premier_lancement) return;
  affichage_eleves();
  init_parametres_du_jeu();
}

void Finstit::Form_Activate() {
  set_caption(titre_fenetre);
  if (!d_.premier_lancement) return;
  information(
      "Bienvenue dans Vimbalo !\n\nPour créer une classe,\ncliquez sur le bouton NOUVEAU,\n"
      "saisissez le nom de la classe,\npuis VALIDER.");
  Lclasse.set_fore_color(ui::red);
  Frame2.set_fore_color(ui::red);
  Lclasse.set_text("Cliquer sur NOUVEAU");
  Bnouveau2.set_default(true);
  Bstat.hide();
  Bapropos.hide();
  Bfin.hide();
}

void Finstit::etat_premier_lancement() {
  Frame1.hide();
  Frame3.hide();
  activer({&CmotdepasseM, &TmotdepasseM, &Cmotdepasse_enfant, &Bvalider2, &Bsupprimer2, &Bretour,
           &Bstat},
          false);
  Bnouveau2.set_default(true);
  etat_commandes_annee();
}

void Finstit::etat_nommage() {
  Frame1.hide();
  Frame3.hide();
  activer({&CmotdepasseM, &TmotdepasseM, &Cmotdepasse_enfant, &Bsupprimer2, &Bretour, &Bstat,
           &Bnouveau2},
          false);
  Lclasse.set_fore_color(ui::black);
  Bvalider2.set_enabled(true);
  Bvalider2.set_default(true);
  etat_commandes_annee();
}

void Finstit::etat_premier_eleve() {
  Bvalider2.set_default(false);
  activer({&BDnumero, &Oniv1, &Oniv2, &Oniv3, &Oniv4, &Tmotdepasse, &Cvoir_motdepasse, &Oreflexion1,
           &Oreflexion2, &Oreflexion3, &Freglages},
          false);
  Frame1.show();
  Frame2.hide();
  Frame3.hide();
  activer({&CmotdepasseM, &TmotdepasseM, &Cmotdepasse_enfant, &Bnouveau2, &Bsupprimer2}, true);
  activer({&Bsupprimer, &Bvalider}, false);
  etat_commandes_annee();
}

void Finstit::etat_normal() {
  Frame1.show();
  Frame2.show();
  Frame3.show();
  activer({&Oniv1,        &Oniv2,
           &Oniv3,        &Oniv4,
           &Tmotdepasse,  &Cvoir_motdepasse,
           &Oreflexion1,  &Oreflexion2,
           &Oreflexion3,  &Freglages,
           &Bvalider,     &BDnumero,
           &Bsupprimer,   &Bnouveau_eleve,
           &Bstat,        &Bretour,
           &Bnouveau2,    &Bvalider2,
           &Bsupprimer2,  &CmotdepasseM,
           &TmotdepasseM, &Cmotdepasse_enfant},
          true);
  Bvalider2.set_default(false);
  Frame1.set_fore_color(ui::black);
  Frame2.set_fore_color(ui::black);
  Lclasse.set_fore_color(ui::black);
  Lprenom.set_fore_color(ui::black);
  etat_commandes_annee();
}

std::string Finstit::ecriture_classe() {
  // A class shown read only is not this screen's to write: nothing of it can have changed here.
  if (lecture_seule()) return {};
  retrait_eleves_sans_prenom();
  const std::string entete =
      "La classe « " + nom_affiche(d_.classe_courante) + " » n'a pas pu être enregistrée :\n";
  if (std::string raison; !verrou_assure(raison))
    return entete + "elle est ouverte dans une autre gestion (" + raison + ").\n";
  // The class list, the roster merged with the turns played meanwhile, the options and the
  // fact file, written as one.
  const ResultatAdministration r = sauvegarde_administration(d_, suivi_);
  rafraichir_liste_classes();
  // A roster that cannot be read is not replaced: the pupils' statistics it holds would be lost.
  if (!r.lecture.ok())
    return entete + r.lecture.message() + "\nRien n'a été écrit : ce fichier n'est pas remplacé.\n";
  if (r.ok()) {
    // Its name and password as the teacher has just written them, the class stays open to her.
    ouverte_ici();
    return {};
  }
  // The class's files are written as one: none of them, or all once the journal is finished.
  if (r.a_terminer)
    return entete + r.premier_echec().message() +
           "\nL'enregistrement est commencé : le prochain Vimbalo qui ouvrira ce dossier ou y "
           "enregistrera le terminera avant toute lecture.\n";
  return entete + r.premier_echec().message() + "\nRien n'a été écrit.\n";
}

bool Finstit::sauvegarde_classe() {
  const std::string echecs = ecriture_classe();
  if (echecs.empty()) return true;
  refus(echecs + "\nLes modifications restent à l'écran : elles ne sont pas perdues.");
  return false;
}

bool Finstit::sauvegarde_avant_de_partir(const std::string& action) {
  const std::string echecs = ecriture_classe();
  if (echecs.empty()) return true;
  return s_.messages.show(ui::attention(
             echecs + "\n" + action + " sans enregistrer les modifications ?", ui::Icon::question,
             ui::Buttons::yes_no, ui::Answer::no)) == ui::Answer::yes;
}

std::vector<int> Finstit::niveaux_sans_table() const {
  std::vector<int> niveaux;
  for (int n = 1; n <= nb_niveaux; ++n) {
    bool eleves = false;
    for (int i = 1; i <= d_.nb_eleves && !eleves; ++i)
      eleves = !d_.prenom[i].empty() && nombre(d_.niveau_eleve[i]) == n;
    // A family of facts asks its facts whatever the tables ticked.
    bool table = d_.ensemble_niveau[static_cast<std::size_t>(n)] != 0;
    for (int t = 1; t <= 9; ++t) table = table || d_.choix_table[t][static_cast<std::size_t>(n)];
    if (eleves && !table) niveaux.push_back(n);
  }
  return niveaux;
}

bool Finstit::depart_sans_tables_accepte() {
  if (lecture_seule() || d_.premier_lancement || nommage_en_cours()) return true;
  const std::vector<int> niveaux = niveaux_sans_table();
  if (niveaux.empty()) return true;
  std::string liste;
  for (std::size_t i = 0; i < niveaux.size(); ++i) {
    if (i > 0) liste += i + 1 == niveaux.size() ? " et " : ", ";
    liste += std::to_string(niveaux[i]);
  }
  const bool un = niveaux.size() == 1;
  const std::string texte =
      std::string(un ? "Aucune table n'est cochée pour le niveau "
                     : "Aucune table n'est cochée pour les niveaux ") +
      liste +
      (un ? ", qui a des élèves :\nils ne pourront pas jouer."
          : ", qui ont des élèves :\nils ne pourront pas jouer.") +
      "\n\nVoulez-vous revenir aux paramètres de jeu\npour choisir leurs tables ?";
  if (s_.messages.show(ui::attention(texte, ui::Icon::question, ui::Buttons::yes_no,
                                     ui::Answer::yes)) != ui::Answer::yes)
    return true;
  // Back to the parameters, on the first level to set.
  Option[niveaux.front()]->set_value(true);
  Option[niveaux.front()]->set_focus();
  return false;
}

void Finstit::Bretour_Click() {
  if (!depart_sans_tables_accepte()) return;
  d_.classe_choisie = false;
  if (!sauvegarde_avant_de_partir("Revenir au jeu")) return;
  verrou_.rendre();
  d_.classes_ouvertes.clear();
  nav_.retour_au_jeu();
}

void Finstit::Bfin_Click() {
  if (d_.premier_lancement) {
    nav_.quitter();
    return;
  }
  if (s_.messages.show(ui::attention("Voulez-vous vraiment quitter le programme ?",
                                     ui::Icon::question, ui::Buttons::yes_no, ui::Answer::yes)) !=
      ui::Answer::yes)
    return;
  // A class still without a name is not created: the class shown before it is saved instead.
  if (nommage_en_cours()) abandon_creation();
  if (!depart_sans_tables_accepte()) return;
  if (!sauvegarde_avant_de_partir("Quitter le programme")) return;
  verrou_.rendre();
  nav_.quitter();
}

void Finstit::Bstat_Click() {
  if (!sauvegarde_classe()) return;
  nav_.ouvrir_statistiques_classe();
}

void Finstit::Bapropos_Click() { nav_.ouvrir_a_propos(); }

void Finstit::Form_QueryUnload() { Bfin_Click(); }

}  // namespace vimbalo
