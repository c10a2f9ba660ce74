// The saves that write several files (the administration screen's, the end of a turn's) stopped
// at each of their steps, by a kill, a full disk or a disk error: once the next program has taken
// the folder's lock, the files are all the old ones or all the new ones, and what the save
// reported says which.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/faits/faits.h"
#include "data/faits/faits_tour.h"
#include "data/partage/ecriture_ensemble.h"
#include "data/partage/journal_classes.h"
#include "data/partage/temporaires_orphelins.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/eleves.h"

namespace vimbalo::test {
namespace {

namespace fs = std::filesystem;
using Fichiers = std::map<std::string, std::optional<std::string>>;

enum class Panne { tue, disque_plein, erreur_disque };
const char* nom_panne(Panne p) {
  switch (p) {
    case Panne::tue:
      return "tué";
    case Panne::disque_plein:
      return "disque plein";
    case Panne::erreur_disque:
      return "erreur du disque";
  }
  return "";
}

int rang_fatal = -1;
int erreur_injectee = 0;
int panne_au_rang(int rang) {
  if (rang != rang_fatal) return 0;
  if (erreur_injectee == 0) ::_exit(0);  // the program dies here
  return erreur_injectee;
}

// What the save said, when it came back.
struct Issue {
  bool revenue = false;   // not killed
  bool atteinte = false;  // the fault's step was reached
  bool ecrit = false;     // the save said its files are written, or will be by the next program
};

// Runs `sauvegarde` with the fault at step `rang` (a child process when it is killed).
Issue avec_panne(Panne p, int rang, const std::function<bool()>& sauvegarde) {
  essai_rang_etape = 0;
  rang_fatal = rang;
  Issue issue;
  if (p == Panne::tue) {
    const pid_t enfant = ::fork();
    if (enfant == 0) {
      erreur_injectee = 0;
      essai_avant_etape = panne_au_rang;
      sauvegarde();
      ::_exit(3);  // ran to its end without reaching the step
    }
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    EXPECT_TRUE(WIFEXITED(statut));
    issue.atteinte = WEXITSTATUS(statut) == 0;
    return issue;
  }
  erreur_injectee = p == Panne::disque_plein ? ENOSPC : EIO;
  essai_avant_etape = panne_au_rang;
  issue.revenue = true;
  issue.ecrit = sauvegarde();
  essai_avant_etape = nullptr;
  issue.atteinte = essai_rang_etape > rang;
  return issue;
}

Fichiers etat(const std::vector<std::string>& noms) {
  Fichiers f;
  for (const auto& n : noms) f[n] = lire_octets(n);
  return f;
}

void remettre(const Fichiers& f) {
  for (const auto& entree : fs::directory_iterator(".")) fs::remove_all(entree.path());
  for (const auto& [nom, octets] : f)
    if (octets) ecrire_octets(nom, *octets);
}

// The next program: takes the folder's lock, which finishes what a journal left, then removes the
// temporaries of savers that died.
void prochain_programme() {
  TentativeVerrou t = verrou_du_dossier_en_ordre();
  ASSERT_TRUE(t.tenu()) << t.raison();
  t.verrou.rendre();
  nettoyer_temporaires_orphelins();
}

// Every fault at every step: the files after the next program are `avant` or `apres`, and a save
// that came back said which.
void chaque_panne_a_chaque_etape(const Fichiers& avant, const Fichiers& apres,
                                 const std::function<bool()>& sauvegarde,
                                 const std::vector<std::string>& noms) {
  for (const Panne p : {Panne::tue, Panne::disque_plein, Panne::erreur_disque}) {
    int etapes = 0;
    for (int rang = 0;; ++rang) {
      SCOPED_TRACE(std::string(nom_panne(p)) + " à l'étape " + std::to_string(rang));
      remettre(avant);
      const Issue issue = avec_panne(p, rang, sauvegarde);
      prochain_programme();
      const Fichiers vu = etat(noms);
      EXPECT_TRUE(vu == avant || vu == apres) << "a mixture of old and new files";
      if (issue.revenue) {
        EXPECT_EQ(issue.ecrit, vu == apres) << "the save did not say the truth";
      }
      if (p == Panne::tue) {
        std::vector<std::string> presents;
        for (const auto& [nom, octets] : vu)
          if (octets) presents.push_back(nom);
        EXPECT_EQ(noms_du_dossier(), presents) << "a temporary or the journal left";
      }
      if (!issue.atteinte) break;
      ++etapes;
    }
    EXPECT_GE(etapes, 8) << nom_panne(p) << ": every step was tried";
  }
}

// --- The administration screen's save.

const std::vector<std::string> fichiers_gestion{"classes", "classe.001", "options.001",
                                                "faits.001"};

class GestionInterrompue : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    ecrire_octets("classes", "CM1\r\n");
    ecrire_octets("classe.001",
                  "zz\r\nL\xE9"
                  "a,,1,4,0,90,40,0,0\r\nPaul,,2,2,1,50,80,12,60\r\nZo\xE9,,1,1,0,100,30,0,0\r\n");
    ecrire_octets("faits.001",
                  "Vimbalo faits 1,seuil=3\r\nL\xE9"
                  "a,7x8=3/3/20 18 15/2026-12-20\r\n"
                  "Paul,reflexion=2,6x8=2/0/F F/2026-12-21\r\nZo\xE9,2x3=1/1/9/2026-12-22\r\n");
    // A first save writes the options and the files in this program's own layout.
    Donnees d = lue();
    SuiviRoster suivi = suivi_du_chargement(d);
    ASSERT_TRUE(sauvegarde_administration(d, suivi).ok());
    avant = etat(fichiers_gestion);
  }
  static Donnees lue() {
    Donnees d;
    d.nb_classes = 1;
    d.nom_classe[1] = "CM1";
    d.classe_courante = 1;
    initialisation_noms(d);
    lecture_seuil_faits(d);
    return d;
  }
  Fichiers avant;
};

// The screen's pupils after an edit: for each slot, the read pupil it came from (0 for a new one)
// and its first name.
struct Modification {
  const char* nom;
  std::vector<std::pair<int, std::string>> eleves;
};

void appliquer(Donnees& d, SuiviRoster& suivi, const Modification& m) {
  const Donnees lu = d;
  for (std::size_t e = 1; e <= m.eleves.size(); ++e) {
    const auto& [source, prenom] = m.eleves[e - 1];
    for (const auto champ : champs_ligne_eleve)
      (d.*champ)[e] = source ? (lu.*champ)[static_cast<std::size_t>(source)] : std::string();
    d.reflexion_eleve[e] = source ? lu.reflexion_eleve[static_cast<std::size_t>(source)] : "";
    d.prenom[e] = prenom;
    if (!source) d.niveau_eleve[e] = "1";
    suivi.ligne_lue[e] = source;
  }
  d.nb_eleves = static_cast<int>(m.eleves.size());
}

const Modification modifications[] = {
    {"Léa renommée Lucie", {{1, "Lucie"}, {2, "Paul"}, {3, "Zo\xC3\xA9"}}},
    {"les prénoms de Léa et de Paul échangés",
     {{1, "Paul"},
      {2,
       "L\xC3\xA9"
       "a"},
      {3, "Zo\xC3\xA9"}}},
    {"Paul supprimé, un nouveau Paul",
     {{1,
       "L\xC3\xA9"
       "a"},
      {3, "Zo\xC3\xA9"},
      {0, "Paul"}}},
};

TEST_F(GestionInterrompue, LeRosterEtLeFichierDesFaitsSontToujoursDAccord) {
  for (const Modification& m : modifications) {
    SCOPED_TRACE(m.nom);
    const auto sauvegarde = [&m] {
      Donnees d = lue();
      SuiviRoster suivi = suivi_du_chargement(d);
      appliquer(d, suivi, m);
      const ResultatAdministration r = sauvegarde_administration(d, suivi);
      return r.ok() || r.a_terminer;
    };
    remettre(avant);
    ASSERT_TRUE(sauvegarde());
    const Fichiers apres = etat(fichiers_gestion);
    ASSERT_NE(apres, avant);
    chaque_panne_a_chaque_etape(avant, apres, sauvegarde, fichiers_gestion);
  }
}

// What the save writes when it goes through: each history and thinking time follows its pupil.
TEST_F(GestionInterrompue, LesHistoiresSuiventLeursEleves) {
  const std::vector<std::string> attendus[] = {
      {"Vimbalo faits 1,seuil=3", "Lucie,7x8=3/3/20 18 15/2026-12-20",
       "Paul,reflexion=2,6x8=2/0/F F/2026-12-21", "Zo\xC3\xA9,2x3=1/1/9/2026-12-22"},
      {"Vimbalo faits 1,seuil=3", "Paul,7x8=3/3/20 18 15/2026-12-20",
       "L\xC3\xA9"
       "a,reflexion=2,6x8=2/0/F F/2026-12-21",
       "Zo\xC3\xA9,2x3=1/1/9/2026-12-22"},
      {"Vimbalo faits 1,seuil=3",
       "L\xC3\xA9"
       "a,7x8=3/3/20 18 15/2026-12-20",
       "Zo\xC3\xA9,2x3=1/1/9/2026-12-22"},
  };
  for (std::size_t i = 0; i < std::size(modifications); ++i) {
    SCOPED_TRACE(modifications[i].nom);
    remettre(avant);
    Donnees d = lue();
    SuiviRoster suivi = suivi_du_chargement(d);
    appliquer(d, suivi, modifications[i]);
    ASSERT_TRUE(sauvegarde_administration(d, suivi).ok());
    EXPECT_EQ(lignes_faits(lecture_faits(1).fichier), attendus[i]);
  }
}

// --- The end of a turn.

const std::vector<std::string> fichiers_tour{"classe.001", "record1.001", "faits.001"};

class TourInterrompu : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    ecrire_octets("classes", "CM1\r\n");
    ecrire_octets("classe.001",
                  "zz\r\nL\xE9"
                  "a,,1,4,0,90,40,0,0\r\nPaul,,1,2,1,50,80,12,60\r\n");
    ecrire_octets("faits.001", "Vimbalo faits 1,seuil=3\r\nPaul,6x8=2/0/F F/2026-12-21\r\n");
    Donnees d = lue();
    ASSERT_TRUE(initialisation_records(d).ok());  // the empty podium file
    avant = etat(fichiers_tour);
    avant["classes"] = lire_octets("classes");
  }
  static Donnees lue() {
    Donnees d;
    d.nb_classes = 1;
    d.nom_classe[1] = "CM1";
    d.classe_courante = 1;
    initialisation_noms(d);
    poser_tour(d, {.eleve = 1, .niveau = 1, .nbx = "2", .bonnes = 2, .duree = 20});
    d.tentatives_tour = {{7, 8, IssueEssai::juste, 31, 20261224},
                         {6, 8, IssueEssai::faux, 0, 20261224}};
    return d;
  }
  Fichiers avant;
};

TEST_F(TourInterrompu, LeRosterLePodiumEtLesFaitsArriventEnsemble) {
  for (const bool jeu_100 : {true, false}) {
    SCOPED_TRACE(jeu_100 ? "Le 100 %" : "Le Multi Maxi");
    const auto sauvegarde = [jeu_100] {
      Donnees d = lue();
      d.jeu_100 = jeu_100;
      d.jeu_multimaxi = !jeu_100;
      if (!initialisation_records(d).ok()) return false;
      const ResultatTour r = enregistrement_du_tour(d);
      EXPECT_TRUE(r.faits.ok() || !r.statut.ok()) << r.faits.message();
      return r.statut.ok() || r.a_terminer;
    };
    remettre(avant);
    ASSERT_TRUE(sauvegarde());
    Fichiers apres = etat(fichiers_tour);
    apres["classes"] = lire_octets("classes");
    ASSERT_NE(apres["record1.001"], avant["record1.001"]) << "the turn won a place";
    ASSERT_NE(apres["faits.001"], avant["faits.001"]);
    std::vector<std::string> noms = fichiers_tour;
    noms.push_back("classes");
    chaque_panne_a_chaque_etape(avant, apres, sauvegarde, noms);
  }
}

}  // namespace
}  // namespace vimbalo::test
