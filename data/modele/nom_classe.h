#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vimbalo {

// The rule a class's name follows wherever it comes from: typed on the administration screen,
// read from the journal of the classes, kept beside a deleted class's files, or made up for a
// class brought back. It must fit the play screen, be stored as it reads, and name one class.
inline constexpr std::size_t lettres_max_nom_classe = 30;

enum class DefautNomClasse {
  aucun,
  vide,
  une_lettre,  // a name has at least two letters
  trop_long,   // more than lettres_max_nom_classe letters
  caractere,   // a character that cannot be stored, or a line break
  deja_pris,   // another class has that name
};

struct VerdictNomClasse {
  DefautNomClasse defaut = DefautNomClasse::aucun;
  std::string probleme;  // for `caractere`: probleme_texte's sentence
  bool ok() const { return defaut == DefautNomClasse::aucun; }
};

// Whether `nom` may name a class beside the classes named `autres`.
VerdictNomClasse verdict_nom_classe(std::string_view nom, const std::vector<std::string>& autres);

// Why a name was refused, as a short phrase for a message: "le nom « X » a plus de 30 lettres".
std::string raison_nom_classe(std::string_view nom, const VerdictNomClasse& verdict);

// The first name of `noms` that breaks the rule beside the others (a name twice included), as
// raison_nom_classe gives it; "" when every one keeps it.
std::string refus_des_noms_de_classes(const std::vector<std::string>& noms);

}  // namespace vimbalo
