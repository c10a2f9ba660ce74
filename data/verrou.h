#pragma once

#include <chrono>
#include <optional>
#include <string>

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
// - or it is older than its time limit, by the time written in it or by how long this process
//   has seen it unchanged, whichever is longer, and this process has seen it unchanged for at
//   least a second: so a computer whose clock runs ahead never breaks a lock that is in use.
// Two computers that find the same stale lock cannot both take it over: the takeover goes
// through a second lock file, and the stale file is removed only if it is still the one found.

// Who holds a lock, as its file says.
struct Occupant {
  std::string hote;           // host name of the holder
  long pid = 0;               // its process id, on that computer
  long long heure = 0;        // seconds since the epoch (holder's clock), when taken or refreshed
  bool meme_machine = false;  // the holder runs on this computer
};

struct ReglageVerrou {
  std::chrono::milliseconds peremption;   // age after which a lock is stale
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
// use (polling every few milliseconds), taking it over when it is stale.
TentativeVerrou prendre_verrou(const std::string& nom, const ReglageVerrou& reglage);

// The data folder's lock: held by a save for its read-modify-write (milliseconds), never while
// a pupil plays or a teacher types. A crashed computer's lock blocks saves for at most half a
// minute; a save waits at most five seconds.
inline constexpr const char* nom_verrou_dossier = ".verrou";
inline constexpr ReglageVerrou reglage_verrou_dossier{std::chrono::seconds(30),
                                                      std::chrono::seconds(5)};
TentativeVerrou verrou_du_dossier();

}  // namespace vimbalo
