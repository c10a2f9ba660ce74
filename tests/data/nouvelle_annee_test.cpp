// A new school year: the class's files archived byte for byte first, then its statistics,
// podiums and facts emptied, its pupils, passwords, levels and options kept.

#include "data/classe/nouvelle_annee.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/fichiers/nombres.h"
#include "data/modele/fichiers_classe.h"
#include "data/partage/journal_classes.h"
#include "data/partage/temporaires_orphelins.h"
#include "data/partage/verrou.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/eleves.h"

namespace vimbalo::test {
namespace {

namespace fs = std::filesystem;

class NouvelleAnnee : public DossierTemporaire {
 protected:
  void SetUp() override {
    DossierTemporaire::SetUp();
    ecrire_octets("classes", "CP\r\nCM1 / Mme Durand\r\n");
    ecrire_octets("classe.002", roster);
    ecrire_octets("options.002", "options de 2\r\n");
    ecrire_octets("record1.002", record1);
    ecrire_octets("record3.002", "records 100% niveau 1\r\nZoé,40\r\n");
    ecrire_octets("faits.002", faits);
    ecrire_octets("classe.001", "zz\r\nPaul,,1,4,4,90,30,8,20\r\n");
  }
  const std::string roster =
      "zz\r\nL\xE9"
      "a,secret,2,3,1,80,12,7,20\r\nZo\xE9,, 3, 5, 0, 100, 40, 0, 0\r\n";
  const std::string record1 =
      "records 100% niveau 1\r\nL\xE9"
      "a,42\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau 1\r\n"
      "L\xE9"
      "a,12\r\n,0\r\n,0\r\n";
  const std::string faits =
      "seuil 3\r\nL\xE9"
      "a;7x8:5,4\r\nZo\xE9;6x7:2,2\r\n";
  const std::string podium_vide =
      "records 100% niveau 1\r\n,0\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau 1\r\n,0\r\n,0\r\n,0\r\n";
};

TEST_F(NouvelleAnnee, ArchiveLaClassePuisVideSesStatistiquesSesPodiumsEtSesFaits) {
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1 / Mme Durand", "2027-06-30");
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_EQ(r.archive, "archives/2027-06-30 CM1 - Mme Durand");

  // The archive holds the files as they were, and only those the class had.
  EXPECT_EQ(lire_octets(r.archive + "/classe.002"), roster);
  EXPECT_EQ(lire_octets(r.archive + "/options.002"), "options de 2\r\n");
  EXPECT_EQ(lire_octets(r.archive + "/record1.002"), record1);
  EXPECT_EQ(lire_octets(r.archive + "/faits.002"), faits);
  EXPECT_FALSE(fs::exists(r.archive + "/record2.002"));
  EXPECT_TRUE(fs::exists(r.archive + "/LISEZMOI.txt"));

  EXPECT_EQ(lire_octets("classe.002"),
            "zz\r\nL\xE9"
            "a,secret,2,0,0,0,0,0,0\r\nZo\xE9,, 3,0,0,0,0,0,0\r\n");
  EXPECT_EQ(lire_octets("options.002"), "options de 2\r\n");
  EXPECT_EQ(lire_octets("record1.002"), podium_vide);
  EXPECT_EQ(lire_octets("record3.002"), podium_vide);
  EXPECT_FALSE(fs::exists("record2.002"));  // not created
  EXPECT_EQ(lire_octets("faits.002"), "seuil 3\r\n");
  // The other class is untouched.
  EXPECT_EQ(lire_octets("classe.001"), "zz\r\nPaul,,1,4,4,90,30,8,20\r\n");
  EXPECT_EQ(lire_octets("classes"), "CP\r\nCM1 / Mme Durand\r\n");
}

TEST_F(NouvelleAnnee, UneSecondeArchiveDuMemeJourNEcrasePasLaPremiere) {
  ASSERT_TRUE(nouvelle_annee_classe(2, "CM1", "2027-06-30").statut.ok());
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1", "2027-06-30");
  ASSERT_TRUE(r.statut.ok());
  EXPECT_EQ(r.archive, "archives/2027-06-30 CM1 (2)");
  EXPECT_EQ(lire_octets("archives/2027-06-30 CM1/classe.002"), roster);
  EXPECT_EQ(lire_octets("archives/2027-06-30 CM1 (2)/classe.002"), lire_octets("classe.002"));
}

TEST_F(NouvelleAnnee, SansArchivePossibleRienNEstVide) {
  ecrire_octets("archives", "un fichier à la place du dossier");
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1", "2027-06-30");
  EXPECT_FALSE(r.statut.ok());
  EXPECT_EQ(r.statut.file, "archives");
  EXPECT_EQ(lire_octets("classe.002"), roster);
  EXPECT_EQ(lire_octets("record1.002"), record1);
  EXPECT_EQ(lire_octets("faits.002"), faits);
}

TEST_F(NouvelleAnnee, UnRosterIllisibleNArreteToutAvantLArchive) {
  fs::remove("classe.002");
  fs::create_directory("classe.002");
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1", "2027-06-30");
  EXPECT_FALSE(r.statut.ok());
  EXPECT_FALSE(fs::exists("archives"));
  EXPECT_EQ(lire_octets("record1.002"), record1);
}

TEST_F(NouvelleAnnee, LesReglagesDesElevesRestentLeursResultatsPartent) {
  ecrire_octets("faits.002",
                "Vimbalo faits 1,seuil=4,couleur=3\r\nL\xE9"
                "a,reflexion=1.5,voix=oui,taille=2,espacement=oui,contraste=oui,police=andika,"
                "7x8=5/4/12 F 9 15 20/2027-06-20\r\n"
                "Zo\xE9,6x7=2/2/8 9/2027-06-21\r\nPaul,reflexion=2,futur=x\r\n#illisible\xEE\r\n");
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1", "2027-06-30");
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  // The threshold and each pupil's settings (a setting of a later version too) stay; the facts,
  // a pupil without settings and a line nobody can read go (they are in the archive).
  EXPECT_EQ(lire_octets("faits.002"),
            "Vimbalo faits 1,seuil=4,couleur=3\r\nL\xE9"
            "a,reflexion=1.5,voix=oui,taille=2,espacement=oui,contraste=oui,police=andika\r\n"
            "Paul,reflexion=2,futur=x\r\n");
  EXPECT_EQ(lire_octets(r.archive + "/faits.002"),
            "Vimbalo faits 1,seuil=4,couleur=3\r\nL\xE9"
            "a,reflexion=1.5,voix=oui,taille=2,espacement=oui,contraste=oui,police=andika,"
            "7x8=5/4/12 F 9 15 20/2027-06-20\r\n"
            "Zo\xE9,6x7=2/2/8 9/2027-06-21\r\nPaul,reflexion=2,futur=x\r\n#illisible\xEE\r\n");
}

TEST_F(NouvelleAnnee, LeLisezmoiEstEnWindows1252) {
  const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1 \xC3\xA9t\xC3\xA9", "2027-06-30");
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_EQ(lire_octets(r.archive + "/LISEZMOI.txt"),
            "Classe \xAB CM1 \xE9t\xE9 \xBB, fichiers tels qu'ils \xE9taient le 30/06/2027,\r\n"
            "avant la nouvelle ann\xE9"
            "e scolaire.\r\n"
            "Pour les retrouver, Vimbalo ferm\xE9, copiez-les dans le dossier des donn\xE9"
            "es\r\n"
            "\xE0 la place de ceux de la classe (m\xEAme num\xE9ro de classe).\r\n");
}

// A new year stopped at each of its steps (killed, disk full, disk error), then the next program
// takes the folder's lock: the class is whole, as before or reset, with at most one archive, and
// that one whole (LISEZMOI.txt written last); none half written, none hidden.
using Fichiers = std::map<std::string, std::optional<std::string>>;
int rang_fatal = -1;
int erreur_injectee = 0;
int panne_au_rang(int rang) {
  if (rang != rang_fatal) return 0;
  if (erreur_injectee == 0) ::_exit(0);
  return erreur_injectee;
}

Fichiers fichiers_de_la_classe(const std::string& dossier = ".") {
  Fichiers f;
  for (const auto& n : fichiers_de_classe(2)) f[n] = lire_octets(dossier + "/" + n);
  return f;
}

void remettre(const Fichiers& f) {
  fs::remove_all(dossier_archives);
  for (const auto& [nom, octets] : f) {
    if (octets)
      ecrire_octets(nom, *octets);
    else
      fs::remove(nom);
  }
}

std::vector<std::string> archives() {
  std::vector<std::string> noms;
  std::error_code e;
  for (const auto& a : fs::directory_iterator(dossier_archives, e))
    noms.push_back(a.path().filename().string());
  return noms;
}

void prochain_programme() {
  TentativeVerrou t = verrou_du_dossier_en_ordre();
  ASSERT_TRUE(t.tenu()) << t.raison();
  nettoyer_archives_interrompues();
  t.verrou.rendre();
  nettoyer_temporaires_orphelins();
}

TEST_F(NouvelleAnnee, InterrompueAChaqueEtapeLaClasseEstEntiere) {
  const std::vector<std::string> avant_dossier = noms_du_dossier();
  const Fichiers avant = fichiers_de_la_classe();
  ASSERT_TRUE(nouvelle_annee_classe(2, "CM1", "2027-06-30").statut.ok());
  const Fichiers apres = fichiers_de_la_classe();
  for (const int erreur : {0, ENOSPC, EIO}) {
    int etapes = 0;
    for (int rang = 0;; ++rang) {
      SCOPED_TRACE((erreur == 0
                        ? std::string("tuée")
                        : std::string(erreur == ENOSPC ? "disque plein" : "erreur du disque")) +
                   std::string(" à l'étape ") + std::to_string(rang));
      remettre(avant);
      essai_rang_etape = 0;
      rang_fatal = rang;
      erreur_injectee = erreur;
      std::optional<ResultatNouvelleAnnee> r;
      bool atteinte = false;
      if (erreur == 0) {
        const pid_t enfant = ::fork();
        if (enfant == 0) {
          essai_avant_etape = panne_au_rang;
          nouvelle_annee_classe(2, "CM1", "2027-06-30");
          ::_exit(3);
        }
        int statut = 0;
        ::waitpid(enfant, &statut, 0);
        atteinte = WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
      } else {
        essai_avant_etape = panne_au_rang;
        r = nouvelle_annee_classe(2, "CM1", "2027-06-30");
        essai_avant_etape = nullptr;
        atteinte = essai_rang_etape > rang;
      }
      prochain_programme();
      const Fichiers vu = fichiers_de_la_classe();
      ASSERT_TRUE(vu == avant || vu == apres) << "a class half reset";
      const std::vector<std::string> gardees = archives();
      ASSERT_LE(gardees.size(), 1u) << "an archive hidden or left twice";
      if (vu == apres) {
        ASSERT_EQ(gardees.size(), 1u) << "reset without its archive";
      }
      for (const auto& a : gardees) {
        EXPECT_NE(a[0], '.') << "a hidden archive left: " << a;
        EXPECT_TRUE(fs::exists("archives/" + a + "/LISEZMOI.txt")) << a;
        EXPECT_EQ(fichiers_de_la_classe("archives/" + a), avant) << a;
      }
      if (r) {
        // What the teacher is told: begun (now or by the next program), or nothing changed and
        // no archive left.
        EXPECT_EQ(r->statut.ok() || r->a_terminer, vu == apres) << r->statut.message();
        if (vu == avant) {
          EXPECT_TRUE(gardees.empty());
        }
      }
      if (erreur == 0 && vu == avant && gardees.empty()) {
        std::vector<std::string> vus = noms_du_dossier();
        std::erase(vus, std::string(dossier_archives));  // left empty
        EXPECT_EQ(vus, avant_dossier) << "a temporary or the journal left";
      }
      if (!atteinte) break;
      ++etapes;
    }
    EXPECT_GE(etapes, 15) << "every step was tried";
  }
}

// Another computer takes the folder over at any step of the new year (this one frozen) and saves
// a turn of Zoé's: that turn is in the class, or in the archive when the class was reset before
// it; never lost.
int rang_de_reprise = -1;
int tours_de_zoe(const std::string& roster) {
  const auto debut = roster.find("Zo\xE9,");
  return static_cast<int>(
      nombre(champs_de_ligne(roster.substr(debut, roster.find('\r', debut) - debut))[3]));
}
int reprise_au_rang(int rang) {
  if (rang != rang_de_reprise) return 0;
  essai_avant_etape = nullptr;
  fs::remove(nom_verrou_dossier);  // the lock taken over, then given back
  Donnees d;
  d.nb_classes = 2;
  d.nom_classe[1] = "CP";
  d.nom_classe[2] = "CM1 / Mme Durand";
  d.classe_courante = 2;
  initialisation_noms(d);
  test::poser_tour(d, {.eleve = 2, .niveau = 3, .nbx = "5", .bonnes = 5, .duree = 30});
  EXPECT_TRUE(initialisation_records(d).ok());
  const ResultatTour t = enregistrement_du_tour(d);
  EXPECT_TRUE(t.statut.ok()) << t.statut.message();
  return 0;
}

TEST_F(NouvelleAnnee, LesToursJouesAilleursPendantQuElleAttendNeSontPasPerdus) {
  const Fichiers avant = fichiers_de_la_classe();
  ASSERT_EQ(tours_de_zoe(*avant.at("classe.002")), 5);
  for (int rang = 0;; ++rang) {
    SCOPED_TRACE("reprise à l'étape " + std::to_string(rang));
    remettre(avant);
    essai_rang_etape = 0;
    rang_de_reprise = rang;
    essai_avant_etape = reprise_au_rang;
    const ResultatNouvelleAnnee r = nouvelle_annee_classe(2, "CM1", "2027-06-30");
    const bool atteinte = essai_avant_etape == nullptr;
    essai_avant_etape = nullptr;
    prochain_programme();
    const int dans_la_classe = tours_de_zoe(*lire_octets("classe.002"));
    const std::vector<std::string> gardees = archives();
    const int dans_l_archive =
        gardees.empty() ? 0 : tours_de_zoe(*lire_octets("archives/" + gardees[0] + "/classe.002"));
    if (!atteinte) {
      EXPECT_TRUE(r.statut.ok());
      break;
    }
    // Kept in the class (6 turns, or 1 after a reset carried out by the other computer), never
    // reset away after the fact.
    EXPECT_TRUE(dans_la_classe == 6 || (dans_la_classe == 1 && dans_l_archive == 5))
        << "classe " << dans_la_classe << ", archive " << dans_l_archive << " : "
        << r.statut.message();
    // Success only when the reset was all in place before the other computer came.
    if (r.statut.ok()) {
      EXPECT_EQ(dans_la_classe, 1) << "the new year went on after the lock was taken over";
    }
  }
}

// What a new year killed while it copied leaves is a hidden folder of archives/: the next
// program removes it. Anything else there is left alone: a named archive (even one without its
// LISEZMOI.txt), a hidden folder holding a folder, a link.
TEST_F(NouvelleAnnee, UneArchiveInterrompueEstRetiree) {
  const std::string en_cours = "archives/.2027-06-30 CM1.vm-1a2b3c4d.812.9f00.tmp";
  fs::create_directories(en_cours);
  ecrire_octets(en_cours + "/classe.002", roster);
  ecrire_octets(en_cours + "/.faits.002.tmp", "seuil");
  fs::create_directories("archives/2026-06-30 CM1");
  ecrire_octets("archives/2026-06-30 CM1/classe.002", roster);
  fs::create_directories("archives/.autre.tmp/dedans");
  fs::create_directories("ailleurs");
  ecrire_octets("ailleurs/garde", "x");
  fs::create_directory_symlink("../ailleurs", "archives/.lien.tmp");
  nettoyer_archives_interrompues();
  EXPECT_FALSE(fs::exists(en_cours));
  EXPECT_TRUE(fs::exists("archives/2026-06-30 CM1/classe.002"));
  EXPECT_TRUE(fs::exists("archives/.autre.tmp/dedans"));
  EXPECT_TRUE(fs::exists("ailleurs/garde"));
  EXPECT_TRUE(fs::is_symlink("archives/.lien.tmp"));
}

TEST(NomArchive, LesCaracteresQuUnNomDeFichierNePeutTenirDeviennentDesTirets) {
  EXPECT_EQ(nom_archive("2027-06-30", "CE1: A/B \"x\"?"), "2027-06-30 CE1- A-B -x--");
  EXPECT_EQ(nom_archive("2027-06-30", ""), "2027-06-30");
  const std::string long_nom(200, 'e');
  EXPECT_LE(nom_archive("2027-06-30", long_nom).size(), 140u);
  EXPECT_EQ(faits_sans_resultats({"seuil 3", "Léa;..."}), std::vector<std::string>{"seuil 3"});
  EXPECT_EQ(faits_sans_resultats({}), std::vector<std::string>{});
}

}  // namespace
}  // namespace vimbalo::test
