#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vimbalo {

// A name the program makes up for a file or a folder from a text a user typed (a class's name, a
// first name), fit for the file systems of every desktop a teacher may copy it to.

// The characters no such name may hold: the two slashes (they would name a folder), : * ? " < >
// | (refused by Windows' file systems) and the control characters below a space and DEL.
bool interdit_dans_un_nom(char c);

// The text as a file name: each character interdit_dans_un_nom becomes "-"; leading spaces go; a
// name that is empty, starts with a dot (hidden) or is one of the names Windows keeps for its
// devices (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any case, alone or before a dot)
// is led by "Vimbalo "; then the name is cut to at most max_octets bytes, never inside a
// character, and loses its trailing spaces and dots (Windows drops them). Letters outside ASCII
// are kept as they are.
std::string nom_de_fichier_sur(std::string_view texte, std::size_t max_octets);

}  // namespace vimbalo
