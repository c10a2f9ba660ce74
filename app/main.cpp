#include <iostream>
#include <string>
#include <vector>

#include "app/dossier_donnees.h"
#include "app/ligne_de_commande.h"
#include "app/programme.h"
#include "data/plateforme/chemins.h"
#include "data/plateforme/dossiers.h"
#include "ui/application.h"
#include "ui/qt_message_boxes.h"

namespace {

// A data folder Vimbalo cannot use: said in a message box, and on the terminal it came from.
int refuser_dossier(const std::string& texte) {
  std::cerr << "vimbalo : " << texte << '\n';
  ui::QtMessageBoxes().show(ui::attention(texte, ui::Icon::critical));
  return 1;
}

// Help, version and refusals are answered on the terminal, without a window.
int repondre(const vimbalo::LigneDeCommande& ligne) {
  using Action = vimbalo::LigneDeCommande::Action;
  if (ligne.action == Action::refus) {
    std::cerr << ligne.refus << '\n';
    return 2;
  }
  if (ligne.action == Action::version) {
    std::cout << vimbalo::texte_version();
  } else {
    const auto choix =
        vimbalo::choisir_dossier_donnees(std::nullopt, vimbalo::environnement_du_processus());
    std::cout << vimbalo::texte_aide(
        choix.refus.empty() ? std::optional(vimbalo::plateforme::texte_du_chemin(choix.dossier))
                            : std::nullopt);
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const auto ligne =
      vimbalo::analyser_ligne_de_commande(vimbalo::plateforme::arguments_du_programme(argc, argv));
  if (ligne.action != vimbalo::LigneDeCommande::Action::lancer) return repondre(ligne);

  // Qt is given no argument: they are all ours, even a folder named like one of its options.
  int qt_argc = 1;
  ui::Application application(qt_argc, argv);
  const auto choix =
      vimbalo::choisir_dossier_donnees(ligne.dossier, vimbalo::environnement_du_processus());
  if (!choix.refus.empty()) return refuser_dossier(choix.refus);
  // From here on every file is read and written in the data folder, the current folder.
  const auto ouverture = vimbalo::ouvrir_dossier_donnees(choix.dossier);
  if (!ouverture.refus.empty()) return refuser_dossier(ouverture.refus);

  vimbalo::Programme programme(application);
  programme.demarrer();
  if (programme.termine()) return 0;
  return application.run();
}
