// The save of the class at its save points, the ways out, and a save that fails.

#include <filesystem>

#include "banc_gestion.h"
#include "data/partage/journal_classes.h"

namespace vimbalo::test {
namespace {

class Sauvegarde : public BancGestion {};

TEST_F(Sauvegarde, RetourAuJeuEcritLesTroisFichiersMemeSansModification) {
  ecole();
  // Files as another writer left them: each rewrite shows in its bytes.
  ecrire("classes", {"CP", "CE1", "CM2", ""});
  ecrire("classe.001", {"entete", "Paul,,1,2,0,50,30,0,0", "Léa,,2,,,,,,"});
  Finstit& f = ouvrir();
  d_.classe_choisie = true;
  f.Bretour.click();
  EXPECT_EQ(nav_.retour, 1);
  EXPECT_FALSE(d_.classe_choisie);
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(octets("classes"), "CP\r\nCE1\r\nCM2\r\n\r\n");
  EXPECT_EQ(octets("classe.001"), "zz\r\nPaul,,1,2,0,50,30,0,0\r\nLéa,,2,0,0,0,0,0,0\r\n");
  EXPECT_EQ(octets("options.001").substr(0, 23), "Mot de passe maitre :\r\n");
  namespace fs = std::filesystem;
  // Class list, then roster, then options.
  EXPECT_LE(fs::last_write_time(dossier_ / "classes"),
            fs::last_write_time(dossier_ / "classe.001"));
  EXPECT_LE(fs::last_write_time(dossier_ / "classe.001"),
            fs::last_write_time(dossier_ / "options.001"));
  EXPECT_EQ(octets("classe.002"), "zz\r\nZoé,,3,1,1,100,20,7,40\r\n");  // other classes untouched
}

TEST_F(Sauvegarde, QuitterDemandeEtEnregistreSurOui) {
  ecole();
  Finstit& f = ouvrir();
  f.Lprenom.set_text("Paulo");
  f.Bvalider.click();
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Bfin.click();
  EXPECT_EQ(nav_.quitte, 0);
  EXPECT_EQ(messages(), std::vector<std::string>{"Voulez-vous vraiment quitter le programme ?"});
  EXPECT_EQ(octets("classe.001").substr(0, 9), "zz\r\nPaul,");
  f.Bfin.click();  // Yes is the default
  EXPECT_EQ(nav_.quitte, 1);
  EXPECT_EQ(octets("classe.001").substr(0, 10), "zz\r\nPaulo,");
}

TEST_F(Sauvegarde, QuitterPendantLeNommageNeCreePasDeClasseSansNom) {
  ecole();
  Finstit& f = ouvrir();
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Bnouveau2.click();
  f.Bfin.click();
  EXPECT_EQ(nav_.quitte, 1);
  EXPECT_EQ(octets("classes"), "CP\r\nCE1\r\nCM2\r\n");
  EXPECT_FALSE(existe("classe.004"));
}

TEST_F(Sauvegarde, ResultatsElevesEnregistrePuisOuvreLesStatistiques) {
  ecole();
  Finstit& f = ouvrir();
  f.Oniv4.set_value(true);
  f.Bstat.click();
  EXPECT_EQ(nav_.statistiques, 1);
  EXPECT_EQ(octets("classe.001").substr(0, 12), "zz\r\nPaul,,4,");
  f.Bapropos.click();
  EXPECT_EQ(nav_.a_propos, 1);
}

// A folder where the options should be: they cannot be written, even by root. (A roster that
// cannot be read is not replaced at all: see the shared-folder tests.)
class SauvegardeRatee : public Sauvegarde {
 protected:
  Finstit& preparer() {
    ecole();
    Finstit& f = ouvrir();
    std::filesystem::remove(dossier_ / "options.001");
    std::filesystem::create_directory(dossier_ / "options.001");
    f.Lprenom.set_text("Paulo");
    f.Bvalider.click();
    return f;
  }
};

TEST_F(SauvegardeRatee, RetourAuJeuDemandeEnNommantLeFichier) {
  Finstit& f = preparer();
  f.Bretour.click();  // No is the default: the screen stays
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message m = fs_.messages.shown[0];
  EXPECT_NE(m.text.find("Impossible d'écrire options.001 : "), std::string::npos) << m.text;
  EXPECT_NE(m.text.find("Revenir au jeu sans enregistrer"), std::string::npos) << m.text;
  EXPECT_EQ(m.default_answer, ui::Answer::no);
  EXPECT_EQ(nav_.retour, 0);
  EXPECT_EQ(d_.prenom[1], "Paulo");
  EXPECT_EQ(f.Lprenom.list(0), "Paulo");
  // The class's files are written as one: the roster stays as it was with the options.
  EXPECT_EQ(octets("classe.001").substr(0, 9), "zz\r\nPaul,");
  EXPECT_NE(m.text.find("Rien n'a été écrit."), std::string::npos) << m.text;

  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Bretour.click();
  EXPECT_EQ(nav_.retour, 1);
}

TEST_F(SauvegardeRatee, QuitterDemandeAussi) {
  Finstit& f = preparer();
  fs_.messages.answers.push_back(ui::Answer::yes);  // really quit
  fs_.messages.answers.push_back(ui::Answer::no);   // not without saving
  f.Bfin.click();
  EXPECT_EQ(nav_.quitte, 0);
  ASSERT_EQ(fs_.messages.shown.size(), 2u);
  EXPECT_NE(fs_.messages.shown[1].text.find("options.001"), std::string::npos);
}

TEST_F(SauvegardeRatee, UnChangementDeClasseAvecOuiResteSurLaClasse) {
  Finstit& f = preparer();
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Lclasse.set_list_index(1);
  ASSERT_EQ(fs_.messages.shown.size(), 2u);
  EXPECT_NE(fs_.messages.shown[1].text.find("Impossible d'écrire options.001"), std::string::npos);
  EXPECT_EQ(fs_.messages.shown[1].icon, ui::Icon::critical);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lclasse.text(), "CP");
  EXPECT_EQ(d_.prenom[1], "Paulo");
  f.Bstat.click();
  EXPECT_EQ(nav_.statistiques, 0);
}

// A disk error once the save's plan is in the journal: the teacher is told that the save is
// begun and will be finished, and the next program that takes the folder's lock finishes it.
int erreur_au_premier_renommage(int rang) { return rang == 4 ? EIO : 0; }  // 3 files, journal

TEST_F(SauvegardeRatee, UneSauvegardeCommenceeEstTermineeParLeProchain) {
  ecole();
  Finstit& f = ouvrir();
  f.Lprenom.set_text("Paulo");
  f.Bvalider.click();
  essai_rang_etape = 0;
  essai_avant_etape = erreur_au_premier_renommage;
  f.Bretour.click();
  essai_avant_etape = nullptr;
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const std::string& m = fs_.messages.shown[0].text;
  EXPECT_EQ(m.rfind("La classe « CP » n'a pas pu être enregistrée :\nImpossible d'écrire ", 0), 0u)
      << m;
  EXPECT_NE(m.find("L'enregistrement est commencé : le prochain Vimbalo qui ouvrira ce dossier "
                   "ou y enregistrera le terminera avant toute lecture."),
            std::string::npos)
      << m;
  {
    TentativeVerrou t = verrou_du_dossier_en_ordre();
    ASSERT_TRUE(t.tenu());
  }
  EXPECT_EQ(octets("classe.001").substr(0, 10), "zz\r\nPaulo,");
}

}  // namespace
}  // namespace vimbalo::test
