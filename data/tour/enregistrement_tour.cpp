// The end-of-turn save on a shared data folder: lock, read, apply this turn, write, unlock.

#include "data/tour/enregistrement_tour.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/faits/faits_tour.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/nombres.h"
#include "data/partage/ecriture_ensemble.h"
#include "data/partage/journal_classes.h"
#include "data/partage/temporaires_orphelins.h"
#include "data/partage/verrou.h"
#include "data/tour/classement.h"
#include "data/tour/scores.h"

namespace vimbalo {
namespace {

// The line (index into `lignes`, the header being 0) of the pupil named `prenom`, who was pupil
// `e` when the class was read: that line when it still holds the name, else the only line of
// that name. nullopt when there is none, or several and none at the pupil's place.
std::optional<std::size_t> ligne_de_l_eleve(const std::vector<std::string>& lignes,
                                            const std::string& prenom, int e) {
  const auto place = static_cast<std::size_t>(e);
  if (place >= 1 && place < lignes.size() && prenom_de_ligne(lignes[place]) == prenom) return place;
  std::optional<std::size_t> trouvee;
  for (std::size_t i = 1; i < lignes.size(); ++i) {
    if (prenom_de_ligne(lignes[i]) != prenom) continue;
    if (trouvee) return std::nullopt;
    trouvee = i;
  }
  return trouvee;
}

int classer(Donnees& d) {
  if (d.jeu_100) return classement_100(d);
  if (d.jeu_multimaxi) return classement_multi(d);
  return 0;
}

// The turn counted in memory only, when the files cannot be touched. It wins no place: the
// podium shown stays the one read, which a place would make untrue.
ResultatTour en_memoire_seulement(Donnees& d, WriteStatus echec) {
  ResultatTour r;
  mise_a_jour_statistiques(d);
  r.statut = std::move(echec);
  return r;
}

// A class deleted on another computer gives its number to the next class: the turn is saved only
// into the class it was played in.
bool meme_classe(const Donnees& d, const FileLines& roster) {
  const ListeSurDisque liste = liste_classes_sur_disque();
  if (!liste.status.ok()) return false;
  const auto c = static_cast<std::size_t>(d.classe_courante);
  // A roster without any class list, on disk or in memory, has no neighbours to be renumbered by.
  const bool sans_liste = liste.noms.empty() && d.nb_classes == 0 && !file_size("classes");
  if (!sans_liste && (c < 1 || c > liste.noms.size() || liste.noms[c - 1] != d.nom_classe[c]))
    return false;
  const bool avec_entete = roster.lines && !roster.lines->empty();
  return (avec_entete ? roster.lines->front() : std::string()) == d.entete_noms;
}

}  // namespace

ResultatTour enregistrement_du_tour(Donnees& d) {
  const int e = d.eleve_courant;
  const std::string nom_roster = nom_fichier_noms(d.classe_courante);
  if (e < 1 || e > max_eleves_fichier)
    return en_memoire_seulement(d, WriteStatus::failure(nom_roster, "aucun élève choisi"));
  nettoyer_temporaires_orphelins_une_fois();

  TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (!verrou.tenu())
    return en_memoire_seulement(
        d, WriteStatus::failure(nom_roster, "dossier des données " + verrou.raison()));

  ResultatTour r;
  const std::string nom_records = nom_fichier_records(d);
  // Read within the bounds the loaders read them: a file they leave alone is not rewritten here.
  FileLines roster = read_file_lines(nom_roster, max_octets_noms, Relecture::avant_reecriture);
  if (!roster.status.ok())
    return en_memoire_seulement(
        d, WriteStatus::failure(nom_roster, raison_pour_la_sauvegarde(roster.status)));
  if (!meme_classe(d, roster)) {
    r.classe_changee = true;
    return r;
  }
  // A pupil without a level from 1 to 4 (a hand-edited roster) has no podium to rank into: the
  // turn counts in the statistics, and no record file is made up for it.
  const bool avec_podium = a_un_podium(d);
  const FileLines podium =
      avec_podium ? read_file_lines(nom_records, max_octets_records, Relecture::avant_reecriture)
                  : FileLines{};
  if (!podium.status.ok())
    return en_memoire_seulement(
        d, WriteStatus::failure(nom_records, raison_pour_la_sauvegarde(podium.status)));
  // The podium shown from now on is the one on disk, whatever happens to the turn.
  lecture_podiums(d, podium.lines ? *podium.lines : std::vector<std::string>());

  auto& lignes = roster.lines;
  const auto ligne = lignes ? ligne_de_l_eleve(*lignes, d.prenom[e], e) : std::nullopt;
  if (!ligne) {
    r.eleve_introuvable = true;
    return r;
  }

  // The statistics as on disk now (another computer may have counted turns of this pupil),
  // then this turn.
  const auto champs = champs_de_ligne((*lignes)[*ligne]);
  for (std::size_t k = premiere_statistique; k < champs.size(); ++k)
    (d.*champs_ligne_eleve[k])[e] = champs[k];
  mise_a_jour_statistiques(d);
  std::string nouvelle = champs[0] + "," + champs[1] + "," + nombre_signe(nombre(champs[2]));
  for (std::size_t k = premiere_statistique; k < champs.size(); ++k)
    nouvelle += "," + nombre_signe(nombre((d.*champs_ligne_eleve[k])[e]));
  (*lignes)[*ligne] = std::move(nouvelle);
  if (avec_podium) r.place = classer(d);

  // A lock held past its time limit (a computer asleep in the middle of a save) may have been
  // taken over: the other holder's files are not overwritten.
  if (!verrou.verrou.encore_tenu()) {
    r.statut =
        WriteStatus::failure(nom_roster, "dossier des données repris par un autre ordinateur");
    return r;
  }
  std::vector<FileContent> fichiers{FileContent{nom_roster, std::move(*lignes), {}}};
  if (avec_podium) fichiers.push_back(contenu_records(d));
  if (auto faits = faits_du_tour(d, r.faits)) fichiers.push_back(std::move(*faits));
  // The roster, the podium and the attempts land together or not at all: a place on the podium
  // is never on disk for a turn the statistics do not count.
  const EcritureEnsemble ecrit = ecrire_ensemble(verrou.verrou, fichiers);
  r.statut = ecrit;
  r.a_terminer = ecrit.a_terminer;
  // Nothing written: the podium shown is the one on disk, without this turn.
  if (!ecrit.ok() && !ecrit.a_terminer) {
    r.place = 0;
    lecture_podiums(d, podium.lines ? *podium.lines : std::vector<std::string>());
  }
  // A failure of the journal that carries the turn is told as the roster's.
  if (!r.statut.ok() && std::none_of(fichiers.begin(), fichiers.end(),
                                     [&](const FileContent& f) { return f.name == r.statut.file; }))
    r.statut.file = nom_roster;
  return r;
}

ResultatTour enregistrement_des_tentatives(Donnees& d) {
  ResultatTour r;
  const int e = d.eleve_courant;
  const std::string nom_roster = nom_fichier_noms(d.classe_courante);
  const auto echec = [&r](WriteStatus s) {
    r.faits = s;
    r.statut = std::move(s);
    return r;
  };
  if (e < 1 || e > max_eleves_fichier)
    return echec(WriteStatus::failure(nom_roster, "aucun élève choisi"));
  nettoyer_temporaires_orphelins_une_fois();
  TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (!verrou.tenu())
    return echec(WriteStatus::failure(nom_roster, "dossier des données " + verrou.raison()));
  // The roster is only read: a pupil renamed or deleted on another computer gets no line.
  const FileLines roster =
      read_file_lines(nom_roster, max_octets_noms, Relecture::avant_reecriture);
  if (!roster.status.ok())
    return echec(WriteStatus::failure(nom_roster, raison_pour_la_sauvegarde(roster.status)));
  if (!meme_classe(d, roster)) {
    r.classe_changee = true;
    return r;
  }
  if (!roster.lines || !ligne_de_l_eleve(*roster.lines, d.prenom[e], e)) {
    r.eleve_introuvable = true;
    return r;
  }
  WriteStatus refus;
  auto faits = faits_du_tour(d, refus);
  if (!faits) return refus.ok() ? r : echec(std::move(refus));
  if (!verrou.verrou.encore_tenu())
    return echec(WriteStatus::failure(nom_fichier_faits(d.classe_courante),
                                      "dossier des données repris par un autre ordinateur"));
  for (WriteStatus& statut : ecrire_et_rendre(std::move(verrou.verrou), {std::move(*faits)}))
    if (!statut.ok()) return echec(std::move(statut));
  return r;
}

}  // namespace vimbalo
