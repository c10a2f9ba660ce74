#pragma once

#include <string>

namespace vimbalo {

// What the program says aloud to a pupil who has his questions read to him, in French words.

// 0 to 100 in words, as a French teacher says them: "sept", "vingt et un", "soixante-douze",
// "quatre-vingts"; the digits for any other number.
std::string nombre_en_lettres(int n);

// The question a x b as it is shown "a X b": «sept fois huit».
std::string question_parlee(int a, int b);

// The answer was right: «Bravo !».
std::string bravo_parle();

// A wrong answer or a time-out: «Non : sept fois huit, cinquante-six».
std::string correction_parlee(int a, int b);

// The copy step of «Mes erreurs»: «Recopie : sept fois huit, cinquante-six»; after a wrong copy,
// «Regarde bien : …»; after a time-out, «Le temps est passé.» first.
std::string recopie_parlee(int a, int b, bool temps_passe, bool encore);

}  // namespace vimbalo
