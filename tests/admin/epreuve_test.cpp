// «L'épreuve» on the administration screen: its settings typed, opened for the class with a
// click, written at once into the class's check file, and closed.

#include "data/epreuve/epreuve.h"
#include "banc_gestion.h"

namespace vimbalo::test {
namespace {

class EpreuveGestion : public BancGestion {};

TEST_F(EpreuveGestion, OuverteParUnClicPuisFermee) {
  ecole();
  Finstit& f = ouvrir();
  montrer();
  EXPECT_EQ(f.Eepreuve.caption(), "Tables :");
  EXPECT_EQ(f.Tepreuve_nb.text(), "25");
  EXPECT_EQ(f.Tepreuve_tps.text(), "6");
  EXPECT_EQ(f.Tepreuve_pause.text(), "3");
  for (int t = 1; t <= 9; ++t) EXPECT_EQ(f.Cepreuve[static_cast<std::size_t>(t)]->value(), t >= 2);
  EXPECT_EQ(f.Bepreuve.caption(), "Ouvrir l'épreuve");

  remplacement(f.Tepreuve_nb, "12");
  EXPECT_EQ(f.Tepreuve_nb.text(), "12");
  clic(*f.Cepreuve[2]);  // table 2 out
  clic(f.Bepreuve);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "L'épreuve est ouverte.\nChaque élève la trouve une fois sur l'écran "
                            "du choix du jeu, jusqu'à ce que vous la fermiez."}));
  const LectureEpreuve lu = lecture_epreuve(1);
  ASSERT_NE(lu.fichier.ouverte(), nullptr);
  const OuvertureEpreuve& o = *lu.fichier.ouverte();
  EXPECT_EQ(o.reglage.nb_questions, 12);
  EXPECT_EQ(o.reglage.secondes, 6);
  EXPECT_FALSE(o.reglage.tables[2]);
  EXPECT_TRUE(o.reglage.tables[9]);
  EXPECT_EQ(o.questions.size(), 12u);
  EXPECT_EQ(o.quand.substr(0, 10), "2026-12-24") << "today, as the clock says";
  EXPECT_EQ(f.Bepreuve.caption(), "Fermer l'épreuve");
  EXPECT_FALSE(f.Tepreuve_nb.enabled()) << "an open check keeps its settings";
  EXPECT_FALSE(existe("epreuve.002"));

  // Closing asks first; No leaves it open.
  fs_.messages.answers.push_back(ui::Answer::no);
  clic(f.Bepreuve);
  EXPECT_NE(lecture_epreuve(1).fichier.ouverte(), nullptr);
  fs_.messages.answers.push_back(ui::Answer::yes);
  clic(f.Bepreuve);
  EXPECT_EQ(lecture_epreuve(1).fichier.ouverte(), nullptr);
  EXPECT_EQ(lecture_epreuve(1).fichier.ouvertures.size(), 1u) << "kept, closed";
  EXPECT_EQ(f.Bepreuve.caption(), "Ouvrir l'épreuve");
  EXPECT_EQ(f.Tepreuve_nb.text(), "12") << "the last check's settings for the next one";
}

TEST_F(EpreuveGestion, ReglagesRefuses) {
  ecole();
  Finstit& f = ouvrir();
  montrer();
  remplacement(f.Tepreuve_tps, "0");
  clic(f.Bepreuve);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "L'épreuve compte de 1 à 60 questions, de 1 à 60 secondes chacune, "
                            "et une pause de 0 à 30 secondes entre deux questions."}));
  remplacement(f.Tepreuve_tps, "6");
  for (int t = 2; t <= 9; ++t) clic(*f.Cepreuve[static_cast<std::size_t>(t)]);
  clic(f.Bepreuve);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Cochez au moins une table pour l'épreuve."}));
  EXPECT_FALSE(existe("epreuve.001"));
}

}  // namespace
}  // namespace vimbalo::test
