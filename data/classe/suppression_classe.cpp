// Deleting a class renumbers the files of the classes after it, since a class's files are named
// after its position in the class list. Both that and the setting aside of the files left under
// a number go through the journal of the classes: all or nothing, even across a crash.

#include "data/classe/suppression_classe.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "data/classe/liste_classes.h"
#include "data/partage/journal_classes.h"
#include "data/partage/verrou.h"

namespace vimbalo {
namespace {

namespace fs = std::filesystem;

bool existe(const std::string& nom) {
  std::error_code e;
  return fs::exists(fs::symlink_status(nom, e));
}

// The end-of-turn and administration saves of other computers read and rewrite a class's files
// under the data folder's lock: files are renamed under it too, or a save would write a class's
// roster under the number another class just took.
std::optional<WriteStatus> refus_du_dossier(const TentativeVerrou& verrou) {
  if (verrou.tenu()) return std::nullopt;
  return WriteStatus::failure("classes", "dossier des données " + verrou.raison());
}

// Where a file waits between the two stages of a renumbering: a hidden name nobody uses.
std::string nom_en_deplacement(const std::string& fichier) {
  for (int rang = 1;; ++rang) {
    std::string nom = "." + fichier + ".deplacement" + (rang == 1 ? "" : std::to_string(rang));
    if (!existe(nom)) return nom;
  }
}

PlanClasses::Renommages mise_a_l_ecart(int classe) {
  const auto de = fichiers_de_classe(classe);
  const auto vers = noms_mis_a_l_ecart(classe);
  PlanClasses::Renommages r;
  for (std::size_t i = 0; i < de.size(); ++i) r.emplace_back(de[i], vers[i]);
  return r;
}

}  // namespace

std::vector<std::string> noms_mis_a_l_ecart(int classe) {
  const auto fichiers = fichiers_de_classe(classe);
  for (int rang = 1;; ++rang) {
    const std::string fin = ".supprimee" + (rang == 1 ? std::string() : std::to_string(rang));
    std::vector<std::string> noms;
    bool libres = true;
    for (const auto& f : fichiers) {
      noms.push_back(f + fin);
      libres = libres && !existe(noms.back());
    }
    if (libres) return noms;
  }
}

WriteStatus mise_a_l_ecart_fichiers(int classe) {
  const TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (auto refus = refus_du_dossier(verrou)) return *refus;
  // A class created meanwhile on another computer has that number now: its files are its own.
  const ListeSurDisque liste = liste_classes_sur_disque();
  if (!liste.status.ok()) return WriteStatus::failure("classes", liste.status.reason);
  if (classe >= 1 && static_cast<std::size_t>(classe) <= liste.noms.size())
    return WriteStatus::failure("classes",
                                "la classe « " + liste.noms[static_cast<std::size_t>(classe) - 1] +
                                    " » a été créée sous ce numéro sur un autre ordinateur");
  PlanClasses plan;
  plan.etapes.push_back(mise_a_l_ecart(classe));
  return plan_tout_ou_rien(verrou.verrou, plan, std::nullopt);
}

WriteStatus suppression_classe_fichiers(Donnees& d, const std::optional<std::string>& nom_lu) {
  const int supprimee = d.classe_courante;
  const int nb = d.nb_classes;
  if (supprimee < 1 || supprimee > nb) return WriteStatus::failure("classes", "classe inconnue");
  const TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (auto refus = refus_du_dossier(verrou)) return *refus;

  // The classes renumbered are those this screen knows, under the numbers it knows: a list
  // changed meanwhile on another computer is not renumbered on a guess.
  const ListeSurDisque liste = liste_classes_sur_disque();
  if (!liste.status.ok()) return WriteStatus::failure("classes", liste.status.reason);
  const std::string& attendu = nom_lu ? *nom_lu : d.nom_classe[supprimee];
  const auto place = static_cast<std::size_t>(supprimee);
  const bool la_meme = place <= liste.noms.size() && liste.noms[place - 1] == attendu;
  if (liste.noms.size() != static_cast<std::size_t>(nb) || !la_meme) {
    // Still at its number: memory takes the list as it is, for another try.
    if (la_meme) {
      for (std::size_t i = 1; i <= static_cast<std::size_t>(max_classes); ++i)
        d.nom_classe[i] = i <= liste.noms.size() ? liste.noms[i - 1] : std::string();
      d.nb_classes = static_cast<int>(liste.noms.size());
    }
    return WriteStatus::failure("classes",
                                "la liste des classes a été changée sur un autre ordinateur. "
                                "Rien n'a été changé");
  }

  // First every file out of the way (the deleted class's set aside, the later ones to names
  // of their own), then the later ones to their new numbers: in each stage no rename takes a
  // name another one of the stage leaves.
  PlanClasses plan;
  plan.etapes.push_back(mise_a_l_ecart(supprimee));
  PlanClasses::Renommages arrivees;
  for (int k = supprimee + 1; k <= nb; ++k) {
    const auto de = fichiers_de_classe(k);
    const auto vers = fichiers_de_classe(k - 1);
    for (std::size_t i = 0; i < de.size(); ++i) {
      std::string attente = nom_en_deplacement(de[i]);
      plan.etapes[0].emplace_back(de[i], attente);
      arrivees.emplace_back(std::move(attente), vers[i]);
    }
  }
  plan.etapes.push_back(std::move(arrivees));
  std::vector<std::string> apres = liste.noms;
  apres.erase(apres.begin() + (supprimee - 1));
  plan.liste = apres;

  if (WriteStatus s = plan_tout_ou_rien(verrou.verrou, plan, liste.noms); !s.ok()) return s;
  for (int i = 1; i <= max_classes; ++i)
    d.nom_classe[static_cast<std::size_t>(i)] =
        i <= static_cast<int>(apres.size()) ? apres[static_cast<std::size_t>(i) - 1] : "";
  d.nb_classes = nb - 1;
  d.classe_courante = 1;
  return WriteStatus::success();
}

}  // namespace vimbalo
