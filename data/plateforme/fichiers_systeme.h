#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The calls on files and folders that data/ makes, one name each for what it does.
//
// Names are UTF-8 (std::string), relative to the current folder unless absolute; the app's own
// calls take a std::filesystem::path. Failures come back as codes numbered as <cerrno> numbers
// them (see erreurs.h), 0 for none; nothing here throws.
namespace vimbalo::plateforme {

// What stands at a name.
enum class Genre {
  fichier,  // a regular file
  dossier,  // a folder (never a link to one)
  lien,     // a symbolic link, whatever it leads to (only when looked at without following it)
  autre,    // a pipe, a socket, a device
};

// A time as the file system keeps it.
struct Horodatage {
  long long secondes = 0;  // since the epoch
  long nanosecondes = 0;   // 0 to 999 999 999
};

struct EtatFichier {
  Genre genre = Genre::autre;
  unsigned long long taille = 0;  // in bytes (of the link itself for a link)
  Horodatage modifie;             // the last change of its content
  // Its rights as the system keeps them (POSIX: mode & 07777), to give another file the same.
  unsigned droits = 0;
  // Nobody may write it (POSIX: no write right for its owner, its group nor the others): a file
  // made read-only by hand.
  bool lecture_seule = false;
  // The same text for the same file of the same disk, under whatever name (POSIX: "dev:ino").
  std::string identite;
  // Changes whenever what stands at the name changes: another file, or this one's kind, rights,
  // size, content or status changed. POSIX: "dev:ino:mode:size:mtime.ns:ctime.ns\n".
  std::string signature;
};

// What a look at a name found: its state, or the code of why there is none (ENOENT: nothing
// has that name).
struct Regard {
  std::optional<EtatFichier> etat;
  int erreur = 0;
};

// Whether a symbolic link at the name is followed.
enum class Lien { refuse, suivi };

// Looks at the name: with Lien::refuse, at what stands there itself (a link is Genre::lien);
// with Lien::suivi, at what a link there leads to (ENOENT for a link that leads nowhere).
Regard regarder(const std::string& nom, Lien lien = Lien::refuse);

// Whether anything stands at the name, a link that leads nowhere included.
bool existe(const std::string& nom);

// What the server of a network share says of an open file, asked past what this computer's
// client keeps (Linux: statx with AT_STATX_FORCE_SYNC, a GETATTR to the NFS, CIFS or FUSE
// server; the local disk's own values at no cost). A field the system did not give is nullopt.
struct DitDuServeur {
  std::optional<unsigned long long> taille;
  std::optional<Horodatage> modifie;
};
// What to ask (one question to the server whatever is asked).
enum Demande : unsigned { taille_demandee = 1, heure_demandee = 2 };

// What a read gave: `octets` bytes (0 with no error: the end of the file), or the failure.
struct Lu {
  std::size_t octets = 0;
  int erreur = 0;
};

// An open file, closed when destroyed (a failure to close is then not told: call fermer() to
// know it). Movable, not copyable. Made only by the functions below.
class Fichier {
 public:
  Fichier() = default;
  Fichier(Fichier&& autre) noexcept;
  Fichier& operator=(Fichier&& autre) noexcept;
  Fichier(const Fichier&) = delete;
  Fichier& operator=(const Fichier&) = delete;
  ~Fichier();

  bool ouvert() const { return poignee_ != -1; }
  // Why it could not be opened (its code), 0 when it is open.
  int erreur() const { return erreur_; }

  // Writes all of `octets`, again after an interruption or a partial write: 0, or the code of
  // the failure (ENOSPC when the disk takes nothing more without saying why).
  int ecrire_tout(std::string_view octets);
  // Reads at most `taille` bytes into `tampon` (again after an interruption).
  Lu lire(char* tampon, std::size_t taille);
  // The state of the open file itself (POSIX: fstat), which may not be the one at its name now.
  Regard etat() const;
  // Asks the server afresh (see DitDuServeur): `quoi` is taille_demandee, heure_demandee or both.
  // nullopt when the question cannot be asked (an older system, an error).
  std::optional<DitDuServeur> demander_au_serveur(unsigned quoi) const;
  // Gives the file these rights (EtatFichier::droits of another file); a failure is not told:
  // the file keeps the rights it was made with.
  void donner_droits(unsigned droits);
  // Starts sending the file's new bytes to the disk without waiting for them (Linux:
  // sync_file_range(SYNC_FILE_RANGE_WRITE)): a hint before several files are flushed, so that
  // the disk works at all of them together. Nothing is told back.
  void envoyer_au_disque();
  // Flushes the file's content to the disk and waits for it (POSIX: fsync): 0 or the code.
  int vider();
  // Closes it: 0 or the code (a network disk may tell only now that the bytes did not fit).
  // Closed in either case.
  int fermer();

  // For the implementations of this wing only: an open file of the system (POSIX: a
  // descriptor), or -1 and the code of why there is none.
  Fichier(std::intptr_t poignee, int erreur) : poignee_(poignee), erreur_(erreur) {}
  std::intptr_t poignee() const { return poignee_; }

 private:
  std::intptr_t poignee_ = -1;
  int erreur_ = 0;
};

// Rights of a file created.
enum class Droits {
  partages,  // anybody's, as the account's umask lets them (POSIX 0666 & ~umask)
  prives,    // this account's alone (POSIX 0600)
};

// Creates the file `nom` for writing, only if nothing has that name, never through a link
// (POSIX: O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC). Atomic on a local disk, on NFS 3
// and later and on SMB: of two computers creating the same name at once, one alone succeeds.
// Failures: EEXIST when anything stands there (a link included); EPERM on some network disks
// that refuse a creation meeting another computer's; the folder's own codes otherwise.
Fichier creer_exclusif(const std::string& nom, Droits droits = Droits::partages);

// Opens the file `nom` for reading, without waiting on it: a named pipe put there does not block
// the opening, and no device becomes the controlling terminal (POSIX: O_RDONLY | O_NONBLOCK |
// O_NOCTTY | O_CLOEXEC, with O_NOFOLLOW for Lien::refuse). Lien::refuse: ELOOP when a link
// stands at the name. ENOENT when nothing does.
Fichier ouvrir_en_lecture(const std::string& nom, Lien lien = Lien::refuse);

// Opens an existing file `nom` to add at its end, never through a link (POSIX: O_WRONLY |
// O_APPEND | O_NOFOLLOW | O_CLOEXEC): each ecrire_tout goes at the end as it stands then.
Fichier ouvrir_en_ajout(const std::string& nom);

// Opens the file at `chemin` for writing, created when missing (rights 0644 & ~umask on POSIX),
// emptied when it exists; a link there is followed (POSIX: O_WRONLY | O_CREAT | O_TRUNC |
// O_CLOEXEC). For a folder this program just made.
Fichier creer_ou_vider(const std::filesystem::path& chemin);

// Creates a file of a new name in `dossier`: `debut` followed by six characters the system
// chose so that no file had that name; never an existing file, nor through a link somebody put
// there; rights for this account alone (POSIX: mkostemp, O_CLOEXEC). `nom` receives the name
// created (the folder included), or stays as it was on failure.
Fichier fichier_temporaire_unique(const std::filesystem::path& dossier, const std::string& debut,
                                  std::filesystem::path& nom);

// Holds the file at `nom` (itself, not what a link there leads to) without reading or writing
// it (Linux: O_PATH | O_NOFOLLOW | O_CLOEXEC): the disk keeps its blocks until the Fichier is
// closed, even once another file is renamed over its name. Not open when nothing stands there.
Fichier retenir(const std::string& nom);

// Gives `de` the name `vers`, in one step (POSIX rename(2)): whatever file or link stood at
// `vers` is replaced (a link is replaced, never followed); a folder `de` may replace an empty
// folder. Readers see the old file or the new one, never neither. Not flushed: vider_dossier
// makes it durable. 0, or the code: ENOENT when `de` is gone, ENOTEMPTY (or EEXIST) when `vers`
// is a folder that is not empty, EISDIR when `vers` is a folder and `de` is not, EXDEV across
// disks.
int renommer(const std::string& de, const std::string& vers);

// Removes the name `nom` (a link itself, never what it leads to; never a folder: EISDIR, or
// EPERM on some systems). 0, or the code (ENOENT when nothing stands there).
int supprimer(const std::string& nom);

// Makes the folder `nom` (rights 0777 & ~umask on POSIX), only if nothing has that name: 0, or
// the code (EEXIST when the name is taken, by whatever).
int creer_dossier(const std::string& nom);

// Removes the folder `nom` if it is empty: 0, or the code (ENOTEMPTY or EEXIST when it is not).
int supprimer_dossier(const std::string& nom);

// Flushes the folder itself to the disk (POSIX: fsync of the folder opened O_RDONLY |
// O_DIRECTORY | O_CLOEXEC), so that the names renamed, created or removed in it last through a
// power cut. A failure is not told: the names are in place whatever happens here.
void vider_dossier(const std::string& dossier);

// The names in the folder (without "." and ".."), in the order the system gives them, none of
// them followed nor looked at. Empty when the folder cannot be read.
std::vector<std::string> lister_le_dossier(const std::string& dossier);

// Whether the folder is on a disk of this computer, where a file renamed over may be kept open
// past the rename (retenir) at no cost: Linux ext2/3/4, XFS, Btrfs, F2FS and tmpfs. False for
// any other, a network share above all (an NFS client renames a file it keeps open to a ".nfs…"
// name, which other computers see), and when the system cannot tell.
bool disque_local(const std::string& dossier);

}  // namespace vimbalo::plateforme
