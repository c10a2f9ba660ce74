#include "data/modele/saisie_mot_de_passe.h"

#include "data/fichiers/utf8.h"

namespace vimbalo {

bool mot_de_passe_reconnu(std::string_view mot_de_passe, std::string_view tape) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < mot_de_passe.size() && j < tape.size()) {
    if (capitale(lire_utf8(mot_de_passe, i)) != capitale(lire_utf8(tape, j))) return false;
  }
  return i == mot_de_passe.size() && j == tape.size();
}

std::size_t nombre_caracteres(std::string_view utf8) { return lettres_de(utf8); }

}  // namespace vimbalo
