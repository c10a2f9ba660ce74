#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"
#include "data/tour/enregistrement_tour.h"

namespace vimbalo {

// What the end of a turn writes, computed from the class's files as they are read now.
struct CalculTour {
  // The outcome as far as the files read tell it: the place won, a pupil or a class gone, a file
  // that cannot be read (statut), the fact file left alone (faits).
  ResultatTour r;
  // The roster, the podium and the fact file to write together; empty when the turn writes
  // nothing (r says why).
  std::vector<FileContent> fichiers;
  // The podium as read, the one shown when the files are not written after all.
  std::vector<std::string> podium_lu;
};

// Reads the roster, the class list, the level's record file and the fact file (with `relecture`:
// Relecture::avant_reecriture under the folder's lock, for the files to be written back) and
// applies the turn to them, as enregistrement_du_tour says, into `d` and the files to write.
CalculTour calcul_du_tour(Donnees& d, Relecture relecture);

// The line (index into `lignes`, the header being 0) of the pupil named `prenom`, who was pupil
// `e` when the class was read: that line when it still holds the name, else the only line of
// that name. nullopt when there is none, or several and none at the pupil's place.
std::optional<std::size_t> ligne_de_l_eleve(const std::vector<std::string>& lignes,
                                            const std::string& prenom, int e);

// The class at classe_courante is still the one loaded: its name in the class list and the
// roster's first line are the ones in memory.
bool meme_classe(const Donnees& d, const FileLines& roster);

// The turn counted in memory only, when the files cannot be touched. It wins no place: the
// podium shown stays the one read, which a place would make untrue.
ResultatTour en_memoire_seulement(Donnees& d, WriteStatus echec);

}  // namespace vimbalo
