// «Réponse sue en moins de … secondes»: the class's threshold, shown from its fact file, typed
// on the keyboard, written into the fact file's first line at the save.

#include <QKeyEvent>

#include "banc_gestion.h"

namespace vimbalo::test {
namespace {

class SeuilFaits : public BancGestion {};

TEST_F(SeuilFaits, LuTapeEtEnregistreDansLeFichierDesFaits) {
  ecole();
  ecrire("faits.001", {"Vimbalo faits 1,seuil=4", "Paul,2x2=1/1/8/2026-12-20"});
  Finstit& f = ouvrir();
  EXPECT_EQ(f.Tseuil.text(), "4");
  EXPECT_TRUE(f.Tseuil.visible() && f.Tseuil.enabled());
  EXPECT_EQ(f.Eseuil.caption(), "Réponse sue en moins de");
  EXPECT_EQ(f.Eseuil_secondes.caption(), "secondes");

  frappe(f.Tseuil, Qt::Key_Backspace, "");
  pave(f.Tseuil, "0");
  EXPECT_EQ(d_.seuil_faits, 4) << "0 seconds is no threshold";
  frappe(f.Tseuil, Qt::Key_Backspace, "");
  pave(f.Tseuil, "6");
  EXPECT_EQ(f.Tseuil.text(), "6");
  EXPECT_EQ(d_.seuil_faits, 6);
  // A letter empties the field, as in the other number fields; the last threshold stays.
  frappe(f.Tseuil, Qt::Key_A, "a");
  EXPECT_EQ(f.Tseuil.text(), "");
  EXPECT_EQ(d_.seuil_faits, 6);

  f.Bretour.click();
  EXPECT_EQ(octets("faits.001"), "Vimbalo faits 1,seuil=6\r\nPaul,2x2=1/1/8/2026-12-20\r\n");
}

TEST_F(SeuilFaits, ChaqueClasseLeSienEtTroisSansFichier) {
  ecole();
  ecrire("faits.002", {"Vimbalo faits 1,seuil=2"});
  Finstit& f = ouvrir();
  EXPECT_EQ(f.Tseuil.text(), "3");
  f.Bretour.click();
  EXPECT_FALSE(existe("faits.001")) << "the default needs no file";
}

}  // namespace
}  // namespace vimbalo::test
