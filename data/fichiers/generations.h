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
// (rewritten with its last lines only when it grows long). While it exists, every rewrite adds
// its line just before its rename: built on the file it read again when that file is still the
// one it read, a new base when it writes from memory, nothing when the file changed since it read
// it (it slept through other saves). Every reading of a file again to write it back checks that
// the file is the last content of some file's line of saves, written by a save that built on the
// one before. A file that is not is refused, said, and taken as the new base from then on (the
// next save goes on from it).
//
// It catches a file put back by a saver that was frozen, at whatever point it froze after its
// reading, once the folder's lock was taken over; it cannot bring back what was lost. It also
// reports, once, a file rewritten meanwhile by anything that does not keep the record (an older
// Vimbalo, an editor). A saver frozen before its reading, or one that froze while it wrote its
// own line, is not told from a live one: what it puts back was read from the newest file.
inline constexpr const char* nom_generations = ".generations";

// A print of a file's content (16 hexadecimal digits).
std::string empreinte(std::string_view octets);

// Starts the record in the folder of `verrou` (a lock just taken over), if none is kept yet.
void commencer_les_generations(const std::string& verrou);

// Called by the reading layer for a file read again to be written back: "" when it may be built
// on, else why not (in French). Remembers, for this thread, what was read.
std::string controle_de_generation(const std::string& nom, std::string_view octets);

// Forgets what this thread read again: called when it takes a lock, under which it reads anew.
void oublier_les_relectures();

// Whether this thread read `nom` again to write it back (and has not written it since), and
// whether the folder of `nom` keeps the record: the writers then take the print of what they
// write.
bool relu_pour_reecrire(const std::string& nom);
bool generations_gardees(const std::string& nom);

// Called by the writers just before `nom` is renamed into place with content of print `ecrite`:
// the line of this save. Built on the file this thread read again when it is still the one read;
// nothing when it is not (this saver slept through other saves); a new base when the file was
// written from memory (a new school year, an import, a file made anew).
void noter_generation(const std::string& nom, const std::string& ecrite);

}  // namespace vimbalo
