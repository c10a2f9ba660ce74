// «Réponse sue en moins de … secondes»: the class's threshold, shown from its fact file, typed
// on the keyboard, written into the fact file's first line at the save; what the field shows is
// what the save writes.

#include <QKeyEvent>

#include "banc_gestion.h"

namespace vimbalo::test {
namespace {

class SeuilFaits : public BancGestion {
 protected:
  // All the field selected (Ctrl+A), as the teacher does before typing over it.
  void tout_choisir(Finstit& f) { frappe(f.Tseuil, Qt::Key_A, "", 0, Qt::ControlModifier); }
  // Digits on the main row, a comma, letters: each key with the text it types.
  void taper(Finstit& f, const std::string& texte) {
    for (const char c : texte) {
      const std::string t(1, c);
      if (c >= '0' && c <= '9')
        frappe(f.Tseuil, Qt::Key_0 + (c - '0'), t);
      else if (c == ',')
        frappe(f.Tseuil, Qt::Key_Comma, t);
      else
        frappe(f.Tseuil, Qt::Key_A + (c - 'a'), t);
    }
  }
};

TEST_F(SeuilFaits, LuTapeEtEnregistreDansLeFichierDesFaits) {
  ecole();
  ecrire("faits.001", {"Vimbalo faits 1,seuil=4", "Paul,2x2=1/1/8/2026-12-20"});
  {
    Finstit& f = ouvrir();
    EXPECT_EQ(f.Tseuil.text(), "4");
    EXPECT_TRUE(f.Tseuil.visible() && f.Tseuil.enabled());
    EXPECT_EQ(f.Eseuil.caption(), "Réponse sue en moins de");
    EXPECT_EQ(f.Eseuil_secondes.caption(), "secondes");
    ASSERT_TRUE(messages().empty());
  }

  // Each entry typed over the whole field: what the field shows then, the threshold in force
  // (tenths of a second), how many keys were refused, each with its message, the bytes saved.
  const struct {
    const char* tape;
    const char* montre;
    int seuil;
    std::size_t refus;
    const char* entete;
  } cas[] = {
      {"61", "6", 60, 1, "Vimbalo faits 1,seuil=6"},
      {"0", "6", 60, 1, "Vimbalo faits 1,seuil=6"},
      {"2,5", "2,5", 25, 0, "Vimbalo faits 1,seuil=2.5"},
      {"abc", "2,5", 25, 3, "Vimbalo faits 1,seuil=2.5"},
      {"60", "60", 600, 0, "Vimbalo faits 1,seuil=60"},
  };
  for (const auto& c : cas) {
    Finstit& f = ouvrir();
    tout_choisir(f);
    taper(f, c.tape);
    EXPECT_EQ(f.Tseuil.text(), c.montre) << c.tape;
    EXPECT_EQ(d_.seuil_faits, c.seuil) << c.tape;
    const auto dits = messages();
    ASSERT_EQ(dits.size(), c.refus) << c.tape << ": each key that spoils it is refused at once";
    for (const std::string& m : dits) {
      EXPECT_NE(m.find("de 1 à 60"), std::string::npos) << m;
      EXPECT_NE(m.find("Le temps reste de " + std::string(c.montre) + " secondes."),
                std::string::npos)
          << m;
    }
    f.Bretour.click();
    EXPECT_EQ(octets("faits.001"), std::string(c.entete) + "\r\nPaul,2x2=1/1/8/2026-12-20\r\n")
        << c.tape;
    // Opened again: the field shows what was saved.
    EXPECT_EQ(ouvrir().Tseuil.text(), c.montre) << c.tape;
  }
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
