// Whole classes on a folder several computers share: the class list merged by the
// administration saves, a turn played while the classes are renumbered elsewhere, the record
// file created when a pupil is picked.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/classe/suppression_classe.h"
#include "data/partage/verrou.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/eleves.h"

namespace vimbalo {
namespace {

using test::ecrire_octets;
using test::lire_octets;

std::string roster(const std::string& classe) {
  return "zz\r\nEleve de " + classe + ",,1,0,0,0,0,0,0\r\n";
}

// An administration screen (or a play screen) that has loaded class c, as the screens do.
struct Ecran {
  Donnees d;
  SuiviRoster suivi;
};

Ecran ouvrir(int c) {
  Ecran e;
  EXPECT_EQ(initialisation_classes(e.d).etat, EtatClasses::lue);
  e.d.classe_courante = c;
  initialisation_noms(e.d);
  initialisation_options(e.d);
  e.suivi = suivi_du_chargement(e.d);
  return e;
}

// "Nouveau" then "Valider" on a screen: a class named `nom` after the last one it knows, with one
// pupil.
void creer(Ecran& e, const std::string& nom) {
  const int c = ++e.d.nb_classes;
  e.d.classe_courante = c;
  e.d.nom_classe[c] = nom;
  e.suivi = SuiviRoster{};
  e.d.nb_eleves = 1;
  test::poser_eleve(e.d, 1, {"Eleve de " + nom, "", "1", "", "", "", "", "", ""});
}

std::vector<std::string> liste() {
  Donnees d;
  initialisation_classes(d);
  return {d.nom_classe.begin() + 1, d.nom_classe.begin() + 1 + d.nb_classes};
}

// Every class of the list has its own roster: its pupil is named after it.
void chaque_classe_a_ses_eleves() {
  const auto noms = liste();
  for (std::size_t c = 1; c <= noms.size(); ++c) {
    const auto lu = lire_octets(nom_fichier_noms(static_cast<int>(c)));
    ASSERT_TRUE(lu) << noms[c - 1];
    EXPECT_NE(lu->find("Eleve de " + noms[c - 1] + ","), std::string::npos)
        << noms[c - 1] << " : " << *lu;
  }
}

// A folder of classes K1, K2, ... whose single pupil is named after the class ("Eleve de K2").
class ClassesPartagees : public test::DossierTemporaire {
 protected:
  void classes(int nb) {
    std::string liste;
    for (int c = 1; c <= nb; ++c) {
      const std::string nom = "K" + std::to_string(c);
      liste += nom + "\r\n";
      ecrire_octets(nom_fichier_noms(c), roster(nom));
    }
    ecrire_octets("classes", liste);
  }
};

using Liste = std::vector<std::string>;

// Screen A edits K1 while screen B deletes K2: A's save keeps the deletion.
TEST_F(ClassesPartagees, UneSuppressionFaiteAilleursResteFaite) {
  classes(3);
  Ecran a = ouvrir(1);
  Ecran b = ouvrir(2);
  ASSERT_TRUE(suppression_classe_fichiers(b.d).ok());
  a.d.prenom[1] = "Eleve de K1";  // the screen's edits
  const ResultatAdministration r = sauvegarde_administration(a.d, a.suivi);
  ASSERT_TRUE(r.ok()) << r.premier_echec().message();
  EXPECT_EQ(liste(), (Liste{"K1", "K3"}));
  EXPECT_EQ(a.d.nb_classes, 2) << "the screen now knows the list as it is";
  EXPECT_EQ(a.d.nom_classe[2], "K3");
  chaque_classe_a_ses_eleves();
}

// Classes created and renamed on several computers at once: every change is kept.
TEST_F(ClassesPartagees, CreationsEtRenommagesSurPlusieursOrdinateursSontTousGardes) {
  classes(2);
  Ecran a = ouvrir(1);
  Ecran b = ouvrir(2);
  Ecran c = ouvrir(1);
  creer(c, "K3");
  ASSERT_TRUE(sauvegarde_administration(c.d, c.suivi).ok());
  a.d.nom_classe[1] = "CP";   // renamed on A
  b.d.nom_classe[2] = "CE1";  // and at the same time another class on B
  ASSERT_TRUE(sauvegarde_administration(a.d, a.suivi).ok());
  ASSERT_TRUE(sauvegarde_administration(b.d, b.suivi).ok());
  EXPECT_EQ(liste(), (Liste{"CP", "CE1", "K3"}));
  // A renames its class again: found at its number under the name it wrote last.
  a.d.nom_classe[1] = "CP bis";
  ASSERT_TRUE(sauvegarde_administration(a.d, a.suivi).ok());
  EXPECT_EQ(liste(), (Liste{"CP bis", "CE1", "K3"}));
  EXPECT_EQ(lire_octets("classe.003"), roster("K3"));
}

struct Refus {
  const char* nom;
  const char* raison;  // in the status of the refused save
};

void PrintTo(const Refus& r, std::ostream* os) { *os << r.nom; }

class SauvegardeRefusee : public ClassesPartagees, public ::testing::WithParamInterface<Refus> {};

// A save that would write into another class, or give the list two classes of one name, writes
// nothing at all.
TEST_P(SauvegardeRefusee, RienNEstEcrit) {
  classes(3);
  const std::string nom = GetParam().nom;
  Ecran a = ouvrir(3);
  if (nom == "ClasseRenumerotee") {
    Ecran b = ouvrir(2);
    ASSERT_TRUE(suppression_classe_fichiers(b.d).ok());  // K3 is class 2 now
  } else if (nom == "DeuxCreationsAuMemeNumero") {
    Ecran b = ouvrir(1);
    creer(b, "K4");
    ASSERT_TRUE(sauvegarde_administration(b.d, b.suivi).ok());
    creer(a, "K5");  // A still thinks 3 classes: K5 would be class 4 too
  } else {
    a.d.nom_classe[3] = "K1";
  }
  const auto avant = test::noms_du_dossier();
  const auto classes_avant = lire_octets("classes");
  const auto roster_avant = lire_octets(nom_fichier_noms(a.d.classe_courante));
  const ResultatAdministration r = sauvegarde_administration(a.d, a.suivi);
  ASSERT_FALSE(r.ok());
  EXPECT_NE(r.premier_echec().message().find(GetParam().raison), std::string::npos)
      << r.premier_echec().message();
  EXPECT_EQ(test::noms_du_dossier(), avant);
  EXPECT_EQ(lire_octets("classes"), classes_avant);
  EXPECT_EQ(lire_octets(nom_fichier_noms(a.d.classe_courante)), roster_avant);
  chaque_classe_a_ses_eleves();
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SauvegardeRefusee,
    ::testing::Values(Refus{"ClasseRenumerotee", "« K3 » n'est plus la classe n° 3"},
                      Refus{"DeuxCreationsAuMemeNumero", "pendant la création de la classe « K5 »"},
                      Refus{"NomDejaPris", "une autre classe s'appelle déjà « K1 »"}),
    [](const auto& info) { return std::string(info.param.nom); });

// Files left under the number of a class created meanwhile elsewhere are that class's own.
TEST_F(ClassesPartagees, LaMiseALEcartEpargneUneClasseCreeeAilleurs) {
  classes(2);
  Ecran b = ouvrir(1);
  creer(b, "K3");
  ASSERT_TRUE(sauvegarde_administration(b.d, b.suivi).ok());
  const WriteStatus s = mise_a_l_ecart_fichiers(3);  // A, which still knows two classes
  EXPECT_NE(s.message().find("« K3 » a été créée sous ce numéro"), std::string::npos)
      << s.message();
  EXPECT_EQ(lire_octets("classe.003"), roster("K3"));
}

// A deletion on a screen that does not know a class created elsewhere since: refused, nothing
// moved, and the screen then knows the list; tried again, every class keeps its pupils.
TEST_F(ClassesPartagees, UneSuppressionNeRenumerotePasUneListeQuElleNeConnaitPas) {
  classes(2);
  Ecran a = ouvrir(1);
  Ecran b = ouvrir(1);
  creer(b, "K3");
  ASSERT_TRUE(sauvegarde_administration(b.d, b.suivi).ok());
  const auto avant = test::noms_du_dossier();
  const WriteStatus s = suppression_classe_fichiers(a.d, a.suivi.nom_classe_lu);
  EXPECT_NE(s.message().find("changée sur un autre ordinateur"), std::string::npos) << s.message();
  EXPECT_EQ(test::noms_du_dossier(), avant);
  EXPECT_EQ(a.d.nb_classes, 3);
  ASSERT_TRUE(suppression_classe_fichiers(a.d, a.suivi.nom_classe_lu).ok());
  EXPECT_EQ(liste(), (Liste{"K2", "K3"}));
  chaque_classe_a_ses_eleves();
}

// --- A turn played while the classes change on another computer.

struct Changement {
  const char* nom;
  void (*ailleurs)();
};

void PrintTo(const Changement& c, std::ostream* os) { *os << c.nom; }

class TourPendantUnChangement : public ClassesPartagees,
                                public ::testing::WithParamInterface<Changement> {};

// A pupil of K3 plays; meanwhile the class numbers or the class itself change: the turn is
// saved nowhere, and no other class gets it.
TEST_P(TourPendantUnChangement, LeTourNEstEnregistreNullePart) {
  classes(4);
  Ecran jeu = ouvrir(3);
  test::poser_tour(jeu.d, {.eleve = 1, .bonnes = 5, .duree = 20});
  ASSERT_TRUE(initialisation_records(jeu.d).ok());
  GetParam().ailleurs();
  const auto avant = test::noms_du_dossier();
  std::vector<std::optional<std::string>> fichiers;
  for (const auto& n : avant) fichiers.push_back(lire_octets(n));

  const ResultatTour r = enregistrement_du_tour(jeu.d);
  EXPECT_TRUE(r.classe_changee);
  EXPECT_EQ(r.place, 0);
  EXPECT_EQ(test::noms_du_dossier(), avant);
  for (std::size_t i = 0; i < avant.size(); ++i) EXPECT_EQ(lire_octets(avant[i]), fichiers[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, TourPendantUnChangement,
    ::testing::Values(Changement{"ClasseAvantSupprimee",
                                 [] {
                                   Ecran b = ouvrir(2);
                                   ASSERT_TRUE(suppression_classe_fichiers(b.d).ok());
                                   // The pupil's homonym in the class now numbered 3 must not get
                                   // the turn.
                                   ecrire_octets("classe.003", roster("K3"));
                                 }},
                      Changement{"ClasseRenommee",
                                 [] { ecrire_octets("classes", "K1\r\nK2\r\nK3 bis\r\nK4\r\n"); }},
                      Changement{"PremiereLigneDuRosterChangee",
                                 [] {
                                   ecrire_octets("classe.003",
                                                 "autre\r\nEleve de K3,,1,0,0,0,0,0,0\r\n");
                                 }}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ClassesPartagees, SansChangementLeTourEstEnregistre) {
  classes(4);
  Ecran jeu = ouvrir(3);
  test::poser_tour(jeu.d, {.eleve = 1, .bonnes = 5, .duree = 20});
  ASSERT_TRUE(initialisation_records(jeu.d).ok());
  Ecran b = ouvrir(4);
  ASSERT_TRUE(suppression_classe_fichiers(b.d).ok());  // a class after it: K3 keeps its number
  const ResultatTour r = enregistrement_du_tour(jeu.d);
  EXPECT_FALSE(r.classe_changee);
  ASSERT_TRUE(r.statut.ok()) << r.statut.message();
  EXPECT_EQ(r.place, 1);
  EXPECT_NE(lire_octets("classe.003")->find("Eleve de K3,, 1, 1,"), std::string::npos);
}

// --- The record file created when a pupil is picked.

// Another computer holds the folder's lock and saves a podium place into the level's record
// file, missing until then: the pupil picked meanwhile gets that podium, the file is not
// overwritten with an empty one.
TEST_F(ClassesPartagees, LeFichierDesRecordsNEstCreeQueSIlManqueEncoreSousLeVerrou) {
  classes(1);
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const std::string place =
      "records 100% niveau 1\r\nAutre,12\r\n,0\r\n,0\r\nrecords MAXI MAXI niveau 1\r\n,0\r\n,0\r\n"
      ",0\r\n";
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    TentativeVerrou t = verrou_du_dossier();
    const char pret = t.tenu() ? 'o' : 'n';
    (void)!::write(tube[1], &pret, 1);
    ::usleep(300 * 1000);  // the other computer's save, while the pupil is picked
    ecrire_octets("record1.001", place);
    t.verrou.rendre();
    ::_exit(0);
  }
  char pret = 0;
  ASSERT_EQ(::read(tube[0], &pret, 1), 1);
  ASSERT_EQ(pret, 'o');
  Ecran jeu = ouvrir(1);
  jeu.d.eleve_courant = 1;
  const EtatRecords s = initialisation_records(jeu.d);
  ::waitpid(enfant, nullptr, 0);
  ::close(tube[0]);
  ::close(tube[1]);
  EXPECT_TRUE(s.ok()) << s.creation.message();
  EXPECT_EQ(lire_octets("record1.001"), place);
  EXPECT_EQ(jeu.d.record100_nom[1], "Autre");
}

}  // namespace
}  // namespace vimbalo
