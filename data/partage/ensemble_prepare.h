#pragma once

#include <string>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/partage/ecriture_ensemble.h"
#include "data/partage/verrou.h"

namespace vimbalo {

// The new files of a group write (ecrire_ensemble) written beside their targets and flushed to
// disk before the folder's lock is taken, from the files as they were read without it: under the
// lock, the group is computed again from the files read there, and each file that comes out with
// the very content prepared is only renamed; any other (another computer saved meanwhile) is
// written then. What lands is always what the reading under the lock gives.
//
// The temporary files are named as every saver names its own (nom_temporaire_unique): those that
// are not renamed are removed when the preparation goes, and those a crash leaves are removed as
// any dead saver's are (nettoyer_temporaires_orphelins).
class EnsemblePrepare {
 public:
  EnsemblePrepare() = default;
  EnsemblePrepare(EnsemblePrepare&& autre) noexcept;
  EnsemblePrepare& operator=(EnsemblePrepare&& autre) noexcept;
  EnsemblePrepare(const EnsemblePrepare&) = delete;
  EnsemblePrepare& operator=(const EnsemblePrepare&) = delete;
  ~EnsemblePrepare();

  // Writes each file beside its target (ecrire_a_cote), the test's hook (panne_d_essai) asked
  // before each one as ecrire_ensemble asks it. A group whose names ecrire_ensemble refuses, and a
  // file whose content is refused, are left to the write under the lock. The first file that
  // cannot be written stops the preparation: its failure is kept (echec), for the write under
  // the lock to give, as ecrire_ensemble gives the failure of a temporary file.
  static EnsemblePrepare preparer(const std::vector<FileContent>& fichiers);

  // The failure of the preparation, success when there was none.
  const WriteStatus& echec() const { return echec_; }
  // How many files are waiting beside their targets.
  std::size_t nb_prets() const;

 private:
  struct Fichier {
    FileContent contenu;
    std::string temporaire;  // "" once renamed or removed
    std::string empreinte;   // of what it holds, "" when ecrire_a_cote gave none
  };
  void retirer();
  friend EcritureEnsemble ecrire_ensemble(const Verrou& verrou,
                                          const std::vector<FileContent>& fichiers,
                                          EnsemblePrepare& prepare);
  std::vector<Fichier> fichiers_;
  WriteStatus echec_;
  GardeDesRemplaces remplaces_;  // the files the group replaced, and its journal
};

// ecrire_ensemble, with the folder's lock `verrou` held, for a group some of whose files were
// prepared: a file whose content is the one prepared, and whose temporary file is still there,
// takes that temporary file; any other is written now (the hook asked first, as ecrire_ensemble
// does). A preparation that failed makes the group fail with its failure, nothing written. The
// prepared files not taken are removed. Then the journal and the renames, as ecrire_ensemble.
// The files replaced, and the journal once removed, are kept open until `prepare` goes
// (GardeDesRemplaces): give the lock back first.
EcritureEnsemble ecrire_ensemble(const Verrou& verrou, const std::vector<FileContent>& fichiers,
                                 EnsemblePrepare& prepare);

}  // namespace vimbalo
