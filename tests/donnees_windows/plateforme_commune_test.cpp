// The seam beneath data/, one table for both systems: each call gives the same outcome and the
// same code on Linux (posix/) and on Windows (windows/, run under wine), whatever the system
// does underneath. Built and run on both systems.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "data/plateforme/chemins.h"
#include "data/plateforme/dossiers.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"
#include "data/plateforme/guet.h"
#include "data/plateforme/processus.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"

namespace vimbalo::plateforme {
namespace {

using namespace std::chrono_literals;

int creer(const std::string& nom, std::string_view octets) {
  Fichier f = creer_exclusif(nom);
  if (!f.ouvert()) return f.erreur();
  if (const int e = f.ecrire_tout(octets); e != 0) return e;
  return f.fermer();
}

// What stands in the folder before each case: "classe.001" holding "ancien", "nouveau" holding
// "nouveau", an empty folder "vide", a folder "plein" holding one file.
void poser() {
  ASSERT_EQ(creer("classe.001", "ancien"), 0);
  ASSERT_EQ(creer("nouveau", "nouveau"), 0);
  ASSERT_EQ(creer_dossier("vide"), 0);
  ASSERT_EQ(creer_dossier("plein"), 0);
  ASSERT_EQ(creer("plein/f", "f"), 0);
}

struct CasAppel {
  const char* nom;
  std::function<int()> appel;
  std::vector<int> codes;          // what it may give (some systems answer with another code)
  std::vector<std::string> apres;  // the folder afterwards
};

void PrintTo(const CasAppel& c, std::ostream* os) { *os << c.nom; }

class AppelsCommuns : public test::DossierTemporaire,
                      public ::testing::WithParamInterface<CasAppel> {};

TEST_P(AppelsCommuns, DonnentLeMemeCodeSurChaqueSysteme) {
  const CasAppel& c = GetParam();
  poser();
  const int code = c.appel();
  EXPECT_NE(std::find(c.codes.begin(), c.codes.end(), code), c.codes.end())
      << c.nom << " : " << code << " (" << raison_systeme(code) << ")";
  EXPECT_EQ(test::noms_du_dossier(), c.apres) << c.nom;
}

const std::vector<std::string> tel_quel{"classe.001", "nouveau", "plein", "vide"};

INSTANTIATE_TEST_SUITE_P(
    Plateforme, AppelsCommuns,
    ::testing::Values(
        CasAppel{"CreerUnNomLibre",
                 [] { return creer("classe.002", "x"); },
                 {0},
                 {"classe.001", "classe.002", "nouveau", "plein", "vide"}},
        CasAppel{"CreerSurUnFichier",
                 [] { return creer_exclusif("classe.001").erreur(); },
                 {EEXIST},
                 tel_quel},
        CasAppel{"CreerSurUnDossier",
                 [] { return creer_exclusif("vide").erreur(); },
                 {EEXIST},
                 tel_quel},
        CasAppel{"CreerDansUnDossierAbsent",
                 [] { return creer_exclusif("absent/x").erreur(); },
                 {ENOENT},
                 tel_quel},
        CasAppel{"RemplacerUnFichier",
                 [] { return renommer("nouveau", "classe.001"); },
                 {0},
                 {"classe.001", "plein", "vide"}},
        CasAppel{"RenommerUnAbsent",
                 [] { return renommer("absent", "classe.001"); },
                 {ENOENT},
                 tel_quel},
        CasAppel{
            "RenommerSurUnDossier", [] { return renommer("nouveau", "vide"); }, {EISDIR}, tel_quel},
        CasAppel{"DossierSurUnDossierVide",
                 [] { return renommer("plein", "vide"); },
                 {0},
                 {"classe.001", "nouveau", "vide"}},
        CasAppel{"DossierSurUnDossierPlein",
                 [] { return renommer("vide", "plein"); },
                 {ENOTEMPTY, EEXIST},
                 tel_quel},
        CasAppel{"SupprimerUnFichier",
                 [] { return supprimer("nouveau"); },
                 {0},
                 {"classe.001", "plein", "vide"}},
        CasAppel{"SupprimerUnAbsent", [] { return supprimer("absent"); }, {ENOENT}, tel_quel},
        CasAppel{"SupprimerUnDossier", [] { return supprimer("vide"); }, {EISDIR, EPERM}, tel_quel},
        CasAppel{
            "CreerUnDossierPris", [] { return creer_dossier("classe.001"); }, {EEXIST}, tel_quel},
        CasAppel{"RetirerUnDossierVide",
                 [] { return supprimer_dossier("vide"); },
                 {0},
                 {"classe.001", "nouveau", "plein"}},
        CasAppel{"RetirerUnDossierPlein",
                 [] { return supprimer_dossier("plein"); },
                 {ENOTEMPTY, EEXIST},
                 tel_quel},
        CasAppel{"RetirerUnDossierAbsent",
                 [] { return supprimer_dossier("absent"); },
                 {ENOENT},
                 tel_quel},
        CasAppel{"LireUnAbsent",
                 [] { return ouvrir_en_lecture("absent").erreur(); },
                 {ENOENT},
                 tel_quel},
        CasAppel{"AjouterAUnAbsent",
                 [] { return ouvrir_en_ajout("absent").erreur(); },
                 {ENOENT},
                 tel_quel}),
    [](const auto& info) { return std::string(info.param.nom); });

class PlateformeCommune : public test::DossierTemporaire {};

TEST_F(PlateformeCommune, CeQuiEstAUnNomSeVoitDeMemePartout) {
  poser();
  const Regard fichier = regarder("classe.001");
  ASSERT_TRUE(fichier.etat);
  EXPECT_EQ(fichier.etat->genre, Genre::fichier);
  EXPECT_EQ(fichier.etat->taille, 6u);
  EXPECT_FALSE(fichier.etat->lecture_seule);
  ASSERT_TRUE(regarder("vide").etat);
  EXPECT_EQ(regarder("vide").etat->genre, Genre::dossier);
  EXPECT_EQ(regarder("absent").erreur, ENOENT);
  EXPECT_TRUE(existe("classe.001"));
  EXPECT_FALSE(existe("absent"));
  // The same file under another name keeps its identity; new content changes its signature.
  const std::string identite = fichier.etat->identite;
  ASSERT_EQ(renommer("classe.001", "classe.002"), 0);
  ASSERT_TRUE(regarder("classe.002").etat);
  EXPECT_EQ(regarder("classe.002").etat->identite, identite);
  Fichier ajout = ouvrir_en_ajout("classe.002");
  ASSERT_TRUE(ajout.ouvert());
  ASSERT_EQ(ajout.ecrire_tout("+suite\r\n"), 0);
  ASSERT_EQ(ajout.fermer(), 0);
  EXPECT_NE(regarder("classe.002").etat->signature, fichier.etat->signature);
  EXPECT_EQ(test::lire_octets("classe.002"), "ancien+suite\r\n");
  std::vector<std::string> noms = lister_le_dossier(".");
  std::sort(noms.begin(), noms.end());
  EXPECT_EQ(noms, (std::vector<std::string>{"classe.002", "nouveau", "plein", "vide"}));
  EXPECT_EQ(lister_le_dossier("plein"), (std::vector<std::string>{"f"}));
  EXPECT_TRUE(lister_le_dossier("absent").empty());
}

TEST_F(PlateformeCommune, UnFichierSeLitEtSEcritOctetPourOctet) {
  const std::string octets = std::string("a\r\nb\nc\r\x1a\0d\xff\r\n", 13);
  ASSERT_EQ(creer("classe.001", octets), 0);
  Fichier f = ouvrir_en_lecture("classe.001");
  ASSERT_TRUE(f.ouvert());
  const Regard etat = f.etat();
  ASSERT_TRUE(etat.etat);
  EXPECT_EQ(etat.etat->taille, octets.size());
  std::string lu(64, '\0');
  std::size_t n = 0;
  for (Lu l; (l = f.lire(lu.data() + n, lu.size() - n)).octets > 0;) n += l.octets;
  lu.resize(n);
  EXPECT_EQ(lu, octets);
  EXPECT_EQ(f.vider(), 0);
  EXPECT_EQ(f.fermer(), 0);
  std::filesystem::path temporaire;
  Fichier t = fichier_temporaire_unique(std::filesystem::current_path(), ".essai-", temporaire);
  ASSERT_TRUE(t.ouvert()) << t.erreur();
  EXPECT_TRUE(std::filesystem::exists(temporaire));
}

TEST_F(PlateformeCommune, LeGuetSeReveilleQuandLeNomGuettePartEtPasPourUnAutre) {
  for (const bool renomme : {false, true}) {
    ASSERT_EQ(creer(".verrou", "x"), 0);
    ASSERT_EQ(creer("classe.001", "x"), 0);
    Guet guet(".", ".verrou");
    ASSERT_NE(guet.reveil(), -1);
    EXPECT_FALSE(guet.libere());
    ASSERT_EQ(supprimer("classe.001"), 0);
    attendre_reveil(guet.reveil(), 10s);
    EXPECT_FALSE(guet.libere()) << "un autre nom est parti";
    ASSERT_EQ(renomme ? renommer(".verrou", ".verrou.ecarte.1") : supprimer(".verrou"), 0);
    bool libere = false;
    for (int fois = 0; fois < 10 && !libere; ++fois) {
      attendre_reveil(guet.reveil(), 1s);
      libere = guet.libere();
    }
    EXPECT_TRUE(libere) << (renomme ? "renommé" : "supprimé");
    if (renomme) {
      ASSERT_EQ(supprimer(".verrou.ecarte.1"), 0);
    }
  }
}

struct CasRaison {
  int code;
  const char* raison;
};

TEST(RaisonsCommunes, UnCodeDitLaMemeRaisonSurChaqueSysteme) {
  for (const CasRaison c :
       {CasRaison{ENOSPC, "disque plein"}, CasRaison{EACCES, "accès refusé"},
        CasRaison{EPERM, "accès refusé"}, CasRaison{EROFS, "disque protégé en écriture"},
        CasRaison{ENOENT, "dossier introuvable"}, CasRaison{EISDIR, "un dossier porte ce nom"},
        CasRaison{EEXIST, "un autre fichier ou dossier porte déjà ce nom"},
        CasRaison{ELOOP, "un lien symbolique porte ce nom"},
        CasRaison{ENAMETOOLONG, "nom trop long"}, CasRaison{EMFILE, "trop de fichiers ouverts"},
        CasRaison{ENOMEM, "mémoire insuffisante"},
        CasRaison{EXDEV, "le fichier temporaire est sur un autre disque"},
        CasRaison{EIO, "erreur d'écriture sur le disque"},
        CasRaison{ETIMEDOUT, "serveur injoignable"}, CasRaison{ECONNRESET, "serveur injoignable"}})
    EXPECT_EQ(raison_systeme(c.code), c.raison) << c.code;
  EXPECT_TRUE(raison_systeme(0x1234567).starts_with("erreur inattendue du système (code "));
  EXPECT_EQ(raison_de_lecture(EIO), "erreur de lecture sur le disque");
  EXPECT_EQ(raison_de_lecture(ELOOP), "ce n'est pas un fichier");
  EXPECT_EQ(raison_de_lecture(EINTR), "lecture interrompue, à refaire");
  EXPECT_EQ(raison_de_lecture(ENOSPC), "disque plein");
  EXPECT_EQ(code_systeme(std::make_error_code(std::errc::no_such_file_or_directory)), ENOENT);
  EXPECT_EQ(code_systeme(std::error_code()), 0);
}

TEST(ProcessusCommun, CeProgrammeVitUnNumeroImpossibleNeVitPas) {
  EXPECT_TRUE(processus_vivant(numero_de_processus()));
  EXPECT_FALSE(processus_vivant(0));
  EXPECT_FALSE(processus_vivant(-1));
  EXPECT_FALSE(marque_du_demarrage().empty());
  EXPECT_EQ(marque_du_demarrage(), marque_du_demarrage());
  EXPECT_FALSE(nom_de_l_ordinateur().empty());
  EXPECT_NE(hasard_du_systeme(), hasard_du_systeme());
  const auto t = heure_locale(86400LL * 365 * 57);  // late December 2026, UTC
  ASSERT_TRUE(t);
  EXPECT_EQ(t->tm_year + 1900, 2026);
}

// A folder named in UTF-8 ("Zoé", a class of «Élise») keeps its letters through a path: on
// Windows a path's own narrow conversions would go through the system's code page.
TEST_F(PlateformeCommune, UnCheminAccentueGardeSesLettres) {
  for (const std::string nom : {"Zoé", "CE1 de Mme Lefèvre", "Ελένη"}) {
    const std::filesystem::path chemin = chemin_utf8(nom);
    EXPECT_EQ(texte_du_chemin(chemin), nom);
    std::error_code ec;
    ASSERT_TRUE(std::filesystem::create_directory(chemin, ec)) << nom << " : " << ec.message();
    const std::vector<std::string> noms = lister_le_dossier(".");
    EXPECT_NE(std::find(noms.begin(), noms.end(), nom), noms.end()) << nom;
    EXPECT_EQ(texte_du_chemin(std::filesystem::absolute(chemin).filename()), nom);
    ASSERT_TRUE(regarder(nom).etat) << nom;
    EXPECT_EQ(regarder(nom).etat->genre, Genre::dossier);
  }
}

TEST(DossiersCommuns, LesVariablesEtLeDossierPersonnel) {
  EXPECT_TRUE(variable_d_environnement("PATH"));
  EXPECT_EQ(variable_d_environnement("VIMBALO_VARIABLE_QUE_PERSONNE_NE_DONNE"), std::nullopt);
  const auto personnel = dossier_personnel();
  ASSERT_TRUE(personnel);
  EXPECT_TRUE(std::filesystem::path(*personnel).is_absolute()) << *personnel;
}

}  // namespace
}  // namespace vimbalo::plateforme
