// The temporary files that a saver left behind when it died, found by their names and removed.

#include "data/partage/temporaires_orphelins.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/fichiers/machine.h"
#include "data/modele/fichiers_classe.h"
#include "data/partage/journal_classes.h"
#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo {
namespace {

struct Temporaire {
  bool des_notres = false;  // named by one of our savers
  std::string cle;          // short key of the computer that made it, "" for an older name
  long pid = 0;
};

Temporaire lire_nom_temporaire(std::string_view nom) {
  Temporaire t;
  constexpr std::string_view fin = ".tmp";
  if (nom.size() < 6 || nom[0] != '.' || nom.substr(nom.size() - fin.size()) != fin) return t;
  const std::string_view milieu = nom.substr(1, nom.size() - 1 - fin.size());
  // The data file's name is the longest start of `milieu` that is one, followed by a dot.
  for (std::size_t point = milieu.find('.'); point != std::string_view::npos;
       point = milieu.find('.', point + 1)) {
    if (!nom_de_fichier_de_donnees(milieu.substr(0, point))) continue;
    t.des_notres = true;
    // host-key.pid.random
    const std::string_view reste = milieu.substr(point + 1);
    const auto p1 = reste.rfind('.');
    if (p1 == std::string_view::npos) continue;
    const auto p2 = reste.rfind('.', p1 - 1);
    if (p2 == std::string_view::npos || p2 < 9 || reste[p2 - 9] != '-') continue;
    t.cle = std::string(reste.substr(p2 - 8, 8));
    const std::string pid(reste.substr(p2 + 1, p1 - p2 - 1));
    t.pid = std::strtol(pid.c_str(), nullptr, 10);
  }
  return t;
}

bool journal_present() { return plateforme::existe(nom_journal_classes); }

}  // namespace

int nettoyer_temporaires_orphelins() {
  // The temporary files a journal of the classes names are new files still to land: whoever
  // takes the folder's lock next renames them into place.
  if (journal_present()) return 0;
  const Identite moi = identite_locale();
  const std::string ma_cle = moi.cle.empty() ? std::string() : cle_courte(moi.cle);
  const long long maintenant = heure_murale();
  constexpr long long une_heure = 3600;
  std::vector<std::string> orphelins;
  for (const std::string& nom : plateforme::lister_le_dossier(".")) {
    const Temporaire t = lire_nom_temporaire(nom);
    if (!t.des_notres) continue;
    const plateforme::Regard vu = plateforme::regarder(nom);
    if (!vu.etat || vu.etat->genre != plateforme::Genre::fichier) continue;
    const bool de_ce_processus_mort =
        !ma_cle.empty() && t.cle == ma_cle && t.pid != moi.pid && !processus_vivant(t.pid);
    const bool vieux = maintenant - vu.etat->modifie.secondes > une_heure;
    if (de_ce_processus_mort || vieux) orphelins.push_back(nom);
  }
  int retires = 0;
  if (journal_present()) return 0;  // written meanwhile by a saver that died since
  for (const auto& nom : orphelins) retires += plateforme::supprimer(nom) == 0;
  return retires;
}

void nettoyer_temporaires_orphelins_une_fois() {
  static std::mutex garde;
  static std::set<std::string> dossiers_nettoyes;
  std::error_code erreur;
  const std::string ici = std::filesystem::current_path(erreur).string();
  if (erreur) return;
  {
    const std::lock_guard<std::mutex> verrou(garde);
    if (!dossiers_nettoyes.insert(ici).second) return;
  }
  nettoyer_temporaires_orphelins();
}

}  // namespace vimbalo
