#include "data/fichiers/nombres.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace vimbalo {

long nombre(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) {
    negatif = texte[i] == '-';
    ++i;
  }
  // Accumulated as a negative number, whose range is one wider, so LONG_MIN reads exactly.
  constexpr long plancher = std::numeric_limits<long>::min();
  long valeur = 0;
  bool sature = false;
  for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i) {
    const long chiffre = texte[i] - '0';
    if (valeur < (plancher + chiffre) / 10) {
      sature = true;
      break;
    }
    valeur = valeur * 10 - chiffre;
  }
  if (negatif) return sature ? plancher : valeur;
  if (sature || valeur == plancher) return std::numeric_limits<long>::max();
  return -valeur;
}

int entier(std::string_view texte) {
  const long valeur = nombre(texte);
  return static_cast<int>(
      std::clamp<long>(valeur, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<double> nombre_strict(std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  if (texte.empty() || texte.size() > 9) return std::nullopt;
  double valeur = 0;
  double echelle = 0;  // 0 before the decimal point
  for (char c : texte) {
    if ((c == '.' || c == ',') && echelle == 0) {
      echelle = 1;
    } else if (c >= '0' && c <= '9') {
      if (echelle == 0) {
        valeur = valeur * 10 + (c - '0');
      } else {
        echelle /= 10;
        valeur += (c - '0') * echelle;
      }
    } else {
      return std::nullopt;
    }
  }
  if (texte == "." || texte == ",") return std::nullopt;
  return valeur;
}

std::string nombre_signe(long valeur) {
  return valeur >= 0 ? " " + std::to_string(valeur) : std::to_string(valeur);
}

long arrondi(double valeur) {
  if (std::isnan(valeur)) return 0;
  // LONG_MAX as a double: 2^63 where a long has 64 bits, 2^31 - 1 where it has 32 (Windows);
  // anything below it fits.
  constexpr double haut = static_cast<double>(std::numeric_limits<long>::max());
  if (valeur >= haut) return std::numeric_limits<long>::max();
  if (valeur <= -haut) return std::numeric_limits<long>::min();
  const double bas = std::floor(valeur);
  const double reste = valeur - bas;
  long entier = static_cast<long>(bas);
  if (reste > 0.5 || (reste == 0.5 && entier % 2 != 0)) ++entier;
  return entier;
}

long arrondi_division(long num, long den) {
  if (den == 0) return 0;  // callers never divide by zero; a guard, not a result
  // Work on magnitudes: rounding half to even is symmetric about zero.
  const bool negatif = (num < 0) != (den < 0);
  const unsigned long a = num < 0 ? 0UL - static_cast<unsigned long>(num) : num;
  const unsigned long b = den < 0 ? 0UL - static_cast<unsigned long>(den) : den;
  unsigned long q = a / b;
  const unsigned long r = a % b;
  if (r > b - r || (r == b - r && q % 2 != 0)) ++q;
  constexpr auto max = static_cast<unsigned long>(std::numeric_limits<long>::max());
  if (negatif) return q > max ? std::numeric_limits<long>::min() : -static_cast<long>(q);
  return q > max ? std::numeric_limits<long>::max() : static_cast<long>(q);
}

std::string suffixe_classe(int classe) {
  const std::string signe = nombre_signe(classe);
  return ".00" + signe.substr(signe.size() - 1);
}

}  // namespace vimbalo
