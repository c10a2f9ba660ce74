// Files and folders on Linux: open(2) with the flags each use needs, statx for what the server of
// a network share knows, rename(2) and the flushes of a folder.

#include "data/plateforme/fichiers_systeme.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace vimbalo::plateforme {
namespace {

Genre genre_de(mode_t mode) {
  if (S_ISREG(mode)) return Genre::fichier;
  if (S_ISDIR(mode)) return Genre::dossier;
  if (S_ISLNK(mode)) return Genre::lien;
  return Genre::autre;
}

EtatFichier etat_de(const struct stat& st) {
  EtatFichier e;
  e.genre = genre_de(st.st_mode);
  e.taille = static_cast<unsigned long long>(st.st_size);
  e.modifie = {static_cast<long long>(st.st_mtim.tv_sec), static_cast<long>(st.st_mtim.tv_nsec)};
  e.droits = static_cast<unsigned>(st.st_mode & 07777);
  e.lecture_seule = (st.st_mode & 0222) == 0;
  e.identite = std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino);
  e.signature = e.identite + ':' + std::to_string(st.st_mode) + ':' + std::to_string(st.st_size) +
                ':' + std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) +
                ':' + std::to_string(st.st_ctim.tv_sec) + '.' + std::to_string(st.st_ctim.tv_nsec) +
                '\n';
  return e;
}

int descripteur(std::intptr_t poignee) { return static_cast<int>(poignee); }

Fichier ouvrir(const char* nom, int drapeaux, mode_t droits = 0) {
  const int fd = ::open(nom, drapeaux, droits);
  return fd >= 0 ? Fichier(fd, 0) : Fichier(-1, errno);
}

}  // namespace

Regard regarder(const std::string& nom, Lien lien) {
  struct stat st {};
  const int r = lien == Lien::suivi ? ::stat(nom.c_str(), &st) : ::lstat(nom.c_str(), &st);
  if (r != 0) return {std::nullopt, errno};
  return {etat_de(st), 0};
}

bool existe(const std::string& nom) {
  struct stat st {};
  return ::lstat(nom.c_str(), &st) == 0;
}

Fichier::Fichier(Fichier&& autre) noexcept
    : poignee_(std::exchange(autre.poignee_, -1)), erreur_(autre.erreur_) {}

Fichier& Fichier::operator=(Fichier&& autre) noexcept {
  if (this != &autre) {
    if (ouvert()) ::close(descripteur(poignee_));
    poignee_ = std::exchange(autre.poignee_, -1);
    erreur_ = autre.erreur_;
  }
  return *this;
}

Fichier::~Fichier() {
  if (ouvert()) ::close(descripteur(poignee_));
}

int Fichier::ecrire_tout(std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t n = ::write(descripteur(poignee_), octets.data(), octets.size());
    if (n > 0) {
      octets.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0) {
      // Nothing written and no error: the disk takes no more, and asking again would never end.
      return ENOSPC;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

Lu Fichier::lire(char* tampon, std::size_t taille) {
  for (;;) {
    const ssize_t n = ::read(descripteur(poignee_), tampon, taille);
    if (n >= 0) return {static_cast<std::size_t>(n), 0};
    if (errno != EINTR) return {0, errno};
  }
}

Regard Fichier::etat() const {
  struct stat st {};
  if (::fstat(descripteur(poignee_), &st) != 0) return {std::nullopt, errno};
  return {etat_de(st), 0};
}

std::optional<DitDuServeur> Fichier::demander_au_serveur(unsigned quoi) const {
  unsigned masque = 0;
  if (quoi & taille_demandee) masque |= STATX_SIZE;
  if (quoi & heure_demandee) masque |= STATX_MTIME;
  struct statx sx {};
  if (::statx(descripteur(poignee_), "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, masque, &sx) != 0)
    return std::nullopt;
  DitDuServeur dit;
  if (sx.stx_mask & STATX_SIZE) dit.taille = static_cast<unsigned long long>(sx.stx_size);
  if (sx.stx_mask & STATX_MTIME)
    dit.modifie = Horodatage{static_cast<long long>(sx.stx_mtime.tv_sec),
                             static_cast<long>(sx.stx_mtime.tv_nsec)};
  return dit;
}

void Fichier::donner_droits(unsigned droits) {
  ::fchmod(descripteur(poignee_), static_cast<mode_t>(droits));
}

void Fichier::envoyer_au_disque() {
  ::sync_file_range(descripteur(poignee_), 0, 0, SYNC_FILE_RANGE_WRITE);
}

int Fichier::vider() { return ::fsync(descripteur(poignee_)) == 0 ? 0 : errno; }

int Fichier::fermer() {
  const int r = ::close(descripteur(std::exchange(poignee_, -1)));
  return r == 0 ? 0 : errno;
}

Fichier creer_exclusif(const std::string& nom, Droits droits) {
  return ouvrir(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                droits == Droits::prives ? 0600 : 0666);
}

Fichier ouvrir_en_lecture(const std::string& nom, Lien lien) {
  return ouvrir(nom.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                 (lien == Lien::suivi ? 0 : O_NOFOLLOW));
}

Fichier ouvrir_en_ajout(const std::string& nom) {
  return ouvrir(nom.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
}

Fichier creer_ou_vider(const std::filesystem::path& chemin) {
  return ouvrir(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

Fichier fichier_temporaire_unique(const std::filesystem::path& dossier, const std::string& debut,
                                  std::filesystem::path& nom) {
  std::string modele = (dossier / (debut + "XXXXXX")).string();
  const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
  if (fd < 0) return Fichier(-1, errno);
  nom = modele;
  return Fichier(fd, 0);
}

Fichier retenir(const std::string& nom) {
  return ouvrir(nom.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

int renommer(const std::string& de, const std::string& vers) {
  return ::rename(de.c_str(), vers.c_str()) == 0 ? 0 : errno;
}

int supprimer(const std::string& nom) { return ::unlink(nom.c_str()) == 0 ? 0 : errno; }

int creer_dossier(const std::string& nom) { return ::mkdir(nom.c_str(), 0777) == 0 ? 0 : errno; }

int supprimer_dossier(const std::string& nom) { return ::rmdir(nom.c_str()) == 0 ? 0 : errno; }

void vider_dossier(const std::string& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::vector<std::string> lister_le_dossier(const std::string& dossier) {
  std::vector<std::string> noms;
  DIR* d = ::opendir(dossier.c_str());
  if (d == nullptr) return noms;
  while (const dirent* entree = ::readdir(d)) {
    const std::string_view nom = entree->d_name;
    if (nom != "." && nom != "..") noms.emplace_back(nom);
  }
  ::closedir(d);
  return noms;
}

bool disque_local(const std::string& dossier) {
  struct statfs fs {};
  if (::statfs(dossier.c_str(), &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:      // ext2, ext3, ext4
    case 0x58465342UL:  // XFS
    case 0x9123683EUL:  // Btrfs
    case 0xF2F52010UL:  // F2FS
    case 0x01021994UL:  // tmpfs
      return true;
    default:
      return false;
  }
}

}  // namespace vimbalo::plateforme
