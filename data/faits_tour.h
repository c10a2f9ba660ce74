#pragma once

#include <optional>

#include "data/donnees.h"
#include "data/ecriture_atomique.h"

namespace vimbalo {

// The fact file's part of the end of a turn, under the data folder's lock: the file as it is on
// disk now, with the attempts of the turn (tentatives_tour) added to the line of the pupil
// eleve_courant only, found by first name. nullopt when there is nothing to write (no attempt)
// or when the file is left alone: it exists but cannot be read, it is of a later version, or the
// pupil's own line cannot be read; `refus` then says why.
std::optional<FileContent> faits_du_tour(const Donnees& d, WriteStatus& refus);

// The fact file's part of the administration screen's save, under the same lock: the lines of
// renamed pupils follow them (noms_lus[k]: the first name of read pupil k; noms_ecran[k]: his
// name now, "" when deleted), the class's threshold as in memory. nullopt when nothing changes,
// or when the file is left alone (`refus` then says why).
std::optional<FileContent> faits_de_l_administration(const Donnees& d,
                                                     const std::vector<std::string>& noms_lus,
                                                     const std::vector<std::string>& noms_ecran,
                                                     WriteStatus& refus);

// The class's threshold from its fact file into memory (the default when there is none).
void lecture_seuil_faits(Donnees& d);

}  // namespace vimbalo
