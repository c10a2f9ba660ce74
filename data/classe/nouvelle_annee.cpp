// A new school year for a class: its files archived as they are, then its statistics, podiums
// and facts emptied.

#include "data/classe/nouvelle_annee.h"

#include <cerrno>
#include <optional>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/faits/faits.h"
#include "data/fichiers/cp1252.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/nom_de_fichier.h"
#include "data/modele/donnees.h"
#include "data/modele/fichiers_classe.h"
#include "data/partage/ecriture_ensemble.h"
#include "data/partage/journal_classes.h"
#include "data/partage/verrou.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"

namespace vimbalo {
namespace {

constexpr const char* repris = "dossier des données repris par un autre ordinateur";

using plateforme::raison_systeme;

bool est_dossier(const std::string& chemin) {
  const plateforme::Regard vu = plateforme::regarder(chemin);
  return vu.etat && vu.etat->genre == plateforme::Genre::dossier;
}

// A copy of the bytes, on disk before it takes its name.
WriteStatus copier(const std::string& dossier, const std::string& nom, const std::string& octets) {
  const std::string final_ = dossier + "/" + nom;
  const std::string temporaire = dossier + "/." + nom + ".tmp";
  plateforme::Fichier f = plateforme::creer_exclusif(temporaire);
  if (!f.ouvert()) return WriteStatus::failure(final_, raison_systeme(f.erreur()));
  int erreur = panne_d_essai();
  if (erreur == 0) erreur = f.ecrire_tout(octets);
  if (erreur == 0) erreur = f.vider();
  if (const int e = f.fermer(); e != 0 || erreur != 0) {
    plateforme::supprimer(temporaire);
    return WriteStatus::failure(final_, raison_systeme(erreur != 0 ? erreur : e));
  }
  int e = panne_d_essai();
  if (e == 0) e = plateforme::renommer(temporaire, final_);
  if (e != 0) {
    plateforme::supprimer(temporaire);
    return WriteStatus::failure(final_, raison_systeme(e));
  }
  return WriteStatus::success();
}

// The folder archives/, made when missing.
WriteStatus dossier_des_archives() {
  if (const int e = plateforme::creer_dossier(dossier_archives); e != 0 && e != EEXIST)
    return WriteStatus::failure(dossier_archives, raison_systeme(e));
  if (!est_dossier(dossier_archives))
    return WriteStatus::failure(dossier_archives, "ce n'est pas un dossier");
  return WriteStatus::success();
}

// An archive is made in a hidden folder of archives/ ("archives/.2027-06-30 CM1.<host, process,
// random>.tmp") and takes its name only once whole, LISEZMOI.txt included: a folder of that form
// is always one a new year left unfinished.
bool archive_en_cours(const std::string& nom) {
  return nom.size() > 5 && nom[0] == '.' && nom.compare(nom.size() - 4, 4, ".tmp") == 0;
}

// Everything in a folder and the folder itself: false when something stays.
bool retirer_dossier(const std::string& chemin) {
  for (const std::string& nom : plateforme::lister_le_dossier(chemin)) {
    // A folder inside is not one a new year made: the whole is left alone.
    if (est_dossier(chemin + "/" + nom)) return false;
    plateforme::supprimer(chemin + "/" + nom);
  }
  return plateforme::supprimer_dossier(chemin) == 0;
}

// The hidden folder given its name: the first free one of "2027-06-30 CM1", " (2)"... A name is
// claimed by making an empty folder, which the rename then replaces.
std::optional<std::string> nommer_archive(const std::string& en_cours, const std::string& base,
                                          WriteStatus& echec) {
  for (int n = 1; n < 1000; ++n) {
    const std::string chemin = std::string(dossier_archives) + "/" + base +
                               (n == 1 ? std::string() : " (" + std::to_string(n) + ")");
    if (const int e = plateforme::creer_dossier(chemin)) {
      if (e == EEXIST) continue;
      echec = WriteStatus::failure(chemin, raison_systeme(e));
      return std::nullopt;
    }
    const int e = plateforme::renommer(en_cours, chemin);
    if (e == 0) return chemin;
    plateforme::supprimer_dossier(chemin);
    if (e == ENOTEMPTY || e == EEXIST) continue;  // somebody put a file in it meanwhile
    echec = WriteStatus::failure(chemin, raison_systeme(e));
    return std::nullopt;
  }
  echec = WriteStatus::failure(dossier_archives, "trop d'archives portent déjà ce nom");
  return std::nullopt;
}

std::string date_francaise(const std::string& date_iso) {
  if (date_iso.size() != 10) return date_iso;
  return date_iso.substr(8, 2) + "/" + date_iso.substr(5, 2) + "/" + date_iso.substr(0, 4);
}

// The roster line with statistics 0, its first name, password and level as they are.
std::string ligne_remise_a_zero(std::string_view ligne) {
  auto champs = champs_de_ligne(ligne);
  std::string sortie;
  for (std::size_t k = 0; k < champs.size(); ++k) {
    if (k > 0) sortie += ',';
    sortie += k >= premiere_statistique ? std::string("0") : champs[k];
  }
  return sortie;
}

// The class's files, by name, with their bytes.
using Contenus = std::vector<std::pair<std::string, std::string>>;

// The class's files as they are (one missing is left out); a failure when one cannot be read.
WriteStatus lire_la_classe(int classe, Contenus& contenus) {
  for (const std::string& f : fichiers_de_classe(classe)) {
    FileBytes lu = read_file(f, max_octets_fichier);
    if (!lu.status.ok()) return WriteStatus::failure(f, lu.status.reason);
    if (lu.bytes) contenus.emplace_back(f, std::move(*lu.bytes));
  }
  return WriteStatus::success();
}

// What the archive says of itself, in LISEZMOI.txt.
std::string texte_lisezmoi(const std::string& nom_classe, const std::string& date_iso) {
  return "Classe « " + nom_classe + " », fichiers tels qu'ils étaient le " +
         date_francaise(date_iso) +
         ",\r\navant la nouvelle année scolaire.\r\n"
         "Pour les retrouver, Vimbalo fermé, copiez-les dans le dossier des données\r\n"
         "à la place de ceux de la classe (même numéro de classe).\r\n";
}

// The archive of the class's files as they were read, in a folder of archives/ named after the
// date and the class: its path, or nullopt and why in `echec`. It is made whole in a hidden
// folder, then named: a program stopped before leaves a folder the next one removes (the class's
// files are untouched until the archive is named).
std::optional<std::string> archiver(const Verrou& verrou, const Contenus& contenus,
                                    const std::string& nom_classe, const std::string& date_iso,
                                    WriteStatus& echec) {
  nettoyer_archives_interrompues();
  if (WriteStatus s = dossier_des_archives(); !s.ok()) {
    echec = s;
    return std::nullopt;
  }
  const std::string base = nom_archive(date_iso, nom_classe);
  const std::string en_cours = nom_temporaire_unique(std::string(dossier_archives) + "/" + base);
  if (const int e = plateforme::creer_dossier(en_cours)) {
    echec = WriteStatus::failure(dossier_archives, raison_systeme(e));
    return std::nullopt;
  }
  const auto abandon = [&](WriteStatus s) -> std::optional<std::string> {
    retirer_dossier(en_cours);
    echec = std::move(s);
    return std::nullopt;
  };
  for (const auto& [nom, octets] : contenus)
    if (WriteStatus s = copier(en_cours, nom, octets); !s.ok()) return abandon(s);
  // Windows-1252, as every other file of the data folder.
  if (WriteStatus s =
          copier(en_cours, "LISEZMOI.txt", utf8_to_cp1252(texte_lisezmoi(nom_classe, date_iso)));
      !s.ok())
    return abandon(s);
  plateforme::vider_dossier(en_cours);
  // Another computer that took the folder over may have saved turns since the class was read:
  // they are not wiped by a reset built on the files as they were.
  if (!verrou.encore_tenu()) return abandon(WriteStatus::failure("classes", std::string(repris)));
  if (const int e = panne_d_essai())
    return abandon(WriteStatus::failure(dossier_archives, raison_systeme(e)));
  std::optional<std::string> dossier = nommer_archive(en_cours, base, echec);
  if (!dossier) return abandon(echec);
  plateforme::vider_dossier(dossier_archives);
  return dossier;
}

// The class's files for its new year: the roster with statistics 0, the facts without results,
// the podiums empty.
std::vector<FileContent> remises_a_zero(int classe, const Contenus& contenus) {
  std::vector<FileContent> remises;
  for (const auto& [nom, octets] : contenus) {
    std::vector<std::string> lignes;
    for (LineReader lecteur(octets); const auto l = lecteur.next();)
      lignes.push_back(cp1252_to_utf8(*l));
    if (nom == nom_fichier_noms(classe)) {
      FileContent c{nom, {"zz"}, {}};
      for (std::size_t i = 1; i < lignes.size(); ++i)
        c.lines.push_back(ligne_remise_a_zero(lignes[i]));
      remises.push_back(std::move(c));
    } else if (nom == nom_fichier_faits(classe)) {
      remises.push_back({nom, faits_sans_resultats(lignes), {}});
    } else {
      for (int n = 1; n <= nb_niveaux; ++n) {
        if (nom != nom_fichier_record(n, classe)) continue;
        Donnees vide;
        vide.classe_courante = classe;
        vide.nb_eleves = vide.eleve_courant = 1;
        vide.niveau_eleve[1] = std::to_string(n);
        lecture_podiums(vide, {});
        remises.push_back(contenu_records(vide));
      }
    }
  }
  return remises;
}

}  // namespace

std::string nom_archive(const std::string& date_iso, const std::string& nom_classe) {
  // A file name holds 255 bytes: the class's name is cut well before. Led by the date, the name
  // never starts with a dot nor names a device, and a class's name of nothing but spaces and dots
  // leaves the date alone.
  constexpr std::size_t max_octets_classe = 120;
  return nom_de_fichier_sur(date_iso + " " + nom_classe, date_iso.size() + 1 + max_octets_classe);
}

std::vector<std::string> faits_sans_resultats(const std::vector<std::string>& lignes) {
  if (lignes.empty()) return {};
  const LectureFaits lu = faits_de_lignes(lignes);
  // A file this program cannot read keeps only its first line: nothing of it can be told apart.
  if (!lu.ecrivable()) return {lignes.front()};
  FichierFaits garde;
  garde.seuil = lu.fichier.seuil;
  garde.entete_en_plus = lu.fichier.entete_en_plus;
  // A pupil's settings are what the teacher chose for him, not a result of the year. A line that
  // cannot be read is dropped: its settings cannot be told from its facts (it is in the archive).
  for (const LigneFaits& l : lu.fichier.lignes) {
    if (!l.eleve || l.eleve->reglages.empty()) continue;
    FaitsEleve e;
    e.prenom = l.eleve->prenom;
    e.reglages = l.eleve->reglages;
    garde.lignes.push_back({{}, std::move(e), true});
  }
  return lignes_faits(garde);
}

ResultatNouvelleAnnee nouvelle_annee_classe(int classe, const std::string& nom_classe,
                                            const std::string& date_iso) {
  ResultatNouvelleAnnee r;
  const TentativeVerrou verrou = verrou_du_dossier_en_ordre();
  if (!verrou.tenu()) {
    r.statut = WriteStatus::failure("classes", "dossier des données " + verrou.raison());
    return r;
  }
  // Everything read first: a file that cannot be read is neither archived nor emptied.
  Contenus contenus;
  if (WriteStatus s = lire_la_classe(classe, contenus); !s.ok()) {
    r.statut = s;
    return r;
  }
  WriteStatus echec;
  const std::optional<std::string> dossier =
      archiver(verrou.verrou, contenus, nom_classe, date_iso, echec);
  if (!dossier) {
    r.statut = echec;
    return r;
  }
  r.archive = *dossier;

  // The archive is on disk: the class starts its new year. All the class's files reset as one,
  // through the journal, the lock checked before each rename.
  const EcritureEnsemble ecrit = ecrire_ensemble(verrou.verrou, remises_a_zero(classe, contenus));
  r.statut = ecrit;
  r.a_terminer = ecrit.a_terminer;
  if (r.statut.file == nom_journal_classes) r.statut.file = nom_fichier_noms(classe);
  // Nothing of the class changed: the archive of a new year that did not begin goes again.
  if (!ecrit.ok() && !ecrit.a_terminer) {
    if (retirer_dossier(*dossier)) {
      plateforme::vider_dossier(dossier_archives);
      r.archive.clear();
    }
  }
  return r;
}

void nettoyer_archives_interrompues() {
  std::vector<std::string> a_retirer;
  for (const std::string& nom : plateforme::lister_le_dossier(dossier_archives)) {
    const std::string chemin = std::string(dossier_archives) + "/" + nom;
    if (archive_en_cours(nom) && est_dossier(chemin)) a_retirer.push_back(chemin);
  }
  for (const auto& chemin : a_retirer) retirer_dossier(chemin);
}

}  // namespace vimbalo
