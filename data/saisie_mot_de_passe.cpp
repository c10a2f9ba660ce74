#include "data/saisie_mot_de_passe.h"

namespace vimbalo {

namespace {

// One character of a UTF-8 text from `pos`, moving `pos` past it; a malformed byte is taken
// alone, as a character of its own.
char32_t lire_caractere(std::string_view s, std::size_t& pos) {
  const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char tete = octet(pos);
  if (tete < 0x80) {
    ++pos;
    return tete;
  }
  int suite = 0;
  char32_t c = tete;
  if (tete >= 0xC2 && tete <= 0xDF) {
    suite = 1;
    c = tete & 0x1F;
  } else if (tete >= 0xE0 && tete <= 0xEF) {
    suite = 2;
    c = tete & 0x0F;
  } else if (tete >= 0xF0 && tete <= 0xF4) {
    suite = 3;
    c = tete & 0x07;
  }
  if (pos + static_cast<std::size_t>(suite) >= s.size() && suite > 0) suite = -1;
  for (int i = 1; i <= suite; ++i) {
    const unsigned char o = octet(pos + static_cast<std::size_t>(i));
    if ((o & 0xC0) != 0x80) {
      suite = -1;
      break;
    }
    c = (c << 6) | (o & 0x3F);
  }
  if (suite <= 0) {
    ++pos;
    return 0x110000 + tete;  // a byte that starts no character: never equal to a real one
  }
  pos += static_cast<std::size_t>(suite) + 1;
  return c;
}

// The small letter of a capital, for the letters a password can hold (those of the files'
// code page, and the rest of Latin-1 and Latin Extended-A); every other character as it is.
char32_t minuscule(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À..Þ but ×
  if (c == 0x178) return 0xFF;                               // Ÿ
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c | 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  return c;
}

}  // namespace

bool mot_de_passe_reconnu(std::string_view mot_de_passe, std::string_view tape) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < mot_de_passe.size() && j < tape.size()) {
    if (minuscule(lire_caractere(mot_de_passe, i)) != minuscule(lire_caractere(tape, j)))
      return false;
  }
  return i == mot_de_passe.size() && j == tape.size();
}

std::size_t nombre_caracteres(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++n) lire_caractere(utf8, pos);
  return n;
}

}  // namespace vimbalo
