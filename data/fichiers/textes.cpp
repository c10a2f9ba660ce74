#include "data/fichiers/textes.h"

#include "data/fichiers/cp1252.h"

namespace vimbalo {
namespace {

const char* sujet(GenreTexte genre) {
  switch (genre) {
    case GenreTexte::nom_classe:
      return "Un nom de classe";
    case GenreTexte::prenom:
      return "Un prénom";
    case GenreTexte::mot_de_passe:
      return "Un mot de passe";
    case GenreTexte::parametre:
      return "Un paramètre du jeu";
    case GenreTexte::ligne:
      return "Un texte";
  }
  return "Un texte";
}

}  // namespace

std::optional<std::string> probleme_texte(std::string_view texte, GenreTexte genre) {
  // Each file holds one text per line: a line break would cut it in two.
  if (texte.find_first_of("\r\n") != std::string_view::npos)
    return std::string(sujet(genre)) + " doit tenir sur une seule ligne.";
  // The roster and record files separate their fields with commas.
  if ((genre == GenreTexte::prenom || genre == GenreTexte::mot_de_passe) &&
      texte.find(',') != std::string_view::npos)
    return std::string(sujet(genre)) + " ne peut pas contenir de virgule.";
  if (const auto refuse = premier_caractere_refuse(texte)) {
    if (refuse->longueur == 1) return "Ce texte contient un caractère illisible.";
    return "Le caractère « " + std::string(texte.substr(refuse->debut, refuse->longueur)) +
           " » ne peut pas être enregistré.";
  }
  return std::nullopt;
}

std::string raison_refus(std::string_view probleme, std::string_view ou) {
  std::string raison(probleme);
  if (!raison.empty() && raison.back() == '.') raison.pop_back();
  if (!raison.empty() && raison[0] >= 'A' && raison[0] <= 'Z') raison[0] += 'a' - 'A';
  return raison + " (" + std::string(ou) + ")";
}

std::string refus_des_lignes(const std::vector<std::string>& lignes) {
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (const auto probleme = probleme_texte(lignes[i], GenreTexte::ligne))
      return raison_refus(*probleme, "ligne " + std::to_string(i + 1));
  return {};
}

}  // namespace vimbalo
