// One data folder shared by Linux and Windows: two computers, or a Linux program and a Windows
// program (wine) of one computer. A lock names a computer and a process, and the process numbers
// of one system mean nothing to the other: a lock whose key is not this running system's is
// another computer's, never judged by its process number, taken over only after its time limit.
// Built and run on both systems.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "data/fichiers/machine.h"
#include "data/partage/verrou.h"
#include "tests/donnees_windows/horloge_avancee.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"

namespace vimbalo {
namespace {

using namespace std::chrono_literals;

bool cle_windows(const std::string& cle) { return cle.find("/windows-") != std::string::npos; }

// The key that a program of the other system of this very computer writes: Linux's
// "<host>/<boot id>/<process-id namespace>", Windows' "<host>/windows-<start of the system>".
std::string cle_de_l_autre_systeme(const std::string& hote) {
  return cle_windows(identite_locale().cle)
             ? hote + "/0f3c2a4e-1b2c-4d5e-8f90-123456789abc/pid:[4026531836]"
             : hote + "/windows-133497036000000000";
}

// A process number that runs nothing here.
long pid_sans_processus() {
  for (long pid = 4'000'000; pid > 1000; pid -= 7919)
    if (!processus_vivant(pid)) return pid;
  return 0;
}

std::string texte_verrou(const std::string& hote, long pid, const std::string& cle) {
  return "Vimbalo : verrou du dossier des données (il disparaît de lui-même)\nhote=" + hote +
         "\npid=" + std::to_string(pid) + "\nheure=" + std::to_string(heure_murale()) +
         "\ncle=" + cle + "\njeton=0123456789abcdef\n";
}

class VerrouEntreSystemes : public test::DossierTemporaire {};

TEST_F(VerrouEntreSystemes, LaCleDeCeSystemeNeRessembleJamaisAUneCleDeLAutre) {
  const Identite moi = identite_locale();
  ASSERT_FALSE(moi.cle.empty());
  EXPECT_TRUE(moi.cle.starts_with(moi.hote + "/")) << moi.cle;
  EXPECT_NE(cle_de_l_autre_systeme(moi.hote), moi.cle);
  EXPECT_NE(cle_windows(cle_de_l_autre_systeme(moi.hote)), cle_windows(moi.cle));
}

TEST_F(VerrouEntreSystemes, UnVerrouDeLAutreSystemeDeCetOrdinateurNEstPasJugeParSonProcessus) {
  const long pid = pid_sans_processus();
  ASSERT_GT(pid, 0);
  const std::string hote = identite_locale().hote;
  const std::string texte = texte_verrou(hote, pid, cle_de_l_autre_systeme(hote));
  test::ecrire_octets(".verrou", texte);
  test::HorlogeAvancee horloge;
  // Its process number runs nothing here, which says nothing of the other system: waited for.
  const TentativeVerrou t = prendre_verrou(".verrou", {30s, 5s});
  EXPECT_FALSE(t.tenu());
  ASSERT_TRUE(t.occupant);
  EXPECT_FALSE(t.occupant->meme_machine);
  EXPECT_TRUE(t.raison().starts_with("occupé par l'ordinateur « " + hote + " »")) << t.raison();
  EXPECT_EQ(test::lire_octets(".verrou"), texte);
}

TEST_F(VerrouEntreSystemes,
       UnVerrouDeLAutreSystemeEstReprisApresSonDelaiCommeCeluiDUnAutreOrdinateur) {
  const std::string hote = identite_locale().hote;
  test::ecrire_octets(".verrou",
                      texte_verrou(hote, pid_sans_processus(), cle_de_l_autre_systeme(hote)));
  test::HorlogeAvancee horloge;
  const TentativeVerrou t = prendre_verrou(".verrou", {30s, 40s});
  EXPECT_TRUE(t.tenu()) << t.raison();
  EXPECT_GE(horloge.ecoule(), 30s);
}

TEST_F(VerrouEntreSystemes, UnVerrouDUnProgrammeFiniDeCeSystemeEstReprisAussitot) {
  const Identite moi = identite_locale();
  test::ecrire_octets(".verrou", texte_verrou(moi.hote, pid_sans_processus(), moi.cle));
  test::HorlogeAvancee horloge;
  const TentativeVerrou t = prendre_verrou(".verrou", {30s, 0ms});
  EXPECT_TRUE(t.tenu()) << t.raison();
  EXPECT_LT(horloge.ecoule(), 1s);
}

}  // namespace
}  // namespace vimbalo
