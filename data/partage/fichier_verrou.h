#pragma once

// A lock's file: what stands at its name as this process sees it, and its creation. Used by
// verrou.cpp only.

#include <string>

#include "data/partage/verrou.h"

namespace vimbalo::fichier_verrou {

// What stands at a lock's name, as this process sees it now.
struct Vue {
  enum class Genre {
    absent,
    verrou,     // a well-formed lock
    illisible,  // a file, but no well-formed lock (empty, cut short, garbage)
    autre,      // a folder, a pipe, a link, a device: nothing a lock ever is
    erreur,     // cannot be looked at (the folder unreadable, the disk gone)
  };
  Genre genre = Genre::absent;
  std::string erreur;
  // Changes whenever what stands at the name changes: tells one lock from the next.
  std::string signature;
  Occupant occupant;
  std::string jeton;
  std::string texte;  // of a well-formed lock, with its file's time: what its sighting is known by
};

// Looks at `nom` without following a link and without opening anything but a regular file (a
// pipe would wait, a device may act).
Vue observer(const std::string& nom);

// What a creation came to.
struct Creation {
  bool pris = false;   // a file already has that name, or may have
  bool refus = false;  // refused with EPERM: taken under contention, or truly refused
  std::string erreur;  // the system refused
  bool ok() const { return !pris && erreur.empty(); }
};

// Creates `nom` with `texte` only if no file has that name.
Creation creer(const std::string& nom, const std::string& texte);

}  // namespace vimbalo::fichier_verrou
