// Hand-edited and hostile data folders through the data layer: nothing waits, nothing reads
// without end, nothing is lost or cut without a word.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/classe/liste_classes.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "data/fichiers/nombres.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/limites_posix.h"

namespace vimbalo {
namespace {

namespace fs = std::filesystem;
using test::ecrire_octets;
using test::lire_octets;

enum class Lecteur { classes, noms, options, records };

// What the reader of the case reports and leaves in memory.
struct Lu {
  std::string message;  // the status's message, "" when the file was read
  Donnees d;
};

std::string fichier_noms_de(int nb, const char* niveau = "1") {
  std::string octets = "zz\r\n";
  for (int e = 1; e <= nb; ++e)
    octets += "E" + std::to_string(e) + ",," + niveau + ",0,0,0,0,0,0\r\n";
  return octets;
}

const std::string options_completes = [] {
  std::string o =
      "Mot de passe maitre :\r\ncle\r\nMot de passe enfant (oui/non) :\r\noui\r\n"
      "chronometre_ouinon (oui/non) :\r\nnon\r\n";
  for (int n = 1; n <= 4; ++n)
    o += "'Nombre de multiplication par tour pour niveau " + std::to_string(n) +
         "\r\n7\r\n'Temps de reflexion pour chaque multiplication " + std::to_string(n) +
         "\r\n9\r\n";
  o += "Quelles tables par niveau ?\r\n(1,2,3,4,5,6,7,8,9 1=oui, 0=non)\r\n";
  for (int n = 1; n <= 4; ++n)
    o += "niveau " + std::to_string(n) + "\r\n 0, 1, 0, 0, 0, 0, 0, 0, 0\r\n";
  return o;
}();

// A sound school of one class, before the case spoils one of its files.
void ecole() {
  ecrire_octets("classes", "CM1\r\n");
  ecrire_octets("classe.001", fichier_noms_de(2));
  ecrire_octets("options.001", options_completes);
}

Lu lire(Lecteur lecteur) {
  Lu lu;
  Donnees& d = lu.d;
  switch (lecteur) {
    case Lecteur::classes: {
      const LectureClasses l = initialisation_classes(d);
      lu.message = l.status.message();
      EXPECT_EQ(l.etat == EtatClasses::illisible, !l.status.ok());
      break;
    }
    case Lecteur::noms:
      lu.message = initialisation_noms(d).message();
      break;
    case Lecteur::options:
      lu.message = initialisation_options(d).message();
      break;
    case Lecteur::records: {
      EXPECT_TRUE(initialisation_noms(d).ok());
      d.eleve_courant = 1;
      const EtatRecords e = initialisation_records(d);
      EXPECT_TRUE(e.creation.ok()) << e.creation.message();
      lu.message = e.lecture.message();
      break;
    }
  }
  return lu;
}

struct CasHostile {
  const char* nom;
  // Spoils the school; returns why the case cannot be made here, or "".
  std::function<std::string()> poser;
  Lecteur lecteur;
  const char* message;  // what the reader must say ("" : nothing to say)
  // What must hold afterwards, in memory and in the folder.
  std::function<void(const Donnees&)> ensuite;
};

void PrintTo(const CasHostile& c, std::ostream* os) { *os << c.nom; }

std::function<std::string()> fifo(const char* nom) {
  return [nom] {
    fs::remove(nom);
    return ::mkfifo(nom, 0644) == 0 ? std::string() : std::string("mkfifo impossible");
  };
}

std::function<std::string()> lien_zero(const char* nom) {
  return [nom] {
    fs::remove(nom);
    fs::create_symlink("/dev/zero", nom);
    return std::string();
  };
}

// In a folder others can write, a data file made a link to a file of whoever runs the program:
// a sound file of ours, which must never be read (nor then written back into the folder).
std::function<std::string()> lien_vers_un_autre_fichier(const char* nom, std::string contenu) {
  return [nom, contenu] {
    fs::create_directories("chez-un-autre");
    ecrire_octets("chez-un-autre/" + std::string(nom), contenu);
    fs::remove(nom);
    fs::create_symlink("chez-un-autre/" + std::string(nom), nom);
    return std::string();
  };
}

std::function<std::string()> dossier(const char* nom) {
  return [nom] {
    fs::remove(nom);
    fs::create_directory(nom);
    return std::string();
  };
}

std::function<std::string()> octets(const char* nom, std::string contenu) {
  return [nom, contenu] {
    ecrire_octets(nom, contenu);
    return std::string();
  };
}

// Permissions do not stop root: these cases run as an unprivileged user (sans_privileges.sh).
std::function<std::string()> illisible(const char* nom) {
  return [nom] {
    if (!test::permissions_effectives()) return std::string("les droits ne limitent pas root");
    ::chmod(nom, 0);
    return std::string();
  };
}

void classe_sans_eleves(const Donnees& d) {
  EXPECT_EQ(d.nb_eleves, 0);
  EXPECT_EQ(nb_lignes_eleves(d), 0);
}

void parametres_par_defaut(const Donnees& d) {
  EXPECT_EQ(d.mot_de_passe_maitre, "");
  EXPECT_EQ(d.nbx_niveau[1], "5");
  EXPECT_EQ(d.tables_niveau[1][7], 7);
}

void podium_vide_fichier_laisse(const Donnees& d) {
  EXPECT_EQ(d.record100_temps[1], "1001");
  EXPECT_EQ(d.recordmulti_nombre[1], "0");
}

void rien(const Donnees&) {}

const std::string mega_et_un(std::size_t mo) { return std::string((mo << 20) + 1, 'x'); }

class DossierHostile : public test::DossierTemporaire,
                       public ::testing::WithParamInterface<CasHostile> {};

TEST_P(DossierHostile, CeQuiDoitSePasser) {
  const CasHostile& cas = GetParam();
  ecole();
  if (auto impossible = cas.poser(); !impossible.empty()) GTEST_SKIP() << impossible;
  const Lu lu = lire(cas.lecteur);
  EXPECT_EQ(lu.message, cas.message);
  cas.ensuite(lu.d);
}

INSTANTIATE_TEST_SUITE_P(
    Hostiles, DossierHostile,
    ::testing::Values(
        // A named pipe waits for a writer forever: refused without opening it for good.
        CasHostile{"TubeALaPlaceDeLaListeDesClasses", fifo("classes"), Lecteur::classes,
                   "Impossible de lire classes : ce n'est pas un fichier",
                   [](const Donnees& d) { EXPECT_EQ(d.nb_classes, 0); }},
        CasHostile{"TubeALaPlaceDesNoms", fifo("classe.001"), Lecteur::noms,
                   "Impossible de lire classe.001 : ce n'est pas un fichier", classe_sans_eleves},
        CasHostile{"TubeALaPlaceDesRecords", fifo("record1.001"), Lecteur::records,
                   "Impossible de lire record1.001 : ce n'est pas un fichier",
                   [](const Donnees& d) {
                     podium_vide_fichier_laisse(d);
                     EXPECT_TRUE(fs::is_fifo("record1.001"));
                   }},
        // A device is endless: never read until the memory runs out.
        CasHostile{"LienVersDevZeroPourLaListeDesClasses", lien_zero("classes"), Lecteur::classes,
                   "Impossible de lire classes : ce n'est pas un fichier",
                   [](const Donnees& d) {
                     EXPECT_FALSE(d.premier_lancement) << "no first class over it";
                     EXPECT_TRUE(fs::is_symlink("classes"));
                   }},
        CasHostile{"LienVersDevZeroPourLesRecords", lien_zero("record1.001"), Lecteur::records,
                   "Impossible de lire record1.001 : ce n'est pas un fichier",
                   [](const Donnees& d) {
                     podium_vide_fichier_laisse(d);
                     EXPECT_TRUE(fs::is_symlink("record1.001"));
                   }},
        // A link is never followed, whatever it leads to.
        CasHostile{"LienVersLesNomsDUnAutre",
                   lien_vers_un_autre_fichier("classe.001", fichier_noms_de(3)), Lecteur::noms,
                   "Impossible de lire classe.001 : ce n'est pas un fichier", classe_sans_eleves},
        CasHostile{"LienVersLesOptionsDUnAutre",
                   lien_vers_un_autre_fichier("options.001", options_completes), Lecteur::options,
                   "Impossible de lire options.001 : ce n'est pas un fichier",
                   parametres_par_defaut},
        CasHostile{"LienVersLaListeDesClassesDUnAutre",
                   lien_vers_un_autre_fichier("classes", "CM1\r\nCM2\r\n"), Lecteur::classes,
                   "Impossible de lire classes : ce n'est pas un fichier",
                   [](const Donnees& d) { EXPECT_EQ(d.nb_classes, 0); }},
        // Far larger than anything the program writes.
        CasHostile{"ListeDesClassesDeDeuxMo", octets("classes", mega_et_un(1)), Lecteur::classes,
                   "Impossible de lire classes : fichier trop grand (plus de 1 Mo)",
                   [](const Donnees& d) { EXPECT_EQ(d.nb_classes, 0); }},
        CasHostile{"NomsDePlusDeQuatreMo", octets("classe.001", "zz\r\n" + mega_et_un(4)),
                   Lecteur::noms,
                   "Impossible de lire classe.001 : fichier trop grand (plus de 4 Mo)",
                   classe_sans_eleves},
        CasHostile{"OptionsDePlusDUnMo", octets("options.001", options_completes + mega_et_un(1)),
                   Lecteur::options,
                   "Impossible de lire options.001 : fichier trop grand (plus de 1 Mo)",
                   parametres_par_defaut},
        CasHostile{"RecordsDePlusDUnMo", octets("record1.001", mega_et_un(1)), Lecteur::records,
                   "Impossible de lire record1.001 : fichier trop grand (plus de 1 Mo)",
                   [](const Donnees& d) {
                     podium_vide_fichier_laisse(d);
                     EXPECT_EQ(fs::file_size("record1.001"), (1u << 20) + 1) << "left alone";
                   }},
        // More pupils than the program holds: 35 read, the other five kept as they are.
        CasHostile{"QuaranteEleves", octets("classe.001", fichier_noms_de(40)), Lecteur::noms, "",
                   [](const Donnees& d) {
                     EXPECT_EQ(d.nb_eleves, 35);
                     EXPECT_EQ(nb_lignes_eleves(d), 40);
                     Donnees copie = d;
                     ASSERT_TRUE(sauvegarde_noms(copie).ok());
                     EXPECT_EQ(lire_octets("classe.001"), fichier_noms_de(40));
                   }},
        CasHostile{"NomsIllisibles", illisible("classe.001"), Lecteur::noms,
                   "Impossible de lire classe.001 : accès refusé", classe_sans_eleves},
        CasHostile{"OptionsIllisibles", illisible("options.001"), Lecteur::options,
                   "Impossible de lire options.001 : accès refusé", parametres_par_defaut},
        CasHostile{"NomsVides", octets("classe.001", ""), Lecteur::noms,
                   "Impossible de lire classe.001 : le fichier est vide", classe_sans_eleves},
        // A folder in a file's place.
        CasHostile{"DossierALaPlaceDesNoms", dossier("classe.001"), Lecteur::noms,
                   "Impossible de lire classe.001 : un dossier porte ce nom", classe_sans_eleves},
        CasHostile{"DossierALaPlaceDesOptions", dossier("options.001"), Lecteur::options,
                   "Impossible de lire options.001 : un dossier porte ce nom",
                   parametres_par_defaut},
        CasHostile{"DossierALaPlaceDeLaListeDesClasses", dossier("classes"), Lecteur::classes,
                   "Impossible de lire classes : un dossier porte ce nom", rien},
        CasHostile{"DossierALaPlaceDesRecords", dossier("record1.001"), Lecteur::records,
                   "Impossible de lire record1.001 : un dossier porte ce nom",
                   [](const Donnees& d) {
                     podium_vide_fichier_laisse(d);
                     EXPECT_TRUE(fs::is_directory("record1.001"));
                   }},
        // Numbers wider than 32 bits saturate instead of wrapping around to 1.
        CasHostile{"Niveau4294967297", octets("classe.001", fichier_noms_de(1, "4294967297")),
                   Lecteur::records, "",
                   [](const Donnees& d) {
                     EXPECT_EQ(entier(d.niveau_eleve[1]), 2147483647);
                     EXPECT_EQ(nom_fichier_records(d), "record.001");
                     EXPECT_FALSE(fs::exists("record7.001"));
                     EXPECT_FALSE(fs::exists("record1.001"));
                     EXPECT_FALSE(sauvegarde_records(d).ok());
                     EXPECT_FALSE(fs::exists("record.001"));
                   }},
        CasHostile{"DrapeauDeTable4294967297",
                   [] {
                     std::string o = options_completes;
                     o.replace(o.rfind(" 1, 0"), 2, "4294967297");  // table 2 of level 4
                     ecrire_octets("options.001", o);
                     return std::string();
                   },
                   Lecteur::options, "",
                   [](const Donnees& d) {
                     EXPECT_EQ(d.choix_table[2][3], 1);
                     EXPECT_EQ(d.tables_niveau[3][2], 2);
                     EXPECT_EQ(d.choix_table[2][4], 2147483647);
                     EXPECT_EQ(d.tables_niveau[4][2], 0) << "not asked";
                   }}),
    [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace vimbalo
