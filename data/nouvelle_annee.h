#pragma once

#include <string>
#include <vector>

#include "data/ecriture_atomique.h"

namespace vimbalo {

// A new school year for one class: the same pupils, passwords and levels, and everything they
// did last year kept aside in an archive of the data folder.

// The folder of the data folder that holds the archives, one folder per class and year.
inline constexpr const char* dossier_archives = "archives";

// The archive folder's name for a class on a date: "2027-06-30 CM1 de Mme Durand", sorted by
// date in any file manager; characters a file name cannot hold become "-".
std::string nom_archive(const std::string& date_iso, const std::string& nom_classe);

// The lines of a fact file emptied of its pupils: its first line, the class's threshold, stays.
std::vector<std::string> faits_sans_eleves(const std::vector<std::string>& lignes);

struct ResultatNouvelleAnnee {
  WriteStatus statut;
  std::string archive;  // "archives/2027-06-30 CM1 de Mme Durand", once written
};

// Under the data folder's lock: every file of the class (fichiers_de_classe) is first copied as
// it is, byte for byte, into a new folder of archives/ (nom_archive, " (2)" and so on when the
// name is taken); only once the copies are on disk are the statistics of its pupils (roster
// fields 4 to 9) set to 0, its four podiums emptied and its fact file emptied of its pupils.
// Files the class does not have are neither archived nor created. When the archive cannot be
// written, or the roster cannot be read, nothing of the class is changed.
ResultatNouvelleAnnee nouvelle_annee_classe(int classe, const std::string& nom_classe,
                                            const std::string& date_iso);

}  // namespace vimbalo
