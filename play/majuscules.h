#pragma once

#include <string>

namespace vimbalo {

// Capitals letter by letter in a UTF-8 text, accented ones included (é gives É, œ Œ, ß stays),
// so that the number of letters never changes. Bytes that are not UTF-8 are kept.
std::string majuscules(const std::string& texte);

}  // namespace vimbalo
