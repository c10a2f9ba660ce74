#pragma once

#include <string>
#include <vector>

#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"

namespace vimbalo {

enum class EtatClasses {
  lue,                // the class list is in nom_classe / nb_classes
  premier_lancement,  // one-byte marker, or no class list at all: the first-run procedure is due
  illisible,          // "classes" is there but cannot be read: nothing can start
};

struct LectureClasses {
  EtatClasses etat;
  ReadStatus status;  // why, when etat is illisible
};

// Reads "classes", once an operation on the classes interrupted by a crash is finished (see
// journal_classes.h; when it cannot be now, the list is read as it is and the teacher is told:
// classes_en_ordre_sinon_avis). A missing or empty
// file, like the one-byte marker, asks for the first run; lines after the tenth are ignored. A
// folder, a pipe, a device, an oversized or unreadable file in its place is illisible: the first
// class must not be created over it. Never touches the file.
LectureClasses initialisation_classes(Donnees& d);

// The class list as it is on disk now, for a save that changes one of its entries under the
// folder's lock: the names (none for a missing list or the first-run marker), or why it cannot be
// read.
struct ListeSurDisque {
  std::vector<std::string> noms;
  ReadStatus status;
};
ListeSurDisque liste_classes_sur_disque();

// The lines of "classes", or why a class name cannot be stored.
FileContent contenu_liste_classes(const Donnees& d);

// Rewrites "classes" with nom_classe(1..nb_classes).
WriteStatus sauvegarde_liste_classes(const Donnees& d);

}  // namespace vimbalo
