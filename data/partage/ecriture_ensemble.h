#pragma once

#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/partage/verrou.h"

namespace vimbalo {

// The outcome of ecrire_ensemble: a WriteStatus (success when every file is in place; else the
// first file that failed and why, the reason as the system gives it), and whether the files are
// still to land.
struct EcritureEnsemble : WriteStatus {
  // The failure came once the journal was written: the new files are all on disk under their
  // temporary names and land together when the next program takes the folder's lock (or already
  // have, when the failure was the lock taken over by another computer: it finished them). False
  // on success and when nothing was changed.
  bool a_terminer = false;
};

// Rewrites several files of the data folder together, all or nothing across a crash, with the
// folder's lock `verrou` held:
// 1. each file's new content is written beside it under a temporary name (ecrire_a_cote), and
//    flushed to disk; nothing is renamed yet. A failure here changes nothing: the temporary
//    files are removed, a_terminer is false;
// 2. the journal of the classes (journal_classes.h) is written with one stage of replacements,
//    each temporary name to its file;
// 3. the renames, each over the old file, the lock's token checked again before each one; the
//    folder flushed; the journal removed.
// From 2 on, a failure or a crash leaves the journal, which whoever takes the folder's lock next
// carries forward (reprise_du_journal, through verrou_du_dossier_en_ordre): every file then has
// its new content. Never undone.
//
// Each name is a bare name: a file of a class (fichiers_de_classe: "classe.00N", "options.00N",
// "recordL.00N", "faits.00N") or "classes"; each at most once. Anything else is refused, nothing
// written. A file's refusal (FileContent::refusal, a line that cannot be stored) refuses the
// whole group the same way.
EcritureEnsemble ecrire_ensemble(const Verrou& verrou, const std::vector<FileContent>& fichiers);

// Why ecrire_ensemble refuses these names (a name that is no file of the group's kind, or given
// twice), success when it takes them.
WriteStatus refus_de_l_ensemble(const std::vector<FileContent>& fichiers);

}  // namespace vimbalo
