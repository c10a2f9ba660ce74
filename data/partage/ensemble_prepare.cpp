// The files of a group written beside their targets before the folder's lock is taken, and only
// renamed under it when they still hold what the files read there give.

#include "data/partage/ensemble_prepare.h"

#include <optional>
#include <utility>

#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/generations.h"
#include "data/fichiers/textes.h"
#include "data/partage/journal_classes.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo {
namespace {

void supprimer(const std::string& temporaire) { plateforme::supprimer(temporaire); }

struct Temporaire {
  std::string nom;
  std::string empreinte;
};

// A file of the group written beside its target now, the hook asked first.
WriteStatus ecrire_maintenant(const FileContent& f, Temporaire& t) {
  if (const int e = panne_d_essai())
    return WriteStatus::failure(f.name, plateforme::raison_systeme(e));
  return ecrire_a_cote(f, t.nom, t.empreinte);
}

}  // namespace

EnsemblePrepare::EnsemblePrepare(EnsemblePrepare&& autre) noexcept
    : fichiers_(std::exchange(autre.fichiers_, {})),
      echec_(std::exchange(autre.echec_, {})),
      remplaces_(std::move(autre.remplaces_)) {}

EnsemblePrepare& EnsemblePrepare::operator=(EnsemblePrepare&& autre) noexcept {
  if (this != &autre) {
    retirer();
    fichiers_ = std::exchange(autre.fichiers_, {});
    echec_ = std::exchange(autre.echec_, {});
    remplaces_ = std::move(autre.remplaces_);
  }
  return *this;
}

EnsemblePrepare::~EnsemblePrepare() { retirer(); }

void EnsemblePrepare::retirer() {
  for (Fichier& f : fichiers_)
    if (!f.temporaire.empty()) supprimer(std::exchange(f.temporaire, {}));
}

std::size_t EnsemblePrepare::nb_prets() const {
  std::size_t n = 0;
  for (const Fichier& f : fichiers_) n += !f.temporaire.empty();
  return n;
}

EnsemblePrepare EnsemblePrepare::preparer(const std::vector<FileContent>& fichiers) {
  EnsemblePrepare p;
  if (!refus_de_l_ensemble(fichiers).ok()) return p;
  std::vector<FileContent> a_ecrire;
  for (const FileContent& f : fichiers) {
    // A content that cannot be stored is for the write under the lock to refuse, if it still
    // comes out so there.
    if (!f.refusal.empty() || !refus_des_lignes(f.lines).empty()) continue;
    if (const int e = panne_d_essai()) {
      p.echec_ = WriteStatus::failure(f.name, plateforme::raison_systeme(e));
      return p;
    }
    a_ecrire.push_back(f);
  }
  // Written together, then flushed together: the disk shares the work of the flushes.
  std::vector<std::string> temporaires, empreintes;
  const std::vector<WriteStatus> statuts = ecrire_a_cote(a_ecrire, temporaires, empreintes);
  for (std::size_t i = 0; i < a_ecrire.size(); ++i)
    if (statuts[i].ok())
      p.fichiers_.push_back(
          {std::move(a_ecrire[i]), std::move(temporaires[i]), std::move(empreintes[i])});
  for (const WriteStatus& s : statuts)
    if (!s.ok()) {
      p.retirer();
      p.echec_ = s;
      break;
    }
  return p;
}

EcritureEnsemble ecrire_ensemble(const Verrou& verrou, const std::vector<FileContent>& fichiers,
                                 EnsemblePrepare& prepare) {
  if (WriteStatus refus = refus_de_l_ensemble(fichiers); !refus.ok()) {
    prepare.retirer();
    return {std::move(refus), false};
  }
  if (!prepare.echec().ok()) return {prepare.echec(), false};
  if (fichiers.empty()) {
    prepare.retirer();
    return {WriteStatus::success(), false};
  }
  // The prepared file of `f`, taken when it holds f's very content and is still in its place:
  // its name and the print the rename notes, as ecrire_a_cote would give them now.
  const auto prendre = [&prepare](const FileContent& f) -> std::optional<Temporaire> {
    if (!f.refusal.empty()) return std::nullopt;
    for (EnsemblePrepare::Fichier& pret : prepare.fichiers_) {
      if (pret.temporaire.empty() || pret.contenu.name != f.name || pret.contenu.lines != f.lines)
        continue;
      const std::string octets = octets_du_fichier(f.lines);
      if (file_size(pret.temporaire) != octets.size()) return std::nullopt;
      Temporaire t{std::exchange(pret.temporaire, {}), {}};
      if (generations_gardees(f.name) || relu_pour_reecrire(f.name))
        t.empreinte = pret.empreinte.empty() ? empreinte(octets) : pret.empreinte;
      return t;
    }
    return std::nullopt;
  };

  PlanClasses plan;
  const auto retirer = [&plan, &prepare] {
    for (const auto& [temporaire, fichier] : plan.remplacements) supprimer(temporaire);
    prepare.retirer();
  };
  for (const FileContent& f : fichiers) {
    std::optional<Temporaire> t = prendre(f);
    if (!t) {
      t.emplace();
      if (WriteStatus s = ecrire_maintenant(f, *t); !s.ok()) {
        retirer();
        return {std::move(s), false};
      }
    }
    plan.remplacements.emplace_back(std::move(t->nom), f.name);
    plan.empreintes.push_back(std::move(t->empreinte));
  }
  // What was prepared from files that changed since is of no use.
  prepare.retirer();
  std::vector<std::string> cibles;
  for (const FileContent& f : fichiers) cibles.push_back(f.name);
  prepare.remplaces_.ajouter(GardeDesRemplaces(cibles));
  const ExecutionPlan fait = executer_plan(verrou, plan, std::nullopt);
  if (fait.journal_retire) prepare.remplaces_.ajouter(std::move(*fait.journal_retire));
  if (fait.statut.ok()) return {WriteStatus::success(), false};
  if (!fait.commence) retirer();
  return {fait.statut, fait.commence};
}

}  // namespace vimbalo
