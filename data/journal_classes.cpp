// The journal of an operation on the files of several classes: written first, carried out, then
// removed; found after a crash, it is finished by whoever takes the folder's lock next.

#include "data/journal_classes.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "data/ecriture_atomique.h"
#include "data/raisons_systeme.h"

namespace vimbalo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view entete = "Vimbalo : journal des classes";
constexpr std::size_t max_octets_journal = std::size_t{1} << 20;

bool existe(const std::string& nom) {
  std::error_code e;
  return fs::exists(fs::symlink_status(nom, e));
}

// The test hook: an errno for a step that must fail, 0 to go on.
int panne_essai() { return essai_avant_etape ? essai_avant_etape(essai_rang_etape++) : 0; }

WriteStatus ecrire_journal(const PlanClasses& plan, std::size_t premiere_etape) {
  FileContent f{nom_journal_classes, {std::string(entete)}, {}};
  for (std::size_t e = premiere_etape; e < plan.etapes.size(); ++e) {
    f.lines.push_back("etape " + std::to_string(plan.etapes[e].size()));
    for (const auto& [de, vers] : plan.etapes[e]) {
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
  if (const int e = panne_essai())
    return WriteStatus::failure(nom_journal_classes, raison_systeme(e));
  return write_file(f);
}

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

std::optional<PlanClasses> lire_plan(const std::vector<std::string>& l) {
  if (l.empty() || l[0] != entete) return std::nullopt;
  PlanClasses plan;
  std::size_t i = 1;
  while (i < l.size()) {
    if (const auto n = compte(l[i], "etape")) {
      if (l.size() - i - 1 < 2 * *n) return std::nullopt;
      PlanClasses::Renommages r;
      for (std::size_t k = 0; k < *n; ++k) r.emplace_back(l[i + 1 + 2 * k], l[i + 2 + 2 * k]);
      plan.etapes.push_back(std::move(r));
      i += 1 + 2 * *n;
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

// One rename of a stage: a source that is gone was moved already (or never existed).
WriteStatus deplacer(const std::string& de, const std::string& vers) {
  if (!existe(de)) return WriteStatus::success();
  if (existe(vers)) return WriteStatus::failure(vers, "ce nom est déjà pris");
  if (const int e = panne_essai()) return WriteStatus::failure(de, raison_systeme(e));
  if (std::rename(de.c_str(), vers.c_str()) != 0)
    return WriteStatus::failure(de, raison_systeme(errno));
  return WriteStatus::success();
}

// The stages 0..derniere undone, last first, and the class list as it was.
PlanClasses inverse_jusqua(const PlanClasses& plan, std::size_t derniere,
                           const std::optional<std::vector<std::string>>& avant) {
  PlanClasses inverse;
  for (std::size_t e = derniere + 1; e-- > 0;) {
    PlanClasses::Renommages r;
    for (auto it = plan.etapes[e].rbegin(); it != plan.etapes[e].rend(); ++it)
      r.emplace_back(it->second, it->first);
    inverse.etapes.push_back(std::move(r));
  }
  if (plan.liste) inverse.liste = avant;
  return inverse;
}

struct Deroulement {
  ExecutionPlan resultat;
  bool commence = false;  // the journal was written: something may have been done
};

Deroulement derouler(const PlanClasses& plan, const std::optional<std::vector<std::string>>& avant,
                     bool ecrire_d_abord) {
  Deroulement d;
  auto echec = [&](WriteStatus s, std::optional<std::size_t> etape) {
    d.resultat.statut = std::move(s);
    if (etape)
      d.resultat.inverse = inverse_jusqua(plan, *etape, avant);
    else if (plan.liste && avant)
      d.resultat.inverse.liste = avant;
    return d;
  };
  if (ecrire_d_abord) {
    if (auto s = ecrire_journal(plan, 0); !s.ok()) {
      d.resultat.statut = std::move(s);
      return d;
    }
  }
  d.commence = true;
  for (std::size_t e = 0; e < plan.etapes.size(); ++e) {
    for (const auto& [de, vers] : plan.etapes[e])
      if (auto s = deplacer(de, vers); !s.ok()) return echec(s, e);
    // This stage is never replayed once the next one began: its sources may be names again.
    if (e + 1 < plan.etapes.size())
      if (auto s = ecrire_journal(plan, e + 1); !s.ok()) return echec(s, e);
  }
  if (plan.liste) {
    FileContent classes{"classes", *plan.liste, {}};
    WriteStatus s;
    if (const int e = panne_essai()) s = WriteStatus::failure("classes", raison_systeme(e));
    if (s.ok()) s = write_file(classes);
    if (!s.ok())
      return echec(s, plan.etapes.empty() ? std::nullopt
                                          : std::optional<std::size_t>(plan.etapes.size() - 1));
  }
  // The plan is carried out: a journal that could not be removed is only replayed for nothing,
  // by the next taker of the lock, before anybody can have given those names to other files.
  if (panne_essai() == 0) ::unlink(nom_journal_classes);
  return d;
}

}  // namespace

ExecutionPlan executer_plan(const PlanClasses& plan,
                            const std::optional<std::vector<std::string>>& avant) {
  return derouler(plan, avant, true).resultat;
}

WriteStatus plan_tout_ou_rien(const PlanClasses& plan,
                              const std::optional<std::vector<std::string>>& avant) {
  const Deroulement aller = derouler(plan, avant, true);
  const WriteStatus& echec = aller.resultat.statut;
  if (echec.ok()) return echec;
  auto avec_etat = [&](const std::string& etat) {
    return WriteStatus::failure(echec.file, echec.reason + ".\n" + etat);
  };
  if (!aller.commence) return avec_etat("Rien n'a été changé.");
  const Deroulement retour = derouler(aller.resultat.inverse, std::nullopt, true);
  if (retour.resultat.statut.ok())
    return avec_etat("Rien n'a été changé : tout a été remis en place.");
  if (!retour.commence)
    return avec_etat(
        "Les fichiers des classes sont restés à mi-chemin. Le prochain Vimbalo qui ouvrira ce "
        "dossier ou y enregistrera terminera l'opération avant toute lecture.");
  return avec_etat(
      "Les fichiers des classes sont restés à mi-chemin. Le prochain Vimbalo qui ouvrira ce "
      "dossier ou y enregistrera les remettra comme avant, avant toute lecture.");
}

WriteStatus reprise_du_journal() {
  const FileLines j = read_file_lines(nom_journal_classes, max_octets_journal);
  if (j.missing()) return WriteStatus::success();
  if (!j.status.ok()) return WriteStatus::failure(nom_journal_classes, j.status.reason);
  const auto plan = lire_plan(*j.lines);
  if (!plan) return WriteStatus::failure(nom_journal_classes, "journal illisible");
  return derouler(*plan, std::nullopt, false).resultat.statut;
}

TentativeVerrou verrou_du_dossier_en_ordre() {
  TentativeVerrou t = verrou_du_dossier();
  if (!t.tenu()) return t;
  if (const WriteStatus s = reprise_du_journal(); !s.ok()) {
    t.verrou.rendre();
    t.erreur =
        "à remettre en ordre après une opération interrompue sur les classes (" + s.message() + ")";
  }
  return t;
}

ReadStatus classes_en_ordre() {
  if (!existe(nom_journal_classes)) return ReadStatus::success();
  const TentativeVerrou t = verrou_du_dossier_en_ordre();
  if (t.tenu()) return ReadStatus::success();
  return ReadStatus::failure("classes",
                             "une opération sur les classes n'est pas terminée : "
                             "dossier des données " +
                                 t.raison());
}

}  // namespace vimbalo
