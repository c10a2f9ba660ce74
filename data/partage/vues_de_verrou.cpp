// The first sighting of a lock, kept for this computer's next programs.

#include "data/partage/vues_de_verrou.h"

#include <charconv>
#include <utility>

#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/machine.h"
#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo {
namespace {

constexpr std::size_t max_octets_vue = 512;
constexpr std::string_view en_tete = "Vimbalo : verrou vu par cet ordinateur";

std::optional<long long> entier(std::string_view texte) {
  long long n = 0;
  const char* fin = texte.data() + texte.size();
  const auto [arret, erreur] = std::from_chars(texte.data(), fin, n);
  if (texte.empty() || erreur != std::errc() || arret != fin) return std::nullopt;
  return n;
}

// The file's modification time as the server knows it now.
std::optional<long long> heure_du_fichier(const plateforme::Fichier& f) {
  const auto dit = f.demander_au_serveur(plateforme::heure_demandee);
  if (!dit || !dit->modifie) return std::nullopt;
  return dit->modifie->secondes * 1'000'000'000LL + dit->modifie->nanosecondes;
}

struct Vue {
  std::string empreinte;
  long long depuis = 0;
};

// The sighting as the file holds it; nullopt for anything else (a file anybody may have put
// there is only believed when well formed).
std::optional<Vue> lire_vue(const std::string& nom) {
  const FileLines lu = read_file_lines(nom, max_octets_vue);
  if (!lu.lines || lu.lines->size() != 3 || (*lu.lines)[0] != en_tete) return std::nullopt;
  const std::string& signature = (*lu.lines)[1];
  const std::string& vu = (*lu.lines)[2];
  if (signature.rfind("signature=", 0) != 0 || vu.rfind("vu=", 0) != 0) return std::nullopt;
  const auto depuis = entier(std::string_view(vu).substr(3));
  if (!depuis) return std::nullopt;
  return Vue{signature.substr(10), *depuis};
}

// Written beside and renamed over: a next program never reads it half written. A failure only
// means the next program counts from its own sighting.
void ecrire_vue(const std::string& nom, const Vue& v) {
  const std::string temporaire = nom_temporaire_unique(nom);
  plateforme::Fichier f = plateforme::creer_exclusif(temporaire);
  if (!f.ouvert()) return;
  const std::string texte = std::string(en_tete) + "\r\nsignature=" + v.empreinte +
                            "\r\nvu=" + std::to_string(v.depuis) + "\r\n";
  const bool ecrit = f.ecrire_tout(texte) == 0;
  if (f.fermer() != 0 || !ecrit || plateforme::renommer(temporaire, nom) != 0)
    plateforme::supprimer(temporaire);
}

}  // namespace

std::optional<long long> heure_du_dossier(const std::string& dossier) {
  const std::string sonde = nom_temporaire_unique(dossier == "." ? ".verrou" : dossier + ".verrou");
  plateforme::Fichier f = plateforme::creer_exclusif(sonde, plateforme::Droits::prives);
  if (!f.ouvert()) return std::nullopt;
  // A byte written: the server stamps the file then, by its own clock.
  const bool ecrit = f.ecrire_tout("\n") == 0;
  const auto heure = ecrit ? heure_du_fichier(f) : std::nullopt;
  f = {};
  plateforme::supprimer(sonde);
  return heure;
}

std::string nom_de_la_vue(const std::string& nom) {
  return nom + ".vu." + etiquette_de_cet_ordinateur();
}

std::chrono::nanoseconds deja_vu(const std::string& nom, std::string_view texte,
                                 long long premiere) {
  const std::string fichier = nom_de_la_vue(nom);
  const std::string empreinte = cle_courte(std::string(texte));
  if (const auto vue = lire_vue(fichier); vue && vue->empreinte == empreinte) {
    // A folder's clock put back counts as nothing seen, never as an age.
    if (premiere < vue->depuis) return std::chrono::nanoseconds::zero();
    return std::chrono::nanoseconds(premiere - vue->depuis);
  }
  ecrire_vue(fichier, {empreinte, premiere});
  return std::chrono::nanoseconds::zero();
}

void oublier_vue(const std::string& nom) { plateforme::supprimer(nom_de_la_vue(nom)); }

}  // namespace vimbalo
