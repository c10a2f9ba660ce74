// What the play screen tells the teacher when a data file cannot be read, or holds more pupils
// than the screen can show; the screen goes on wherever it can.

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "banc_ecran.h"

namespace vimbalo::test {
namespace {

namespace fs = std::filesystem;

class LecturesHostiles : public BancEcran {
 protected:
  LecturesHostiles() {
    classes({"CM1"});
    options(1, Options{});
    roster(1, {"Paul,,1,0,0,0,0,0,0"});
  }
  std::vector<std::string> textes() const {
    std::vector<std::string> t;
    for (const auto& m : fs_.messages.shown) t.push_back(m.text);
    return t;
  }
};

TEST_F(LecturesHostiles, QuaranteElevesLeMaitreEstPrevenuAuChargement) {
  std::vector<std::string> eleves;
  for (int i = 1; i <= 40; ++i) eleves.push_back("E" + std::to_string(i) + ",,1,0,0,0,0,0,0");
  roster(1, eleves);
  Fgenerale& f = ouvrir();
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].text,
            "Cette classe compte 40 élèves, et Vimbalo ne peut en montrer que 30.\n"
            "Les élèves en trop restent dans le fichier classe.001, mais ils ne peuvent pas "
            "jouer.\nLe maître ou la maîtresse doit partager cette classe en deux.");
  EXPECT_EQ(fs_.messages.shown[0].title, "Attention !");
  EXPECT_EQ(f.Emessage1.caption(), "Clique sur ton prénom !");
  EXPECT_EQ(f.Eprenoms[30].caption(), "E30");
}

TEST_F(LecturesHostiles, UnMemeAvertissementUneSeuleFoisParChargement) {
  classes({"CM1", "CM2"});
  options(2, Options{});
  roster(2, {"Zo\xE9,,3,0,0,0,0,0,0"});
  fs::remove(dossier_ / "classe.001");
  fs::create_directory(dossier_ / "classe.001");
  Fgenerale& f = ouvrir();
  ASSERT_EQ(fs_.messages.shown.size(), 1u) << "class 1 is read at load";
  f.Eclasses[1].click();
  EXPECT_EQ(fs_.messages.shown.size(), 1u) << "not told again when class 1 is picked";
  EXPECT_EQ(f.Emessage1.caption(), "Clique sur ton prénom !");
}

TEST_F(LecturesHostiles, TrenteElevesRienADire) {
  std::vector<std::string> eleves;
  for (int i = 1; i <= 30; ++i) eleves.push_back("E" + std::to_string(i) + ",,1,0,0,0,0,0,0");
  roster(1, eleves);
  ouvrir();
  EXPECT_TRUE(fs_.messages.shown.empty());
}

TEST_F(LecturesHostiles, ListeDesElevesIllisibleLaClasseEstMontreeSansEleves) {
  fs::remove(dossier_ / "classe.001");
  ASSERT_EQ(::mkfifo((dossier_ / "classe.001").c_str(), 0644), 0);
  Fgenerale& f = ouvrir();
  EXPECT_EQ(textes(),
            (std::vector<std::string>{"La liste des élèves de cette classe n'a pas pu être lue.\n"
                                      "Impossible de lire classe.001 : ce n'est pas un fichier\n"
                                      "La classe est montrée sans élèves."}));
  EXPECT_EQ(d_.nb_eleves, 0);
  EXPECT_EQ(f.Emessage1.caption(), "Clique sur ton prénom !");
}

TEST_F(LecturesHostiles, OptionsIllisiblesLeJeuPartAvecLesParametresParDefaut) {
  fs::remove(dossier_ / "options.001");
  fs::create_directory(dossier_ / "options.001");
  ouvrir();
  EXPECT_EQ(textes(), (std::vector<std::string>{
                          "Les paramètres du jeu de cette classe n'ont pas pu être lus.\n"
                          "Impossible de lire options.001 : un dossier porte ce nom\n"
                          "Le jeu continue avec les paramètres par défaut."}));
  EXPECT_EQ(d_.nbx_niveau[1], "5");
}

TEST_F(LecturesHostiles, ListeDesClassesIllisibleLeProgrammeSArreteEnLeDisant) {
  fs::remove(dossier_ / "classes");
  fs::create_symlink("/dev/zero", dossier_ / "classes");
  Fgenerale& f = ouvrir();
  EXPECT_EQ(textes(),
            (std::vector<std::string>{"La liste des classes n'a pas pu être lue.\n"
                                      "Impossible de lire classes : ce n'est pas un "
                                      "fichier\nVimbalo ne peut pas démarrer sans elle."}));
  EXPECT_EQ(nav_.quitte, 1);
  EXPECT_EQ(nav_.premier, 0);
  EXPECT_FALSE(f.Emessage1.visible());
}

// Garbage at the journal of the classes' name (or a journal that names a file outside the data
// folder) never stops the start: it is set aside, the class is shown, and the teacher is told
// once which file it was.
TEST_F(LecturesHostiles, UnJournalDesClassesIllisibleEstMisDeCoteEtLeJeuDemarre) {
  for (const std::string& journal :
       {std::string("\x01\x02 pas un journal\r\n\r\n\xff"),
        std::string("Vimbalo : journal des classes\r\netape 1\r\nclasse.001\r\n"
                    "/tmp/classe.001\r\nclasses -\r\n")}) {
    ecrire_octets(dossier_ / ".journal_classes", journal);
    fs_.messages.shown.clear();
    Fgenerale& f = ouvrir();
    EXPECT_EQ(nav_.quitte, 0);
    EXPECT_TRUE(fs::exists(dossier_ / "classe.001"));
    std::string mis_de_cote;
    for (const auto& e : fs::directory_iterator(dossier_))
      if (e.path().filename().string().rfind(".journal_classes.refuse.", 0) == 0)
        mis_de_cote = e.path().filename().string();
    ASSERT_FALSE(mis_de_cote.empty());
    ASSERT_EQ(textes().size(), 1u);
    const std::string avis = textes()[0];
    EXPECT_NE(avis.find("\n" + mis_de_cote + "\n"), std::string::npos) << avis;
    EXPECT_NE(avis.find("Toutes les classes restent utilisables. Si une classe était en train "
                        "d'être supprimée ou restaurée sur un autre ordinateur, il faudra "
                        "peut-être refaire cette opération."),
              std::string::npos)
        << avis;
    EXPECT_TRUE(f.Eprenoms.exists(1) && f.Eprenoms[1].visible());
    // Told once: a class picked again says nothing more.
    f.Eclasses_Click(1);
    EXPECT_EQ(textes().size(), 1u);
    fs::remove(dossier_ / mis_de_cote);
    f_.reset();
  }
}

TEST_F(LecturesHostiles, RecordsIllisiblesLePodiumPartVide) {
  ASSERT_EQ(::mkfifo((dossier_ / "record1.001").c_str(), 0644), 0);
  Fgenerale& f = ouvrir();
  f.Eprenoms[1].click();
  EXPECT_EQ(textes(),
            (std::vector<std::string>{"Le tableau des records de ce niveau n'a pas pu être lu.\n"
                                      "Impossible de lire record1.001 : ce n'est pas un fichier\n"
                                      "Le jeu continue avec un podium vide."}));
  EXPECT_EQ(d_.record100_temps[1], "1001");
  EXPECT_TRUE(fs::is_fifo(dossier_ / "record1.001"));
  EXPECT_EQ(f.Emessage1.caption(), "A quoi veux tu jouer ?");
}

TEST_F(LecturesHostiles, NiveauHorsLimitesNiRecordsNiFichierParasite) {
  roster(1, {"Paul,,4294967297,0,0,0,0,0,0"});
  Fgenerale& f = ouvrir();
  f.Eprenoms[1].click();
  EXPECT_TRUE(fs_.messages.shown.empty());
  EXPECT_EQ(d_.niveau_courant, 2147483647);
  for (const char* nom : {"record1.001", "record7.001", "record.001"})
    EXPECT_FALSE(fs::exists(dossier_ / nom)) << nom;
}

}  // namespace
}  // namespace vimbalo::test
