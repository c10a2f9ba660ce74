// Two computers on one network share whose clients keep what they saw of the files (sshfs with
// its default options: sizes and attributes kept for seconds): two sshfs mounts of one folder,
// served by an sshd of the test's own on the loopback. Each one saves a turn right after the
// other's: no turn and no attempt may be lost, although each client believes the files are still
// the size it saw last.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/classe/noms.h"
#include "data/classe/options.h"
#include "data/classe/records.h"
#include "data/faits/faits.h"
#include "data/fichiers/fichier_texte.h"
#include "data/partage/vues_de_verrou.h"
#include "data/tour/enregistrement_tour.h"
#include "tests/support/fichiers_bruts.h"

namespace vimbalo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool executable(const char* chemin) { return ::access(chemin, X_OK) == 0; }

int commande(const std::string& c) { return std::system((c + " >/dev/null 2>&1").c_str()); }

// A port of the loopback that nobody listens on now.
int port_libre() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t l = sizeof a;
  int port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

// The server and its two clients, made once for the suite and taken down after it. `pourquoi`
// says why they could not be made: the tests are skipped then.
class Partage {
 public:
  Partage() { pourquoi_ = monter(); }
  ~Partage() {
    for (const auto& m : {m1_, m2_})
      if (!m.empty()) commande("fusermount3 -u -z '" + m.string() + "'");
    if (sshd_ > 0) {
      ::kill(sshd_, SIGTERM);
      ::waitpid(sshd_, nullptr, 0);
    }
    std::error_code e;
    if (!racine_.empty()) fs::remove_all(racine_, e);
  }
  const std::string& pourquoi() const { return pourquoi_; }
  const fs::path& serveur() const { return partage_; }
  const fs::path& client1() const { return m1_; }
  const fs::path& client2() const { return m2_; }

 private:
  std::string monter() {
    if (!executable("/usr/bin/sshfs") || !executable("/usr/sbin/sshd") ||
        !executable("/usr/bin/ssh-keygen"))
      return "sshfs, sshd ou ssh-keygen absent (paquets sshfs et openssh-server)";
    if (::access("/dev/fuse", R_OK | W_OK) != 0) return "/dev/fuse inutilisable ici";
    const passwd* moi = ::getpwuid(::geteuid());
    if (!moi) return "utilisateur inconnu";
    char modele[] = "/tmp/vimbalo-sshfs.XXXXXX";
    if (!::mkdtemp(modele)) return "dossier temporaire impossible";
    racine_ = modele;
    partage_ = racine_ / "partage";
    m1_ = racine_ / "poste1";
    m2_ = racine_ / "poste2";
    for (const auto& d : {partage_, m1_, m2_}) fs::create_directory(d);
    const std::string r = racine_.string();
    if (commande("ssh-keygen -q -t ed25519 -N '' -f '" + r + "/hote'") != 0 ||
        commande("ssh-keygen -q -t ed25519 -N '' -f '" + r + "/client'") != 0)
      return "ssh-keygen a échoué";
    fs::copy_file(racine_ / "client.pub", racine_ / "autorisees");
    // Privilege separation wants this folder when sshd runs as root.
    if (::geteuid() == 0) fs::create_directories("/run/sshd");
    const int port = port_libre();
    {
      std::ofstream c(racine_ / "sshd_config");
      c << "Port " << port << "\nListenAddress 127.0.0.1\nHostKey " << r << "/hote\n"
        << "AuthorizedKeysFile " << r << "/autorisees\nPasswordAuthentication no\n"
        << "KbdInteractiveAuthentication no\nPermitRootLogin prohibit-password\nUsePAM no\n"
        << "StrictModes no\nPidFile none\nSubsystem sftp internal-sftp\n";
    }
    sshd_ = ::fork();
    if (sshd_ == 0) {
      const std::string config = r + "/sshd_config", journal = r + "/sshd.log";
      ::execl("/usr/sbin/sshd", "/usr/sbin/sshd", "-D", "-f", config.c_str(), "-E", journal.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    if (sshd_ < 0) return "fork impossible";
    // Default caching: only what ssh itself needs is given.
    const auto monter_un = [&](const fs::path& point) {
      return "sshfs -p " + std::to_string(port) + " -o IdentityFile='" + r +
             "/client' -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null"
             " -o BatchMode=yes '" +
             moi->pw_name + "@127.0.0.1:" + partage_.string() + "' '" + point.string() + "'";
    };
    // The server takes a moment to listen: tried again for a few seconds.
    bool monte = false;
    for (int essai = 0; essai < 50 && !monte; ++essai) {
      monte = commande(monter_un(m1_)) == 0;
      if (!monte) std::this_thread::sleep_for(100ms);
    }
    if (!monte) {
      m1_.clear();
      m2_.clear();
      return "le montage sshfs a échoué (FUSE inutilisable ici ?)";
    }
    if (commande(monter_un(m2_)) != 0) {
      m2_.clear();
      return "le second montage sshfs a échoué";
    }
    return {};
  }

  std::string pourquoi_;
  fs::path racine_, partage_, m1_, m2_;
  pid_t sshd_ = -1;
};

// A class of twelve pupils with a history each in the fact file: a file cut short on reading
// loses the lines past the cut.
constexpr int nb_eleves = 12;

void ecrire_classe(const fs::path& dossier) {
  std::string roster = "zz\r\n", faits = "Vimbalo faits 1,seuil=3\r\n";
  for (int e = 1; e <= nb_eleves; ++e) {
    const std::string prenom = "Eleve" + std::to_string(e);
    roster += prenom + ",,1,0,0,0,0,0,0\r\n";
    faits += prenom + ",1x1=4/4/9/2026-12-01\r\n";
  }
  test::ecrire_octets(dossier / "classe.001", roster);
  test::ecrire_octets(dossier / "faits.001", faits);
}

// One computer, as the play screen leaves its data for the end-of-turn save.
struct Poste {
  fs::path dossier;
  Donnees d;
};

void charger(Poste& p, int eleve) {
  fs::current_path(p.dossier);
  p.d.classe_courante = 1;
  initialisation_options(p.d);
  initialisation_noms(p.d);
  p.d.eleve_courant = eleve;
  p.d.niveau_courant = 1;
  initialisation_records(p.d);
  p.d.jeu_100 = true;
  p.d.nbx_niveau[1].assign(1, '5');
}

// A pupil clicks his first name: his podium and his own facts are read, as the play screen does.
void choisir(Poste& p) {
  fs::current_path(p.dossier);
  initialisation_records(p.d);
  lecture_faits_eleve(1, p.d.prenom[static_cast<std::size_t>(p.d.eleve_courant)]);
}

ResultatTour jouer(Poste& p, int tour) {
  fs::current_path(p.dossier);
  p.d.nb_bonnes_reponses = 5;
  p.d.duree = 10 + tour;
  p.d.tentatives_tour = {{7, 8, IssueEssai::juste, 12, 20261224},
                         {6, 8, IssueEssai::faux, 0, 20261224}};
  return enregistrement_du_tour(p.d);
}

class MontageReseau : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { partage_ = new Partage; }
  static void TearDownTestSuite() {
    fs::current_path("/");
    delete partage_;
    partage_ = nullptr;
  }
  void SetUp() override {
    if (!partage_->pourquoi().empty())
      GTEST_SKIP() << "pas de partage réseau de test : " << partage_->pourquoi();
    ancien_ = fs::current_path();
  }
  void TearDown() override {
    if (!ancien_.empty()) fs::current_path(ancien_);
  }
  static Partage* partage_;
  fs::path ancien_;
};

Partage* MontageReseau::partage_ = nullptr;

// A pupil chooses his name on each computer, both play, one ends right after the other: the
// second client still believes the podium and the fact file have the size it saw at the choice.
TEST_F(MontageReseau, DeuxPostesQuiSeSuiventNePerdentRien) {
  ecrire_classe(partage_->serveur());
  Poste p1{partage_->client1(), {}}, p2{partage_->client2(), {}};
  charger(p1, 1);
  charger(p2, 2);
  ASSERT_EQ(p2.d.nb_eleves, nb_eleves);

  constexpr int tours = 6;
  for (int t = 0; t < tours; ++t) {
    choisir(p1);
    choisir(p2);
    for (Poste* p : {&p1, &p2}) {
      const ResultatTour r = jouer(*p, t);
      EXPECT_FALSE(r.classe_changee || r.eleve_introuvable) << "tour " << t;
      // A file read cut short is refused, never written back: said, and tried again next turn.
      if (!r.statut.ok()) ADD_FAILURE() << "tour " << t << " : " << r.statut.message();
      if (!r.faits.ok()) ADD_FAILURE() << "tour " << t << " : " << r.faits.message();
    }
  }

  // Read on the server itself, past every client's cache.
  fs::current_path(partage_->serveur());
  Donnees d;
  d.classe_courante = 1;
  initialisation_noms(d);
  ASSERT_EQ(d.nb_eleves, nb_eleves) << "pupils' lines lost from the roster";
  EXPECT_EQ(d.nb_parties_100[1], " " + std::to_string(tours));
  EXPECT_EQ(d.nb_parties_100[2], " " + std::to_string(tours));
  const LectureFaits lu = lecture_faits(1);
  ASSERT_TRUE(lu.ecrivable()) << lu.raison;
  EXPECT_TRUE(lu.fichier.illisibles.empty());
  for (int e = 1; e <= nb_eleves; ++e) {
    const FaitsEleve* f = lu.fichier.eleve("Eleve" + std::to_string(e));
    ASSERT_NE(f, nullptr) << "history of pupil " << e << " lost";
    EXPECT_EQ(f->fait(1, 1).posees, 4) << e;
    EXPECT_EQ(f->fait(7, 8).posees, e <= 2 ? tours : 0) << e;
  }
}

// The file as a client that kept an older, shorter size reads it: whole, to its end.
TEST_F(MontageReseau, UnFichierAgrandiParLAutrePosteEstLuJusquAuBout) {
  const fs::path nom = "grandit.txt";
  test::ecrire_octets(partage_->client1() / nom, "un\r\n");
  fs::current_path(partage_->client2());
  ASSERT_EQ(read_file(nom, max_octets_fichier).bytes, "un\r\n");
  std::string long_texte;
  for (int i = 0; i < 40; ++i) long_texte += "ligne " + std::to_string(i) + "\r\n";
  // Written beside, then renamed over, as every save of the program writes.
  test::ecrire_octets(partage_->client1() / ".grandit.tmp", long_texte);
  fs::rename(partage_->client1() / ".grandit.tmp", partage_->client1() / nom);
  EXPECT_EQ(read_file(nom, max_octets_fichier).bytes, long_texte);
  EXPECT_EQ(read_file_lines(nom, max_octets_fichier, Relecture::avant_reecriture).lines->size(),
            40u);
}

// The clock a lock's first sighting is written down with is the server's: a file made through
// either client is stamped as a file made on the server itself (to the second: sftp says no
// more), and nothing is left behind.
TEST_F(MontageReseau, LHeureDuDossierEstCelleDuServeur) {
  test::ecrire_octets(partage_->serveur() / "avant", "x");
  struct stat st {};
  ASSERT_EQ(::stat((partage_->serveur() / "avant").c_str(), &st), 0);
  for (const auto& client : {partage_->client1(), partage_->client2()}) {
    const auto heure = heure_du_dossier(client.string() + "/");
    ASSERT_TRUE(heure) << client;
    EXPECT_GE(*heure / 1'000'000'000LL, static_cast<long long>(st.st_mtim.tv_sec));
  }
  for (const auto& f : fs::directory_iterator(partage_->serveur()))
    EXPECT_NE(f.path().extension(), ".tmp") << f.path();
}

}  // namespace
}  // namespace vimbalo
