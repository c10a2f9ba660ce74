#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vimbalo {

// The environment variables that name the data folder, read once at start.
struct Environnement {
  std::optional<std::string> vimbalo_dossier;  // VIMBALO_DOSSIER
  std::optional<std::string> xdg_data_home;    // XDG_DATA_HOME
  std::optional<std::string> home;             // HOME, else the account's home folder
};
Environnement environnement_du_processus();

// The data folder, made absolute, or why none can be named (`refus`, lines for a message box).
struct ChoixDossier {
  std::filesystem::path dossier;
  std::string refus;
};

// The folder given on the command line, else VIMBALO_DOSSIER, else $XDG_DATA_HOME/vimbalo
// (~/.local/share/vimbalo). Empty variables count as unset; a relative XDG_DATA_HOME is ignored,
// a relative folder is taken from the current folder.
ChoixDossier choisir_dossier_donnees(const std::optional<std::string>& argument,
                                     const Environnement& environnement);

struct OuvertureDossier {
  bool cree = false;  // the folder did not exist and now holds the first-run class list
  std::string refus;  // empty when the folder is ready and is the current folder
};

// Creates the folder when it does not exist yet, with a one-byte class list that starts the
// first run; checks that a file can be written in it; makes it the current folder.
OuvertureDossier ouvrir_dossier_donnees(const std::filesystem::path& dossier);

}  // namespace vimbalo
