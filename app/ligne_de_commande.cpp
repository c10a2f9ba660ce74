#include "app/ligne_de_commande.h"

#include "vimbalo/version.h"

namespace vimbalo {
namespace {

LigneDeCommande refus(const std::string& raison) {
  return {LigneDeCommande::Action::refus, std::nullopt,
          "vimbalo : " + raison + " ; « vimbalo --help » donne l'aide."};
}

}  // namespace

LigneDeCommande analyser_ligne_de_commande(const std::vector<std::string>& arguments) {
  LigneDeCommande ligne;
  bool options_finies = false;
  for (const std::string& argument : arguments) {
    if (!options_finies && argument == "--") {
      options_finies = true;
      continue;
    }
    if (!options_finies && argument.size() > 1 && argument[0] == '-') {
      if (argument == "--help" || argument == "-h") return {LigneDeCommande::Action::aide, {}, {}};
      if (argument == "--version" || argument == "-V") {
        return {LigneDeCommande::Action::version, {}, {}};
      }
      return refus("option inconnue « " + argument + " »");
    }
    if (argument.empty()) return refus("le nom du dossier des données est vide");
    if (ligne.dossier)
      return refus("un seul dossier des données à la fois (« " + argument + " » de trop)");
    ligne.dossier = argument;
  }
  return ligne;
}

std::string texte_aide(const std::optional<std::string>& dossier_actuel) {
  std::string texte =
      "Utilisation : vimbalo [DOSSIER]\n"
      "Vimbalo, calcul mental : les tables de multiplication pour les classes de l'école "
      "primaire.\n"
      "\n"
      "Vimbalo lit et écrit les fichiers des classes dans un seul dossier, le dossier des "
      "données :\n"
      "  - le DOSSIER donné sur la ligne de commande, s'il y en a un ;\n"
      "  - sinon le dossier que nomme la variable d'environnement VIMBALO_DOSSIER ;\n"
      "  - sinon $XDG_DATA_HOME/vimbalo, c'est-à-dire ~/.local/share/vimbalo quand\n"
      "    XDG_DATA_HOME n'est pas définie.\n"
      "Un dossier qui n'existe pas encore est créé ; au premier lancement, Vimbalo y fait créer\n"
      "la première classe.\n"
      "\n"
      "Fichiers du dossier des données (texte Windows-1252, fins de ligne CR LF) :\n"
      "  classes        la liste des classes, une par ligne\n"
      "  classe.00N     les élèves de la classe N et leurs résultats (N : dernier chiffre du\n"
      "                 numéro de la classe)\n"
      "  options.00N    les paramètres des jeux de la classe N\n"
      "  recordL.00N    les podiums du niveau L de la classe N\n"
      "  faits.00N      pour chaque élève de la classe N, comment chaque multiplication a été\n"
      "                 réussie, son temps de réflexion, et le seuil de la réponse sue\n"
      "  archives/      un dossier par « Nouvelle année » : les fichiers de la classe tels\n"
      "                 qu'ils étaient, et un LISEZMOI.txt\n"
      "Pour sauvegarder les classes ou les emporter ailleurs, copiez le dossier entier.\n";
  if (dossier_actuel) texte += "\nDossier des données actuel : " + *dossier_actuel + "\n";
  texte +=
      "\n"
      "Options :\n"
      "  -h, --help     affiche cette aide et termine\n"
      "  -V, --version  affiche la version et termine\n";
  return texte;
}

std::string texte_version() { return std::string("vimbalo ") + version + "\n"; }

}  // namespace vimbalo
