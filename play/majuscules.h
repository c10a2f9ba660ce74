#pragma once

#include <string>

namespace vimbalo {

// Capitals letter by letter, accented ones included (é gives É, ß stays), so that the length of
// the text never changes.
std::string majuscules(const std::string& texte);

}  // namespace vimbalo
