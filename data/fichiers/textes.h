#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimbalo {

enum class GenreTexte { nom_classe, prenom, mot_de_passe, parametre, ligne };

// Why a text could not be stored so that it reads back the same, in French ("Le caractère « ✓ »
// ne peut pas être enregistré."), or nullopt when it can. Line breaks are refused everywhere,
// commas in first names and passwords, characters Windows-1252 cannot hold everywhere. The one
// check of every text on its way to a file: the screens' fields, the writers' lines.
std::optional<std::string> probleme_texte(std::string_view texte, GenreTexte genre);

// A writer's refusal built from probleme_texte's sentence and where the text sits:
// "un prénom ne peut pas contenir de virgule (élève 3)".
std::string raison_refus(std::string_view probleme, std::string_view ou);

// Why the lines of a file cannot be stored so that they read back the same, or "": the first
// line probleme_texte refuses, "un texte doit tenir sur une seule ligne (ligne 2)".
std::string refus_des_lignes(const std::vector<std::string>& lignes);

}  // namespace vimbalo
