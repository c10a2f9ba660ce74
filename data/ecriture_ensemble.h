#pragma once

#include <string>
#include <vector>

#include "data/ecriture_atomique.h"
#include "data/verrou.h"

namespace vimbalo {

// Several files of the data folder rewritten as one (the files of a turn, the administration
// screen's save, the reset of a new year): whatever stops it (a crash, a full disk, a disk error,
// the folder's lock taken over), either every file is the new one or every file is the old one,
// once the next program has taken the folder's lock.
//
// 1. Each file is written to a hidden temporary beside it and flushed: nothing is changed yet.
// 2. The lock checked, the plan goes to the classes journal (.journal_classes, see
//    journal_classes.h): a stage that sets aside the files to be replaced, under hidden names of
//    this process, then a stage that gives each temporary its file's name. From then on the plan
//    is only carried forward: whoever takes the folder's lock next finishes it before reading.
// 3. The renames, the lock checked again before each; the journal is rewritten between the two
//    stages (a stage is never replayed once the next one began), then removed, and the old
//    files with it.
// Called with the folder's lock held, and the journal of an earlier plan finished
// (verrou_du_dossier_en_ordre).

enum class EtatEnsemble {
  rien_change,  // the old files are all there, the new ones nowhere
  ecrit,        // every file is the new one
  a_finir,      // the plan is in the journal: the next taker of the lock finishes it
};

struct EcritureEnsemble {
  EtatEnsemble etat = EtatEnsemble::rien_change;
  WriteStatus statut;  // success, or why it stopped (the file and the reason)
  bool ok() const { return etat == EtatEnsemble::ecrit; }
};

EcritureEnsemble ecrire_ensemble(const Verrou& verrou, const std::vector<FileContent>& files);

// What the pupil or the teacher is told of a group write that stopped: "" when written;
// otherwise the failure and what state the files are in.
std::string etat_des_fichiers(const EcritureEnsemble& e);

namespace pour_les_tests {
// Called before each step of a group write with its rank, counted in rang_ensemble: each
// temporary's writing and its flush, each writing of the journal, each rename and the removal of
// the journal. A step for which it returns an errno fails with it; the hook may also end the
// process there (a program killed at that step).
inline int (*panne_ensemble)(int rang) = nullptr;
inline int rang_ensemble = 0;
// The hook asked for one step: its errno, 0 to go on. The new year's archive counts its steps
// (each copy's writing and renaming, the naming of its folder) the same way.
inline int panne_a_cette_etape() { return panne_ensemble ? panne_ensemble(rang_ensemble++) : 0; }
}  // namespace pour_les_tests

}  // namespace vimbalo
