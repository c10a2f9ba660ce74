#include "play/majuscules.h"

#include <cstdint>

namespace vimbalo {

namespace {

// The capital of a lower-case letter; any other character is its own. Covers the letters the
// files can hold (Windows-1252: ASCII, Latin-1, œ š ž ÿ) and the rest of Latin Extended-A, Greek
// and Cyrillic; letters whose capital is written with another number of bytes (ß, ı, ſ) stay.
char32_t capitale(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    // Capital and small letter side by side: capitals on even numbers, or on odd ones in the
    // two runs that start at Ĺ and Ź.
    const bool capitale_impaire = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool sans_paire =
        c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x178 || c == 0x17F;
    if (sans_paire) return c;
    const bool minuscule = capitale_impaire ? c % 2 == 0 : c % 2 == 1;
    return minuscule ? c - 1 : c;
  }
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (c >= 0x3B1 && c <= 0x3CB) return c - 32;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

// Bytes of the UTF-8 sequence that starts with `octet`, 0 for a byte that cannot start one.
std::size_t longueur_sequence(unsigned char octet) {
  if (octet < 0x80) return 1;
  if ((octet & 0xE0) == 0xC0) return 2;
  if ((octet & 0xF0) == 0xE0) return 3;
  if ((octet & 0xF8) == 0xF0) return 4;
  return 0;
}

void ecrire_utf8(char32_t c, std::string& sortie) {
  if (c < 0x80) {
    sortie += static_cast<char>(c);
  } else if (c < 0x800) {
    sortie += static_cast<char>(0xC0 | (c >> 6));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    sortie += static_cast<char>(0xE0 | (c >> 12));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (c >> 18));
    sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string majuscules(const std::string& texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const auto octet = static_cast<unsigned char>(texte[i]);
    const std::size_t n = longueur_sequence(octet);
    bool valide = n != 0 && i + n <= texte.size();
    char32_t c = n == 1 ? octet : octet & (0x7F >> n);
    for (std::size_t k = 1; valide && k < n; ++k) {
      const auto suite = static_cast<unsigned char>(texte[i + k]);
      valide = (suite & 0xC0) == 0x80;
      c = (c << 6) | (suite & 0x3F);
    }
    if (!valide) {
      // A byte that is not UTF-8 is kept as it is.
      sortie += texte[i];
      ++i;
      continue;
    }
    const char32_t capitale_c = capitale(c);
    if (capitale_c == c)
      sortie.append(texte, i, n);
    else
      ecrire_utf8(capitale_c, sortie);
    i += n;
  }
  return sortie;
}

}  // namespace vimbalo
