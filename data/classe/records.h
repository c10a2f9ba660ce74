#pragma once

#include <string>
#include <vector>

#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"
#include "data/modele/fichiers_classe.h"

namespace vimbalo {

// "record" + the current pupil's level (1 to 4; nothing for another level) + class suffix.
std::string nom_fichier_records(const Donnees& d);

// True when the current pupil has a level from 1 to 4, and so a record file of that level.
bool a_un_podium(const Donnees& d);

// What loading a podium met: a record file that cannot be read, or one that could not be created.
struct EtatRecords {
  ReadStatus lecture;
  WriteStatus creation;
  bool ok() const { return lecture.ok() && creation.ok(); }
};

// Loads the podium of the current pupil's level. A missing file is created empty, under the data
// folder's lock and only if it is still missing then (only that one: the other levels' files are
// never touched); creation tells when that failed. A file that
// cannot be read (a folder, a pipe, a device, an oversized or unreadable file) is left alone and
// lecture says why. Either way the places are then empty in memory. A short file or a line
// without a comma gives empty places for what cannot be read. A pupil whose level is not 1 to 4
// has no record file: nothing is read or created.
EtatRecords initialisation_records(Donnees& d);

// The podium in memory from the lines of a record file as read (none: every place empty).
void lecture_podiums(Donnees& d, const std::vector<std::string>& lignes);

// The 8 lines of the record file of the current pupil's level, or why they cannot be written.
FileContent contenu_records(const Donnees& d);

// Rewrites the record file of the current pupil's level.
WriteStatus sauvegarde_records(const Donnees& d);

}  // namespace vimbalo
