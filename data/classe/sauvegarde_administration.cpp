// The administration screen's save on a shared folder: the screen's edits merged with the
// statistics written meanwhile by the computers where pupils play.

#include "data/classe/sauvegarde_administration.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/nouvelle_annee.h"
#include "data/classe/options.h"
#include "data/faits/ensembles_faits.h"
#include "data/faits/faits.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/nombres.h"
#include "data/partage/ecriture_ensemble.h"
#include "data/partage/journal_classes.h"
#include "data/partage/temporaires_orphelins.h"

namespace vimbalo {
namespace {

// The fact file's part of the save, under the data folder's lock: each line
// follows the pupil it belongs to as `suivi` tells where the screen's pupils came from (renamed:
// under his new name; deleted: dropped), the class's threshold is the one in memory, and each
// pupil whose settings on the screen («Temps de réflexion», the voice, the display profile:
// reglages_eleve) differ from his line's gets them, his other settings and facts unchanged.
// nullopt when nothing changes, or when the file is left alone (`refus` then says why).
std::optional<FileContent> faits_de_l_administration(const Donnees& d, const SuiviRoster& suivi,
                                                     WriteStatus& refus) {
  refus = WriteStatus::success();
  // Read pupil k is named noms_ecran[k] now, "" when the teacher deleted him.
  const std::size_t nb_lus = suivi.prenoms_lus.size();
  std::vector<std::string> noms_ecran(nb_lus);
  for (int e = 1; e <= std::clamp(d.nb_eleves, 0, max_eleves_fichier); ++e)
    if (const int k = suivi.ligne_lue[static_cast<std::size_t>(e)];
        k >= 1 && static_cast<std::size_t>(k) <= nb_lus)
      noms_ecran[static_cast<std::size_t>(k) - 1] = d.prenom[static_cast<std::size_t>(e)];
  LectureFaits lu = lecture_faits(d.classe_courante, std::nullopt, Relecture::avant_reecriture);
  if (!lu.ecrivable()) {
    refus = WriteStatus::failure(nom_fichier_faits(d.classe_courante), lu.raison);
    return std::nullopt;
  }
  const std::vector<std::string> avant = lignes_faits(lu.fichier);
  lu.fichier.seuil = std::clamp(d.seuil_faits, 1, seuil_faits_max);
  fixer_ensembles(lu.fichier, d.ensemble_niveau);
  suivre_les_eleves(lu.fichier, suivi.prenoms_lus, noms_ecran);
  // The settings the teacher chose; a line that cannot be read is not replaced.
  bool reglage = false;
  for (int e = 1; e <= std::clamp(d.nb_eleves, 0, max_eleves_fichier); ++e) {
    const auto i = static_cast<std::size_t>(e);
    if (d.prenom[i].empty()) continue;
    for (const ReglageEleve& r : reglages_eleve) {
      const std::string& valeur = (d.*r.valeurs)[i];
      const FaitsEleve* avant_e = lu.fichier.eleve(d.prenom[i]);
      if (valeur.empty() ||
          valeur == (avant_e ? avant_e->reglage(r.cle) : std::nullopt).value_or(r.neutre))
        continue;
      if (FaitsEleve* f = lu.fichier.eleve_a_ecrire(d.prenom[i])) {
        f->fixer_reglage(r.cle, valeur);
        reglage = true;
      } else {
        refus = WriteStatus::failure(nom_fichier_faits(d.classe_courante),
                                     "la ligne de « " + d.prenom[i] + " » ne peut pas être lue");
        break;
      }
    }
  }
  // A class without the file gets one only for a threshold other than the default, a family of
  // facts for a level, or a pupil's setting.
  if (!lu.existe && d.seuil_faits == seuil_faits_defaut && !reglage &&
      !ensembles_choisis(d.ensemble_niveau))
    return std::nullopt;
  FileContent c = contenu_faits(d.classe_courante, lu.fichier);
  if (lu.existe && c.lines == avant) return std::nullopt;
  return c;
}

ResultatAdministration echec(std::string fichier, std::string raison,
                             ReadStatus lecture = ReadStatus::success()) {
  return {{WriteStatus::failure(std::move(fichier), std::move(raison))}, std::move(lecture), {}};
}

// The class list on disk with this screen's own change: the name of classe_courante. Why not,
// when the class is no longer where the screen read it.
std::optional<std::string> changement_de_la_liste(const Donnees& d, const SuiviRoster& suivi,
                                                  std::vector<std::string>& classes) {
  const auto c = static_cast<std::size_t>(d.classe_courante);
  if (c < 1 || c > static_cast<std::size_t>(max_classes)) return "classe inconnue";
  const std::string& nom = d.nom_classe[c];
  if (suivi.nom_classe_lu) {
    if (c > classes.size() || classes[c - 1] != *suivi.nom_classe_lu)
      return "la classe « " + *suivi.nom_classe_lu + " » n'est plus la classe n° " +
             std::to_string(c) +
             " de la liste : une classe a été supprimée sur un autre ordinateur";
    classes[c - 1] = nom;
  } else {
    if (c != classes.size() + 1)
      return "la liste des classes a changé sur un autre ordinateur pendant la création de la "
             "classe « " +
             nom + " »";
    classes.push_back(nom);
  }
  for (std::size_t i = 1; i <= classes.size(); ++i)
    if (i != c && classes[i - 1] == nom)
      return "une autre classe s'appelle déjà « " + nom +
             " » (créée ou renommée sur un autre "
             "ordinateur)";
  return std::nullopt;
}

// Each line the screen read, matched to a line of the file as it is now: at its own place when
// the first name there is the same, else the first line of that first name no other took.
struct Appariement {
  std::vector<std::size_t> lien;  // read line -> disk line (0: gone)
  std::vector<bool> reclamee;     // disk line matched to a read line
};

Appariement appariement(const std::vector<std::string>& disque, std::size_t nb_disque,
                        const std::vector<std::string>& prenoms_lus) {
  const std::size_t nb_lus = prenoms_lus.size();
  Appariement a{std::vector<std::size_t>(nb_lus + 1, 0), std::vector<bool>(nb_disque + 1, false)};
  for (std::size_t k = 1; k <= nb_lus; ++k)
    if (k <= nb_disque && prenom_de_ligne(disque[k]) == prenoms_lus[k - 1]) {
      a.lien[k] = k;
      a.reclamee[k] = true;
    }
  for (std::size_t k = 1; k <= nb_lus; ++k) {
    if (a.lien[k]) continue;
    for (std::size_t j = 1; j <= nb_disque; ++j)
      if (!a.reclamee[j] && prenom_de_ligne(disque[j]) == prenoms_lus[k - 1]) {
        a.lien[k] = j;
        a.reclamee[j] = true;
        break;
      }
  }
  return a;
}

// Each pupil of the screen whose line is still on disk takes its statistics as they are now (the
// turns another computer saved meanwhile); a statistic still empty (a new pupil) is 0.
void reprise_des_statistiques(Donnees& d, const SuiviRoster& suivi,
                              const std::vector<std::string>& disque, const Appariement& a) {
  const std::size_t nb_lus = suivi.prenoms_lus.size();
  const int nb = std::clamp(d.nb_eleves, 0, max_eleves_fichier);
  for (int e = 1; e <= nb; ++e) {
    const int k = suivi.ligne_lue[e];
    if (k >= 1 && static_cast<std::size_t>(k) <= nb_lus && a.lien[k]) {
      auto champs = champs_de_ligne(disque[a.lien[k]]);
      for (std::size_t s = premiere_statistique; s < champs.size(); ++s)
        (d.*champs_ligne_eleve[s])[e] = std::move(champs[s]);
    }
    for (std::size_t s = premiere_statistique; s < champs_ligne_eleve.size(); ++s)
      if (auto& valeur = (d.*champs_ligne_eleve[s])[e]; valeur.empty()) valeur = "0";
  }
}

}  // namespace

SuiviRoster suivi_du_chargement(const Donnees& d) {
  SuiviRoster suivi;
  const int nb = std::clamp(d.nb_eleves, 0, max_eleves_fichier);
  for (int e = 1; e <= nb; ++e) {
    suivi.prenoms_lus.push_back(d.prenom[e]);
    suivi.ligne_lue[e] = e;
  }
  if (d.classe_courante >= 1 && d.classe_courante <= std::min(d.nb_classes, max_classes))
    suivi.nom_classe_lu = d.nom_classe[static_cast<std::size_t>(d.classe_courante)];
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
  const TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (!verrou.tenu()) return echec(nom_roster, "dossier des données " + verrou.raison());

  // An archive a new year left unfinished (a program killed while it copied) goes.
  nettoyer_archives_interrompues();

  // The class list as it is now, and this screen's change to it.
  const ListeSurDisque liste = liste_classes_sur_disque();
  if (!liste.status.ok()) return echec("classes", "lecture impossible", liste.status);
  std::vector<std::string> classes = liste.noms;
  if (auto refus = changement_de_la_liste(d, suivi, classes)) return echec("classes", *refus);

  // The roster as it is now; a missing one is a new class. One that exists but cannot be read
  // is not replaced: its statistics would be lost.
  FileLines lu = read_file_lines(nom_roster, max_octets_noms, Relecture::avant_reecriture);
  if (!lu.status.ok()) return echec(nom_roster, "lecture impossible", lu.status);
  const std::vector<std::string> disque =
      lu.lines ? std::move(*lu.lines) : std::vector<std::string>();
  const std::size_t nb_disque = disque.empty() ? 0 : disque.size() - 1;  // pupil lines

  const Appariement a = appariement(disque, nb_disque, suivi.prenoms_lus);
  reprise_des_statistiques(d, suivi, disque, a);

  // The lines of the file that no pupil of the screen came from are the roster's lines aside
  // now: those read beyond the 35 slots are among them, and go back once, after the pupils.
  d.lignes_noms_en_trop.clear();
  for (std::size_t j = 1; j <= nb_disque; ++j)
    if (!a.reclamee[j]) d.lignes_noms_en_trop.push_back(disque[j]);
  d.classe_noms_en_trop = d.classe_courante;
  FileContent roster = contenu_noms(d);

  if (!verrou.verrou.encore_tenu())
    return echec(nom_roster, "dossier des données repris par un autre ordinateur");
  const auto c = static_cast<std::size_t>(d.classe_courante);
  for (std::size_t i = 1; i <= static_cast<std::size_t>(max_classes); ++i)
    d.nom_classe[i] = i <= classes.size() ? classes[i - 1] : std::string();
  d.nb_classes = static_cast<int>(classes.size());
  ResultatAdministration r;
  std::vector<FileContent> fichiers{contenu_liste_classes(d), std::move(roster),
                                    contenu_parametres_du_jeu(d)};
  if (auto faits = faits_de_l_administration(d, suivi, r.faits)) fichiers.push_back(*faits);
  // The roster and the fact file agree whatever stops the save: a renamed pupil keeps his
  // history, two swapped pupils keep their own, a deleted pupil's line goes with him.
  const EcritureEnsemble ecrit = ecrire_ensemble(verrou.verrou, fichiers);
  r.a_terminer = ecrit.a_terminer;
  if (ecrit.ok()) {
    r.statuts.assign(fichiers.size(), WriteStatus::success());
  } else {
    r.statuts = {ecrit};
    // The teacher is told of the class's file, not of the journal that carries the save.
    if (r.statuts[0].file == nom_journal_classes) r.statuts[0].file = nom_roster;
  }
  const bool sur_disque = ecrit.ok() || r.a_terminer;  // now, or once the journal is finished
  const auto nom_lu = sur_disque ? std::optional(d.nom_classe[c]) : suivi.nom_classe_lu;
  if (sur_disque) suivi = suivi_du_chargement(d);
  suivi.nom_classe_lu = nom_lu;
  return r;
}

TentativeVerrou verrou_edition_classe(int classe) {
  return prendre_verrou(nom_verrou_edition(classe), reglage_verrou_edition);
}

}  // namespace vimbalo
