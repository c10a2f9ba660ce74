// The administration screen's save on a shared folder: the screen's edits merged with the
// statistics written meanwhile by the computers where pupils play.

#include "data/sauvegarde_administration.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "data/faits_tour.h"
#include "data/fichier_texte.h"
#include "data/liste_classes.h"
#include "data/nombres.h"
#include "data/noms.h"
#include "data/options.h"

namespace vimbalo {
namespace {

ResultatAdministration echec(std::string fichier, std::string raison,
                             ReadStatus lecture = ReadStatus::success()) {
  return {{WriteStatus::failure(std::move(fichier), std::move(raison))}, std::move(lecture), {}};
}

}  // namespace

SuiviRoster suivi_du_chargement(const Donnees& d) {
  SuiviRoster suivi;
  const int nb = std::clamp(d.nb_eleves, 0, max_eleves_fichier);
  for (int e = 1; e <= nb; ++e) {
    suivi.prenoms_lus.push_back(d.prenom[e]);
    suivi.ligne_lue[e] = e;
  }
  return suivi;
}

bool ResultatAdministration::ok() const { return premier_echec().ok(); }

WriteStatus ResultatAdministration::premier_echec() const {
  for (const auto& s : statuts)
    if (!s.ok()) return s;
  return WriteStatus::success();
}

ResultatAdministration sauvegarde_administration(Donnees& d, SuiviRoster& suivi) {
  const std::string nom_roster = nom_fichier_noms(d.classe_courante);
  nettoyer_temporaires_orphelins_une_fois();
  const TentativeVerrou verrou = verrou_du_dossier();
  if (!verrou.tenu()) return echec(nom_roster, "dossier des données " + verrou.raison());

  // The roster as it is now; a missing one is a new class. One that exists but cannot be read
  // is not replaced: its statistics would be lost.
  FileLines lu = read_file_lines(nom_roster, max_octets_noms);
  if (!lu.status.ok()) return echec(nom_roster, "lecture impossible", lu.status);
  const std::vector<std::string> disque =
      lu.lines ? std::move(*lu.lines) : std::vector<std::string>();
  const std::size_t nb_disque = disque.empty() ? 0 : disque.size() - 1;  // pupil lines

  // Each line the screen read, matched to a line of the file as it is now.
  const std::size_t nb_lus = suivi.prenoms_lus.size();
  std::vector<std::size_t> lien(nb_lus + 1, 0);      // read line -> disk line (0: gone)
  std::vector<bool> reclamee(nb_disque + 1, false);  // disk line matched to a read line
  for (std::size_t k = 1; k <= nb_lus; ++k)
    if (k <= nb_disque && prenom_de_ligne(disque[k]) == suivi.prenoms_lus[k - 1]) {
      lien[k] = k;
      reclamee[k] = true;
    }
  for (std::size_t k = 1; k <= nb_lus; ++k) {
    if (lien[k]) continue;
    for (std::size_t j = 1; j <= nb_disque; ++j)
      if (!reclamee[j] && prenom_de_ligne(disque[j]) == suivi.prenoms_lus[k - 1]) {
        lien[k] = j;
        reclamee[j] = true;
        break;
      }
  }

  const int nb = std::clamp(d.nb_eleves, 0, max_eleves_fichier);
  for (int e = 1; e <= nb; ++e) {
    const int k = suivi.ligne_lue[e];
    if (k >= 1 && static_cast<std::size_t>(k) <= nb_lus && lien[k]) {
      auto champs = champs_de_ligne(disque[lien[k]]);
      for (std::size_t s = premiere_statistique; s < champs.size(); ++s)
        (d.*champs_ligne_eleve[s])[e] = std::move(champs[s]);
    }
    for (std::size_t s = premiere_statistique; s < champs_ligne_eleve.size(); ++s)
      if (auto& valeur = (d.*champs_ligne_eleve[s])[e]; valeur.empty()) valeur = "0";
  }

  // The lines of the file that no pupil of the screen came from are the roster's lines aside
  // now: those read beyond the 35 slots are among them, and go back once, after the pupils.
  d.lignes_noms_en_trop.clear();
  for (std::size_t j = 1; j <= nb_disque; ++j)
    if (!reclamee[j]) d.lignes_noms_en_trop.push_back(disque[j]);
  d.classe_noms_en_trop = d.classe_courante;
  FileContent roster = contenu_noms(d);

  if (!verrou.verrou.encore_tenu())
    return echec(nom_roster, "dossier des données repris par un autre ordinateur");
  ResultatAdministration r;
  const auto faits = faits_de_l_administration(d, suivi, r.faits);
  r.statuts =
      write_files({contenu_liste_classes(d), std::move(roster), contenu_parametres_du_jeu(d)});
  // Only beside the roster it matches: a pupil whose deletion was not written keeps his line.
  if (faits && r.statuts[1].ok()) r.statuts.push_back(write_file(*faits));
  if (r.statuts[1].ok()) suivi = suivi_du_chargement(d);
  return r;
}

TentativeVerrou verrou_edition_classe(int classe) {
  return prendre_verrou(nom_verrou_edition(classe), reglage_verrou_edition);
}

}  // namespace vimbalo
