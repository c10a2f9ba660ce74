// The journal of an operation on the files of several classes: written first, carried out, then
// removed; found after a crash, it is finished by whoever takes the folder's lock next.

#include "data/partage/journal_classes.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>

#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/generations.h"
#include "data/fichiers/machine.h"
#include "data/modele/nom_classe.h"
#include "data/partage/journal_texte.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"
#include "data/plateforme/processus.h"

namespace vimbalo {
namespace {

constexpr std::size_t max_octets_journal = std::size_t{1} << 20;
constexpr const char* raison_reprise = "dossier des données repris par un autre ordinateur";
// Why a rename can never be done, whoever tries it: the journal is then set aside.
constexpr const char* raison_nom_pris = "ce nom est déjà pris";
constexpr const char* raison_pas_un_fichier = "ce n'est pas un fichier";

using plateforme::existe;
using plateforme::raison_systeme;

void synchroniser_dossier() { plateforme::vider_dossier("."); }

// The folder's lock is still ours, else the step stops: the folder was taken over.
WriteStatus garde(const Verrou& verrou) {
  if (verrou.encore_tenu()) return WriteStatus::success();
  return WriteStatus::failure("classes", raison_reprise);
}

// One rename of a stage: a source that is gone was moved already (or never existed).
WriteStatus deplacer(const Verrou& verrou, const std::string& de, const std::string& vers,
                     bool remplace, const std::string& empreinte = {}) {
  const plateforme::Regard vu = plateforme::regarder(de);
  if (!vu.etat) return WriteStatus::success();
  // A replacement's new file is one this program's kind wrote, never a folder or a link.
  if (remplace && vu.etat->genre != plateforme::Genre::fichier)
    return WriteStatus::failure(de, raison_pas_un_fichier);
  if (!remplace && existe(vers)) return WriteStatus::failure(vers, raison_nom_pris);
  if (const int e = panne_d_essai()) return WriteStatus::failure(de, raison_systeme(e));
  if (remplace)
    if (const auto gel = pour_les_tests::avant_chaque_renommage) gel(vers);
  if (auto s = garde(verrou); !s.ok()) return s;
  if (!empreinte.empty()) noter_generation(vers, empreinte);
  if (const int e = plateforme::renommer(de, vers))
    return WriteStatus::failure(de, raison_systeme(e));
  return WriteStatus::success();
}

WriteStatus ecrire_journal(const Verrou& verrou, const PlanClasses& plan,
                           std::size_t premiere_etape) {
  if (const int e = panne_d_essai())
    return WriteStatus::failure(nom_journal_classes, raison_systeme(e));
  if (auto s = garde(verrou); !s.ok()) return s;
  // Checked again at the journal's own rename: a journal that lands after another computer took
  // the folder over would be carried out over what that computer saved meanwhile.
  WriteStatus s = ecrire_sous_verrou(verrou, {contenu_du_journal(plan, premiere_etape)}).front();
  if (!s.ok() && s.reason == raison_reprise) s.file = "classes";
  return s;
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

ExecutionPlan derouler(const Verrou& verrou, const PlanClasses& plan,
                       const std::optional<std::vector<std::string>>& avant, bool ecrire_d_abord) {
  ExecutionPlan d;
  auto echec = [&](WriteStatus s, std::optional<std::size_t> etape) {
    d.repris_ailleurs = s.reason == raison_reprise;
    d.impossible = s.reason == raison_nom_pris || s.reason == raison_pas_un_fichier;
    d.statut = std::move(s);
    if (etape)
      d.inverse = inverse_jusqua(plan, *etape, avant);
    else if (plan.liste && avant)
      d.inverse.liste = avant;
    return d;
  };
  if (ecrire_d_abord) {
    if (auto s = ecrire_journal(verrou, plan, 0); !s.ok()) {
      d.repris_ailleurs = s.reason == raison_reprise;
      d.statut = std::move(s);
      return d;
    }
  }
  d.commence = true;
  const std::size_t nb = plan.etapes.size();
  const bool etape_de_plus = !plan.remplacements.empty();
  for (std::size_t e = 0; e < nb; ++e) {
    for (const auto& [de, vers] : plan.etapes[e])
      if (auto s = deplacer(verrou, de, vers, false); !s.ok()) return echec(s, e);
    // This stage is never replayed once the next one began: its sources may be names again.
    if (e + 1 < nb || etape_de_plus)
      if (auto s = ecrire_journal(verrou, plan, e + 1); !s.ok()) return echec(s, e);
  }
  std::optional<std::size_t> derniere;
  if (nb > 0) derniere.emplace(nb - 1);
  for (std::size_t r = 0; r < plan.remplacements.size(); ++r) {
    const auto& [de, vers] = plan.remplacements[r];
    const std::string empreinte = r < plan.empreintes.size() ? plan.empreintes[r] : std::string();
    if (auto s = deplacer(verrou, de, vers, true, empreinte); !s.ok()) return echec(s, derniere);
  }
  // The renames on disk before the journal that tells of them goes.
  synchroniser_dossier();
  if (plan.liste) {
    FileContent classes{"classes", *plan.liste, {}};
    WriteStatus s;
    if (const int e = panne_d_essai()) s = WriteStatus::failure("classes", raison_systeme(e));
    if (s.ok()) s = garde(verrou);
    if (s.ok()) s = write_file(classes);
    if (!s.ok()) return echec(s, derniere);
  }
  // The plan is carried out: a journal that could not be removed is only replayed for nothing,
  // by the next taker of the lock, before anybody can have given those names to other files.
  // One that took the folder over may have written a journal of its own since.
  // A plan of replacements only needs no flush for that: its sources are temporary names that
  // no file ever takes again, so a journal that comes back after a crash finds nothing to do.
  if (panne_d_essai() == 0 && verrou.encore_tenu()) {
    plateforme::supprimer(nom_journal_classes);
    if (nb > 0 || plan.liste) synchroniser_dossier();
  }
  return d;
}

// What the next program is to be told of the journals set aside.
std::mutex garde_avis;
std::vector<std::string> avis_en_attente;
std::set<std::string> avis_donnes;

void retenir_avis(std::string avis) {
  const std::lock_guard<std::mutex> g(garde_avis);
  if (!avis_donnes.insert(avis).second) return;
  avis_en_attente.push_back(std::move(avis));
}

// ".journal_classes.refuse.20270102-221530.1a2b3c4d", a name nobody has.
std::string nom_de_mise_de_cote() {
  char date[32] = "date-inconnue";
  if (const auto tm = plateforme::heure_locale(heure_murale()))
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &*tm);
  for (;;) {
    std::string nom =
        debut_journal_mis_de_cote + std::string(date) + "." + jeton_aleatoire().substr(0, 8);
    if (!existe(nom)) return nom;
  }
}

// The journal renamed out of the way, and the teacher to be told why (`pourquoi`, a phrase).
WriteStatus mettre_de_cote(const Verrou& verrou, const std::string& pourquoi) {
  if (auto s = garde(verrou); !s.ok()) return s;
  const std::string nom = nom_de_mise_de_cote();
  const std::string suite =
      "Toutes les classes restent utilisables. Si une classe était en train d'être supprimée ou "
      "restaurée sur un autre ordinateur, il faudra peut-être refaire cette opération.";
  const std::string debut = "Le journal des classes (" + std::string(nom_journal_classes) +
                            "), trouvé dans le dossier des données, " + pourquoi + ".\n";
  if (const int e = plateforme::renommer(nom_journal_classes, nom); e == 0) {
    synchroniser_dossier();
    retenir_avis(debut + "Il a été mis de côté sous le nom :\n" + nom + "\n" + suite);
  } else {
    // Never run all the same: it is met again, and set aside, by the next program.
    retenir_avis(debut + "Il n'a pas pu être mis de côté (" + raison_systeme(e) +
                 ") : il est laissé tel quel, sans être exécuté.\n" + suite);
  }
  return WriteStatus::success();
}

}  // namespace

int panne_d_essai() { return essai_avant_etape ? essai_avant_etape(essai_rang_etape++) : 0; }

ExecutionPlan executer_plan(const Verrou& verrou, const PlanClasses& plan,
                            const std::optional<std::vector<std::string>>& avant) {
  std::string refus = refus_du_plan(plan);
  if (refus.empty() && plan.liste && avant && !avant->empty())
    refus = refus_des_noms_de_classes(*avant);
  if (!refus.empty()) {
    ExecutionPlan d;
    d.statut = WriteStatus::failure("classes", refus);
    return d;
  }
  return derouler(verrou, plan, avant, true);
}

WriteStatus plan_tout_ou_rien(const Verrou& verrou, const PlanClasses& plan,
                              const std::optional<std::vector<std::string>>& avant) {
  const ExecutionPlan aller = executer_plan(verrou, plan, avant);
  const WriteStatus& echec = aller.statut;
  if (echec.ok()) return echec;
  auto avec_etat = [&](const std::string& etat) {
    return WriteStatus::failure(echec.file, echec.reason + ".\n" + etat);
  };
  const std::string ailleurs =
      "Un autre ordinateur a repris le dossier des données pendant l'opération : c'est lui qui "
      "la termine, ou l'a déjà terminée. Cet ordinateur n'y a plus rien changé ; la liste des "
      "classes montrée peut ne plus être à jour.";
  if (!aller.commence) return avec_etat("Rien n'a été changé.");
  if (aller.repris_ailleurs) return avec_etat(ailleurs);
  if (!plan.remplacements.empty())
    return avec_etat(
        "Le prochain Vimbalo qui ouvrira ce dossier ou y enregistrera terminera l'opération "
        "avant toute lecture.");
  const ExecutionPlan retour = derouler(verrou, aller.inverse, std::nullopt, true);
  if (retour.statut.ok()) return avec_etat("Rien n'a été changé : tout a été remis en place.");
  if (retour.repris_ailleurs)
    return avec_etat(
        "Un autre ordinateur a repris le dossier des données pendant la remise en place : "
        "c'est lui qui la termine. Cet ordinateur n'y a plus rien changé.");
  if (!retour.commence)
    return avec_etat(
        "Les fichiers des classes sont restés à mi-chemin. Le prochain Vimbalo qui ouvrira ce "
        "dossier ou y enregistrera terminera l'opération avant toute lecture.");
  return avec_etat(
      "Les fichiers des classes sont restés à mi-chemin. Le prochain Vimbalo qui ouvrira ce "
      "dossier ou y enregistrera les remettra comme avant, avant toute lecture.");
}

WriteStatus reprise_du_journal(const Verrou& verrou) {
  const FileLines j = read_file_lines(nom_journal_classes, max_octets_journal);
  if (j.missing()) return WriteStatus::success();
  if (!j.status.ok())
    return mettre_de_cote(verrou, "ne peut pas être lu (" + j.status.reason + ")");
  const auto plan = lire_plan(*j.lines);
  if (!plan) return mettre_de_cote(verrou, "n'est pas un journal que Vimbalo sait lire");
  if (const std::string refus = refus_du_plan(*plan); !refus.empty())
    return mettre_de_cote(verrou, "a été refusé sans être exécuté : " + refus);
  const ExecutionPlan fin = derouler(verrou, *plan, std::nullopt, false);
  // A disk that failed may work again: the journal stays for the next program.
  if (!fin.impossible) return fin.statut;
  return mettre_de_cote(verrou, "ne peut pas être terminé (" + fin.statut.message() + ")");
}

TentativeVerrou verrou_du_dossier_en_ordre() {
  TentativeVerrou t = verrou_du_dossier();
  if (!t.tenu()) return t;
  if (const WriteStatus s = reprise_du_journal(t.verrou); !s.ok()) {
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

bool classes_en_ordre_sinon_avis() {
  if (!existe(nom_journal_classes)) return true;
  const TentativeVerrou t = verrou_du_dossier_en_ordre();
  if (t.tenu()) return true;
  retenir_avis(
      "Une opération sur les fichiers des classes, commencée plus tôt, n'a pas pu être terminée "
      "(dossier des données " +
      t.raison() +
      ").\nLes classes sont montrées comme elles sont, et rien ne peut être enregistré dans le "
      "dossier des données tant qu'elle n'est pas terminée : le prochain Vimbalo qui le pourra "
      "la terminera.");
  return false;
}

std::optional<std::string> avis_journal_mis_de_cote() {
  const std::lock_guard<std::mutex> g(garde_avis);
  if (avis_en_attente.empty()) return std::nullopt;
  std::string avis;
  for (const auto& a : avis_en_attente) avis += (avis.empty() ? "" : "\n\n") + a;
  avis_en_attente.clear();
  return avis;
}

}  // namespace vimbalo
