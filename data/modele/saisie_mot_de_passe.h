#pragma once

#include <cstddef>
#include <string_view>

namespace vimbalo {

// True when what was typed is the password: the same characters in the same order, letters in
// either case (accented ones too: "léa" matches "LÉA"), accents kept ("lea" is not "léa"),
// nothing trimmed. Both texts are UTF-8.
bool mot_de_passe_reconnu(std::string_view mot_de_passe, std::string_view tape);

// The characters of a UTF-8 text (lettres_de): one star per character typed.
std::size_t nombre_caracteres(std::string_view utf8);

}  // namespace vimbalo
