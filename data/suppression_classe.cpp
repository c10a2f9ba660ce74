// Deleting a class renumbers the files of the classes after it, since a class's files are named
// after its position in the class list.

#include "data/suppression_classe.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "data/ecriture_atomique.h"
#include "data/liste_classes.h"
#include "data/nombres.h"
#include "data/raisons_systeme.h"
#include "data/verrou.h"

namespace vimbalo {
namespace {

namespace fs = std::filesystem;

bool existe(const std::string& nom) {
  std::error_code e;
  return fs::exists(fs::symlink_status(nom, e));
}

// Renames done so far, undone in reverse order when a later step fails.
class Journal {
 public:
  ~Journal() {
    if (valide_) return;
    for (auto it = faits_.rbegin(); it != faits_.rend(); ++it)
      std::rename(it->second.c_str(), it->first.c_str());
  }
  WriteStatus renommer(const std::string& de, const std::string& vers) {
    if (!existe(de)) return WriteStatus::success();
    if (existe(vers)) return WriteStatus::failure(vers, "ce nom est déjà pris");
    if (std::rename(de.c_str(), vers.c_str()) != 0)
      return WriteStatus::failure(de, raison_systeme(errno));
    faits_.emplace_back(de, vers);
    return WriteStatus::success();
  }
  void valider() { valide_ = true; }

 private:
  std::vector<std::pair<std::string, std::string>> faits_;
  bool valide_ = false;
};

// The end-of-turn and administration saves of other computers read and rewrite a class's files
// under the data folder's lock: files are renamed under it too, or a save would write a class's
// roster under the number another class just took. Declared before the Journal, the lock is
// still held while the Journal undoes its renames.
std::optional<WriteStatus> refus_du_dossier(const TentativeVerrou& verrou) {
  if (verrou.tenu()) return std::nullopt;
  return WriteStatus::failure("classes", "dossier des données " + verrou.raison());
}

WriteStatus ecarter(Journal& j, int classe) {
  const auto de = fichiers_de_classe(classe);
  const auto vers = noms_mis_a_l_ecart(classe);
  for (std::size_t i = 0; i < de.size(); ++i)
    if (auto s = j.renommer(de[i], vers[i]); !s.ok()) return s;
  return WriteStatus::success();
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
  const TentativeVerrou verrou = verrou_du_dossier();
  if (auto refus = refus_du_dossier(verrou)) return *refus;
  Journal j;
  if (auto s = ecarter(j, classe); !s.ok()) return s;
  j.valider();
  return WriteStatus::success();
}

WriteStatus suppression_classe_fichiers(Donnees& d) {
  const int supprimee = d.classe_courante;
  const int nb = d.nb_classes;
  if (supprimee < 1 || supprimee > nb) return WriteStatus::failure("classes", "classe inconnue");
  const TentativeVerrou verrou = verrou_du_dossier();
  if (auto refus = refus_du_dossier(verrou)) return *refus;
  Journal j;
  if (auto s = ecarter(j, supprimee); !s.ok()) return s;
  for (int k = supprimee + 1; k <= nb; ++k) {
    const auto de = fichiers_de_classe(k);
    const auto vers = fichiers_de_classe(k - 1);
    for (std::size_t i = 0; i < de.size(); ++i)
      if (auto s = j.renommer(de[i], vers[i]); !s.ok()) return s;
  }
  const auto avant = d.nom_classe;
  for (int i = supprimee; i < nb; ++i) d.nom_classe[i] = d.nom_classe[i + 1];
  d.nom_classe[nb].clear();
  d.nb_classes = nb - 1;
  if (auto s = sauvegarde_liste_classes(d); !s.ok()) {
    d.nom_classe = avant;
    d.nb_classes = nb;
    return s;
  }
  j.valider();
  d.classe_courante = 1;
  return WriteStatus::success();
}

}  // namespace vimbalo
