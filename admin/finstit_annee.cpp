// «Nouvelle année» for the class shown, and a deleted class brought back.

#include <cstdio>
#include <filesystem>

#include "admin/finstit.h"
#include "admin/frestauration.h"
#include "data/classe/nouvelle_annee.h"
#include "data/classe/restauration_classe.h"
#include "data/classe/suppression_classe.h"

namespace vimbalo {

void Finstit::etat_commandes_annee() {
  const bool classe_complete = !lecture_seule() && !d_.premier_lancement && !d_.nouvelle_classe;
  Bnouvelle_annee.set_enabled(classe_complete);
  Brestaurer.set_enabled(classe_complete && d_.nb_classes < max_classes);
  Bimporter.set_enabled(!lecture_seule());
}

void Finstit::Bnouvelle_annee_Click() {
  if (lecture_seule()) return;
  const std::string classe = "« " + nom_affiche(d_.classe_courante) + " »";
  if (s_.messages.show(ui::attention(
          "Nouvelle année pour la classe " + classe +
              " :\n\n"
              "les statistiques des élèves, les podiums des quatre niveaux\n"
              "et le suivi des tables de la classe sont remis à zéro ;\n"
              "les prénoms, les mots de passe, les niveaux et les paramètres restent.\n\n"
              "Les fichiers de la classe sont d'abord gardés tels qu'ils sont\n"
              "dans le dossier « archives » du dossier des données.\n\n"
              "Commencer la nouvelle année ?",
          ui::Icon::question, ui::Buttons::yes_no, ui::Answer::no)) != ui::Answer::yes)
    return;
  if (std::string raison; !verrou_assure(raison)) {
    refus("La nouvelle année ne peut pas commencer maintenant :\nla classe " + classe +
          " est ouverte dans une autre gestion (" + raison + ").");
    return;
  }
  // What the screen holds goes to the files first: the archive is the class as the teacher
  // leaves it.
  if (const std::string echecs = ecriture_classe(); !echecs.empty()) {
    refus("La nouvelle année de la classe " + classe +
          " n'a pas commencé : les modifications de l'écran\n"
          "doivent d'abord être enregistrées, et elles n'ont pas pu l'être.\n\n" +
          echecs + "\nRien n'a été remis à zéro ; les modifications restent à l'écran.");
    return;
  }
  const ui::Date j = s_.clock.today();
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", j.year % 10000, j.month % 100, j.day % 100);
  const ResultatNouvelleAnnee r =
      nouvelle_annee_classe(d_.classe_courante, nom_affiche(d_.classe_courante), date);
  const std::string archive =
      r.archive.empty() ? std::string() : (std::filesystem::current_path() / r.archive).string();
  if (r.a_terminer) {
    refus("La nouvelle année de la classe " + classe + " est commencée mais pas finie (" +
          r.statut.file + " : " + r.statut.reason +
          ").\nLe prochain Vimbalo qui ouvrira ce dossier la terminera avant toute lecture.\n\n"
          "Les fichiers de l'année passée sont gardés dans\n" +
          archive);
  } else if (!r.statut.ok()) {
    refus("La nouvelle année de la classe " + classe + " n'a pas commencé (" + r.statut.file +
          " : " + r.statut.reason +
          ").\n\nRien n'a été changé : les statistiques, les podiums et le suivi des tables\n"
          "sont ceux d'avant. Réessayez dans un moment." +
          (archive.empty() ? std::string()
                           : "\n\nUne copie des fichiers est restée dans\n" + archive));
  }
  // The statistics, podiums and facts as they are now on disk.
  chargement_classe();
  if (r.statut.ok() && !r.a_terminer)
    information("La classe " + classe +
                " commence sa nouvelle année.\n\nLes fichiers de l'année passée sont gardés "
                "dans\n" +
                archive);
}

void Finstit::Brestaurer_Click() {
  if (lecture_seule() || d_.premier_lancement || d_.nouvelle_classe) return;
  if (d_.nb_classes >= max_classes) {
    refus("Vimbalo gère au plus 10 classes.\nSupprimez une classe avant d'en restaurer une autre.");
    return;
  }
  const std::vector<ClasseMiseALEcart> classes = classes_mises_a_l_ecart();
  if (classes.empty()) {
    information("Aucune classe supprimée n'est gardée dans le dossier des données.");
    return;
  }
  const int numero = d_.nb_classes + 1;
  int choix = -1;
  {
    Frestauration fenetre(classes, numero);
    fenetre.set_scale(scale());
    fenetre.center_on_screen_of(*this);
    frestauration = &fenetre;
    fenetre.show_modal();
    frestauration = nullptr;
    choix = fenetre.choix();
  }
  if (choix < 0 || choix >= static_cast<int>(classes.size())) return;
  const ClasseMiseALEcart& c = classes[static_cast<std::size_t>(choix)];

  // The number it comes back under is not being given to a new class elsewhere; files left
  // there by an earlier deletion are set aside, as "Nouveau" does.
  TentativeVerrou t = verrou_edition_classe(numero);
  if (!t.tenu()) {
    refus("La classe ne peut pas être restaurée maintenant\n(" + t.raison() +
          ").\nUne autre gestion crée peut-être une classe : réessayez dans un moment.");
    return;
  }
  if (const WriteStatus s = mise_a_l_ecart_fichiers(numero); !s.ok()) {
    refus("La classe ne peut pas être restaurée :\n" + s.message());
    return;
  }
  const std::string nom = nom_de_restauration(d_, c);
  if (const WriteStatus s = restauration_classe(d_, c, nom); !s.ok()) {
    refus("La classe « " + nom + " » n'a pas pu être restaurée :\n" + s.message());
    return;
  }
  t.verrou.rendre();
  Lclasse.add_item(nom);
  etat_commandes_annee();
  information("La classe « " + nom +
              " » est revenue, avec ses élèves, ses paramètres,\n"
              "ses podiums et le suivi de ses tables.");
  // Shown as a class picked in the list is: the class left is offered its save.
  selectionner(Lclasse, numero - 1);
}

}  // namespace vimbalo
