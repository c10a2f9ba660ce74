#include "app/dossier_donnees.h"

#include <cerrno>
#include <system_error>

#include "data/plateforme/chemins.h"
#include "data/plateforme/dossiers.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"
#include "data/plateforme/processus.h"

namespace vimbalo {
namespace fs = std::filesystem;
namespace {

std::optional<std::string> variable(const char* nom) {
  std::optional<std::string> valeur = plateforme::variable_d_environnement(nom);
  if (valeur && valeur->empty()) return std::nullopt;
  return valeur;
}

// A folder's own wording for a missing or misplaced part of its path; the writers' French
// reasons for everything else.
std::string cause(int numero) {
  switch (numero) {
    case ENOTDIR:
      return "un élément du chemin est un fichier, pas un dossier";
    case ENOENT:
      return "un élément du chemin n'existe pas";
    default:
      return plateforme::raison_systeme(numero);
  }
}

std::string refus(const std::string& probleme, const fs::path& dossier, int numero) {
  std::string texte = "Le dossier des données de Vimbalo " + probleme + " :\n" +
                      plateforme::texte_du_chemin(dossier);
  if (numero != 0) texte += "\nCause : " + cause(numero) + ".";
  texte +=
      "\nDonnez un autre dossier sur la ligne de commande (vimbalo DOSSIER) ou dans la variable "
      "VIMBALO_DOSSIER.";
  return texte;
}

// Writes `octets` to a file, replacing it; the code of the failure, or 0.
int ecrire_nouveau_fichier(const fs::path& chemin, const std::string& octets) {
  plateforme::Fichier f = plateforme::creer_ou_vider(chemin);
  if (!f.ouvert()) return f.erreur();
  int numero = f.ecrire_tout(octets);
  if (const int e = f.fermer(); e != 0 && numero == 0) numero = e;
  return numero;
}

// Writes one byte in a file of its own in the folder, then removes it: the code of the failure,
// or 0. The file's name is a new one (fichier_temporaire_unique): never a file, nor a link to
// one, that somebody put in a shared folder under a name they could guess.
int essai_ecriture(const fs::path& dossier) {
  fs::path nom;
  plateforme::Fichier f = plateforme::fichier_temporaire_unique(
      dossier, ".vimbalo-essai-" + std::to_string(plateforme::numero_de_processus()) + "-", nom);
  if (!f.ouvert()) return f.erreur();
  int numero = f.ecrire_tout("?");
  if (const int e = f.fermer(); e != 0 && numero == 0) numero = e;
  plateforme::supprimer(plateforme::texte_du_chemin(nom));
  return numero;
}

}  // namespace

Environnement environnement_du_processus() {
  Environnement e{variable("VIMBALO_DOSSIER"), variable("XDG_DATA_HOME"), variable("HOME")};
  if (!e.home) e.home = plateforme::dossier_personnel();
  return e;
}

ChoixDossier choisir_dossier_donnees(const std::optional<std::string>& argument,
                                     const Environnement& environnement) {
  fs::path dossier;
  if (argument && !argument->empty()) {
    dossier = plateforme::chemin_utf8(*argument);
  } else if (environnement.vimbalo_dossier && !environnement.vimbalo_dossier->empty()) {
    dossier = plateforme::chemin_utf8(*environnement.vimbalo_dossier);
  } else if (environnement.xdg_data_home &&
             plateforme::chemin_utf8(*environnement.xdg_data_home).is_absolute()) {
    dossier = plateforme::chemin_utf8(*environnement.xdg_data_home) / "vimbalo";
  } else if (environnement.home && !environnement.home->empty()) {
    dossier = plateforme::chemin_utf8(*environnement.home) / ".local" / "share" / "vimbalo";
  } else {
    return {{},
            "Vimbalo ne trouve pas de dossier personnel (la variable HOME n'est pas définie).\n"
            "Donnez le dossier des données sur la ligne de commande (vimbalo DOSSIER) ou dans la "
            "variable VIMBALO_DOSSIER."};
  }
  std::error_code ec;
  fs::path absolu = fs::absolute(dossier, ec);
  if (ec) return {dossier, refus("ne peut pas être trouvé", dossier, plateforme::code_systeme(ec))};
  return {absolu.lexically_normal(), {}};
}

OuvertureDossier ouvrir_dossier_donnees(const fs::path& dossier) {
  OuvertureDossier resultat;
  std::error_code ec;
  const fs::file_status etat = fs::status(dossier, ec);
  if (!fs::exists(etat)) {
    fs::create_directories(dossier, ec);
    if (ec) return {false, refus("ne peut pas être créé", dossier, plateforme::code_systeme(ec))};
    // The one-byte class list of a fresh installation: the first start creates the first class.
    if (const int numero = ecrire_nouveau_fichier(dossier / "classes", "\n")) {
      return {false, refus("n'est pas accessible en écriture", dossier, numero)};
    }
    resultat.cree = true;
  } else if (!fs::is_directory(etat)) {
    return {false, refus("n'est pas un dossier", dossier, 0)};
  } else {
    // Every save writes a temporary file beside the one it replaces: try one now, rather than
    // let the teacher find out after the first class is typed in.
    const int numero = essai_ecriture(dossier);
    if (numero != 0) return {false, refus("n'est pas accessible en écriture", dossier, numero)};
  }
  fs::current_path(dossier, ec);
  if (ec) return {false, refus("ne peut pas être ouvert", dossier, plateforme::code_systeme(ec))};
  return resultat;
}

}  // namespace vimbalo
