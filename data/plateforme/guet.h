#pragma once

#include <chrono>
#include <memory>
#include <string>

// The wake-up watch: a waiter for the folder's lock learns at once that a process of this
// computer gave it back. Nothing is written to the folder.
namespace vimbalo::plateforme {

// Watches one name of a folder for being removed, or renamed away, by any process of this
// computer (Linux: inotify, IN_DELETE | IN_MOVED_FROM on the folder). A change made by another
// computer on a network share may go unseen: the watch only shortens a wait, it never decides.
//
// On POSIX one watching instance serves the whole process (remade in a child of fork) and is
// never closed: closing one makes the kernel wait for all its readers, often for milliseconds.
// Each Guet adds its folder's watch, shared with the other Guets of that folder, and the last of
// them removes it when destroyed. Safe to make and destroy from several threads.
class Guet {
 public:
  // `dossier` is the folder ("." or ending with "/"), `nom` the name within it. When the system
  // cannot watch (too many watches, a file system that cannot tell), the Guet is inactive:
  // reveil() is -1 and libere() always false. Never fails otherwise.
  Guet(const std::string& dossier, const std::string& nom);
  ~Guet();
  Guet(const Guet&) = delete;
  Guet& operator=(const Guet&) = delete;

  // What attendre_reveil waits on: it turns ready whenever something happens in the folder,
  // -1 when inactive. On POSIX a descriptor that poll(2) reports readable (POLLIN).
  int reveil() const;
  // Takes in what happened since the last call (or since the watch was made), without waiting:
  // true when the watched name was removed or renamed away, or when so much happened that the
  // system dropped some of it. Each event is told once.
  bool libere();

 private:
  struct Etat;  // each implementation's own
  std::unique_ptr<Etat> etat_;
};

// Waits `duree` at most, less when `reveil` (a Guet's, not -1) turns ready or a signal comes:
// the caller looks again with libere() and decides. Gives nothing back.
void attendre_reveil(int reveil, std::chrono::microseconds duree);

}  // namespace vimbalo::plateforme
