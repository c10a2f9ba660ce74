#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vimbalo {

// Lenient reading of a number held as text: leading blanks, an optional sign, then digits.
// Anything else reads as the number it starts with, else 0. Saturates instead of overflowing.
long nombre(std::string_view texte);

// nombre() brought within the range of an int, saturating: a level or a flag of 4294967297 stays
// far out of its range instead of wrapping around to 1.
int entier(std::string_view texte);

// A whole or decimal number written alone, blanks around it allowed ("5", " 0 ", "2.5", "2,5"),
// at most nine characters once trimmed; nullopt for anything else (a sign, a letter, "").
std::optional<double> nombre_strict(std::string_view texte);

// The signed numeric form: one blank before a value of zero and above, a minus sign otherwise.
// 85 gives " 85", -3 gives "-3".
std::string nombre_signe(long valeur);

// Nearest whole number, an exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
long arrondi(double valeur);
// Same rounding of num / den computed exactly on integers; den must not be 0.
long arrondi_division(long num, long den);

// ".00" and the last digit of the class number: class 3 -> ".003", class 10 -> ".000".
std::string suffixe_classe(int classe);

}  // namespace vimbalo
