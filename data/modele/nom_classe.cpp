#include "data/modele/nom_classe.h"

#include "data/fichiers/textes.h"
#include "data/fichiers/utf8.h"

namespace vimbalo {

VerdictNomClasse verdict_nom_classe(std::string_view nom, const std::vector<std::string>& autres) {
  const std::size_t lettres = lettres_de(nom);
  if (lettres == 0) return {DefautNomClasse::vide, {}};
  if (lettres == 1) return {DefautNomClasse::une_lettre, {}};
  if (lettres > lettres_max_nom_classe) return {DefautNomClasse::trop_long, {}};
  if (auto probleme = probleme_texte(nom, GenreTexte::nom_classe))
    return {DefautNomClasse::caractere, std::move(*probleme)};
  for (const auto& autre : autres)
    if (autre == nom) return {DefautNomClasse::deja_pris, {}};
  return {};
}

std::string raison_nom_classe(std::string_view nom, const VerdictNomClasse& verdict) {
  // The name itself only when it can be shown as it is.
  const std::string cite =
      verdict.defaut == DefautNomClasse::caractere || verdict.defaut == DefautNomClasse::trop_long
          ? std::string("un nom de classe")
          : "le nom de classe « " + std::string(nom) + " »";
  switch (verdict.defaut) {
    case DefautNomClasse::aucun:
      return {};
    case DefautNomClasse::vide:
      return "un nom de classe est vide";
    case DefautNomClasse::une_lettre:
      return cite + " n'a qu'une lettre";
    case DefautNomClasse::trop_long:
      return cite + " a plus de " + std::to_string(lettres_max_nom_classe) + " lettres";
    case DefautNomClasse::caractere:
      return cite + " ne peut pas être enregistré tel quel";
    case DefautNomClasse::deja_pris:
      return cite + " est donné à deux classes";
  }
  return {};
}

std::string refus_des_noms_de_classes(const std::vector<std::string>& noms) {
  for (std::size_t i = 0; i < noms.size(); ++i) {
    const std::vector<std::string> avant(noms.begin(), noms.begin() + static_cast<long>(i));
    if (const auto v = verdict_nom_classe(noms[i], avant); !v.ok())
      return raison_nom_classe(noms[i], v);
  }
  return {};
}

}  // namespace vimbalo
