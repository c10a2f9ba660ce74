// Several files of the data folder rewritten together through the journal of the classes.

#include "data/partage/ecriture_ensemble.h"

#include <set>
#include <string>

#include "data/modele/fichiers_classe.h"
#include "data/partage/journal_classes.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo {
namespace {

bool fichier_de_l_ensemble(const std::string& nom) {
  if (nom == "classes") return true;
  const auto f = famille_de_classe(nom);
  return f && f->forme == FormeNom::fichier && f->genre != "nom";
}

}  // namespace

EcritureEnsemble ecrire_ensemble(const Verrou& verrou, const std::vector<FileContent>& fichiers) {
  std::set<std::string> noms;
  for (const auto& f : fichiers) {
    if (!fichier_de_l_ensemble(f.name))
      return {WriteStatus::failure(f.name, "ce n'est pas un fichier d'une classe"), false};
    if (!noms.insert(f.name).second)
      return {WriteStatus::failure(f.name, "ce fichier est donné deux fois"), false};
  }
  if (fichiers.empty()) return {WriteStatus::success(), false};

  PlanClasses plan;
  auto retirer = [&plan] {
    for (const auto& [temporaire, fichier] : plan.remplacements) plateforme::supprimer(temporaire);
  };
  for (const auto& f : fichiers) {
    std::string temporaire, empreinte;
    WriteStatus s;
    if (const int e = panne_d_essai())
      s = WriteStatus::failure(f.name, plateforme::raison_systeme(e));
    else
      s = ecrire_a_cote(f, temporaire, empreinte);
    if (!s.ok()) {
      retirer();
      return {s, false};
    }
    plan.remplacements.emplace_back(std::move(temporaire), f.name);
    plan.empreintes.push_back(std::move(empreinte));
  }
  const ExecutionPlan fait = executer_plan(verrou, plan, std::nullopt);
  if (fait.statut.ok()) return {WriteStatus::success(), false};
  if (!fait.commence) retirer();
  return {fait.statut, fait.commence};
}

}  // namespace vimbalo
