#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vimbalo {

// What the command line asks for: `vimbalo [DOSSIER]`, `--help`, `--version`.
struct LigneDeCommande {
  enum class Action {
    lancer,   // start the program, on `dossier` when one is given
    aide,     // print the help and end
    version,  // print the version and end
    refus,    // print `refus` (one line) and end with status 2
  };
  Action action = Action::lancer;
  std::optional<std::string> dossier;
  std::string refus;
};

// Reads the arguments that follow the program's name. "--" ends the options, so that a folder
// whose name starts with a dash can still be given.
LigneDeCommande analyser_ligne_de_commande(const std::vector<std::string>& arguments);

// The text of --help; `dossier_actuel` is the folder the program would use now, when known.
std::string texte_aide(const std::optional<std::string>& dossier_actuel);

// The text of --version.
std::string texte_version();

}  // namespace vimbalo
