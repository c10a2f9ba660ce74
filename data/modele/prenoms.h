#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/fichiers/utf8.h"  // lettres_de, the rule's count of letters

namespace vimbalo {

// The one rule of a pupil's first name, for every way a name comes into a class: typed and
// validated on the administration screen, or read from a list of pupils.

// The longest first name, in letters: it fits, in smaller type at worst, where the play screen,
// its podium and the results windows show it.
inline constexpr std::size_t lettres_max_prenom = 20;

enum class DefautPrenom {
  vide,       // nothing but blanks
  trop_long,  // more than lettres_max_prenom letters
  caractere,  // a comma, a line break, a control or invisible character, or one the files
              // cannot hold
  deja_pris,  // another pupil of the class has it (case and apostrophes aside)
};

struct RefusPrenom {
  DefautPrenom defaut;
  std::string phrase;     // a French sentence: "Un prénom ne peut pas dépasser 20 lettres."
  std::size_t autre = 0;  // deja_pris: the place in `autres` of the same name
};

// Why `prenom` cannot be a pupil's first name beside the first names `autres` (the other pupils
// of the class), or nullopt. The name is kept as typed: blanks, case, apostrophes.
std::optional<RefusPrenom> refus_prenom(std::string_view prenom,
                                        const std::vector<std::string>& autres);

// The form in which two first names are compared: capitals, the typographic apostrophe as the
// straight one, blanks at both ends aside. "n’golo " and "N'Golo" are the same pupil.
std::string forme_comparee(std::string_view prenom);

}  // namespace vimbalo
