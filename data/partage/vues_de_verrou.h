#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vimbalo {

// What this computer has seen of another holder's lock, kept in the data folder for its next
// programs: in a school where each pupil starts Vimbalo for one turn, no program lives the half
// minute a lock must be seen unchanged before it is taken over, and a lock left by a computer
// asleep would hold for ever. The first sighting of a lock (its text, and the time by the
// folder's own clock) goes to a small hidden file named after this computer
// (".verrou.vu.salle-3-1a2b3c4d"); a later program that finds the same lock counts from there.
// Only times read on the folder's clock are compared, never one another computer wrote.

// Nanoseconds since the epoch by the clock of the folder's file system (`dossier` ends with "/"
// or is "."): the time the server gives a file this computer has just created there, removed at
// once. nullopt when the folder takes no file (read-only).
std::optional<long long> heure_du_dossier(const std::string& dossier);

// How long before `premiere` (this process's first sighting of the lock `nom`, in nanoseconds on
// the folder's clock, as heure_du_dossier gives it) an earlier program of this computer first saw
// the lock with exactly this text; zero when none did, and this sighting is then written down.
std::chrono::nanoseconds deja_vu(const std::string& nom, std::string_view texte,
                                 long long premiere);

// Forgets the sighting of `nom`, once the lock is this process's own.
void oublier_vue(const std::string& nom);

// The name of the sighting file of `nom` for this computer.
std::string nom_de_la_vue(const std::string& nom);

}  // namespace vimbalo
