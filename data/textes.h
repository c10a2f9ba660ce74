#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vimbalo {

enum class GenreTexte { nom_classe, prenom, mot_de_passe, parametre };

// Why a text typed on a screen could not be stored so that it reads back the same, in French
// ("Le caractère « € » ... "), or nullopt when it can. Line breaks are refused everywhere,
// commas in first names and passwords, characters Windows-1252 cannot hold everywhere.
std::optional<std::string> probleme_texte(std::string_view texte, GenreTexte genre);

// A writer's refusal built from probleme_texte's sentence and where the text sits:
// "un prénom ne peut pas contenir de virgule (élève 3)".
std::string raison_refus(std::string_view probleme, std::string_view ou);

}  // namespace vimbalo
