// The administration screen on a data folder that several computers share: one screen per class,
// the others read only with the computer named; the save keeps the turns played meanwhile; a file
// of the class that cannot be read is said and never replaced.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "banc_gestion.h"
#include "data/classe/liste_classes.h"
#include "data/classe/sauvegarde_administration.h"
#include "data/classe/suppression_classe.h"
#include "data/fichiers/machine.h"
#include "tests/support/verrous.h"

namespace vimbalo::test {
namespace {

class Partage : public BancGestion {
 protected:
  // A second administration screen on the same folder, as another computer would open it.
  Finstit& ouvrir_ailleurs() {
    initialisation_classes(d2_);
    d2_.premier_lancement = false;
    d2_.ignorer_evenement = -1;
    g_ = std::make_unique<Finstit>(d2_, fs_.services, nav_);
    g_->Form_Load();
    g_->Form_Activate();
    return *g_;
  }
  // A lock file as another computer's screen writes it, `age` seconds old.
  void verrou_d_un_autre(const std::string& nom, long long age) {
    std::ofstream(dossier_ / nom) << "Vimbalo : verrou\nhote=salle-3\npid=4242\nheure="
                                  << heure_murale() - age
                                  << "\ncle=salle-3/une-autre-machine\njeton=0123456789abcdef\n";
  }
  std::string verrou(int classe) const { return octets(nom_verrou_edition(classe)); }
  static void attendre_lecture_seule(const Finstit& f, bool oui) {
    EXPECT_EQ(f.lecture_seule(), oui);
    EXPECT_EQ(f.Electure.visible(), oui);
    // What edits the class, its pupils or its parameters...
    using Controles = std::initializer_list<const ui::Control*>;
    for (const ui::Control* c :
         Controles{&f.Bnouveau_eleve, &f.Bvalider, &f.Bsupprimer, &f.Oniv2, &f.Bnouveau2,
                   &f.Bvalider2, &f.Bsupprimer2, &f.CmotdepasseM, &f.Tnbx, &f.Ttps, &f.Ctps, &f.C3,
                   &f.Ctoutes, &f.Option5})
      EXPECT_EQ(c->enabled(), !oui) << c->name();
    // ... but never what looks, changes class or leaves.
    for (const ui::Control* c :
         Controles{&f.Lclasse, &f.Lprenom, &f.Option2, &f.Bstat, &f.Bretour, &f.Bfin})
      EXPECT_TRUE(c->enabled()) << c->name();
  }
  ~Partage() override { g_.reset(); }

  Donnees d2_;
  std::unique_ptr<Finstit> g_;
};

TEST_F(Partage, UneSecondeGestionDeLaClasseNeFaitQueRegarderEtNommeLOrdinateur) {
  ecole();
  Finstit& f = ouvrir();
  EXPECT_FALSE(f.lecture_seule());
  EXPECT_TRUE(f.Mverrou.enabled());
  EXPECT_EQ(f.Mverrou.interval(), 15000);
  const std::string hote = identite_locale().hote;
  EXPECT_NE(verrou(1).find("hote=" + hote), std::string::npos);
  EXPECT_EQ(messages(), std::vector<std::string>{});

  const std::string roster = octets("classe.001");
  Finstit& g = ouvrir_ailleurs();
  attendre_lecture_seule(g, true);
  EXPECT_FALSE(g.Mverrou.enabled());
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message m = fs_.messages.shown[0];
  EXPECT_EQ(m.title, "Attention !");
  EXPECT_EQ(m.icon, ui::Icon::information);
  EXPECT_NE(m.text.find("La classe « CP » est déjà ouverte dans une autre gestion"),
            std::string::npos)
      << m.text;
  EXPECT_NE(m.text.find("« " + hote + " »"), std::string::npos) << m.text;
  EXPECT_NE(g.Electure.caption().find(hote), std::string::npos) << g.Electure.caption();
  messages();

  // The read-only screen writes nothing, asks nothing when it changes class, and the next class
  // is its own to edit.
  g.Bstat.click();
  EXPECT_EQ(nav_.statistiques, 1);
  g.Lclasse.set_list_index(1);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(d2_.classe_courante, 2);
  attendre_lecture_seule(g, false);
  EXPECT_TRUE(existe(nom_verrou_edition(2)));
  EXPECT_EQ(octets("classe.001"), roster);
  EXPECT_NE(verrou(1).find("hote=" + hote), std::string::npos);  // still the first screen's

  // Held by the second screen now, class 2 is read only on the first.
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(1);
  attendre_lecture_seule(f, true);
  EXPECT_FALSE(existe(nom_verrou_edition(1)));  // left when the first screen left class 1
  messages();

  // Back to play, the second screen lets go; the first may then edit class 2.
  g.Bretour.click();
  EXPECT_FALSE(existe(nom_verrou_edition(2)));
  f.Lclasse.set_list_index(0);
  f.Lclasse.set_list_index(1);
  attendre_lecture_seule(f, false);
}

TEST_F(Partage, LeVerrouDUnOrdinateurEnPanneEstReprisUneFoisPerime) {
  test::HorlogeVerrousFactice horloge;  // the locks' clock, moved by hand
  ecole();
  // Fresh: the class is open there, and the message names that computer.
  verrou_d_un_autre(nom_verrou_edition(1), 5);
  Finstit& f = ouvrir();
  attendre_lecture_seule(f, true);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_NE(fs_.messages.shown[0].text.find("l'ordinateur « salle-3 »"), std::string::npos)
      << fs_.messages.shown[0].text;
  EXPECT_EQ(f.Electure.caption(), "Lecture seule : classe ouverte sur l'ordinateur « salle-3 »");
  messages();
  f.Bretour.click();
  EXPECT_NE(verrou(1).find("hote=salle-3"), std::string::npos);  // not this screen's to remove

  // Seen unrefreshed for less than a minute: still that computer's.
  horloge.avancer(std::chrono::seconds(50));
  attendre_lecture_seule(ouvrir(), true);
  messages();
  // Not refreshed while this computer watched for longer than a minute: that computer is gone,
  // and the class is taken over.
  horloge.avancer(std::chrono::seconds(11));
  Finstit& g = ouvrir();
  attendre_lecture_seule(g, false);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_NE(verrou(1).find("hote=" + identite_locale().hote), std::string::npos);
}

TEST_F(Partage, LeMinuteurGardeLeVerrouEtLeReprendSIlADisparu) {
  ecole();
  Finstit& f = ouvrir();
  const std::string avant = verrou(1);
  const std::string jeton = avant.substr(avant.find("jeton="));
  f.Mverrou.tick();
  EXPECT_NE(verrou(1).find(jeton), std::string::npos) << verrou(1);  // refreshed, still ours
  // Removed meanwhile (taken over by a screen that has let go since): taken again.
  std::filesystem::remove(dossier_ / nom_verrou_edition(1));
  f.Mverrou.tick();
  EXPECT_TRUE(existe(nom_verrou_edition(1)));
  // Taken over by a computer that still holds it: the save says so and writes nothing.
  verrou_d_un_autre(nom_verrou_edition(1), 0);
  f.Mverrou.tick();
  const std::string roster = octets("classe.001");
  f.Lprenom.set_text("Paulo");
  f.Bvalider.click();
  f.Bstat.click();
  EXPECT_EQ(nav_.statistiques, 0);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_NE(fs_.messages.shown[0].text.find("ouverte dans une autre gestion (occupé par "
                                            "l'ordinateur « salle-3 »"),
            std::string::npos)
      << fs_.messages.shown[0].text;
  EXPECT_EQ(octets("classe.001"), roster);
  EXPECT_EQ(d_.prenom[1], "Paulo");  // the edit stays on the screen
}

TEST_F(Partage, LEnregistrementGardeLesToursJouesEtLesModificationsDuMaitre) {
  ecole();
  Finstit& f = ouvrir();
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(2);  // CM2: Hugo, Inès, Tom
  // The teacher renames Hugo, deletes Inès, puts Tom at level 4 and adds Zoé...
  f.Lprenom.set_list_index(0);
  f.Lprenom.set_text("Hugues");
  f.Bvalider.click();
  f.Lprenom.set_list_index(1);
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Bsupprimer.click();
  f.Lprenom.set_list_index(1);
  ASSERT_EQ(f.Lprenom.text(), "Tom");
  f.Oniv4.set_value(true);
  f.Bnouveau_eleve.click();
  f.Lprenom.set_text("Zoé");
  f.Bvalider.click();
  // ... while turns are played on other computers, and a pupil is added there by hand.
  roster(3, {"Hugo,,4,1,0,90,40,0,0", "Inès,,1,2,0,80,50,0,0", "Tom,,2,0,1,0,0,12,30",
             "Max,,3,0,0,0,0,0,0"});
  messages();
  f.Bretour.click();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(nav_.retour, 1);
  EXPECT_EQ(octets("classe.003"),
            "zz\r\nHugues,,4,1,0,90,40,0,0\r\nTom,,4,0,1,0,0,12,30\r\nZoé,,1,0,0,0,0,0,0\r\n"
            "Max,,3,0,0,0,0,0,0\r\n");
  EXPECT_EQ(d_.moyenne_100[1], "90");  // memory holds what was written
  EXPECT_FALSE(existe(nom_verrou_edition(3)));
}

TEST_F(Partage, UneSuppressionAttendQueLesClassesQuiChangeraientDeNumeroSoientLibres) {
  ecole();
  Finstit& f = ouvrir();
  Finstit& g = ouvrir_ailleurs();
  g.Lclasse.set_list_index(2);  // CM2 open on the second screen
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(1);
  messages();
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Bsupprimer2.click();
  ASSERT_EQ(fs_.messages.shown.size(), 2u);
  EXPECT_NE(fs_.messages.shown[1].text.find("La classe « CE1 » ne peut pas être supprimée "
                                            "maintenant :\nla classe « CM2 »"),
            std::string::npos)
      << fs_.messages.shown[1].text;
  EXPECT_EQ(d_.nb_classes, 3);
  EXPECT_EQ(octets("classe.003").substr(0, 9), "zz\r\nHugo,");
  EXPECT_TRUE(existe(nom_verrou_edition(2)));  // still the first screen's

  g.Bretour.click();
  messages();
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Bsupprimer2.click();
  EXPECT_EQ(d_.nb_classes, 2);
  EXPECT_EQ(octets("classe.002").substr(0, 9), "zz\r\nHugo,");
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_TRUE(existe(nom_verrou_edition(1)));
  EXPECT_FALSE(existe(nom_verrou_edition(2)) || existe(nom_verrou_edition(3)));
}

TEST_F(Partage, UneNouvelleClasseRefuseeQuandUnAutreLaCreeSousCeNumero) {
  ecole();
  Finstit& f = ouvrir();
  verrou_d_un_autre(nom_verrou_edition(4), 0);
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Bnouveau2.click();
  ASSERT_EQ(fs_.messages.shown.size(), 2u);
  EXPECT_NE(fs_.messages.shown[1].text.find("La nouvelle classe ne peut pas être créée "
                                            "maintenant\n(occupé par l'ordinateur « salle-3 »"),
            std::string::npos)
      << fs_.messages.shown[1].text;
  EXPECT_EQ(d_.nb_classes, 3);
  EXPECT_EQ(f.Lclasse.list_count(), 3);
  EXPECT_TRUE(existe(nom_verrou_edition(1)));

  // Free, the number is taken while the class is named; abandoned, it is let go.
  std::filesystem::remove(dossier_ / nom_verrou_edition(4));
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Bnouveau2.click();
  EXPECT_TRUE(existe(nom_verrou_edition(4)));
  EXPECT_TRUE(existe(nom_verrou_edition(1)));
  f.Lclasse.set_list_index(0);  // picking a class ends the creation
  EXPECT_FALSE(existe(nom_verrou_edition(4)));
  EXPECT_TRUE(existe(nom_verrou_edition(1)));
}

// Another computer deletes CE1 while this screen shows CP: the class picked next in the list
// shown is found under its new number, and the deleted one is said to be gone.
TEST_F(Partage, LaClasseChoisieEstTrouveeSousSonNouveauNumero) {
  ecole();
  Finstit& f = ouvrir();
  {
    Donnees ailleurs;
    initialisation_classes(ailleurs);
    ailleurs.classe_courante = 2;
    ASSERT_TRUE(suppression_classe_fichiers(ailleurs).ok());
  }
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(2);  // "CM2", third in the list shown
  EXPECT_EQ(d_.classe_courante, 2);
  EXPECT_EQ(d_.prenom[1], "Hugo");
  EXPECT_EQ(f.Lclasse.list_count(), 2);
  EXPECT_EQ(f.Lclasse.text(), "CM2");
  EXPECT_TRUE(existe(nom_verrou_edition(2)));

  // A list shown before a deletion elsewhere: the class it names is gone.
  messages();
  {
    Donnees ailleurs;
    initialisation_classes(ailleurs);
    ailleurs.classe_courante = 1;
    ASSERT_TRUE(suppression_classe_fichiers(ailleurs).ok());
  }
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(0);  // "CP"
  ASSERT_FALSE(fs_.messages.shown.empty());
  EXPECT_NE(fs_.messages.shown.back().text.find("La classe « CP » n'est plus dans la liste"),
            std::string::npos)
      << fs_.messages.shown.back().text;
  EXPECT_EQ(f.Lclasse.list_count(), 1);
}

// A roster file that is there but cannot be read: the message says which and why, the class is
// read only, and no save replaces the file. (An options file that cannot be read keeps its class
// closed: its master password cannot be checked; garde_test.cpp.)
struct FichierIllisible {
  const char* nom;
  const char* fichier;
  enum Genre { trop_grand, tube } genre;
  const char* raison;
};

class PartageIllisible : public Partage, public ::testing::WithParamInterface<FichierIllisible> {};

TEST_P(PartageIllisible, EstSignaleEtJamaisRemplace) {
  const FichierIllisible& c = GetParam();
  ecole();
  const auto chemin = dossier_ / c.fichier;
  std::filesystem::remove(chemin);
  if (c.genre == FichierIllisible::trop_grand) {
    std::ofstream{chemin}.put('x');
    std::filesystem::resize_file(chemin, 5u << 20);
  } else {
    ASSERT_EQ(::mkfifo(chemin.c_str(), 0644), 0);
  }
  Finstit& f = ouvrir();
  attendre_lecture_seule(f, true);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message m = fs_.messages.shown[0];
  EXPECT_EQ(m.icon, ui::Icon::critical);
  EXPECT_NE(m.text.find(std::string("Impossible de lire ") + c.fichier + " : " + c.raison),
            std::string::npos)
      << m.text;
  EXPECT_NE(m.text.find("ce fichier ne sera pas remplacé"), std::string::npos) << m.text;
  EXPECT_NE(f.Electure.caption().find(c.fichier), std::string::npos);
  EXPECT_FALSE(existe(nom_verrou_edition(1)));  // the class is left free for whoever repairs it
  messages();
  f.Bretour.click();
  EXPECT_EQ(nav_.retour, 1);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  if (c.genre == FichierIllisible::trop_grand)
    EXPECT_EQ(std::filesystem::file_size(chemin), 5u << 20);
  else
    EXPECT_TRUE(std::filesystem::is_fifo(chemin));
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, PartageIllisible,
    ::testing::Values(FichierIllisible{"RosterTropGrand", "classe.001",
                                       FichierIllisible::trop_grand, "fichier trop grand"},
                      FichierIllisible{"RosterTube", "classe.001", FichierIllisible::tube,
                                       "ce n'est pas"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(Partage, UnRosterDevenuIllisibleAvantLEnregistrementNEstPasRemplace) {
  ecole();
  Finstit& f = ouvrir();
  f.Lprenom.set_text("Paulo");
  f.Bvalider.click();
  std::filesystem::resize_file(dossier_ / "classe.001", 5u << 20);
  f.Bretour.click();  // No is the default: the screen stays
  EXPECT_EQ(nav_.retour, 0);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const std::string& t = fs_.messages.shown[0].text;
  EXPECT_NE(t.find("La classe « CP » n'a pas pu être enregistrée :\nImpossible de lire "
                   "classe.001 : fichier trop grand"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("Rien n'a été écrit : ce fichier n'est pas remplacé."), std::string::npos) << t;
  EXPECT_EQ(std::filesystem::file_size(dossier_ / "classe.001"), 5u << 20);
  EXPECT_EQ(octets("classes"), "CP\r\nCE1\r\nCM2\r\n");
  EXPECT_EQ(d_.prenom[1], "Paulo");
}

TEST_F(Partage, UnRosterVideEstDitEtLaClasseResteModifiable) {
  ecole();
  ecrire("classe.001", {});
  Finstit& f = ouvrir();
  EXPECT_FALSE(f.lecture_seule());
  EXPECT_TRUE(f.Bnouveau_eleve.enabled() && f.Tnbx.enabled() && f.Bsupprimer2.enabled());
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].icon, ui::Icon::information);
  EXPECT_NE(fs_.messages.shown[0].text.find("Impossible de lire classe.001 : le fichier est vide"),
            std::string::npos)
      << fs_.messages.shown[0].text;
  EXPECT_EQ(d_.nb_eleves, 0);
}

}  // namespace
}  // namespace vimbalo::test
