#include "data/modele/prenoms.h"

#include "data/fichiers/textes.h"
#include "data/fichiers/utf8.h"

namespace vimbalo {
namespace {

bool blanc(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }

// A character that shows nothing on the play screen, or something other than itself: the
// controls of both ranges, and the soft hyphen. The no-break space is a blank.
bool invisible(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xAD; }

}  // namespace

std::string forme_comparee(std::string_view prenom) {
  std::vector<char32_t> lettres;
  for (std::size_t i = 0; i < prenom.size();) {
    char32_t c = lire_utf8(prenom, i);
    if (c == 0x2019 || c == 0x2018) c = '\'';
    if (c == 0xA0) c = ' ';
    lettres.push_back(capitale(c));
  }
  std::size_t debut = 0;
  std::size_t fin = lettres.size();
  while (debut < fin && blanc(lettres[debut])) ++debut;
  while (fin > debut && blanc(lettres[fin - 1])) --fin;
  std::string sortie;
  for (std::size_t k = debut; k < fin; ++k) {
    // A stray byte stays itself, so that two different ones never compare equal.
    if (est_hors_utf8(lettres[k]))
      sortie += static_cast<char>(lettres[k] - hors_utf8);
    else
      ecrire_utf8(lettres[k], sortie);
  }
  return sortie;
}

std::optional<RefusPrenom> refus_prenom(std::string_view prenom,
                                        const std::vector<std::string>& autres) {
  const std::string cle = forme_comparee(prenom);
  if (cle.empty()) return RefusPrenom{DefautPrenom::vide, "Il faut saisir un prénom."};
  if (const auto probleme = probleme_texte(prenom, GenreTexte::prenom))
    return RefusPrenom{DefautPrenom::caractere, *probleme};
  for (std::size_t i = 0; i < prenom.size();)
    if (invisible(lire_utf8(prenom, i)))
      return RefusPrenom{DefautPrenom::caractere,
                         "Ce prénom contient un caractère invisible : retapez-le."};
  if (lettres_de(prenom) > lettres_max_prenom)
    return RefusPrenom{
        DefautPrenom::trop_long,
        "Un prénom ne peut pas dépasser " + std::to_string(lettres_max_prenom) + " lettres."};
  for (std::size_t k = 0; k < autres.size(); ++k)
    if (forme_comparee(autres[k]) == cle)
      return RefusPrenom{DefautPrenom::deja_pris, "Ce prenom n'est pas unique.", k};
  return std::nullopt;
}

}  // namespace vimbalo
