#pragma once

#include <optional>

#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/fichier_texte.h"
#include "data/modele/donnees.h"

namespace vimbalo {

// The fact file's part of the end of a turn, under the data folder's lock: the file as it is on
// disk now, with the attempts of the turn (tentatives_tour) added to the line of the pupil
// eleve_courant only, found by first name. nullopt when there is nothing to write (no attempt)
// or when the file is left alone: it exists but cannot be read, it is of a later version, or the
// pupil's own line cannot be read; `refus` then says why. `relecture`: how the file is read (see
// read_file), Relecture::telle_quelle only for a guess made without the lock.
std::optional<FileContent> faits_du_tour(const Donnees& d, WriteStatus& refus,
                                         Relecture relecture = Relecture::avant_reecriture);

// The class's threshold from its fact file into memory (the default when there is none), and
// each pupil's settings of reglages_eleve («Temps de réflexion», voice, display profile).
void lecture_seuil_faits(Donnees& d);

}  // namespace vimbalo
