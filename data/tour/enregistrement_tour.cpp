// The end-of-turn save on a shared data folder: the new files prepared, then under the lock the
// files read again, this turn applied, the files renamed into place, the lock given back.

#include "data/tour/enregistrement_tour.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/faits/faits_tour.h"
#include "data/fichiers/fichier_texte.h"
#include "data/partage/ensemble_prepare.h"
#include "data/partage/journal_classes.h"
#include "data/partage/temporaires_orphelins.h"
#include "data/partage/verrou.h"
#include "data/tour/calcul_tour.h"

namespace vimbalo {
namespace {

// The turn's files written beside their targets and flushed, before the folder's lock is taken:
// computed on a copy from the files as they are now, read as they stand (a file read without the
// lock is only a guess, never checked against the record of versions, which only a holder of
// the lock writes). Nothing when the turn would write nothing.
EnsemblePrepare preparation(const Donnees& d) {
  Donnees copie = d;
  const CalculTour c = calcul_du_tour(copie, Relecture::telle_quelle);
  if (c.fichiers.empty()) return {};
  return EnsemblePrepare::preparer(c.fichiers);
}

}  // namespace

ResultatTour enregistrement_du_tour(Donnees& d) {
  const int e = d.eleve_courant;
  const std::string nom_roster = nom_fichier_noms(d.classe_courante);
  if (e < 1 || e > max_eleves_fichier)
    return en_memoire_seulement(d, WriteStatus::failure(nom_roster, "aucun élève choisi"));
  nettoyer_temporaires_orphelins_une_fois();

  // The writing and flushing of the new files, most of a save's time, done while other computers
  // may hold the lock: under it, the files are read again and the turn applied to them as they
  // are then, and only what comes out the same as prepared is taken as it stands.
  EnsemblePrepare prepare = preparation(d);
  if (const auto entre_deux = pour_les_tests::avant_le_verrou_du_tour) entre_deux();
  TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (!verrou.tenu())
    return en_memoire_seulement(
        d, WriteStatus::failure(nom_roster, "dossier des données " + verrou.raison()));

  CalculTour c = calcul_du_tour(d, Relecture::avant_reecriture);
  ResultatTour r = std::move(c.r);
  if (c.fichiers.empty()) return r;

  // A lock held past its time limit (a computer asleep in the middle of a save) may have been
  // taken over: the other holder's files are not overwritten.
  if (!verrou.verrou.encore_tenu()) {
    r.statut =
        WriteStatus::failure(nom_roster, "dossier des données repris par un autre ordinateur");
    return r;
  }
  // The roster, the podium and the attempts land together or not at all: a place on the podium
  // is never on disk for a turn the statistics do not count.
  const EcritureEnsemble ecrit = ecrire_ensemble(verrou.verrou, c.fichiers, prepare);
  r.statut = ecrit;
  r.a_terminer = ecrit.a_terminer;
  // Nothing written: the podium shown is the one on disk, without this turn.
  if (!ecrit.ok() && !ecrit.a_terminer) {
    r.place = 0;
    lecture_podiums(d, c.podium_lu);
  }
  // A failure of the journal that carries the turn is told as the roster's.
  if (!r.statut.ok() && std::none_of(c.fichiers.begin(), c.fichiers.end(),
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
