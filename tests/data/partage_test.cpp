// Several computers on one data folder: the folder lock, unique temporary files, the end-of-turn
// save that re-reads before it writes, and the administration save that merges.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/fichiers/ecriture_atomique.h"
#include "data/fichiers/generations.h"
#include "data/fichiers/machine.h"
#include "data/partage/temporaires_orphelins.h"
#include "data/partage/verrou.h"
#include "data/plateforme/erreurs.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/verrous.h"

namespace vimbalo {
namespace {

using namespace std::chrono_literals;
using test::ecrire_octets;
using test::lire_octets;
using test::noms_du_dossier;
using test::pid_disparu;
using test::texte_verrou;

std::string joindre(const std::vector<std::string>& lignes) {
  std::string tout;
  for (const auto& l : lignes) tout += l + "\r\n";
  return tout;
}

std::vector<std::string> lignes_de(const std::string& nom) {
  std::vector<std::string> lignes;
  const auto octets = lire_octets(nom);
  if (!octets) return lignes;
  std::size_t debut = 0;
  while (debut < octets->size()) {
    auto fin = octets->find("\r\n", debut);
    if (fin == std::string::npos) fin = octets->size();
    lignes.push_back(octets->substr(debut, fin - debut));
    debut = fin + 2;
  }
  return lignes;
}

std::string champ(const std::string& ligne, int k) {
  std::size_t debut = 0;
  for (int i = 0; i < k; ++i) debut = ligne.find(',', debut) + 1;
  return ligne.substr(debut, ligne.find(',', debut) - debut);
}

// The locks go by a stand-in clock: minutes of watching a lock pass in no time.
class Verrous : public test::DossierTemporaire {
 protected:
  test::HorlogeVerrousFactice horloge_;
};

TEST_F(Verrous, UnVerrouEtrangerEstReprisUneFoisVuInchangeToutSonDelai) {
  const long long maintenant = heure_murale();
  // A computer that crashed two minutes ago by its clock, holding the lock: that clock proves
  // nothing, the lock is waited for until this computer has seen it unchanged for 30 s.
  ecrire_octets(".verrou", texte_verrou("autre-ordinateur", 4242, maintenant - 120, "autre"));
  EXPECT_FALSE(prendre_verrou(".verrou", {30s, 3s}).tenu());
  horloge_.avancer(25s);
  EXPECT_FALSE(prendre_verrou(".verrou", {30s, 0ms}).tenu()) << "seen unchanged for 28 s";
  horloge_.avancer(2s);
  {
    TentativeVerrou t = prendre_verrou(".verrou", {30s, 0ms});
    ASSERT_TRUE(t.tenu()) << t.raison();
    EXPECT_NE(lire_octets(".verrou")->find("hote=" + identite_locale().hote), std::string::npos);
    // Held: another attempt waits, then says by whom.
    TentativeVerrou autre = prendre_verrou(".verrou", {30s, 50ms});
    EXPECT_FALSE(autre.tenu());
    ASSERT_TRUE(autre.occupant);
    EXPECT_TRUE(autre.occupant->meme_machine);
  }
  EXPECT_FALSE(lire_octets(".verrou")) << "rendu à la fin";

  // The same computer, in use a moment ago: waited for, never broken.
  const std::string frais = texte_verrou("autre-ordinateur", 4242, maintenant, "autre");
  ecrire_octets(".verrou", frais);
  TentativeVerrou t = prendre_verrou(".verrou", {30s, 1500ms});
  EXPECT_FALSE(t.tenu());
  ASSERT_TRUE(t.occupant);
  EXPECT_EQ(t.occupant->hote, "autre-ordinateur");
  EXPECT_FALSE(t.occupant->meme_machine);
  EXPECT_NE(t.raison().find("l'ordinateur « autre-ordinateur » depuis"), std::string::npos)
      << t.raison();
  EXPECT_EQ(lire_octets(".verrou"), frais);
}

TEST_F(Verrous, CeluiDUnProcessusDisparuDeCetOrdinateurEstReprisAussitot) {
  const Identite moi = identite_locale();
  if (moi.cle.empty()) GTEST_SKIP() << "/proc ne dit pas quel est cet ordinateur";
  ecrire_octets(".verrou", texte_verrou(moi.hote, pid_disparu(), heure_murale(), moi.cle));
  TentativeVerrou t = prendre_verrou(".verrou", {30s, 0ms});
  EXPECT_TRUE(t.tenu()) << t.raison();
  // The same host name on another boot or in another container is another computer.
  t.verrou.rendre();
  ecrire_octets(".verrou", texte_verrou(moi.hote, pid_disparu(), heure_murale(), moi.cle + "x"));
  EXPECT_FALSE(prendre_verrou(".verrou", {30s, 0ms}).tenu());
}

TEST_F(Verrous, EditionDUneClasseUneSeuleFoisRafraichieRendue) {
  TentativeVerrou premier = verrou_edition_classe(2);
  ASSERT_TRUE(premier.tenu()) << premier.raison();
  EXPECT_EQ(nom_verrou_edition(2), ".edition.002");
  TentativeVerrou second = verrou_edition_classe(2);
  EXPECT_FALSE(second.tenu());
  ASSERT_TRUE(second.occupant);
  EXPECT_EQ(second.occupant->hote, identite_locale().hote);
  EXPECT_TRUE(verrou_edition_classe(3).tenu()) << "une autre classe est libre";

  const std::string avant = *lire_octets(".edition.002");
  EXPECT_TRUE(premier.verrou.rafraichir());
  EXPECT_TRUE(premier.verrou.encore_tenu());
  EXPECT_EQ(lire_octets(".edition.002")->find("jeton="), avant.find("jeton="));
  premier.verrou.rendre();
  EXPECT_FALSE(lire_octets(".edition.002"));

  // Left by a computer that crashed: nobody refreshed it while this one watched for a minute.
  ecrire_octets(".edition.004", texte_verrou("salle-3", 77, heure_murale() - 120, "autre"));
  EXPECT_FALSE(verrou_edition_classe(4).tenu());
  horloge_.avancer(60s);
  TentativeVerrou repris = verrou_edition_classe(4);
  EXPECT_TRUE(repris.tenu()) << repris.raison();
  // Watched for 50 s only: still in use.
  ecrire_octets(".edition.005", texte_verrou("salle-3", 77, heure_murale() - 120, "autre"));
  EXPECT_FALSE(verrou_edition_classe(5).tenu());
  horloge_.avancer(50s);
  EXPECT_FALSE(verrou_edition_classe(5).tenu());
}

TEST_F(Verrous, SeulsLesTemporairesSurementOrphelinsSontRetires) {
  const Identite moi = identite_locale();
  if (moi.cle.empty()) GTEST_SKIP() << "/proc ne dit pas quel est cet ordinateur";
  const std::string cle = cle_courte(moi.cle);
  const std::string mort = ".classe.001.h-" + cle + "." + std::to_string(pid_disparu()) + ".ab.tmp";
  const std::string vivant = ".classe.001.h-" + cle + "." + std::to_string(::getppid()) + ".ab.tmp";
  const std::string etranger_frais = ".record2.003.h-00000000.1.ab.tmp";
  const std::string etranger_vieux = ".options.001.h-00000000.1.ab.tmp";
  const std::string pas_a_nous = ".autre.fichier.tmp";
  for (const auto& nom : {mort, vivant, etranger_frais, etranger_vieux, pas_a_nous})
    ecrire_octets(nom, "x");
  const auto deux_heures = std::filesystem::file_time_type::clock::now() - 2h;
  std::filesystem::last_write_time(etranger_vieux, deux_heures);
  std::filesystem::last_write_time(pas_a_nous, deux_heures);

  EXPECT_EQ(nettoyer_temporaires_orphelins(), 2);
  EXPECT_EQ(noms_du_dossier(), (std::vector<std::string>{pas_a_nous, vivant, etranger_frais}));
}

TEST(RaisonsSysteme, ChaqueEchecDUneEcritureEnFrancais) {
  for (const int e :
       {ENOSPC,    EDQUOT,      EACCES,     EPERM,  EROFS,      EFBIG,     ENOENT, ENOTDIR,
        EISDIR,    EEXIST,      ENOTEMPTY,  ELOOP,  EBUSY,      ETXTBSY,   EIO,    ENAMETOOLONG,
        EMFILE,    ENFILE,      ENOMEM,     EMLINK, EXDEV,      EINTR,     EAGAIN, ENODEV,
        ENXIO,     EOPNOTSUPP,  EINVAL,     EBADF,  EFAULT,     EOVERFLOW, ESTALE, ETIMEDOUT,
        EHOSTDOWN, ENETUNREACH, ECONNRESET, ENOLCK, EKEYEXPIRED}) {
    const std::string r = plateforme::raison_systeme(e);
    EXPECT_EQ(r.find("code"), std::string::npos) << e << " : " << r;
    EXPECT_FALSE(r.empty()) << e;
  }
}

// --- The end of a turn on a folder that changed since the class was read.

class FinDeTour : public test::DossierTemporaire {
 protected:
  void SetUp() override {
    test::DossierTemporaire::SetUp();
    d.classe_courante = 1;
    d.jeu_100 = true;
    d.niveau_courant = 1;
    d.nbx_niveau[1] = "5";
  }
  void choisir(int e) {
    initialisation_noms(d);
    d.eleve_courant = e;
    ASSERT_TRUE(initialisation_records(d).ok());
  }
  Donnees d;
};

TEST_F(FinDeTour, AppliqueCeTourAuxFichiersTelsQuIlsSontMaintenant) {
  ecrire_octets("classe.001", joindre({"zz", "Paul,,1,0,0,0,0,0,0",
                                       "L\xE9"
                                       "a,pw,1,2,0,80,40,0,0"}));
  choisir(2);  // Léa
  // Meanwhile, on another computer: a pupil put first, Léa played twice more, a record set;
  // and a line typed by hand with LF ends and odd spacing.
  const std::vector<std::string> ailleurs{"zz", "Zo\xE9,,1,0,0,0,0,0,0", "Paul,,1,0,0,0,0,0,0",
                                          "L\xE9"
                                          "a,pw,1, 4, 0, 90, 30, 0, 0",
                                          " Jean Paul ,,3,1,2,3,4,5,6,extra"};
  ecrire_octets("classe.001", joindre(ailleurs));
  ecrire_octets("record1.001", joindre({"records 100% niveau 1", "Paul,20", ",0", ",0",
                                        "records MAXI MAXI niveau 1", ",0", ",0", ",0"}));
  d.nb_bonnes_reponses = 5;
  d.duree = 25;

  const ResultatTour r = enregistrement_du_tour(d);
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_FALSE(r.eleve_introuvable);
  EXPECT_EQ(r.place, 2) << "Paul's 20 s on disk stays first";

  auto attendu = ailleurs;
  // Five turns now: (4 * 90 + 100) / 5 = 92 %, (4 * 30 + 25) / 5 = 29 s.
  attendu[3] =
      "L\xE9"
      "a,pw, 1, 5, 0, 92, 29, 0, 0";
  EXPECT_EQ(lignes_de("classe.001"), attendu);
  EXPECT_EQ(lignes_de("record1.001"),
            (std::vector<std::string>{"records 100% niveau 1", "Paul,20",
                                      "L\xE9"
                                      "a,25",
                                      ",0", "records MAXI MAXI niveau 1", ",0", ",0", ",0"}));
  EXPECT_EQ(d.nb_parties_100[2], "5") << "the results window sees the turns of both computers";
  EXPECT_EQ(d.record100_nom[1], "Paul");
  EXPECT_EQ(noms_du_dossier(), (std::vector<std::string>{"classe.001", "record1.001"}));
}

TEST_F(FinDeTour, UnElevePartiNeDonnePasSonTourAUnAutre) {
  ecrire_octets("classe.001", joindre({"zz", "Paul,,1,0,0,0,0,0,0", "Lea,,1,0,0,0,0,0,0"}));
  choisir(2);
  // Renamed on another computer: line 2 is somebody else now.
  const std::string renomme = joindre({"zz", "Paul,,1,0,0,0,0,0,0", "Lena,,1,0,0,0,0,0,0"});
  ecrire_octets("classe.001", renomme);
  const std::string podium = *lire_octets("record1.001");
  d.nb_bonnes_reponses = 5;
  d.duree = 25;
  const ResultatTour r = enregistrement_du_tour(d);
  EXPECT_TRUE(r.eleve_introuvable);
  EXPECT_EQ(r.place, 0);
  EXPECT_EQ(lire_octets("classe.001"), renomme);
  EXPECT_EQ(lire_octets("record1.001"), podium);
}

struct CasCoupe {
  const char* nom;
  const char* fichier;  // the file another computer's newer write reached this one cut short
  std::string octets;
  const char* raison;
};

void PrintTo(const CasCoupe& c, std::ostream* os) { *os << c.nom; }

constexpr const char* coupe = "fichier coupé au milieu d'une ligne";

class FichierCoupe : public FinDeTour, public ::testing::WithParamInterface<CasCoupe> {};

// A file read cut short is never written back: the turn stays in memory and the pupil is told,
// the file stays as it is; the fact file's refusal leaves the rest of the turn saved.
TEST_P(FichierCoupe, ResteCommeIlEstEtLeTourLeDit) {
  const CasCoupe& c = GetParam();
  ecrire_octets("classe.001", joindre({"zz", "Paul,,1,0,0,0,0,0,0", "Lea,,1,0,0,0,0,0,0"}));
  ecrire_octets("faits.001", "Vimbalo faits 1,seuil=3\r\nLea,1x1=4/4/9/2026-12-01\r\n");
  choisir(1);
  ecrire_octets(c.fichier, c.octets);
  d.nb_bonnes_reponses = 5;
  d.duree = 25;
  d.tentatives_tour = {{7, 8, IssueEssai::juste, 12, 20261224}};
  const ResultatTour r = enregistrement_du_tour(d);
  EXPECT_EQ(lire_octets(c.fichier), c.octets);
  const bool faits = std::string(c.fichier) == "faits.001";
  const WriteStatus& refus = faits ? r.faits : r.statut;
  EXPECT_FALSE(refus.ok());
  EXPECT_EQ(refus.file, c.fichier);
  EXPECT_EQ(d.nb_parties_100[1], "1") << "counted in memory";
  // Only the fact file's refusal lets the roster take the turn.
  const auto roster = lignes_de("classe.001");
  if (roster.size() >= 2) {
    EXPECT_EQ(champ(roster[1], 3), faits ? " 1" : "0");
  }
  EXPECT_EQ(refus.message(), std::string("Impossible d'écrire ") + c.fichier + " : " + c.raison);
}

INSTANTIATE_TEST_SUITE_P(
    Partage, FichierCoupe,
    ::testing::Values(
        CasCoupe{"Roster", "classe.001", "zz\r\nPaul,,1,0,0,0,0,0,0\r\nLea,,1,0", coupe},
        CasCoupe{"RosterVide", "classe.001", "", "fichier vide (sa première ligne manque)"},
        CasCoupe{"Podium", "record1.001", "records 100% niveau 1\r\nPaul,2", coupe},
        CasCoupe{"Faits", "faits.001", "Vimbalo faits 1,seuil=3\r\nLea,1x1=4/4/9/20", coupe}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasVersion {
  const char* nom;
  bool apres_reprise;                // the folder's lock was taken over once
  std::function<void()> entre_deux;  // what happens to classe.001 between two turns
  bool signale;                      // the next save says the file went back
};

void PrintTo(const CasVersion& c, std::ostream* os) { *os << c.nom; }

class VersionDesFichiers : public FinDeTour, public ::testing::WithParamInterface<CasVersion> {};

// Only a file that no save of the record wrote last is said to have gone back, once.
TEST_P(VersionDesFichiers, SeulUnFichierRemisEnArriereEstSignale) {
  const CasVersion& c = GetParam();
  ecrire_octets("classe.001", joindre({"zz", "Paul,,1,0,0,0,0,0,0"}));
  ecrire_octets("classe.002", joindre({"yy", "Zoe,,1,3,0,90,30,0,0"}));
  if (c.apres_reprise) commencer_les_generations(".verrou");
  choisir(1);
  d.nb_bonnes_reponses = 5;
  d.duree = 25;
  ASSERT_TRUE(enregistrement_du_tour(d).statut.ok());
  c.entre_deux();
  const std::string avant = *lire_octets("classe.001");
  const ResultatTour r = enregistrement_du_tour(d);
  if (c.signale) {
    EXPECT_EQ(r.statut.message(),
              "Impossible d'écrire classe.001 : fichier remis dans une version plus ancienne par "
              "un ordinateur resté bloqué pendant une sauvegarde (des tours joués ailleurs ont pu "
              "être perdus)");
    EXPECT_EQ(lire_octets("classe.001"), avant);
  } else {
    EXPECT_TRUE(r.statut.ok()) << r.statut.message();
  }
  // Said once: the saves go on from the file as it is.
  const std::string ensuite = *lire_octets("classe.001");
  const ResultatTour encore = enregistrement_du_tour(d);
  EXPECT_TRUE(encore.statut.ok()) << encore.statut.message();
  if (!encore.classe_changee) {
    EXPECT_NE(lire_octets("classe.001"), ensuite) << "this turn written";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Partage, VersionDesFichiers,
    ::testing::Values(
        CasVersion{"RienEntreDeux", true, [] {}, false},
        // Written from memory by the program (an import, a new school year): a new base.
        CasVersion{"ReecritParLeProgramme", true,
                   [] {
                     write_file({"classe.001", {"zz", "Paul,,1,9,0,50,50,0,0"}, {}});
                   },
                   false},
        // A class deletion renumbers the next one: its file is the last one of its own line.
        CasVersion{"ClasseRenumerotee", true,
                   [] {
                     Donnees autre;
                     autre.classe_courante = 2;
                     initialisation_noms(autre);
                     autre.eleve_courant = 1;
                     autre.niveau_courant = 1;
                     autre.jeu_100 = true;
                     autre.nbx_niveau[1] = "5";
                     autre.nb_bonnes_reponses = 5;
                     enregistrement_du_tour(autre);
                     std::filesystem::rename("classe.002", "classe.001");
                   },
                   false},
        // An older content put back: what a saver frozen before its rename does.
        CasVersion{"RemisEnArriere", true,
                   [] {
                     ecrire_octets("classe.001", joindre({"zz", "Paul,,1,0,0,0,0,0,0"}));
                   },
                   true},
        CasVersion{"SansRepriseRienNEstGarde", false,
                   [] {
                     ecrire_octets("classe.001", joindre({"zz", "Paul,,1,0,0,0,0,0,0"}));
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(FinDeTour, UnDossierOccupeNEstPasTouche) {
  ecrire_octets("classe.001", joindre({"zz", "Paul,,1,0,0,0,0,0,0"}));
  choisir(1);
  const std::string avant = *lire_octets("classe.001");
  ecrire_octets(".verrou", texte_verrou("salle-2", 5, heure_murale(), "autre"));
  d.nb_bonnes_reponses = 5;
  d.duree = 25;
  const ResultatTour r = enregistrement_du_tour(d);
  EXPECT_FALSE(r.statut.ok());
  EXPECT_NE(r.statut.message().find("occupé par l'ordinateur « salle-2 »"), std::string::npos)
      << r.statut.message();
  EXPECT_EQ(lire_octets("classe.001"), avant);
}

// --- The administration save.

TEST_F(FinDeTour, LaGestionGardeLesStatistiquesJoueesPendantQuElleEtaitOuverte) {
  ecrire_octets("classe.001", joindre({"zz", "Paul,,1,0,0,0,0,0,0", "Lea,,2,1,0,50,30,0,0",
                                       "Omar,,1,0,0,0,0,0,0"}));
  ecrire_octets("classes", "CM1\r\n");
  d.nb_classes = 1;
  d.nom_classe[1] = "CM1";
  initialisation_noms(d);
  SuiviRoster suivi = suivi_du_chargement(d);

  // Another computer: Paul and Léa play a turn each, a line is added by hand.
  {
    Donnees autre = d;
    for (const int e : {1, 2}) {
      autre.eleve_courant = e;
      autre.nb_bonnes_reponses = 5;
      autre.duree = 20;
      ASSERT_TRUE(enregistrement_du_tour(autre).statut.ok());
    }
    auto lignes = lignes_de("classe.001");
    lignes.push_back("Nouveau,,1,7,7,7,7,7,7");
    ecrire_octets("classe.001", joindre(lignes));
  }

  // On the screen: Paul renamed Paolo, Omar deleted, Léa moved first and given level 3, Zoé
  // created.
  d.prenom[1] = "Paolo";
  std::swap(d.prenom[1], d.prenom[2]);
  std::swap(d.niveau_eleve[1], d.niveau_eleve[2]);
  std::swap(suivi.ligne_lue[1], suivi.ligne_lue[2]);
  d.niveau_eleve[1] = "3";
  d.prenom[3] = "Zo\xC3\xA9";
  d.niveau_eleve[3] = "1";
  for (auto* champ : {&d.nb_parties_100, &d.nb_parties_multi, &d.moyenne_100, &d.temps_100,
                      &d.moyenne_multi, &d.temps_multi})
    (*champ)[3].clear();
  suivi.ligne_lue[3] = 0;

  const ResultatAdministration r = sauvegarde_administration(d, suivi);
  ASSERT_TRUE(r.ok()) << r.premier_echec().message();
  ASSERT_EQ(r.statuts.size(), 3u);
  EXPECT_EQ(
      lignes_de("classe.001"),
      (std::vector<std::string>{"zz", "Lea,,3, 2, 0, 75, 25, 0, 0", "Paolo,,1, 1, 0, 100, 20, 0, 0",
                                "Zo\xE9,,1,0,0,0,0,0,0", "Nouveau,,1,7,7,7,7,7,7"}));
  EXPECT_EQ(lignes_de("classes"), (std::vector<std::string>{"CM1"}));
  EXPECT_TRUE(lire_octets("options.001"));
  EXPECT_EQ(d.nb_parties_100[2], " 1");
  // A second save right after changes nothing and keeps the hand-added line once.
  ASSERT_TRUE(sauvegarde_administration(d, suivi).ok());
  EXPECT_EQ(lignes_de("classe.001").size(), 5u);
}

// Lines beyond the 35 the screen loads are the screen's lines aside and the disk's unclaimed lines
// at once: each is written back once, at every save.
TEST_F(FinDeTour, LaGestionRecritUneFoisLesLignesAuDelaDeTrenteCinq) {
  std::vector<std::string> roster{"zz"};
  for (int e = 1; e <= 37; ++e) roster.push_back("E" + std::to_string(e) + ",,1,0,0,0,0,0,0");
  ecrire_octets("classe.001", joindre(roster));
  ecrire_octets("classes", "CM1\r\n");
  d.nb_classes = 1;
  d.nom_classe[1] = "CM1";
  ASSERT_TRUE(initialisation_noms(d).ok());
  ASSERT_EQ(d.lignes_noms_en_trop.size(), 2u);
  SuiviRoster suivi = suivi_du_chargement(d);
  for (int fois = 1; fois <= 2; ++fois) {
    ASSERT_TRUE(sauvegarde_administration(d, suivi).ok()) << fois;
    EXPECT_EQ(lignes_de("classe.001"), roster) << fois;
  }
}

// --- Two savers at once, as two computers would.

struct Course {
  const char* nom;
  int eleve_a, eleve_b;
  bool meme_pid;  // each in a process-id namespace of its own: both are process 1
};

void PrintTo(const Course& c, std::ostream* os) { *os << c.nom; }

class DeuxSauveurs : public test::DossierTemporaire,
                     public ::testing::WithParamInterface<Course> {};

std::string commande(const Course& c, int eleve, int graine, int tours, const std::string& ici) {
  return std::string(c.meme_pid ? "unshare --pid --fork " : "") + VIMBALO_SAUVEUR + " '" + ici +
         "' " + std::to_string(eleve) + " " + std::to_string(tours) + " " + std::to_string(graine);
}

TEST_P(DeuxSauveurs, AucunTourNiAucunePlaceNEstPerdu) {
  const Course c = GetParam();
  if (c.meme_pid) {
    if (::geteuid() != 0) GTEST_SKIP() << "unshare --pid demande d'être root : non essayé";
    FILE* p = ::popen("unshare --pid --fork sh -c 'echo $$' 2>/dev/null", "r");
    char lu[16] = {};
    const bool un = p && std::fgets(lu, sizeof lu, p) && std::string(lu) == "1\n";
    if (p) ::pclose(p);
    if (!un) GTEST_SKIP() << "unshare --pid n'est pas disponible ici : non essayé";
  }
  // 36 pupils: the last is beyond what the program loads, and must stay as it is.
  std::vector<std::string> roster{"zz"};
  for (int e = 1; e <= 36; ++e) roster.push_back("E" + std::to_string(e) + ",,1,0,0,0,0,0,0");
  ecrire_octets("classe.001", joindre(roster));

  constexpr int tours = 120;
  const std::string ici = dossier().string();
  FILE* a = ::popen(commande(c, c.eleve_a, 1, tours, ici).c_str(), "r");
  FILE* b = ::popen(commande(c, c.eleve_b, 2, tours, ici).c_str(), "r");
  ASSERT_TRUE(a && b);
  std::vector<int> durees;
  for (FILE* f : {a, b}) {
    int duree = 0;
    while (std::fscanf(f, "%d", &duree) == 1) durees.push_back(duree);
  }
  EXPECT_EQ(::pclose(a), 0);
  EXPECT_EQ(::pclose(b), 0);
  ASSERT_EQ(durees.size(), 2u * tours);

  const auto lignes = lignes_de("classe.001");
  ASSERT_EQ(lignes.size(), roster.size());
  int comptes = 0;
  for (std::size_t i = 1; i < lignes.size(); ++i) {
    const int e = static_cast<int>(i);
    if (e == c.eleve_a || e == c.eleve_b)
      comptes += std::stoi(champ(lignes[i], 3));
    else
      EXPECT_EQ(lignes[i], roster[i]);
  }
  EXPECT_EQ(comptes, 2 * tours) << "every turn of both savers counted";

  // The podium holds the three best durations of all: each place earned is there or beaten.
  std::sort(durees.begin(), durees.end());
  const auto podium = lignes_de("record1.001");
  ASSERT_EQ(podium.size(), 8u);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(std::stoi(champ(podium[1 + p], 1)), durees[p]) << p;
  EXPECT_EQ(noms_du_dossier(), (std::vector<std::string>{"classe.001", "record1.001"}));
}

INSTANTIATE_TEST_SUITE_P(Partage, DeuxSauveurs,
                         ::testing::Values(Course{"ElevesDifferents", 1, 2, false},
                                           Course{"MemeEleve", 1, 1, false},
                                           Course{"MemePidElevesDifferents", 1, 2, true},
                                           Course{"MemePidMemeEleve", 3, 3, true}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vimbalo
