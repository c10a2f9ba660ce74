#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/partage/guet_liberation.h"

namespace vimbalo {

// Locks of a data folder that several computers share (a school server's NFS or SMB share, or
// a local disk): a small file created only if none has its name (O_CREAT | O_EXCL, atomic on a
// local disk, on NFS 3 and later and on SMB), holding who took it and when. Advisory locks
// (flock, fcntl) are not used: several network file systems ignore them or keep them per
// computer.
//
// A lock is stale, and taken over, when
// - its file names this very machine (host, boot and process-id namespace: see Identite) and
//   its process is gone: at once;
// - anything else than a lock stands at its name (a folder, a pipe, a link, a device): at once;
//   it is set aside under another name (".verrou.ecarte.<random>"), never deleted;
// - a file stands there that is no well-formed lock (empty, cut short, garbage): once this
//   process has seen it unchanged for a second (a lock being written is a lock for
//   microseconds); it is removed;
// - or this computer has seen it unchanged for its whole time limit: this process, and the
//   earlier programs of this computer, which wrote down when they first saw it by the folder's
//   own clock (vues_de_verrou.h), so that a lock left by a computer asleep is taken over even
//   where each try is a new program. The time written in the lock is another computer's clock,
//   which may be hours off: it is shown to people, never used to judge the lock's age. A lock
//   held for long is refreshed well within its limit, and so never looks unchanged that long.
// Two computers that find the same stale lock cannot both take it over: the takeover goes
// through a second lock file (".verrou.reprise", judged by the same rules with a limit of a few
// seconds), and the stale thing is removed only if it is still the one found.
//
// A holder checks that the lock is still its own immediately before each rename of its files
// (ecrire_sous_verrou): a saver frozen past the time limit (a laptop asleep, a stalled network
// mount) whose lock was taken over meanwhile writes none of its old data.
//
// The lock file's text has not changed since the first version that wrote it: a computer still
// running an older Vimbalo on the same shared folder reads and writes the same locks.

// Who holds a lock, as its file says.
struct Occupant {
  // Host name of the holder, fit to be shown: control characters removed, at most 40
  // characters; "inconnu" when the lock names none.
  std::string hote;
  long pid = 0;  // its process id, on that computer
  // Seconds since the epoch by the holder's clock, when taken or refreshed: for people to read.
  long long heure = 0;
  bool meme_machine = false;  // the holder runs on this computer
};

struct ReglageVerrou {
  // How long this process must see a lock unchanged before it is stale.
  std::chrono::milliseconds peremption;
  std::chrono::milliseconds attente_max;  // how long to wait for a lock in use
};

struct TentativeVerrou;
TentativeVerrou prendre_verrou(const std::string& nom, const ReglageVerrou& reglage);

// A lock held by this process; released when destroyed. Movable, not copyable.
class Verrou {
 public:
  Verrou() = default;
  Verrou(Verrou&& autre) noexcept;
  Verrou& operator=(Verrou&& autre) noexcept;
  Verrou(const Verrou&) = delete;
  Verrou& operator=(const Verrou&) = delete;
  ~Verrou();

  bool tenu() const { return !nom_.empty(); }
  // The file still holds this lock (nobody took it over, as they may after the time limit).
  bool encore_tenu() const;
  // Writes the time anew, for a lock held longer than its time limit (an open editing screen):
  // call it well within the limit. False when the lock is no longer ours.
  bool rafraichir();
  // Removes the file if it is still ours. Idempotent.
  void rendre();

 private:
  friend struct TentativeVerrou;
  friend TentativeVerrou prendre_verrou(const std::string& nom, const ReglageVerrou& reglage);
  std::string nom_;
  std::string jeton_;
  // The watch its attempt waited with (GuetLiberation), kept until the lock is given back:
  // removing it takes the kernel a while, which nobody waits for once the lock is free.
  std::unique_ptr<GuetLiberation> guet_;
};

// The outcome of an attempt: the lock, or who holds it, or why the file could not be made.
struct TentativeVerrou {
  Verrou verrou;
  std::optional<Occupant> occupant;  // set when another holder kept it all along
  std::string erreur;                // set when the system refused (folder read-only, ...)

  bool tenu() const { return verrou.tenu(); }
  // Why the lock could not be had, in French: "occupé par l'ordinateur « salle-3 » depuis
  // 10 h 32", "accès refusé". Empty when held.
  std::string raison() const;
};

// Takes the lock file `nom` of the current folder, waiting at most attente_max while it is in
// use (trying again every fraction of a millisecond, more often the longer it has waited, and at
// once when a program of this computer gives it back),
// taking it over when it is stale. A lock about to turn stale is watched until it does, even
// past attente_max. On a network disk that refuses the creation with EPERM instead of EEXIST
// while another computer creates it, the lock counts as taken and is waited for.
TentativeVerrou prendre_verrou(const std::string& nom, const ReglageVerrou& reglage);

// The data folder's lock: held by a save for its read-modify-write (milliseconds), never while
// a pupil plays or a teacher types. A crashed computer's lock blocks saves for half a minute
// from the moment this computer first meets it; a save waits at most five seconds.
inline constexpr const char* nom_verrou_dossier = ".verrou";
inline constexpr ReglageVerrou reglage_verrou_dossier{std::chrono::seconds(30),
                                                      std::chrono::seconds(5)};
TentativeVerrou verrou_du_dossier();

// Rewrites the files as write_files does, as long as `verrou` is held: checked again just before
// each rename. Once it is no longer ours, that file and the ones after it are not renamed (their
// status says "dossier des données repris par un autre ordinateur"); the files renamed before
// stay written.
std::vector<WriteStatus> ecrire_sous_verrou(const Verrou& verrou,
                                            const std::vector<FileContent>& files);

// The same, for a saver that has nothing more to do under the lock: gives it back as soon as its
// files are renamed, before the folder is flushed (the flush makes the renames durable, which
// the lock does not guard: whoever takes the lock next sees them already). The statuses are
// given once the folder is flushed, as write_files gives them.
std::vector<WriteStatus> ecrire_et_rendre(Verrou&& verrou, const std::vector<FileContent>& files);

// The clocks the locks go by: a steady clock for how long this process has seen a lock
// unchanged, the wall clock for the time written into a lock (for people to read), and the
// pause between two attempts. The system's own unless a test puts a stand-in in place.
class HorlogeVerrous {
 public:
  virtual ~HorlogeVerrous() = default;
  virtual std::chrono::steady_clock::time_point maintenant() = 0;
  virtual long long heure_murale() = 0;
  virtual void attendre(std::chrono::microseconds duree) = 0;
  // The same pause, cut short when `reveil` turns ready (a GuetLiberation's descripteur(), on
  // POSIX a descriptor that turns readable; -1: none).
  virtual void attendre_reveil(std::chrono::microseconds duree, int reveil) {
    (void)reveil;
    attendre(duree);
  }
  // Nanoseconds since the epoch by the clock of the data folder `dossier` (see heure_du_dossier):
  // what the first sighting of a lock is written down with, for this computer's next programs.
  virtual std::optional<long long> heure_du_partage(const std::string& dossier);
};

// Makes the locks of this process go by `horloge` (nullptr: the system's clocks again).
void remplacer_horloge_verrous(HorlogeVerrous* horloge);

}  // namespace vimbalo
