#include "data/fichiers/utf8.h"

#include <cstdint>

namespace vimbalo {

std::size_t lettres_de(std::string_view texte) {
  std::size_t n = 0;
  for (const char c : texte) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string_view premieres_lettres(std::string_view texte, std::size_t lettres) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const bool debut = (static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80;
    if (debut && n++ == lettres) return texte.substr(0, i);
  }
  return texte;
}

std::string_view coupe_utf8(std::string_view texte, std::size_t max_octets) {
  if (texte.size() <= max_octets) return texte;
  std::size_t fin = max_octets;
  while (fin > 0 && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80) --fin;
  return texte.substr(0, fin);
}

char32_t lire_utf8(std::string_view texte, std::size_t& i) {
  const auto octet = [&](std::size_t k) { return static_cast<std::uint8_t>(texte[k]); };
  const std::uint8_t b0 = octet(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  const auto hors = [&] {
    ++i;
    return hors_utf8 + b0;
  };
  std::size_t suite = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if ((b0 & 0xE0) == 0xC0) {
    suite = 1, c = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    suite = 2, c = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    suite = 3, c = b0 & 0x07, minimum = 0x10000;
  } else {
    return hors();
  }
  if (i + suite >= texte.size()) return hors();
  for (std::size_t k = 1; k <= suite; ++k) {
    const std::uint8_t b = octet(i + k);
    if ((b & 0xC0) != 0x80) return hors();
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return hors();
  i += suite + 1;
  return c;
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

std::string majuscules(std::string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size();) {
    const std::size_t debut = i;
    const char32_t c = lire_utf8(texte, i);
    const char32_t grande = est_hors_utf8(c) ? c : capitale(c);
    if (grande == c)
      sortie.append(texte.substr(debut, i - debut));  // a stray byte is kept as it is
    else
      ecrire_utf8(grande, sortie);
  }
  return sortie;
}

}  // namespace vimbalo
