// What only Windows meets, below data/: names in UTF-16, the bytes as written, the names Windows
// forbids, a file another program holds open, links (reparse points), the process numbers, the
// user's folders, the wake-up watch, the reasons in French.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/plateforme/dossiers.h"
#include "data/plateforme/erreurs.h"
#include "data/plateforme/fichiers_systeme.h"
#include "data/plateforme/guet.h"
#include "data/plateforme/processus.h"
#include "data/plateforme/windows/windows_commun.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::plateforme {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class PlateformeWindows : public test::DossierTemporaire {};

int creer(const std::string& nom, std::string_view octets) {
  Fichier f = creer_exclusif(nom);
  if (!f.ouvert()) return f.erreur();
  if (const int e = f.ecrire_tout(octets); e != 0) return e;
  return f.fermer();
}

// The bytes of a file as Windows itself reads them, by its UTF-16 name.
std::string octets_de(const std::wstring& nom) {
  windows::Poignee h(::CreateFileW(nom.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, 0, nullptr));
  if (!h.valide()) return "<illisible>";
  std::string octets(4096, '\0');
  DWORD lus = 0;
  ::ReadFile(h.get(), octets.data(), static_cast<DWORD>(octets.size()), &lus, nullptr);
  octets.resize(lus);
  return octets;
}

struct NomLarge {
  const char* utf8;
  const wchar_t* utf16;
};

TEST_F(PlateformeWindows, UnNomUtf8EstLeMemeNomPourWindowsEtRevientTelQuel) {
  for (const NomLarge n :
       {NomLarge{"élève", L"\u00e9l\u00e8ve"}, NomLarge{"Œuf à 2 €", L"\u0152uf \u00e0 2 \u20ac"},
        NomLarge{"日本語", L"\u65e5\u672c\u8a9e"},
        NomLarge{"fusée 🚀.txt", L"fus\u00e9e \U0001F680.txt"}}) {
    ASSERT_EQ(creer(n.utf8, "a\r\nb"), 0) << n.utf8;
    EXPECT_EQ(octets_de(n.utf16), "a\r\nb") << n.utf8;
    const auto noms = lister_le_dossier(".");
    EXPECT_NE(std::find(noms.begin(), noms.end(), n.utf8), noms.end()) << n.utf8;
    ASSERT_TRUE(regarder(n.utf8).etat) << n.utf8;
    EXPECT_EQ(regarder(n.utf8).etat->genre, Genre::fichier);
    EXPECT_EQ(supprimer(n.utf8), 0);
  }
  // Bytes that are no UTF-8 name nothing: refused, nothing made.
  EXPECT_EQ(creer_exclusif("caf\xe9").erreur(), EILSEQ);
  EXPECT_TRUE(lister_le_dossier(".").empty());
}

TEST_F(PlateformeWindows, LesOctetsSontEcritsEtLusTelsQuelsSansTraduireLesFinsDeLigne) {
  std::string tous;
  for (int c = 0; c < 256; ++c) tous += static_cast<char>(c);
  tous += "\r\n\n\r\x1a\r\n";
  ASSERT_EQ(creer("classe.001", tous), 0);
  ASSERT_TRUE(regarder("classe.001").etat);
  EXPECT_EQ(regarder("classe.001").etat->taille, tous.size());
  Fichier f = ouvrir_en_lecture("classe.001");
  ASSERT_TRUE(f.ouvert());
  std::string lu(tous.size() + 16, '\0');
  std::size_t n = 0;
  for (Lu l; (l = f.lire(lu.data() + n, lu.size() - n)).octets > 0;) n += l.octets;
  lu.resize(n);
  EXPECT_EQ(lu, tous);
  // Added at the end, as the journal adds its lines.
  Fichier ajout = ouvrir_en_ajout("classe.001");
  ASSERT_TRUE(ajout.ouvert());
  ASSERT_EQ(ajout.ecrire_tout("fin\r\n"), 0);
  ASSERT_EQ(ajout.fermer(), 0);
  EXPECT_EQ(octets_de(L"classe.001"), tous + "fin\r\n");
}

struct CasNomInterdit {
  const char* nom;
  int code;
  const char* raison;
};

constexpr int nom_refuse = windows::base_windows + ERROR_INVALID_NAME;
constexpr const char* peripherique = "ce nom désigne un périphérique, pas un fichier";
constexpr const char* refuse = "nom de fichier refusé par Windows";

class NomsInterdits : public test::DossierTemporaire,
                      public ::testing::WithParamInterface<CasNomInterdit> {};

TEST_P(NomsInterdits, NeSontNiCreesNiDonnesEtRienNestPerdu) {
  const CasNomInterdit c = GetParam();
  ASSERT_EQ(creer("classe.001", "ancien"), 0);
  EXPECT_EQ(creer_exclusif(c.nom).erreur(), c.code);
  EXPECT_EQ(raison_systeme(c.code), c.raison);
  EXPECT_EQ(creer_dossier(c.nom), nom_refuse);
  // Renamed onto such a name, a file would land elsewhere (Windows drops a trailing dot) or on a
  // device: refused, the file where it was.
  EXPECT_EQ(renommer("classe.001", c.nom), nom_refuse);
  EXPECT_EQ(test::noms_du_dossier(), (std::vector<std::string>{"classe.001"}));
  EXPECT_EQ(octets_de(L"classe.001"), "ancien");
}

INSTANTIATE_TEST_SUITE_P(Windows, NomsInterdits,
                         ::testing::Values(CasNomInterdit{"CON", ENODEV, peripherique},
                                           CasNomInterdit{"con.txt", ENODEV, peripherique},
                                           CasNomInterdit{"AUX", ENODEV, peripherique},
                                           CasNomInterdit{"NUL", ENODEV, peripherique},
                                           CasNomInterdit{"Prn.001", ENODEV, peripherique},
                                           CasNomInterdit{"COM1", ENODEV, peripherique},
                                           CasNomInterdit{"lpt9.txt", ENODEV, peripherique},
                                           CasNomInterdit{"classe.001.", nom_refuse, refuse},
                                           CasNomInterdit{"classe.001 ", nom_refuse, refuse},
                                           CasNomInterdit{"CM1 : A", nom_refuse, refuse},
                                           CasNomInterdit{"a<b>", nom_refuse, refuse},
                                           CasNomInterdit{"oui|non", nom_refuse, refuse},
                                           CasNomInterdit{"quoi?", nom_refuse, refuse},
                                           CasNomInterdit{"\"cite\"", nom_refuse, refuse}),
                         [](const auto& info) { return "Cas" + std::to_string(info.index); });

TEST_F(PlateformeWindows, LesNomsVoisinsDesPeripheriquesSontPermis) {
  for (const char* nom : {"CONSOLE", "COM10", "NULS.txt", "auxiliaire", ".verrou",
                          ".verrou.reprise", "nom.002.supprimee", "classe.000"})
    EXPECT_EQ(creer(nom, "x"), 0) << nom;
  EXPECT_EQ(test::noms_du_dossier().size(), 8u);
}

// Another program (an editor, a backup) holds the file open without letting it be replaced.
class TenuAilleurs {
 public:
  explicit TenuAilleurs(const wchar_t* nom)
      : h_(::CreateFileW(nom, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  bool tenu() const { return h_.valide(); }
  void lacher() { h_.fermer(); }

 private:
  windows::Poignee h_;
};

constexpr int partage_refuse = windows::base_windows + ERROR_SHARING_VIOLATION;

TEST_F(PlateformeWindows, UnFichierOuvertAilleursNEstNiRemplaceNiSupprimeEtResteIntact) {
  ASSERT_EQ(creer("classe.001", "ancien"), 0);
  ASSERT_EQ(creer(".classe.001.nouveau.tmp", "nouveau"), 0);
  TenuAilleurs editeur(L"classe.001");
  ASSERT_TRUE(editeur.tenu());
  EXPECT_EQ(renommer(".classe.001.nouveau.tmp", "classe.001"), partage_refuse);
  EXPECT_EQ(supprimer("classe.001"), partage_refuse);
  EXPECT_EQ(raison_systeme(partage_refuse),
            "fichier ouvert par un autre programme (fermez-le, puis recommencez)");
  editeur.lacher();
  EXPECT_EQ(octets_de(L"classe.001"), "ancien");
  // Once it is closed, the same rename goes through.
  EXPECT_EQ(renommer(".classe.001.nouveau.tmp", "classe.001"), 0);
  EXPECT_EQ(octets_de(L"classe.001"), "nouveau");
  EXPECT_EQ(test::noms_du_dossier(), (std::vector<std::string>{"classe.001"}));
}

TEST_F(PlateformeWindows, UnFichierOuvertUnInstantNEmpechePasLeRemplacement) {
  ASSERT_EQ(creer("classe.001", "ancien"), 0);
  ASSERT_EQ(creer(".classe.001.nouveau.tmp", "nouveau"), 0);
  auto editeur = std::make_unique<TenuAilleurs>(L"classe.001");
  ASSERT_TRUE(editeur->tenu());
  // Closed by its program while the rename is being tried again.
  std::thread fermeture([&] {
    ::Sleep(50);
    editeur->lacher();
  });
  EXPECT_EQ(renommer(".classe.001.nouveau.tmp", "classe.001"), 0);
  fermeture.join();
  EXPECT_EQ(octets_de(L"classe.001"), "nouveau");
}

TEST_F(PlateformeWindows, UnLienSymboliqueEstUnLienJamaisSuiviNiOuvert) {
  ASSERT_EQ(creer("cible", "dedans"), 0);
  constexpr DWORD sans_privilege = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  // Wine 8 says it made the link and makes nothing.
  if (!::CreateSymbolicLinkW(L"classe.001", L"cible", sans_privilege) || !existe("classe.001"))
    GTEST_SKIP() << "ce système ne crée pas de lien symbolique ici (erreur " << ::GetLastError()
                 << ")";
  const Regard lien = regarder("classe.001");
  ASSERT_TRUE(lien.etat);
  EXPECT_EQ(lien.etat->genre, Genre::lien);
  const Regard suivi = regarder("classe.001", Lien::suivi);
  ASSERT_TRUE(suivi.etat);
  EXPECT_EQ(suivi.etat->genre, Genre::fichier);
  EXPECT_EQ(ouvrir_en_lecture("classe.001").erreur(), ELOOP);
  EXPECT_TRUE(ouvrir_en_lecture("classe.001", Lien::suivi).ouvert());
  EXPECT_EQ(ouvrir_en_ajout("classe.001").erreur(), ELOOP);
  EXPECT_EQ(creer_exclusif("classe.001").erreur(), EEXIST);
  EXPECT_TRUE(existe("classe.001"));
  // The link goes, never what it leads to.
  EXPECT_EQ(supprimer("classe.001"), 0);
  EXPECT_EQ(octets_de(L"cible"), "dedans");
  EXPECT_EQ(test::noms_du_dossier(), (std::vector<std::string>{"cible"}));
}

struct CasGenre {
  DWORD type, attributs, etiquette;
  Genre genre;
};

TEST(GenreWindows, SeulsLesPointsDAnalyseQuiMenentAilleursSontDesLiens) {
  constexpr DWORD point = FILE_ATTRIBUTE_REPARSE_POINT;
  for (const CasGenre c : {
           CasGenre{FILE_TYPE_DISK, FILE_ATTRIBUTE_ARCHIVE, 0, Genre::fichier},
           CasGenre{FILE_TYPE_DISK, FILE_ATTRIBUTE_DIRECTORY, 0, Genre::dossier},
           // A symbolic link, to a file or to a folder, and a junction.
           CasGenre{FILE_TYPE_DISK, point | FILE_ATTRIBUTE_ARCHIVE, IO_REPARSE_TAG_SYMLINK,
                    Genre::lien},
           CasGenre{FILE_TYPE_DISK, point | FILE_ATTRIBUTE_DIRECTORY, IO_REPARSE_TAG_SYMLINK,
                    Genre::lien},
           CasGenre{FILE_TYPE_DISK, point | FILE_ATTRIBUTE_DIRECTORY, IO_REPARSE_TAG_MOUNT_POINT,
                    Genre::lien},
           // A file of a cloud folder (OneDrive) and a deduplicated one: the files themselves.
           CasGenre{FILE_TYPE_DISK, point | FILE_ATTRIBUTE_ARCHIVE, 0x9000601AUL, Genre::fichier},
           CasGenre{FILE_TYPE_DISK, point | FILE_ATTRIBUTE_ARCHIVE, 0x80000013UL, Genre::fichier},
           CasGenre{FILE_TYPE_DISK, point | FILE_ATTRIBUTE_DIRECTORY, 0x9000601AUL, Genre::dossier},
           // A device (CON, NUL) or a pipe: never a file.
           CasGenre{FILE_TYPE_CHAR, FILE_ATTRIBUTE_ARCHIVE, 0, Genre::autre},
           CasGenre{FILE_TYPE_PIPE, 0, 0, Genre::autre},
       })
    EXPECT_EQ(windows::genre_de(c.type, c.attributs, c.etiquette), c.genre)
        << c.type << " " << c.attributs << " " << c.etiquette;
}

TEST_F(PlateformeWindows, UnDossierPrendLeNomDUnDossierVideJamaisDUnDossierPlein) {
  ASSERT_EQ(creer_dossier(".archive.en-cours"), 0);
  ASSERT_EQ(creer(".archive.en-cours/classe.001", "x"), 0);
  ASSERT_EQ(creer_dossier("2027-06-30 CM1"), 0);
  EXPECT_EQ(renommer(".archive.en-cours", "2027-06-30 CM1"), 0);
  EXPECT_EQ(octets_de(L"2027-06-30 CM1/classe.001"), "x");
  ASSERT_EQ(creer_dossier("autre"), 0);
  ASSERT_EQ(creer("autre/f", "y"), 0);
  const int plein = renommer("2027-06-30 CM1", "autre");
  EXPECT_TRUE(plein == ENOTEMPTY || plein == EEXIST) << plein;
  EXPECT_EQ(renommer("autre/f", "2027-06-30 CM1"), EISDIR);
  EXPECT_EQ(supprimer("autre"), EISDIR);
  EXPECT_EQ(supprimer_dossier("autre"), ENOTEMPTY);
  EXPECT_EQ(creer_dossier("autre"), EEXIST);
}

TEST_F(PlateformeWindows, UnFichierTemporaireAUnNomNeuf) {
  fs::path a, b;
  Fichier fa = fichier_temporaire_unique(fs::current_path(), ".essai.", a);
  Fichier fb = fichier_temporaire_unique(fs::current_path(), ".essai.", b);
  ASSERT_TRUE(fa.ouvert() && fb.ouvert());
  EXPECT_NE(a, b);
  EXPECT_TRUE(fs::exists(a) && fs::exists(b));
  EXPECT_EQ(a.filename().wstring().size(), std::wstring(L".essai.").size() + 6);
}

TEST(ProcessusWindows, UnProcessusFiniEstMortUnVivantVitUnNumeroImpossibleNExistePas) {
  EXPECT_TRUE(processus_vivant(numero_de_processus()));
  for (const long impossible : {0L, -1L, -4242L}) EXPECT_FALSE(processus_vivant(impossible));
  EXPECT_FALSE(processus_vivant(static_cast<long>(1LL << 40)));
  // A child of this program, ended and waited for.
  wchar_t moi[MAX_PATH] = {};
  ASSERT_GT(::GetModuleFileNameW(nullptr, moi, MAX_PATH), 0u);
  std::wstring ligne = L"\"" + std::wstring(moi) + L"\" --gtest_list_tests --gtest_filter=-*";
  STARTUPINFOW demarrage{};
  demarrage.cb = sizeof demarrage;
  PROCESS_INFORMATION enfant{};
  ASSERT_TRUE(::CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                               nullptr, nullptr, &demarrage, &enfant));
  const long pid = static_cast<long>(enfant.dwProcessId);
  EXPECT_TRUE(processus_vivant(pid) || ::WaitForSingleObject(enfant.hProcess, 0) == WAIT_OBJECT_0);
  ::WaitForSingleObject(enfant.hProcess, INFINITE);
  EXPECT_FALSE(processus_vivant(pid)) << "fini, mais encore tenu par une poignée";
  ::CloseHandle(enfant.hThread);
  ::CloseHandle(enfant.hProcess);
  EXPECT_FALSE(processus_vivant(pid));
}

TEST(ProcessusWindows, LaMarqueDuDemarrageNeRessembleJamaisAUneMarqueLinux) {
  const std::string marque = marque_du_demarrage();
  ASSERT_TRUE(marque.starts_with("windows-")) << marque;
  EXPECT_EQ(marque.find('/'), std::string::npos);
  EXPECT_EQ(marque_du_demarrage(), marque);
  EXPECT_FALSE(nom_de_l_ordinateur().empty());
  EXPECT_NE(hasard_du_systeme(), hasard_du_systeme());
  const auto t = heure_locale(86400LL * 365 * 57);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->tm_year + 1900, 2026);
}

class Variable {
 public:
  Variable(const wchar_t* nom, const wchar_t* valeur) : nom_(nom) {
    wchar_t avant[32768];
    const DWORD n = ::GetEnvironmentVariableW(nom, avant, 32768);
    if (n > 0) avant_ = std::wstring(avant, n);
    ::SetEnvironmentVariableW(nom, valeur);
  }
  ~Variable() { ::SetEnvironmentVariableW(nom_, avant_ ? avant_->c_str() : nullptr); }

 private:
  const wchar_t* nom_;
  std::optional<std::wstring> avant_;
};

TEST(DossiersWindows, LesDonneesDeLApplicationTiennentLieuDeXdgDataHome) {
  {
    const Variable sans(L"XDG_DATA_HOME", nullptr);
    const auto appdata = variable_d_environnement("APPDATA");
    const auto donnees = variable_d_environnement("XDG_DATA_HOME");
    ASSERT_TRUE(appdata && donnees);
    EXPECT_TRUE(fs::path(*donnees).is_absolute()) << *donnees;
    EXPECT_EQ(fs::path(*donnees), fs::path(*appdata));
    const auto documents = variable_d_environnement("XDG_DOCUMENTS_DIR");
    ASSERT_TRUE(documents);
    EXPECT_TRUE(fs::path(*documents).is_absolute()) << *documents;
  }
  {
    const Variable donnee(L"XDG_DATA_HOME", L"D:\\Donn\u00e9es");
    EXPECT_EQ(variable_d_environnement("XDG_DATA_HOME"), "D:\\Données");
  }
  const Variable vide(L"VIMBALO_DOSSIER", L"");
  EXPECT_EQ(variable_d_environnement("VIMBALO_DOSSIER"), "");
  EXPECT_EQ(variable_d_environnement("VIMBALO_VARIABLE_ABSENTE"), std::nullopt);
  const auto personnel = dossier_personnel();
  ASSERT_TRUE(personnel);
  EXPECT_EQ(fs::path(*personnel), fs::path(*variable_d_environnement("USERPROFILE")));
}

TEST_F(PlateformeWindows, LeGuetSeReveilleQuandLeNomGuettePart) {
  ASSERT_EQ(creer(".verrou", "x"), 0);
  ASSERT_EQ(creer("classe.001", "x"), 0);
  Guet guet(".", ".verrou");
  ASSERT_NE(guet.reveil(), -1);
  EXPECT_FALSE(guet.libere());
  // Another name removed: the watch wakes, but the lock is not given back.
  ASSERT_EQ(supprimer("classe.001"), 0);
  attendre_reveil(guet.reveil(), 10s);
  EXPECT_FALSE(guet.libere());
  ASSERT_EQ(supprimer(".verrou"), 0);
  bool libere = false;
  for (int fois = 0; fois < 10 && !libere; ++fois) {
    attendre_reveil(guet.reveil(), 1s);
    libere = guet.libere();
  }
  EXPECT_TRUE(libere);
}

struct CasRaison {
  DWORD erreur;
  const char* raison;
};

TEST(RaisonsWindows, LesErreursDeWindowsDisentLesRaisonsDeToujours) {
  for (const CasRaison c :
       {CasRaison{ERROR_DISK_FULL, "disque plein"},
        CasRaison{ERROR_HANDLE_DISK_FULL, "disque plein"},
        CasRaison{windows::erreur_quota_depasse, "quota de disque dépassé"},
        CasRaison{ERROR_ACCESS_DENIED, "accès refusé"},
        CasRaison{ERROR_WRITE_PROTECT, "disque protégé en écriture"},
        CasRaison{ERROR_PATH_NOT_FOUND, "dossier introuvable"},
        CasRaison{ERROR_FILE_EXISTS, "un autre fichier ou dossier porte déjà ce nom"},
        CasRaison{ERROR_DIR_NOT_EMPTY, "un autre fichier ou dossier porte déjà ce nom"},
        CasRaison{ERROR_BAD_NETPATH, "serveur injoignable"},
        CasRaison{ERROR_NETNAME_DELETED, "serveur injoignable"},
        CasRaison{ERROR_FILENAME_EXCED_RANGE, "nom trop long"},
        CasRaison{ERROR_LOCK_VIOLATION,
                  "fichier ouvert par un autre programme (fermez-le, puis "
                  "recommencez)"},
        CasRaison{ERROR_INVALID_NAME, "nom de fichier refusé par Windows"},
        CasRaison{ERROR_LOGON_FAILURE, "connexion au serveur expirée, reconnectez-vous"}})
    EXPECT_EQ(raison_systeme(windows::code_de(c.erreur)), c.raison) << c.erreur;
  EXPECT_EQ(raison_systeme(windows::code_de(12345)), "erreur inattendue du système (code 12345)");
  EXPECT_EQ(raison_de_lecture(windows::code_de(ERROR_CRC)), "erreur de lecture sur le disque");
  EXPECT_EQ(code_systeme(std::error_code(ERROR_FILE_NOT_FOUND, std::system_category())), ENOENT);
  EXPECT_EQ(code_systeme(std::make_error_code(std::errc::no_space_on_device)), ENOSPC);
}

}  // namespace
}  // namespace vimbalo::plateforme
