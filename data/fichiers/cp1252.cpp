#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/fichiers/cp1252.h"
#include "data/fichiers/utf8.h"

namespace vimbalo {
namespace {

// Code points of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves undefined keep their
// own value (a C1 control), so that every byte has a code point and comes back unchanged.
constexpr std::array<char32_t, 32> zone_80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int octet_cp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t k = 0; k < zone_80.size(); ++k)
    if (zone_80[k] == c) return static_cast<int>(0x80 + k);
  return -1;
}

}  // namespace

void ajouter_cp1252_accents(std::string& sortie, std::string_view octets) {
  // Most text is plain ASCII: copied in runs rather than byte by byte.
  const auto haut = [](char c) { return static_cast<std::uint8_t>(c) >= 0x80; };
  std::size_t i = 0;
  while (i < octets.size()) {
    const std::size_t debut = i;
    while (i < octets.size() && !haut(octets[i])) ++i;
    sortie.append(octets.data() + debut, i - debut);
    if (i == octets.size()) break;
    const auto b = static_cast<std::uint8_t>(octets[i++]);
    ecrire_utf8(b < 0xA0 ? zone_80[b - 0x80] : b, sortie);
  }
}

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string sortie;
  sortie.reserve(bytes.size() + 8);
  ajouter_cp1252(sortie, bytes);
  return sortie;
}

std::string utf8_to_cp1252(std::string_view utf8) {
  std::string sortie;
  sortie.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<std::uint8_t>(utf8[i]);
    if (b < 0x80) {  // the common case, without decoding
      sortie += utf8[i++];
      continue;
    }
    const char32_t c = lire_utf8(utf8, i);
    const int octet = est_hors_utf8(c) ? -1 : octet_cp1252(c);
    sortie += octet < 0 ? '?' : static_cast<char>(octet);
  }
  return sortie;
}

std::optional<CaractereRefuse> premier_caractere_refuse(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<std::uint8_t>(utf8[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t debut = i;
    const char32_t c = lire_utf8(utf8, i);
    if (est_hors_utf8(c) || octet_cp1252(c) < 0) return CaractereRefuse{debut, i - debut};
  }
  return std::nullopt;
}

}  // namespace vimbalo
