// The text of the journal of the classes: written, read back, and checked name by name before
// anything of it is run.

#include "data/partage/journal_texte.h"

#include <set>

#include "data/fichiers/utf8.h"
#include "data/modele/donnees.h"
#include "data/modele/fichiers_classe.h"
#include "data/modele/nom_classe.h"

namespace vimbalo {
namespace {

constexpr std::string_view entete = "Vimbalo : journal des classes";

// "etape 3" gives 3.
std::optional<std::size_t> compte(const std::string& ligne, std::string_view mot) {
  if (ligne.size() <= mot.size() + 1 || ligne.compare(0, mot.size(), mot) != 0 ||
      ligne[mot.size()] != ' ')
    return std::nullopt;
  std::size_t n = 0;
  for (std::size_t i = mot.size() + 1; i < ligne.size(); ++i) {
    if (ligne[i] < '0' || ligne[i] > '9' || n > 1000) return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(ligne[i] - '0');
  }
  return n;
}

// A name read from a journal, fit to be shown: any account may have written it.
std::string cite(const std::string& nom) {
  constexpr std::size_t lettres_citees = 40;
  std::string c;
  for (const char ch : premieres_lettres(nom, lettres_citees)) {
    const auto u = static_cast<unsigned char>(ch);
    c += u < 0x20 || u == 0x7F ? '?' : ch;
  }
  return lettres_de(nom) > lettres_citees ? "« " + c + "… »" : "« " + c + " »";
}

// Why the rename `de` to `vers` of a stage is refused, "" when it may be run.
std::string refus_du_renommage(const std::string& de, const std::string& vers) {
  const auto source = famille_de_classe(de);
  const auto cible = famille_de_classe(vers);
  if (!source) return cite(de) + " n'est pas un fichier d'une classe";
  if (!cible) return cite(vers) + " n'est pas un fichier d'une classe";
  if (source->genre != cible->genre)
    return cite(de) + " et " + cite(vers) + " ne sont pas le même fichier d'une classe";
  return {};
}

std::string refus_du_remplacement(const std::string& de, const std::string& vers) {
  const auto cible = famille_de_classe(vers);
  const bool fichier =
      vers == "classes" || (cible && cible->forme == FormeNom::fichier && cible->genre != "nom");
  if (!fichier) return cite(vers) + " n'est pas un fichier d'une classe";
  if (!nom_temporaire_de(de, vers))
    return cite(de) + " n'est pas un nom d'attente de " + cite(vers);
  return {};
}

}  // namespace

FileContent contenu_du_journal(const PlanClasses& plan, std::size_t premiere_etape) {
  FileContent f{nom_journal_classes, {std::string(entete)}, {}};
  for (std::size_t e = premiere_etape; e < plan.etapes.size(); ++e) {
    f.lines.push_back("etape " + std::to_string(plan.etapes[e].size()));
    for (const auto& [de, vers] : plan.etapes[e]) {
      f.lines.push_back(de);
      f.lines.push_back(vers);
    }
  }
  if (!plan.remplacements.empty()) {
    f.lines.push_back("remplace " + std::to_string(plan.remplacements.size()));
    for (const auto& [de, vers] : plan.remplacements) {
      f.lines.push_back(de);
      f.lines.push_back(vers);
    }
  }
  if (plan.liste) {
    f.lines.push_back("classes " + std::to_string(plan.liste->size()));
    f.lines.insert(f.lines.end(), plan.liste->begin(), plan.liste->end());
  } else {
    f.lines.emplace_back("classes -");
  }
  return f;
}

// The plan of a journal's lines, or nullopt when they are not a whole journal.
std::optional<PlanClasses> lire_plan(const std::vector<std::string>& l) {
  if (l.empty() || l[0] != entete) return std::nullopt;
  PlanClasses plan;
  std::size_t i = 1;
  auto paires = [&](std::size_t n, PlanClasses::Renommages& r) {
    if (l.size() - i - 1 < 2 * n) return false;
    for (std::size_t k = 0; k < n; ++k) r.emplace_back(l[i + 1 + 2 * k], l[i + 2 + 2 * k]);
    i += 1 + 2 * n;
    return true;
  };
  while (i < l.size()) {
    if (const auto n = compte(l[i], "etape"); n && plan.remplacements.empty()) {
      plan.etapes.emplace_back();
      if (!paires(*n, plan.etapes.back())) return std::nullopt;
      continue;
    }
    if (const auto n = compte(l[i], "remplace"); n && *n > 0 && plan.remplacements.empty()) {
      if (!paires(*n, plan.remplacements)) return std::nullopt;
      continue;
    }
    if (l[i] == "classes -" && i + 1 == l.size()) return plan;
    if (const auto n = compte(l[i], "classes"); n && l.size() - i - 1 == *n) {
      plan.liste.emplace(l.begin() + static_cast<std::ptrdiff_t>(i) + 1, l.end());
      return plan;
    }
    return std::nullopt;
  }
  return std::nullopt;  // the class list line is always last: a journal without it is not whole
}

std::string refus_du_plan(const PlanClasses& plan) {
  for (const auto& etape : plan.etapes) {
    std::set<std::string> noms;
    for (const auto& [de, vers] : etape) {
      if (auto refus = refus_du_renommage(de, vers); !refus.empty()) return refus;
      if (!noms.insert(de).second || !noms.insert(vers).second)
        return "un nom est donné deux fois dans une même étape";
    }
  }
  std::set<std::string> noms;
  for (const auto& [de, vers] : plan.remplacements) {
    if (auto refus = refus_du_remplacement(de, vers); !refus.empty()) return refus;
    if (!noms.insert(vers).second) return "un fichier y est remplacé deux fois";
  }
  if (plan.liste) {
    // An empty list would start the first run over the school's classes.
    if (plan.liste->empty() || plan.liste->size() > static_cast<std::size_t>(max_classes))
      return "la liste des classes y a " + std::to_string(plan.liste->size()) + " classes";
    if (auto refus = refus_des_noms_de_classes(*plan.liste); !refus.empty()) return refus;
  }
  return {};
}

}  // namespace vimbalo
