#include "data/fichiers/fichier_texte.h"

#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/dossier_temporaire.h"
#include "tests/support/limites_posix.h"

namespace vimbalo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire_octets;
using test::lire_octets;
using test::noms_du_dossier;
using Lignes = std::vector<std::string>;

class FichierTexte : public DossierTemporaire {};

struct CasLecture {
  const char* nom;
  std::string octets;
  Lignes lignes;
};

void PrintTo(const CasLecture& c, std::ostream* os) { *os << c.nom; }

class LectureLignes : public DossierTemporaire, public ::testing::WithParamInterface<CasLecture> {};

TEST_P(LectureLignes, AccepteToutesLesFinsDeLigne) {
  ecrire_octets("f", GetParam().octets);
  EXPECT_EQ(read_file_lines("f", max_octets_fichier).lines, GetParam().lignes);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, LectureLignes,
    ::testing::Values(CasLecture{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      CasLecture{"Lf", "a\nb\n", {"a", "b"}},
                      CasLecture{"DerniereLigneSansFin", "a\r\nb", {"a", "b"}},
                      CasLecture{"Melange", "a\nb\r\nc", {"a", "b", "c"}},
                      CasLecture{"CrSeul", "a\rb\r", {"a", "b"}}, CasLecture{"Vide", "", {}},
                      CasLecture{"UneLigneVide", "\r\n", {""}},
                      CasLecture{"LigneVideAuMilieu", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      CasLecture{"BlancsGardes", "  a b \r\n", {"  a b "}},
                      CasLecture{"Accents",
                                 "L\xE9"
                                 "a\r\n\x80uro\r\n",
                                 {"Léa", "€uro"}}),
    [](const auto& info) { return std::string(info.param.nom); });

struct CasRelecture {
  const char* nom;
  std::string octets;
  const char* refus;  // nullptr: read
};

void PrintTo(const CasRelecture& c, std::ostream* os) { *os << c.nom; }

class Relire : public DossierTemporaire, public ::testing::WithParamInterface<CasRelecture> {};

// A file read again to be written back must be whole: one that ends inside a line or has no line
// at all was cut short on its way (a network client's old size). A loader takes it as it stands.
TEST_P(Relire, UnFichierCoupeNEstPasRecrit) {
  const CasRelecture& c = GetParam();
  ecrire_octets("classe.001", c.octets);
  const FileLines relu =
      read_file_lines("classe.001", max_octets_noms, Relecture::avant_reecriture);
  if (c.refus) {
    EXPECT_EQ(relu.lines, std::nullopt);
    EXPECT_EQ(relu.status.message(), std::string("Impossible de lire classe.001 : ") + c.refus);
    EXPECT_FALSE(relu.missing());
  } else {
    EXPECT_TRUE(relu.status.ok()) << relu.status.message();
    EXPECT_TRUE(relu.lines);
  }
  EXPECT_TRUE(read_file_lines("classe.001", max_octets_noms).lines);
  EXPECT_EQ(read_file("classe.001", max_octets_noms).bytes, c.octets);
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Relire,
    ::testing::Values(CasRelecture{"Entier", "zz\r\nPaul,,1,0,0,0,0,0,0\r\n", nullptr},
                      CasRelecture{"FinLf", "zz\nPaul\n", nullptr},
                      CasRelecture{"FinCr", "zz\r", nullptr},
                      CasRelecture{"CoupeDansUneLigne", "zz\r\nPaul,,1,0,0",
                                   "fichier coupé au milieu d'une ligne"},
                      CasRelecture{"CoupeDansLaPremiere", "z",
                                   "fichier coupé au milieu d'une ligne"},
                      CasRelecture{"Vide", "", "fichier vide (sa première ligne manque)"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(FichierTexte, RelectureDUnFichierAbsent) {
  EXPECT_TRUE(read_file_lines("absent", max_octets_noms, Relecture::avant_reecriture).missing());
}

TEST_F(FichierTexte, LectureDUnFichierAbsentOuDUnDossier) {
  EXPECT_EQ(read_file_lines("absent", max_octets_fichier).lines, std::nullopt);
  EXPECT_EQ(file_size("absent"), std::nullopt);
  fs::create_directory("dossier");
  EXPECT_EQ(read_file_lines("dossier", max_octets_fichier).lines, std::nullopt);
  EXPECT_EQ(file_size("dossier"), std::nullopt);
  ecrire_octets("trois", "abc");
  EXPECT_EQ(file_size("trois"), 3u);
}

TEST_F(FichierTexte, LectureBorneeAuxFichiersOrdinaires) {
  ecrire_octets("seize", std::string(16, 'a'));
  EXPECT_EQ(read_file("seize", 16).bytes, std::string(16, 'a'));
  const FileBytes trop = read_file("seize", 15);
  EXPECT_EQ(trop.bytes, std::nullopt);
  EXPECT_EQ(trop.status.message(),
            "Impossible de lire seize : fichier trop grand (plus de 15 octets)");
  EXPECT_FALSE(trop.missing());
  // A missing file is no failure.
  const FileBytes absent = read_file("absent", 16);
  EXPECT_TRUE(absent.missing());
  EXPECT_TRUE(absent.status.ok());
}

// A link is never followed, wherever it leads (another user's file in a folder others can
// write): refused as what is not a file, its target never read.
TEST_F(FichierTexte, UnLienNEstJamaisSuivi) {
  ecrire_octets("secret", "lignes d'un autre\r\n");
  fs::create_symlink("secret", "lien");
  fs::create_symlink("absent", "lien-casse");
  fs::create_symlink("boucle", "boucle");
  for (const char* nom : {"lien", "lien-casse", "boucle"}) {
    const FileBytes lu = read_file(nom, 1024);
    EXPECT_EQ(lu.bytes, std::nullopt) << nom;
    EXPECT_EQ(lu.status.message(),
              std::string("Impossible de lire ") + nom + " : ce n'est pas un fichier");
    EXPECT_EQ(read_file_lines(nom, 1024).lines, std::nullopt) << nom;
    EXPECT_EQ(file_size(nom), std::nullopt) << nom;
  }
  EXPECT_EQ(read_file("secret", 1024).bytes, "lignes d'un autre\r\n");
  // A file the teacher picked elsewhere (a list to import) is read through its link.
  EXPECT_EQ(read_file("lien", 1024, Liens::suivis).bytes, "lignes d'un autre\r\n");
  EXPECT_TRUE(read_file("lien-casse", 1024, Liens::suivis).missing());
}

TEST_F(FichierTexte, EcritEnWindows1252AvecCrLf) {
  ASSERT_TRUE(write_file({"f", {"Léa", "", " Zoé € "}, {}}).ok());
  EXPECT_EQ(lire_octets("f"),
            "L\xE9"
            "a\r\n\r\n Zo\xE9 \x80 \r\n");
  EXPECT_EQ(noms_du_dossier(), Lignes{"f"});
}

TEST_F(FichierTexte, ChaqueOctetSauvegardeSeRelitALIdentique) {
  std::string octets;
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') octets += static_cast<char>(b);
  const std::string fichier = octets + "\r\n" + octets + "\r\n";
  ecrire_octets("f", fichier);
  const auto lignes = read_file_lines("f", max_octets_fichier).lines;
  ASSERT_TRUE(lignes);
  ASSERT_TRUE(write_file({"f", *lignes, {}}).ok());
  EXPECT_EQ(lire_octets("f"), fichier);
}

TEST_F(FichierTexte, LaReecritureGardeLesDroitsDuFichier) {
  ecrire_octets("f", "ancien\r\n");
  ::chmod("f", 0640);
  ASSERT_TRUE(write_file({"f", {"nouveau"}, {}}).ok());
  struct stat st {};
  ASSERT_EQ(::stat("f", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(lire_octets("f"), "nouveau\r\n");
}

TEST_F(FichierTexte, RefuseUnTexteQuiSeReliraitAutrement) {
  ecrire_octets("f", "ancien\r\n");
  for (const Lignes& lignes : {Lignes{"a", "b\r\nc"}, Lignes{"a\n"}, Lignes{"coché ✓"}}) {
    const WriteStatus s = write_file({"f", lignes, {}});
    EXPECT_FALSE(s.ok()) << lignes.back();
    EXPECT_EQ(s.file, "f");
    EXPECT_EQ(lire_octets("f"), "ancien\r\n");
  }
  EXPECT_EQ(write_file({"f", {"coché ✓"}, {}}).reason,
            "le caractère « ✓ » ne peut pas être enregistré (ligne 1)");
  EXPECT_EQ(write_file({"f", {"a", "b\nc"}, {}}).reason,
            "un texte doit tenir sur une seule ligne (ligne 2)");
  EXPECT_EQ(noms_du_dossier(), Lignes{"f"});
}

TEST(WriteStatus, MessageAvecLeNomDuFichierEtLaRaison) {
  const auto echec = WriteStatus::failure("classe.002", "disque plein");
  EXPECT_FALSE(echec.ok());
  EXPECT_EQ(echec.message(), "Impossible d'écrire classe.002 : disque plein");
  EXPECT_TRUE(WriteStatus::success().ok());
  EXPECT_EQ(WriteStatus::success().message(), "");
}

TEST_F(FichierTexte, PlusieursFichiersUnEchecNArretePasLesAutres) {
  ecrire_octets("b", "ancien b\r\n");
  const auto statuts =
      write_files({{"a", {"A"}, {}}, {"b", {"B"}, "refusé exprès"}, {"c", {"C"}, {}}});
  ASSERT_EQ(statuts.size(), 3u);
  EXPECT_TRUE(statuts[0].ok());
  EXPECT_EQ(statuts[1].message(), "Impossible d'écrire b : refusé exprès");
  EXPECT_TRUE(statuts[2].ok());
  EXPECT_EQ(lire_octets("a"), "A\r\n");
  EXPECT_EQ(lire_octets("b"), "ancien b\r\n");
  EXPECT_EQ(lire_octets("c"), "C\r\n");
  EXPECT_EQ(noms_du_dossier(), (Lignes{"a", "b", "c"}));
}

// The descriptors of this process that name a file already replaced ("… (deleted)").
int fichiers_remplaces_ouverts() {
  int n = 0;
  for (const auto& entree : fs::directory_iterator("/proc/self/fd")) {
    std::error_code erreur;
    const std::string cible = fs::read_symlink(entree.path(), erreur).string();
    if (!erreur && cible.ends_with(" (deleted)")) ++n;
  }
  return n;
}

// The files renamed over stay open until what follows the renames (giving the lock back) is
// done, so that the disk frees them after it; then nothing of them is left open.
TEST_F(FichierTexte, LesFichiersRemplacesSontFermesApresLaReecriture) {
  ecrire_octets("a", "ancien a\r\n");
  ecrire_octets("b", "ancien b\r\n");
  const int avant = fichiers_remplaces_ouverts();
  int pendant = -1;
  const auto statuts = write_files({{"a", {"A"}, {}}, {"b", {"B"}, {}}, {"c", {"C"}, {}}}, {},
                                   [&] { pendant = fichiers_remplaces_ouverts(); });
  for (const auto& statut : statuts) EXPECT_TRUE(statut.ok()) << statut.message();
  EXPECT_EQ(lire_octets("a"), "A\r\n");
  EXPECT_EQ(lire_octets("b"), "B\r\n");
  EXPECT_EQ(fichiers_remplaces_ouverts(), avant);
  // Kept only on a disk of this computer (a network share would show them under other names).
  struct statfs dossier {};
  ASSERT_EQ(::statfs(".", &dossier), 0);
  if (dossier.f_type == EXT4_SUPER_MAGIC || dossier.f_type == TMPFS_MAGIC) {
    EXPECT_EQ(pendant, avant + 2);
  }
}

// A rewrite that cannot happen: reported with the file's name, the old file left as it was,
// no temporary file left behind.
struct CasEchec {
  const char* nom;
  // Makes the write of "classe.001" fail; returns why the case cannot be made here, or "".
  std::function<std::string()> preparer;
  rlim_t limite_taille;  // files larger than this cannot be written during the write, 0 = none
  const char* raison;
  bool ancien_fichier;  // "classe.001" holds an old roster to keep
};

void PrintTo(const CasEchec& c, std::ostream* os) { *os << c.nom; }

const std::string ancien =
    "zz\r\nL\xE9"
    "a,,1,0,0,0,0,0,0\r\n";

class EchecEcriture : public DossierTemporaire, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(EchecEcriture, SignaleEtGardeLAncienFichier) {
  const auto& cas = GetParam();
  if (cas.ancien_fichier) ecrire_octets("classe.001", ancien);
  if (auto impossible = cas.preparer(); !impossible.empty()) GTEST_SKIP() << impossible;
  WriteStatus s;
  {
    std::optional<test::LimiteTailleFichier> limite;
    if (cas.limite_taille > 0) limite.emplace(cas.limite_taille);
    s = write_file({"classe.001", Lignes(200, "Jean Paul,,2,1,1,80,37,12,60"), {}});
  }
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.file, "classe.001");
  EXPECT_EQ(s.reason, cas.raison);
  if (cas.ancien_fichier) {
    EXPECT_EQ(lire_octets("classe.001"), ancien);
    EXPECT_EQ(noms_du_dossier(), Lignes{"classe.001"});
  }
}

// Folder and file permissions do not stop root: those two cases are skipped there, the size
// limit still makes a real failure of the same path.
std::string droits(const char* chemin, mode_t mode) {
  if (!test::permissions_effectives())
    return "les droits ne limitent pas root (voir TailleLimitee)";
  ::chmod(chemin, mode);
  return {};
}

INSTANTIATE_TEST_SUITE_P(
    Causes, EchecEcriture,
    ::testing::Values(CasEchec{"DossierEnLectureSeule", [] { return droits(".", 0555); }, 0,
                               "accès refusé", true},
                      CasEchec{"FichierEnLectureSeule", [] { return droits("classe.001", 0444); },
                               0, "accès refusé", true},
                      CasEchec{"TailleLimitee", [] { return std::string(); }, 64,
                               "fichier trop grand", true},
                      CasEchec{"UnDossierPorteCeNom",
                               [] {
                                 fs::create_directory("classe.001");
                                 return std::string();
                               },
                               0, "un dossier porte ce nom", false},
                      CasEchec{"DossierDeDonneesDisparu",
                               [] {
                                 fs::remove_all(fs::current_path());
                                 return std::string();
                               },
                               0, "dossier introuvable", false}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vimbalo
