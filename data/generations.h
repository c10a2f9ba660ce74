#pragma once

#include <string>
#include <string_view>

namespace vimbalo {

// What lets a save see that a file it reads went back to an older version: a saver frozen
// between its last look at the lock and its rename (a share that hangs, a laptop put to sleep)
// puts its old file back after another computer took the lock over and saved. A rename cannot be
// made conditional; this at least finds it out.
//
// Such a late rename can only come from a saver whose lock was taken over, so the record is kept
// from the first takeover of the data folder's lock on: ".generations" in the folder, each line
// the name of a file, the print of the content it was built on and of the content written
// (rewritten with its last lines only when it grows long). While it exists, every save that read
// a file again to write it back adds its line just before its rename, when the file on disk is
// still the one it read; and every such reading checks that the file is the last content written
// by a save that built on the one before. A file that is not is refused, said, and taken as the
// new base from then on (the next save goes on from it).
//
// It catches a file put back by a saver that was frozen, whatever it did before; it cannot bring
// back what was lost, and it also reports once a file rewritten meanwhile by anything that does
// not keep the record (an older Vimbalo, an editor, a class renumbered by a deletion).
inline constexpr const char* nom_generations = ".generations";

// A print of a file's content (16 hexadecimal digits).
std::string empreinte(std::string_view octets);

// Starts the record in the folder of `verrou` (a lock just taken over), if none is kept yet.
void commencer_les_generations(const std::string& verrou);

// Called by the reading layer for a file read again to be written back: "" when it may be built
// on, else why not (in French). Remembers, for this thread, what was read.
std::string controle_de_generation(const std::string& nom, std::string_view octets);

// Whether this thread read `nom` again to write it back (and has not written it since).
bool relu_pour_reecrire(const std::string& nom);

// Called by the writers just before `nom` is renamed into place with content of print
// `ecrite`: the line of this save, when the file was read again by this thread and is still as it
// was read.
void noter_generation(const std::string& nom, const std::string& ecrite);

}  // namespace vimbalo
