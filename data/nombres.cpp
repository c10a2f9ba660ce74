#include "data/nombres.h"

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

std::string nombre_signe(long valeur) {
  return valeur >= 0 ? " " + std::to_string(valeur) : std::to_string(valeur);
}

long arrondi(double valeur) {
  if (std::isnan(valeur)) return 0;
  constexpr double haut = 9.2e18;  // just under LONG_MAX, exactly representable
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
