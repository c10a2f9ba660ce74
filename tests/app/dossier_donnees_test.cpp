#include "app/dossier_donnees.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vimbalo {
namespace {

namespace fs = std::filesystem;

struct CasChoix {
  const char* nom;
  std::optional<std::string> argument;
  Environnement environnement;
  std::string attendu;
};

void PrintTo(const CasChoix& cas, std::ostream* os) { *os << cas.nom; }

class Choix : public ::testing::TestWithParam<CasChoix> {};

TEST_P(Choix, SuitLOrdreLigneVariableXdgHome) {
  const CasChoix& cas = GetParam();
  const ChoixDossier choix = choisir_dossier_donnees(cas.argument, cas.environnement);
  EXPECT_EQ(choix.refus, "");
  EXPECT_EQ(choix.dossier, fs::path(cas.attendu));
}

const Environnement tout{"/srv/variable", "/xdg", "/home/maitre"};

INSTANTIATE_TEST_SUITE_P(
    Regles, Choix,
    ::testing::Values(
        CasChoix{"ligne", "/srv/ecole", tout, "/srv/ecole"},
        CasChoix{"variable", std::nullopt, tout, "/srv/variable"},
        CasChoix{"variable_vide", std::nullopt, {"", "/xdg", "/home/maitre"}, "/xdg/vimbalo"},
        CasChoix{"xdg", std::nullopt, {std::nullopt, "/xdg", "/home/maitre"}, "/xdg/vimbalo"},
        // A relative XDG_DATA_HOME is not a valid value: the default applies.
        CasChoix{"xdg_relatif",
                 std::nullopt,
                 {std::nullopt, "donnees", "/home/maitre"},
                 "/home/maitre/.local/share/vimbalo"},
        CasChoix{"home",
                 std::nullopt,
                 {std::nullopt, std::nullopt, "/home/maitre"},
                 "/home/maitre/.local/share/vimbalo"},
        CasChoix{"chemin_normalise", "/srv/./ecole/../ecole2", tout, "/srv/ecole2"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(ChoixSansMaison, DemandeUnDossier) {
  const ChoixDossier choix = choisir_dossier_donnees(std::nullopt, {});
  EXPECT_NE(choix.refus.find("HOME"), std::string::npos) << choix.refus;
  EXPECT_NE(choix.refus.find("VIMBALO_DOSSIER"), std::string::npos) << choix.refus;
}

// Each test works in a fresh temporary folder; the current folder is put back afterwards.
class Ouverture : public ::testing::Test {
 protected:
  void SetUp() override {
    ancien_ = fs::current_path();
    std::string modele = (fs::temp_directory_path() / "vimbalo-dossier-XXXXXX").string();
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    racine_ = modele;
  }
  void TearDown() override {
    fs::current_path(ancien_);
    std::error_code ec;
    fs::permissions(racine_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(racine_, ec);
  }
  static std::string lire(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static std::vector<std::string> noms(const fs::path& dossier) {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(dossier)) n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
  }
  void attendre_refus(const fs::path& dossier, const std::string& probleme) {
    const OuvertureDossier o = ouvrir_dossier_donnees(dossier);
    EXPECT_FALSE(o.cree);
    EXPECT_NE(o.refus.find(probleme), std::string::npos) << o.refus;
    EXPECT_NE(o.refus.find(dossier.string()), std::string::npos) << o.refus;
    EXPECT_EQ(fs::current_path(), ancien_);
  }

  fs::path ancien_;
  fs::path racine_;
};

TEST_F(Ouverture, UnNouveauDossierEstCreeAvecLaListeDUnOctet) {
  const fs::path dossier = racine_ / "ecole" / "vimbalo";
  const OuvertureDossier o = ouvrir_dossier_donnees(dossier);
  EXPECT_EQ(o.refus, "");
  EXPECT_TRUE(o.cree);
  EXPECT_EQ(noms(dossier), std::vector<std::string>{"classes"});
  EXPECT_EQ(lire(dossier / "classes").size(), 1u);
  EXPECT_EQ(fs::current_path(), dossier);
}

TEST_F(Ouverture, UnDossierExistantEstLaisseTelQuel) {
  std::ofstream(racine_ / "classes", std::ios::binary) << "CE1\r\nCM2\r\n";
  const OuvertureDossier o = ouvrir_dossier_donnees(racine_);
  EXPECT_EQ(o.refus, "");
  EXPECT_FALSE(o.cree);
  // The write test leaves nothing behind.
  EXPECT_EQ(noms(racine_), std::vector<std::string>{"classes"});
  EXPECT_EQ(lire(racine_ / "classes"), "CE1\r\nCM2\r\n");
  EXPECT_EQ(fs::current_path(), racine_);
}

// A shared folder may hold a link, under the name a start-up write test of this process would
// take, to a file of the teacher's: the test writes in a file of its own and leaves both alone.
TEST_F(Ouverture, LEssaiDEcritureNeSuitPasUnLienPose) {
  const fs::path cible = racine_ / "notes-de-la-maitresse.txt";
  std::ofstream(cible, std::ios::binary) << "à garder";
  fs::create_directory(racine_ / "partage");
  const fs::path piege = racine_ / "partage" / (".vimbalo-essai-" + std::to_string(::getpid()));
  fs::create_symlink(cible, piege);
  const OuvertureDossier o = ouvrir_dossier_donnees(racine_ / "partage");
  EXPECT_EQ(o.refus, "");
  EXPECT_EQ(lire(cible), "à garder");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(piege)));
  EXPECT_EQ(noms(racine_ / "partage"), std::vector<std::string>{piege.filename()});
}

TEST_F(Ouverture, UnDossierVideExistantResteVide) {
  const OuvertureDossier o = ouvrir_dossier_donnees(racine_);
  EXPECT_EQ(o.refus, "");
  EXPECT_FALSE(o.cree);
  EXPECT_TRUE(noms(racine_).empty());
  EXPECT_EQ(fs::current_path(), racine_);
}

TEST_F(Ouverture, UnFichierNEstPasUnDossier) {
  std::ofstream(racine_ / "fichier") << "x";
  attendre_refus(racine_ / "fichier", "n'est pas un dossier");
}

TEST_F(Ouverture, UnDossierSousUnFichierNePeutPasEtreCree) {
  std::ofstream(racine_ / "fichier") << "x";
  attendre_refus(racine_ / "fichier" / "vimbalo", "ne peut pas être créé");
  const OuvertureDossier o = ouvrir_dossier_donnees(racine_ / "fichier" / "vimbalo");
  EXPECT_NE(o.refus.find("Cause : un élément du chemin est un fichier, pas un dossier."),
            std::string::npos)
      << o.refus;
}

// Nobody can write in /proc, root included.
TEST_F(Ouverture, UnDossierOuRienNeSEcritEstRefuse) {
  attendre_refus("/proc", "n'est pas accessible en écriture");
  attendre_refus("/proc/vimbalo", "ne peut pas être créé");
}

// Folder permissions do not stop root: run as an unprivileged user (see CMakeLists.txt).
TEST_F(Ouverture, DossierEnLectureSeule) {
  if (::geteuid() == 0) GTEST_SKIP() << "les permissions n'arrêtent pas root";
  fs::create_directory(racine_ / "lecture-seule");
  fs::permissions(racine_ / "lecture-seule", fs::perms::owner_read | fs::perms::owner_exec);
  attendre_refus(racine_ / "lecture-seule", "n'est pas accessible en écriture");
  attendre_refus(racine_ / "lecture-seule" / "vimbalo", "ne peut pas être créé");
  fs::permissions(racine_ / "lecture-seule", fs::perms::owner_all);
}

}  // namespace
}  // namespace vimbalo
