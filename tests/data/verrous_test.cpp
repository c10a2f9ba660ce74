// The locks that cannot be fooled: clocks of other computers far off, anything else than a lock
// at a lock's name, a saver frozen while its lock was taken over, a network disk answering EPERM.
// The locks go by a stand-in clock: minutes of watching a lock pass in no time.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/classe/noms.h"
#include "data/classe/records.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/faits/faits.h"
#include "data/fichiers/machine.h"
#include "data/partage/guet_liberation.h"
#include "data/partage/journal_classes.h"
#include "data/partage/verrou.h"
#include "data/partage/vues_de_verrou.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/eleves.h"
#include "tests/support/verrous.h"

namespace vimbalo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ecrire_lignes;
using test::ecrire_octets;
using test::lire_octets;
using test::noms_du_dossier;
using test::texte_verrou;
using Noms = std::vector<std::string>;

class VerrousSurs : public test::DossierTemporaire {
 protected:
  // How long an attempt took by the locks' clock.
  std::chrono::steady_clock::duration duree(const std::function<void()>& f) {
    const auto avant = horloge_.maintenant();
    f();
    return horloge_.maintenant() - avant;
  }
  test::HorlogeVerrousFactice horloge_;
};

// --- Clocks far off.

struct CasHeure {
  const char* nom;
  long long decalage;  // the lock's own time, from now
  bool extreme;        // LLONG_MIN or LLONG_MAX instead
  long long valeur;
};

void PrintTo(const CasHeure& c, std::ostream* os) { *os << c.nom; }

class HeureDuVerrou : public VerrousSurs, public ::testing::WithParamInterface<CasHeure> {};

// Whatever time another computer wrote, its lock is in use until this computer has seen it
// unchanged for its whole limit, and stale then.
TEST_P(HeureDuVerrou, NeDecideJamaisSeuleDeLAge) {
  const CasHeure& c = GetParam();
  const long long heure = c.extreme ? c.valeur : heure_murale() + c.decalage;
  ecrire_octets(".verrou", texte_verrou("salle-3", 4242, heure, "autre"));
  TentativeVerrou premier = prendre_verrou(".verrou", reglage_verrou_dossier);
  EXPECT_FALSE(premier.tenu()) << "waited 5 s";
  ASSERT_TRUE(premier.occupant);
  EXPECT_EQ(premier.occupant->hote, "salle-3");
  horloge_.avancer(23s);
  EXPECT_FALSE(prendre_verrou(".verrou", {30s, 0ms}).tenu()) << "seen unchanged for 28 s";
  horloge_.avancer(2s);
  EXPECT_TRUE(prendre_verrou(".verrou", {30s, 0ms}).tenu()) << "seen unchanged for 30 s";
}

INSTANTIATE_TEST_SUITE_P(Decalages, HeureDuVerrou,
                         ::testing::Values(CasHeure{"UneHeureEnRetard", -3600, false, 0},
                                           CasHeure{"UneHeureEnAvance", 3600, false, 0},
                                           CasHeure{"AJour", 0, false, 0},
                                           CasHeure{"AnZero", 0, true, 0},
                                           CasHeure{"LePlusLoinDansLePasse", 0, true, LLONG_MIN},
                                           CasHeure{"LePlusLoinDansLAvenir", 0, true, LLONG_MAX}),
                         [](const auto& info) { return std::string(info.param.nom); });

// A class open on a computer whose clock is an hour behind: its screen refreshes the lock every
// 15 s, and a computer that watches it for ever never takes it; an hour ahead, the same.
TEST_F(VerrousSurs, UnVerrouDEditionRafraichiNEstJamaisRepris) {
  for (const long long decalage : {-3600LL, 3600LL}) {
    const long long depart = heure_murale() + decalage;
    for (int i = 0; i < 12; ++i) {
      ecrire_octets(".edition.001", texte_verrou("salle-3", 77, depart + 15 * i, "autre"));
      EXPECT_FALSE(verrou_edition_classe(1).tenu()) << decalage << " " << i;
      horloge_.avancer(15s);
    }
    // That computer stops (crashed): a minute later by this computer's watch, the class is free.
    EXPECT_FALSE(verrou_edition_classe(1).tenu());
    horloge_.avancer(60s);
    TentativeVerrou t = verrou_edition_classe(1);
    EXPECT_TRUE(t.tenu()) << t.raison();
  }
}

// --- A lock left by a computer asleep, met by programs that each live a few seconds.

struct CasFige {
  const char* nom;
  const char* verrou;
  std::function<bool()> essayer;  // one program's try
  std::chrono::seconds pas;       // how long one try and the time to the next take
  int premier, dernier;           // the try that takes it over, at the soonest and the latest
  bool rafraichi;  // the other computer is awake: it refreshes its lock between two tries
};

void PrintTo(const CasFige& c, std::ostream* os) { *os << c.nom; }

class VerrouFige : public VerrousSurs, public ::testing::WithParamInterface<CasFige> {};

// Each try is a new program (a child of this one, which never looked at the lock): the frozen
// computer's lock is taken over once this computer has seen it unchanged for its whole limit in
// all, a refreshed one never. The folder's lock: tries of five seconds, half a minute; a class's
// editing lock: one look at each opening, a minute.
TEST_P(VerrouFige, EstRepriseParDesProgrammesSuccessifsSIlNeBougePlus) {
  const CasFige& c = GetParam();
  const long long heure = heure_murale();
  ecrire_octets(c.verrou, texte_verrou("salle-7", 4242, heure, "autre"));
  int pris_au = 0;
  for (int essai = 1; essai <= 10 && pris_au == 0; ++essai) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) ::_exit(c.essayer() ? 0 : 1);
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    ASSERT_TRUE(WIFEXITED(statut));
    if (WEXITSTATUS(statut) == 0) pris_au = essai;
    // The time to the next try goes by on the folder's clock too.
    horloge_.avancer(c.pas);
    if (c.rafraichi) ecrire_octets(c.verrou, texte_verrou("salle-7", 4242, heure + essai, "autre"));
  }
  const auto verrou = lire_octets(c.verrou);
  ASSERT_TRUE(verrou);
  if (c.rafraichi) {
    EXPECT_EQ(pris_au, 0);
    EXPECT_NE(verrou->find("hote=salle-7"), std::string::npos);
  } else {
    EXPECT_GE(pris_au, c.premier);
    EXPECT_LE(pris_au, c.dernier);
    EXPECT_NE(verrou->find("hote=" + identite_locale().hote + "\n"), std::string::npos);
    // The note of the first sighting goes with the lock it was about.
    EXPECT_FALSE(fs::exists(nom_de_la_vue(c.verrou)));
  }
}

// The lock taken is kept past the child's _exit, as a program that took it holds it.
bool garde_pour_la_fin(TentativeVerrou t) {
  static TentativeVerrou tenue;
  tenue = std::move(t);
  return tenue.tenu();
}
const auto essai_dossier = [] { return garde_pour_la_fin(verrou_du_dossier()); };
const auto essai_edition = [] { return garde_pour_la_fin(verrou_edition_classe(1)); };

// Five tries of the folder's lock see 25 s of it, four looks at the editing lock 45 s: not enough.
INSTANTIATE_TEST_SUITE_P(
    Partage, VerrouFige,
    ::testing::Values(CasFige{"Endormi", ".verrou", essai_dossier, 5s, 6, 7, false},
                      CasFige{"Eveille", ".verrou", essai_dossier, 5s, 0, 0, true},
                      CasFige{"EditionEndormie", ".edition.001", essai_edition, 15s, 5, 6, false},
                      CasFige{"EditionEveillee", ".edition.001", essai_edition, 15s, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.nom); });

// A note of a first sighting that anybody may have written is only believed for the very lock
// it names; one for another lock, or garbage, is replaced by this computer's own sighting.
TEST_F(VerrousSurs, UneVueDUnAutreVerrouNAvanceRien) {
  ecrire_octets(".verrou", texte_verrou("salle-7", 4242, heure_murale(), "autre"));
  for (const std::string& note :
       {std::string("Vimbalo : verrou vu par cet ordinateur\r\nsignature=00000000\r\nvu=0\r\n"),
        std::string("n'importe quoi\r\n")}) {
    ecrire_octets(nom_de_la_vue(".verrou"), note);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) ::_exit(verrou_du_dossier().tenu() ? 0 : 1);
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 1) << note;
    const auto apres = lire_octets(nom_de_la_vue(".verrou"));
    ASSERT_TRUE(apres);
    EXPECT_NE(*apres, note);
    EXPECT_EQ(apres->rfind("Vimbalo : verrou vu par cet ordinateur\r\nsignature=", 0), 0u);
  }
}

// The folder's clock is the time its file system gives a file just made there; nothing is left.
TEST_F(VerrousSurs, LHeureDuDossierEstCelleDeSesFichiers) {
  ecrire_octets("avant", "x");
  struct stat st {};
  ASSERT_EQ(::stat("avant", &st), 0);
  const auto heure = heure_du_dossier(".");
  ASSERT_TRUE(heure);
  EXPECT_GE(*heure,
            static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec);
  EXPECT_EQ(noms_du_dossier(), Noms{"avant"});
}

// This computer's own clock an hour off: the lock it writes says so, and others go by what
// they see of it, not by that time. Here the other is this very process, which never gives up
// on a lock of a living process but by watching it.
TEST_F(VerrousSurs, UneHorlogeLocaleDecaleeNeFaitPerdreNiPrendreAucunVerrou) {
  for (const long long decalage : {-3600LL, 3600LL}) {
    horloge_.decaler_heure_murale(decalage);
    TentativeVerrou mien = verrou_edition_classe(2);
    ASSERT_TRUE(mien.tenu()) << mien.raison();
    for (int i = 0; i < 8; ++i) {
      horloge_.avancer(15s);
      ASSERT_TRUE(mien.verrou.rafraichir()) << decalage << " " << i;
      EXPECT_FALSE(verrou_edition_classe(2).tenu()) << decalage << " " << i;
    }
    EXPECT_TRUE(mien.verrou.encore_tenu());
  }
}

// --- Anything else than a lock at a lock's name.

struct CasNom {
  const char* nom;
  std::function<void()> poser;  // puts something at ".verrou" (and maybe ".verrou.reprise")
  int mis_de_cote;              // how many things are set aside (".verrou.ecarte.*")
  bool apres_une_seconde;       // a file that may be a lock being written: given a second
};

void PrintTo(const CasNom& c, std::ostream* os) { *os << c.nom; }

class NomDuVerrou : public VerrousSurs, public ::testing::WithParamInterface<CasNom> {};

Noms mis_de_cote() {
  Noms noms;
  for (const auto& nom : noms_du_dossier())
    if (nom.find(".ecarte.") != std::string::npos) noms.push_back(nom);
  return noms;
}

// Stale, and the name freed: a file removed, anything else set aside untouched
// (".verrou.ecarte.*"), within a second at most, and even by an attempt that does not wait (the
// editing lock's).
TEST_P(NomDuVerrou, EstPerimeEtLibere) {
  const CasNom& c = GetParam();
  c.poser();
  TentativeVerrou t;
  const auto attendu = duree([&t] { t = prendre_verrou(".verrou", {30s, 0ms}); });
  ASSERT_TRUE(t.tenu()) << t.raison();
  if (c.apres_une_seconde) {
    EXPECT_GE(attendu, 1s);
    EXPECT_LT(attendu, 2s);
  } else {
    EXPECT_LT(attendu, 100ms);
  }
  EXPECT_NE(lire_octets(".verrou")->find("hote=" + identite_locale().hote), std::string::npos);
  EXPECT_EQ(mis_de_cote().size(), static_cast<std::size_t>(c.mis_de_cote));
  EXPECT_FALSE(fs::exists(".verrou.reprise"));
  t.verrou.rendre();
  EXPECT_FALSE(fs::exists(fs::symlink_status(".verrou")));
}

void dossier_avec_note(const char* nom) {
  fs::create_directory(nom);
  ecrire_octets(std::string(nom) + "/note", "à garder");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NomDuVerrou,
    ::testing::Values(
        CasNom{"Dossier", [] { dossier_avec_note(".verrou"); }, 1, false},
        CasNom{"Tube", [] { ASSERT_EQ(::mkfifo(".verrou", 0644), 0); }, 1, false},
        CasNom{"LienVersUnFichier",
               [] {
                 ecrire_octets("cible", "à garder");
                 fs::create_symlink("cible", ".verrou");
               },
               1, false},
        CasNom{"LienCasse", [] { fs::create_symlink("nulle-part", ".verrou"); }, 1, false},
        CasNom{"LienVersDevZero", [] { fs::create_symlink("/dev/zero", ".verrou"); }, 1, false},
        CasNom{"DossierAussiALaPlaceDeLaReprise",
               [] {
                 ASSERT_EQ(::mkfifo(".verrou", 0644), 0);
                 dossier_avec_note(".verrou.reprise");
               },
               2, false},
        CasNom{"FichierVide", [] { ecrire_octets(".verrou", ""); }, 0, true},
        CasNom{"NImporteQuoi", [] { ecrire_octets(".verrou", "\x01\x02 n'importe quoi\r\n"); }, 0,
               true},
        CasNom{"SansJeton",
               [] { ecrire_octets(".verrou", "hote=salle-3\npid=12\nheure=1700000000\n"); }, 0,
               true},
        CasNom{"HeureIllisible",
               [] { ecrire_octets(".verrou", "hote=salle-3\npid=12\nheure=demain\njeton=ab12\n"); },
               0, true},
        CasNom{"TropLong",
               [] {
                 ecrire_octets(".verrou", texte_verrou("salle-3", 12, heure_murale(), "autre") +
                                              std::string(5000, 'x'));
               },
               0, true}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(VerrousSurs, UnDossierMisDeCoteGardeCeQuIlContient) {
  dossier_avec_note(".verrou");
  ASSERT_TRUE(prendre_verrou(".verrou", {30s, 0ms}).tenu());
  const Noms a_cote = mis_de_cote();
  ASSERT_EQ(a_cote.size(), 1u);
  EXPECT_EQ(lire_octets(a_cote[0] + "/note"), "à garder");
}

// The computer a lock names, as a message shows it: no control or direction-changing character,
// at most 40 characters.
TEST_F(VerrousSurs, LOrdinateurEstNommeBrievementEtSansCaracteresDeControle) {
  struct Cas {
    std::string hote;
    std::string montre;
  };
  for (const Cas& c :
       {Cas{"\x1b[31msalle\t3\x7f\u202e" + std::string(3000, 'x'),
            "[31msalle3" + std::string(30, 'x') + "…"},
        Cas{"salle-\xff-3", "salle-?-3"}, Cas{"", "inconnu"}, Cas{"\x01\x02", "inconnu"},
        Cas{"Salle d'arts plastiques", "Salle d'arts plastiques"}}) {
    ecrire_octets(".verrou", texte_verrou(c.hote, 4242, heure_murale(), "autre"));
    const TentativeVerrou t = prendre_verrou(".verrou", {30s, 0ms});
    ASSERT_FALSE(t.tenu());
    ASSERT_TRUE(t.occupant);
    EXPECT_EQ(t.occupant->hote, c.montre);
    const std::string raison = t.raison();
    EXPECT_EQ(raison.rfind("occupé par l'ordinateur « " + c.montre + " »", 0), 0u) << raison;
    for (const char octet : raison)
      EXPECT_FALSE(static_cast<unsigned char>(octet) < 0x20 || octet == 0x7f) << raison;
  }
}

// --- A network disk that answers EPERM to a creation that meets another computer's.

// The data folder made immutable: every creation in it is refused with EPERM, as such a disk
// does; root only.
class DossierImmuable {
 public:
  DossierImmuable() : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &avant_) == 0) {
      int drapeaux = avant_ | FS_IMMUTABLE_FL;
      pose_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &drapeaux) == 0;
    }
  }
  ~DossierImmuable() {
    if (pose_) ::ioctl(fd_, FS_IOC_SETFLAGS, &avant_);
    if (fd_ >= 0) ::close(fd_);
  }
  bool pose() const { return pose_; }

 private:
  int fd_;
  int avant_ = 0;
  bool pose_ = false;
};

TEST_F(VerrousSurs, UneCreationRefuseeParEPERMEstAttendueCommeUnVerrouPris) {
  const DossierImmuable immuable;
  if (!immuable.pose()) GTEST_SKIP() << "ce disque ou ce compte ne rend pas un dossier immuable";
  TentativeVerrou t;
  const auto attendu = duree([&t] { t = prendre_verrou(".verrou", reglage_verrou_dossier); });
  EXPECT_FALSE(t.tenu());
  EXPECT_GE(attendu, 5s) << "waited as for a lock in use, not refused at once";
  EXPECT_EQ(t.raison(), "accès refusé") << "refused all along: said at the end";
}

// --- A lock given back by another program of this computer.

// Another Vimbalo of this computer holds the folder's lock and gives it back during the third
// pause of the attempt: the attempt takes it at once, instead of sleeping out its pause.
TEST_F(VerrousSurs, UnVerrouRenduSurCetOrdinateurEstPrisSansFinirLaPause) {
  const Identite moi = identite_locale();
  ecrire_octets(".verrou", texte_verrou(moi.hote, ::getpid(), heure_murale(), moi.cle));
  int pauses = 0;
  std::chrono::steady_clock::time_point rendu;
  horloge_.pendant_la_pause = [&] {
    if (++pauses != 3) return;
    rendu = horloge_.maintenant();
    ASSERT_EQ(::unlink(".verrou"), 0);
  };
  TentativeVerrou t = prendre_verrou(nom_verrou_dossier, reglage_verrou_dossier);
  ASSERT_TRUE(t.tenu()) << t.raison();
  EXPECT_EQ(pauses, 3);
  EXPECT_EQ(horloge_.reveils(), 1);
  EXPECT_EQ(horloge_.maintenant(), rendu) << "no time passed after the lock was given back";
  horloge_.pendant_la_pause = nullptr;
}

struct CasGuet {
  const char* nom;
  std::function<void()> action;  // what another program does in the folder
  bool libere;
};

void PrintTo(const CasGuet& c, std::ostream* os) { *os << c.nom; }

class GuetDuVerrou : public VerrousSurs, public ::testing::WithParamInterface<CasGuet> {};

// Only the lock's own name going away tells a waiter to try again.
TEST_P(GuetDuVerrou, NeReveilleQuePourLeNomGuette) {
  ecrire_octets(".verrou", "x");
  ecrire_octets("classe.001", "zz\r\n");
  GuetLiberation guet(".verrou");
  ASSERT_GE(guet.descripteur(), 0) << "inotify refusé";
  EXPECT_FALSE(guet.libere()) << "nothing happened yet";
  GetParam().action();
  EXPECT_EQ(guet.libere(), GetParam().libere);
  EXPECT_FALSE(guet.libere()) << "each event told once";
}

INSTANTIATE_TEST_SUITE_P(
    Evenements, GuetDuVerrou,
    ::testing::Values(
        CasGuet{"VerrouRetire", [] { ::unlink(".verrou"); }, true},
        CasGuet{"VerrouMisDeCote", [] { ::rename(".verrou", ".verrou.ecarte.1"); }, true},
        CasGuet{"AutreFichierRetire", [] { ::unlink("classe.001"); }, false},
        CasGuet{"AutreFichierRenommeSurLeVerrou", [] { ::rename("classe.001", ".verrou"); }, false},
        CasGuet{"VerrouReecrit", [] { ecrire_octets(".verrou", "y"); }, false}),
    [](const auto& info) { return std::string(info.param.nom); });

// --- A saver frozen after its lock was taken over.

const Noms roster_de_paul{"zz", "Paul,,1,0,0,0,0,0,0"};

class SauveurFige : public VerrousSurs {
 protected:
  void SetUp() override {
    VerrousSurs::SetUp();
    ecrire_lignes("classe.001", roster_de_paul);
    ecrire_octets("classes", "CP\r\n");
    d.nb_classes = 1;
    d.nom_classe[1] = "CP";
    d.classe_courante = 1;
    initialisation_noms(d);
    test::poser_tour(d, {.eleve = 1, .niveau = 1, .nbx = "5", .bonnes = 5, .duree = 40});
    ASSERT_TRUE(initialisation_records(d).ok());
  }
  void TearDown() override {
    pour_les_tests::avant_chaque_renommage = nullptr;
    VerrousSurs::TearDown();
  }
  // A hook for the rename where this saver freezes for longer than the lock's limit: the other
  // computer sees its lock unchanged for the whole limit, takes it over and saves five turns of
  // Paul's meanwhile.
  std::function<void(const std::string&)> gel() {
    return [this](const std::string&) { geler(); };
  }

 public:
  void geler() {
    {
      pour_les_tests::avant_chaque_renommage = nullptr;
      EXPECT_FALSE(prendre_verrou(nom_verrou_dossier, reglage_verrou_dossier).tenu());
      horloge_.avancer(reglage_verrou_dossier.peremption);
      Donnees autre = d;
      initialisation_noms(autre);
      test::poser_tour(autre, {.eleve = 1, .niveau = 1, .nbx = "5", .bonnes = 5, .duree = 20});
      for (int tour = 0; tour < 5; ++tour) {
        const ResultatTour r = enregistrement_du_tour(autre);
        EXPECT_TRUE(r.statut.ok()) << r.statut.message();
      }
      roster_de_l_autre_ = lire_octets("classe.001");
    }
  }

 protected:
  Donnees d;
  std::optional<std::string> roster_de_l_autre_;
};

TEST_F(SauveurFige, LaFinDeTourNEcritPasSesVieillesDonnees) {
  pour_les_tests::avant_chaque_renommage = gel();
  const ResultatTour r = enregistrement_du_tour(d);
  EXPECT_FALSE(r.statut.ok());
  EXPECT_EQ(r.statut.message(),
            "Impossible d'écrire classe.001 : dossier des données repris par un autre ordinateur");
  ASSERT_TRUE(roster_de_l_autre_);
  EXPECT_EQ(roster_de_l_autre_, "zz\r\nPaul,, 1, 5, 0, 100, 20, 0, 0\r\n");
  EXPECT_EQ(lire_octets("classe.001"), roster_de_l_autre_) << "the five turns of the other kept";
  // The record of the files' versions is kept from the takeover on.
  EXPECT_EQ(noms_du_dossier(), (Noms{".generations", "classe.001", "classes", "record1.001"}))
      << "no temporary left";
}

// Frozen once its journal is written, before its first rename: the computer that takes the folder
// over carries the journal out before it reads, so this turn and its five land, one after the
// other.
SauveurFige* fige_en_cours = nullptr;
int gel_au_premier_renommage(int rang) {
  if (rang != 3) return 0;  // 0, 1: the roster's and the podium's new files; 2: the journal
  essai_avant_etape = nullptr;
  fige_en_cours->geler();
  return 0;
}

TEST_F(SauveurFige, UnTourDontLeJournalEstEcritNEstPasPerdu) {
  fige_en_cours = this;
  essai_rang_etape = 0;
  essai_avant_etape = gel_au_premier_renommage;
  const ResultatTour r = enregistrement_du_tour(d);
  essai_avant_etape = nullptr;
  EXPECT_TRUE(r.a_terminer) << "the turn is kept: the other computer put it in place";
  EXPECT_EQ(r.statut.reason, "dossier des données repris par un autre ordinateur");
  ASSERT_TRUE(roster_de_l_autre_);
  // Six turns: this one in 40 s, then the other's five in 20 s each.
  EXPECT_EQ(roster_de_l_autre_, "zz\r\nPaul,, 1, 6, 0, 100, 23, 0, 0\r\n");
  EXPECT_EQ(lire_octets("classe.001"), roster_de_l_autre_);
  // The takeover started the record of the files' versions.
  EXPECT_EQ(noms_du_dossier(), (Noms{".generations", "classe.001", "classes", "record1.001"}));
}

TEST_F(SauveurFige, LaGestionNEcritRienApresLaReprise) {
  SuiviRoster suivi = suivi_du_chargement(d);
  d.prenom[1] = "Paulo";
  const auto classes_avant = lire_octets("classes");
  // Frozen just before its journal takes its name: nothing of the class is written, the class
  // list neither (the files of a save are written as one).
  pour_les_tests::avant_chaque_renommage = gel();
  const ResultatAdministration r = sauvegarde_administration(d, suivi);
  ASSERT_EQ(r.statuts.size(), 1u);
  EXPECT_EQ(r.statuts[0].reason, "dossier des données repris par un autre ordinateur");
  EXPECT_FALSE(r.a_terminer);
  EXPECT_EQ(lire_octets("classe.001"), roster_de_l_autre_);
  EXPECT_EQ(lire_octets("classes"), classes_avant);
  EXPECT_FALSE(fs::exists("options.001"));
  EXPECT_FALSE(fs::exists(".journal_classes"));
}

// What one run of the saver (another program, on this computer or another) says of its turns.
struct Sortie {
  int statut = -1;
  std::string erreurs;
};

Sortie sauveur(const std::string& dossier, int tours) {
  const std::string commande = std::string(VIMBALO_SAUVEUR) + " '" + dossier + "' 1 " +
                               std::to_string(tours) + " 7 faits 2>&1 >/dev/null";
  Sortie s;
  FILE* f = ::popen(commande.c_str(), "r");
  if (!f) return s;
  char tampon[512];
  while (std::fgets(tampon, sizeof tampon, f)) s.erreurs += tampon;
  s.statut = WEXITSTATUS(::pclose(f));
  return s;
}

// Frozen after its last look at the lock, the saver puts its old files back when it wakes: its
// rename cannot be stopped, but the next save finds each file put back, says so, does not build
// on it, and the saves after it go on from there.
TEST_F(SauveurFige, UnFichierRemisEnArriereEstSignaleALaSauvegardeSuivante) {
  const std::string ici = fs::current_path().string();
  pour_les_tests::avant_chaque_renommage = [&](const std::string&) {
    pour_les_tests::avant_chaque_renommage = nullptr;
    // Its lock as it was when it looked: unchanged for a minute by now on this computer, which
    // the next program finds written down (a program that met it, its note then made older).
    const std::string mien = *lire_octets(".verrou");
    const pid_t temoin = ::fork();
    if (temoin == 0) ::_exit(prendre_verrou(".verrou", {30s, 2s}).tenu() ? 0 : 1);
    ::waitpid(temoin, nullptr, 0);
    const auto note = lire_octets(nom_de_la_vue(".verrou"));
    ASSERT_TRUE(note);
    const auto vu = note->find("vu=");
    ASSERT_NE(vu, std::string::npos);
    const long long quand = std::stoll(note->substr(vu + 3));
    ecrire_octets(nom_de_la_vue(".verrou"),
                  note->substr(0, vu + 3) + std::to_string(quand - 60'000'000'000LL) + "\r\n");
    // Another program takes the lock over and saves five turns of Paul's.
    const Sortie autre = sauveur(ici, 5);
    EXPECT_EQ(autre.statut, 0) << autre.erreurs;
    // The look this saver made at its lock is before all that.
    ecrire_octets(".verrou", mien);
  };
  d.tentatives_tour = {{7, 8, IssueEssai::juste, 12, 20261224}};
  const ResultatTour r = enregistrement_du_tour(d);
  EXPECT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_EQ(lire_octets("classe.001"), "zz\r\nPaul,, 1, 1, 0, 100, 40, 0, 0\r\n")
      << "the old turn put back over the five";

  // Each next save meets one file put back, says so and writes nothing of its own there.
  for (const char* fichier : {"classe.001", "record1.001", "faits.001"}) {
    const Sortie s = sauveur(ici, 1);
    EXPECT_EQ(s.statut, 1) << fichier;
    EXPECT_NE(s.erreurs.find(std::string("Impossible d'écrire ") + fichier +
                             " : fichier remis dans une version plus ancienne par un ordinateur "
                             "resté bloqué pendant une sauvegarde (des tours joués ailleurs ont "
                             "pu être perdus)"),
              std::string::npos)
        << s.erreurs;
  }
  // Then the saves go on from the files as they are: the turn put back, the one saved beside the
  // refused fact file, two more.
  const Sortie apres = sauveur(ici, 2);
  EXPECT_EQ(apres.statut, 0) << apres.erreurs;
  const auto roster = lire_octets("classe.001");
  ASSERT_TRUE(roster);
  EXPECT_EQ(roster->rfind("zz\r\nPaul,, 1, 4, 0, 100, ", 0), 0u) << *roster;
  const LectureFaits faits = lecture_faits(1);
  ASSERT_NE(faits.fichier.eleve("Paul"), nullptr);
  EXPECT_EQ(faits.fichier.eleve("Paul")->fait(7, 8).posees, 3);
}

// --- Two user accounts on one folder.

// Saved by one account, the file is the other's to replace when the folder lets it: the rename
// decides, no access check of the old file. Root only (it plays both accounts).
TEST_F(VerrousSurs, UnFichierDUnAutreCompteEstRemplaceSiLeDossierLePermet) {
  if (::geteuid() != 0) GTEST_SKIP() << "il faut être root pour jouer deux comptes";
  ASSERT_EQ(::chmod(".", 0777), 0);
  ecrire_lignes("classe.001", roster_de_paul);
  ASSERT_EQ(::chmod("classe.001", 0644), 0);
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(write_file({"classe.001", {"zz", "Paul,,1,1,0,100,30,0,0"}, {}}).ok() ? 0 : 1);
  }
  int statut = 0;
  ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 0) << "refused by the other account";
  EXPECT_EQ(lire_octets("classe.001"), "zz\r\nPaul,,1,1,0,100,30,0,0\r\n");
}

}  // namespace
}  // namespace vimbalo
