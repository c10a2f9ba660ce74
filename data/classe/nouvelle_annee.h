#pragma once

#include <string>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"

namespace vimbalo {

// A new school year for one class: the same pupils, passwords and levels, and everything they
// did last year kept aside in an archive of the data folder.

// The folder of the data folder that holds the archives, one folder per class and year.
inline constexpr const char* dossier_archives = "archives";

// The archive folder's name for a class on a date: "2027-06-30 CM1 de Mme Durand", sorted by
// date in any file manager; characters a file name cannot hold become "-".
std::string nom_archive(const std::string& date_iso, const std::string& nom_classe);

// The lines of a fact file for the new year: its first line (the class's threshold) and each
// pupil's settings («Temps de réflexion» and any other) stay; his facts go. A file this program
// cannot read keeps its first line only.
std::vector<std::string> faits_sans_resultats(const std::vector<std::string>& lignes);

struct ResultatNouvelleAnnee {
  WriteStatus statut;
  std::string archive;  // "archives/2027-06-30 CM1 de Mme Durand", once written and kept
  // The reset is in the classes journal but not all in place: the next program that takes the
  // folder's lock finishes it (the new year has begun). Otherwise a failed statut means the
  // class's files are as they were.
  bool a_terminer = false;
};

// Under the data folder's lock: every file of the class (fichiers_de_classe) is first copied as
// it is, byte for byte, into a hidden folder of archives/, with a LISEZMOI.txt, then the folder
// takes its name (nom_archive, " (2)" and so on when the name is taken); only then, the lock
// checked again, are the statistics of its pupils (roster fields 4 to 9) set to 0, its four
// podiums emptied and its fact file emptied of its pupils' facts (faits_sans_resultats), all as
// one (ecrire_ensemble). Files the class does not have are neither archived nor created. When
// the archive cannot be written, one of its files cannot be read, the lock was taken over or the
// reset wrote nothing, nothing of the class is changed and no archive is left.
ResultatNouvelleAnnee nouvelle_annee_classe(int classe, const std::string& nom_classe,
                                            const std::string& date_iso);

// Removes the archives a new year left unfinished (a program killed while it copied): the hidden
// folders of archives/ that only a new year makes. Called with the folder's lock held.
void nettoyer_archives_interrompues();

}  // namespace vimbalo
