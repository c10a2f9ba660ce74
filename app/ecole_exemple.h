#pragma once

#include "data/fichiers/fichier_texte.h"

namespace vimbalo {

// Writes a small sample school into the current folder: two classes of a few pupils, with
// options under which every level can be played. Nothing is written when a class list exists.
WriteStatus creer_ecole_exemple();

}  // namespace vimbalo
