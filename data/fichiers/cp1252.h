#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vimbalo {

// Text in memory is UTF-8; on disk it is Windows-1252. Undefined bytes (0x81, 0x8D, ...) map to
// the C1 code points of the same value, so any file reads back to the same bytes.
std::string cp1252_to_utf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'; writers check with
// premier_caractere_refuse first.
std::string utf8_to_cp1252(std::string_view utf8);

// A character of a UTF-8 text that Windows-1252 cannot hold (or a malformed byte), as a byte
// range of that text, so that a message can quote it.
struct CaractereRefuse {
  std::size_t debut;
  std::size_t longueur;
};

std::optional<CaractereRefuse> premier_caractere_refuse(std::string_view utf8);

// Appends Windows-1252 bytes to a UTF-8 text, decoded: lets a reader split the stored bytes
// into fields and decode each straight into its place.
void ajouter_cp1252_accents(std::string& sortie, std::string_view octets);

// Inline for the common field, plain ASCII, which is appended as it is.
inline void ajouter_cp1252(std::string& sortie, std::string_view octets) {
  for (const char c : octets)
    if (static_cast<unsigned char>(c) >= 0x80) return ajouter_cp1252_accents(sortie, octets);
  sortie.append(octets);
}

}  // namespace vimbalo
