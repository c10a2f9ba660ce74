#include "data/fichiers/paroles.h"

#include <array>

namespace vimbalo {

namespace {

constexpr std::array<const char*, 17> unites{
    "zéro", "un",  "deux", "trois", "quatre", "cinq",     "six",    "sept", "huit",
    "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize"};
// The tens from 20 to 90: seventy and ninety count on from sixty and eighty.
constexpr std::array<const char*, 8> dizaines{"vingt",        "trente",      "quarante",
                                              "cinquante",    "soixante",    "soixante",
                                              "quatre-vingt", "quatre-vingt"};

}  // namespace

std::string nombre_en_lettres(int n) {
  if (n < 0 || n > 100) return std::to_string(n);
  if (n <= 16) return unites[static_cast<std::size_t>(n)];
  if (n < 20) return "dix-" + std::string(unites[static_cast<std::size_t>(n - 10)]);
  if (n == 100) return "cent";
  if (n == 80) return "quatre-vingts";
  const int d = n / 10;
  // 70 to 79 and 90 to 99 count on from soixante and quatre-vingt: soixante-dix, quatre-vingt-onze.
  const int reste = d == 7 || d == 9 ? n % 10 + 10 : n % 10;
  const std::string dizaine = dizaines[static_cast<std::size_t>(d - 2)];
  if (reste == 0) return dizaine;
  // "et" joins un and onze to the tens below eighty: vingt et un, soixante et onze.
  if ((reste == 1 || reste == 11) && d < 8) return dizaine + " et " + nombre_en_lettres(reste);
  return dizaine + "-" + nombre_en_lettres(reste);
}

std::string question_parlee(int a, int b) {
  return nombre_en_lettres(a) + " fois " + nombre_en_lettres(b);
}

std::string bravo_parle() { return "Bravo\u00a0!"; }

std::string correction_parlee(int a, int b) {
  return "Non\u00a0: " + question_parlee(a, b) + ", " + nombre_en_lettres(a * b);
}

std::string recopie_parlee(int a, int b, bool temps_passe, bool encore) {
  return std::string(temps_passe ? "Le temps est passé. " : "") +
         (encore ? "Regarde bien\u00a0: " : "Recopie\u00a0: ") + question_parlee(a, b) + ", " +
         nombre_en_lettres(a * b);
}

}  // namespace vimbalo
