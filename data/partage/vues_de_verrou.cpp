// The first sighting of a lock, kept for this computer's next programs.

#include "data/partage/vues_de_verrou.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <utility>

#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/machine.h"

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
std::optional<long long> heure_du_fichier(int fd) {
  struct statx sx {};
  if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_MTIME, &sx) != 0 ||
      !(sx.stx_mask & STATX_MTIME))
    return std::nullopt;
  return static_cast<long long>(sx.stx_mtime.tv_sec) * 1'000'000'000LL + sx.stx_mtime.tv_nsec;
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
  const int fd =
      ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return;
  const std::string texte = std::string(en_tete) + "\r\nsignature=" + v.empreinte +
                            "\r\nvu=" + std::to_string(v.depuis) + "\r\n";
  const bool ecrit = ecrire_tout(fd, texte);
  if (::close(fd) != 0 || !ecrit || ::rename(temporaire.c_str(), nom.c_str()) != 0)
    ::unlink(temporaire.c_str());
}

}  // namespace

std::optional<long long> heure_du_dossier(const std::string& dossier) {
  const std::string sonde = nom_temporaire_unique(dossier == "." ? ".verrou" : dossier + ".verrou");
  const int fd = ::open(sonde.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return std::nullopt;
  // A byte written: the server stamps the file then, by its own clock.
  const bool ecrit = ecrire_tout(fd, "\n");
  const auto heure = ecrit ? heure_du_fichier(fd) : std::nullopt;
  ::close(fd);
  ::unlink(sonde.c_str());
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

void oublier_vue(const std::string& nom) { ::unlink(nom_de_la_vue(nom).c_str()); }

}  // namespace vimbalo
