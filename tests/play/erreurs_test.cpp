// «Mes erreurs»: the third game of the game choice, its draw from the pupil's fact line, the
// retype of a missed multiplication, what it writes (the fact file only) and its summary.

#include <QDir>
#include <QImage>

#include "banc_ecran.h"
#include "data/faits/faits.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class Erreurs : public BancEcran {
 protected:
  Erreurs() {
    classes({"CM1"});
    options(1, Options{});  // level 1: 5 multiplications, 2 seconds, every table
    roster(1, {"Paul,,1,0,0,0,0,0,0",
               "L\xE9"
               "a,,1,2,0,80,95,0,0",
               "Zo\xE9,,1,0,0,0,0,0,0"});
    // Léa does not know 6 x 8; Paul has 7 x 8 right and fast twice (not yet known); Zoé has
    // never played.
    ecrire("faits.001", {"Vimbalo faits 1,seuil=3",
                         "L\xE9"
                         "a,6x8=1/0/F/2026-12-23",
                         "Paul,7x8=2/2/15 12/2026-12-20"});
    // Every draw the same value: never the quarter of known facts while a weak one is free, the
    // middle of a list otherwise, a missed fact back three questions later.
    fs_.random.values = {0.5};
  }

  // From the name list to the ready screen of «Mes erreurs», by the mouse.
  Fgenerale& au_pret(int eleve) {
    Fgenerale& f = ouvrir();
    clic_souris(f.Eprenoms[eleve]);
    EXPECT_EQ(d_.etape, 0);
    clic_souris(f.Eerreursclick);
    return f;
  }
  void temps_ecoule() {
    for (int k = 0; k < 20; ++k) f_->Mpied.tick();
  }
  void capture(const std::string& nom) {
    f_->show();
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    for (const double echelle : {1.0, 1.4}) {
      f_->set_scale(echelle);
      const std::string fichier = std::string(VIMBALO_CAPTURES_DIR) + "/" + nom +
                                  (echelle == 1.0 ? "_1024x768" : "_1920x1080") + ".png";
      EXPECT_TRUE(f_->grab().save(QString::fromStdString(fichier))) << fichier;
    }
    f_->set_scale(1.0);
  }
};

TEST_F(Erreurs, LeTroisiemeJeuEstAuChoixSansChangerLesDeuxAutres) {
  Fgenerale& f = ouvrir();
  clic_souris(f.Eprenoms[2]);
  ASSERT_EQ(d_.etape, 0);
  capture("erreurs_1_choix_jeu");
  for (ui::Label* l :
       {&f.E100click, &f.Emultimaxiclick, &f.Eerreursclick, &f.E100, &f.Emultimaxi, &f.Eerreurs})
    EXPECT_TRUE(l->visible() && l->enabled()) << l->name();
  EXPECT_EQ(f.Eerreursclick.caption(), "Mes erreurs");
  EXPECT_EQ(f.E100click.caption(), "100 %");
  EXPECT_EQ(f.Emultimaxiclick.caption(), "Multi MAXI");
  // The new game sits below the two others, clear of them and of the row of buttons.
  EXPECT_GT(f.Eerreursclick.top(), f.E100.top() + f.E100.height() - 1);
  EXPECT_GT(f.Eerreurs.top(), f.Emultimaxi.top() + f.Emultimaxi.height() - 1);
  EXPECT_LT(f.Eerreursclick.top() + f.Eerreursclick.height(), f.Echoix.top());
  EXPECT_GE(f.Eerreurs.width(), f.Eerreurs.text_width());

  clic_souris(f.Eerreursclick);
  ASSERT_EQ(d_.etape, 5);
  capture("erreurs_2_pret");
  EXPECT_TRUE(d_.jeu_erreurs);
  EXPECT_FALSE(d_.jeu_100 || d_.jeu_multimaxi);
  EXPECT_EQ(f.Etitre.caption(), "Mes erreurs");
  EXPECT_EQ(f.Enbx_valeur.caption(), "5");
  EXPECT_EQ(f.Etps_valeur.caption(), "2 s");
  EXPECT_FALSE(f.Dpodium.visible()) << "no podium for this game";
  EXPECT_TRUE(f.Erevoir.visible());
  EXPECT_EQ(f.Erevoir.caption(), "À revoir\u00a0:\n1 à apprendre");

  // Back to the choice, "Le 100 %" is still its own game.
  clic_souris(f.Echoix);
  clic_souris(f.E100click);
  EXPECT_TRUE(d_.jeu_100);
  EXPECT_FALSE(d_.jeu_erreurs);
  EXPECT_EQ(f.Etitre.caption(), "Le 100 %");
}

// A pupil who has never played has nothing to review: the game choice says so and stays, with
// "100 %" a click away.
TEST_F(Erreurs, RienAReviserLeDitEtLaisseLe100) {
  Fgenerale& f = ouvrir();
  clic_souris(f.Eprenoms[3]);  // Zoé
  clic_souris(f.Eerreursclick);
  EXPECT_EQ(d_.etape, 0);
  EXPECT_FALSE(d_.jeu_erreurs);
  EXPECT_TRUE(f.Emessage2.visible());
  EXPECT_EQ(f.Emessage2.caption(),
            "Tu n'as pas encore d'erreurs à revoir\u00a0: joue au «\u00a0100\u00a0%\u00a0», elles "
            "viendront ici.");
  EXPECT_TRUE(f.E100click.visible());
  EXPECT_TRUE(fs_.messages.shown.empty());
  capture("erreurs_3_rien_a_revoir");
  clic_souris(f.E100click);
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Etitre.caption(), "Le 100 %");
  EXPECT_FALSE(f.Emessage2.visible());
}

// The pupil who does not know 6 x 8 is asked 6 x 8; a wrong answer puts what to copy in large
// type in the question's place, the answer place empty below it, without the frowning pumpkin;
// the countdown stops, and the next question comes only once he has typed it.
TEST_F(Erreurs, UneFauteSeRecopieAvantLaQuestionSuivante) {
  Fgenerale& f = au_pret(2);  // Léa
  ASSERT_EQ(d_.etape, 5);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(f.Eoperation.caption(), " 6 X 8");
  EXPECT_TRUE(f.Mpied.enabled());
  EXPECT_TRUE(f.Etitre.visible()) << "the game's name over its questions";
  EXPECT_EQ(f.Etitre.caption(), "Mes erreurs");
  fs_.clock.advance(1);
  repond(46);

  EXPECT_TRUE(f.recopie);
  EXPECT_EQ(f.Eoperation.caption(), "Recopie\u00a0: 6 X 8 = 48");
  EXPECT_TRUE(f.Eoperation.visible());
  EXPECT_FALSE(f.Eegalrep.visible());
  EXPECT_EQ(f.Eperdu.caption(), " 6 X 8");
  EXPECT_EQ(f.Erepperdu.caption(), " 48");
  EXPECT_FALSE(f.Dperdu.visible()) << "copying is not a mistake";
  EXPECT_TRUE(f.Erep.visible());
  EXPECT_EQ(f.Erep.caption(), "") << "the answer place, ready";
  EXPECT_GT(f.Erep.top(), f.Eoperation.top() + f.Eoperation.height() / 2) << "below what to copy";
  EXPECT_EQ(f.Econsigne1.caption(), "Tape le résultat, puis appuie sur ENTREE.");
  EXPECT_TRUE(f.Econsigne1.visible());
  EXPECT_FALSE(f.Mpied.enabled());
  EXPECT_EQ(f.Enbperdu.caption(), " 1 /  5");
  touche(ui::vk::numpad0 + 4);
  capture("erreurs_4_recopie");
  // The time it takes to copy is not counted against him.
  fs_.clock.advance(30);
  temps_ecoule();
  EXPECT_TRUE(f.recopie);
  EXPECT_EQ(d_.nb_mauvaises_reponses, 1);
  // A wrong copy is emptied and asked again, with a word; it is not an answer.
  repond(84);
  EXPECT_TRUE(f.recopie);
  EXPECT_EQ(f.Erep.caption(), "");
  EXPECT_EQ(f.Eoperation.caption(), "Regarde bien\u00a0: 6 X 8 = 48");
  repond(48);
  EXPECT_FALSE(f.recopie);
  EXPECT_FALSE(f.Econsigne1.visible());
  // The question's place is a question again.
  EXPECT_TRUE(f.Eegalrep.visible());
  EXPECT_EQ(f.Erep.top(), f.Eoperation.top());
  EXPECT_NE(f.Eoperation.caption(), " 6 X 8") << "never twice in a row";
  EXPECT_TRUE(f.Mpied.enabled());
  EXPECT_EQ(f.nb_tops, 0);
  EXPECT_EQ(d_.nb_mauvaises_reponses, 1);
  EXPECT_EQ(d_.nb_bonnes_reponses, 0);
  ASSERT_EQ(d_.tentatives_tour.size(), 1u) << "the copy is not scored";
  EXPECT_EQ(d_.tentatives_tour[0].issue, IssueEssai::faux);

  // A time-out is copied too, and said as one.
  const std::string question = f.Eoperation.caption().substr(1);
  temps_ecoule();
  EXPECT_TRUE(f.recopie);
  EXPECT_EQ(d_.tentatives_tour.back().issue, IssueEssai::temps_ecoule);
  EXPECT_EQ(d_.nb_mauvaises_reponses, 2);
  EXPECT_EQ(f.Eoperation.caption(),
            "Le temps est passé.\nRecopie\u00a0: " + question + " = " + std::to_string(f.produit));
  capture("erreurs_4_recopie_temps_passe");
}

// 6 x 8 missed at question 1 comes back two to four questions later, and the turn's every
// attempt is in the fact file at the end; the roster and the podiums are not touched.
TEST_F(Erreurs, LaFauteRevientEtSeulLeFichierDesFaitsEstEcrit) {
  const std::string roster_avant = octets("classe.001");
  Fgenerale& f = au_pret(2);  // Léa
  const std::string podium_avant = octets("record1.001");
  touche(ui::vk::enter);
  ASSERT_EQ(f.Eoperation.caption(), " 6 X 8");
  repond(47);
  repond(48);  // the copy
  std::vector<std::string> posees{" 6 X 8"};
  while (d_.etape == 6) {
    posees.push_back(f.Eoperation.caption());
    fs_.clock.advance(1);
    repond(f.produit);
  }
  ASSERT_EQ(posees.size(), 5u);
  int retour = 0;
  for (int q = 1; q < 5 && retour == 0; ++q)
    if (posees[static_cast<std::size_t>(q)] == " 6 X 8") retour = q;
  EXPECT_GE(retour, 2);
  EXPECT_LE(retour, 4);

  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Etitre.caption(), "Résultats");
  EXPECT_EQ(octets("classe.001"), roster_avant) << "the statistics keep their meaning";
  EXPECT_EQ(octets("record1.001"), podium_avant) << "no podium";
  EXPECT_EQ(d_.nb_parties_100[2], "2");
  const LectureFaits lu = lecture_faits(1);
  const FaitsEleve* lea = lu.fichier.eleve("Léa");
  ASSERT_NE(lea, nullptr);
  EXPECT_EQ(lea->fait(6, 8).posees, 3) << "once before the turn, twice in it";
  EXPECT_EQ(lea->fait(6, 8).justes, 1);
  int essais = 0;
  for (const HistoriqueFait& h : lea->faits) essais += h.posees;
  EXPECT_EQ(essais, 1 + 5) << "the five answers, not the copy";
  ASSERT_NE(lu.fichier.eleve("Paul"), nullptr);
  EXPECT_EQ(lu.fichier.eleve("Paul")->fait(7, 8).posees, 2) << "Paul's line as it was";
  EXPECT_EQ(f.Emessage1.caption(), "4 bonnes réponses sur 5\u00a0!");
  EXPECT_EQ(f.Emessage2.caption().rfind("Tour joué en ", 0), 0u) << f.Emessage2.caption();
}

// Paul, at a level of table 8 alone, knows all of it but 7 x 8, right and fast twice: once it
// is right and fast a third time, the summary counts it, and with nothing left to review says
// so; Enter then does not start a turn.
TEST_F(Erreurs, LeResumeCompteLesMultiplicationsDevenuesSues) {
  Options o;
  o.tables[1] = {8};
  options(1, o);
  std::string paul = "Paul";
  for (int a = 1; a <= 9; ++a)
    paul += "," + std::to_string(a) +
            "x8=" + (a == 7 ? "2/2/15 12/2026-12-20" : "3/3/10 10 10/2026-12-22");
  ecrire("faits.001", {"Vimbalo faits 1,seuil=3", paul});
  Fgenerale& f = au_pret(1);
  EXPECT_EQ(f.Erevoir.caption(), "À revoir\u00a0:\n1 à confirmer");
  touche(ui::vk::enter);
  EXPECT_EQ(f.Eoperation.caption(), " 7 X 8");
  while (d_.etape == 6) {
    fs_.clock.advance(1);
    repond(f.produit);
  }
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Emessage1.caption(), "5 bonnes réponses sur 5\u00a0!");
  EXPECT_EQ(f.Emessage2.caption(),
            "Tu sais maintenant 1 multiplication de plus. Tour joué en 5 secondes.");
  EXPECT_EQ(f.Econsigne1.caption(),
            "Tu n'as plus d'erreurs à revoir\u00a0: clique sur CHANGER DE JEU pour jouer au "
            "«\u00a0100\u00a0%\u00a0».");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Emessage1, &f.Emessage2,
                                                            &f.Econsigne1, &f.Echoix, &f.Enbx})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_FALSE(f.Dpodium.visible());
  capture("erreurs_5_resume");
  fs_.clock.advance(3);
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 5);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  // He knows every multiplication of his tables: congratulated, not told he is new.
  EXPECT_EQ(fs_.messages.shown[0].text,
            "Bravo, tu sais toutes les multiplications de tes tables\u00a0! Reviens dans quelques "
            "jours pour les revoir.");
}

// Enter on the summary starts the next turn only two seconds after it came, drawn from the
// fact file with this turn in it.
TEST_F(Erreurs, EntreeSurLeResumeApresDeuxSecondes) {
  Fgenerale& f = au_pret(2);  // Léa
  touche(ui::vk::enter);
  while (d_.etape == 6) {
    fs_.clock.advance(1);
    repond(f.produit == 48 ? 1 : f.produit);
    if (f.recopie) repond(f.produit);
  }
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Emessage1.caption(), "3 bonnes réponses sur 5\u00a0!") << "what went right first";
  EXPECT_EQ(f.Emessage2.caption(), "Tour joué en 5 secondes.");
  EXPECT_EQ(f.Econsigne1.caption(), "Cliquer sur un choix ou appuyer sur ENTREE pour recommencer");
  fs_.clock.advance(1);
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 5);
  fs_.clock.advance(1.5);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(f.Eoperation.caption(), " 6 X 8");
  EXPECT_TRUE(fs_.messages.shown.empty());
}

// The last question missed is copied too before the summary.
TEST_F(Erreurs, LaDerniereFauteSeRecopieAussi) {
  Options o;
  o.nbx[1] = "1";
  options(1, o);
  Fgenerale& f = au_pret(2);
  touche(ui::vk::enter);
  repond(40);
  EXPECT_EQ(d_.etape, 6);
  EXPECT_TRUE(f.recopie);
  repond(48);
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Emessage1.caption(), "Tu as recopié 1 bonne réponse\u00a0!");
  EXPECT_EQ(f.Emessage2.caption(), "Tour joué en 0 seconde.");
  EXPECT_EQ(lecture_faits(1).fichier.eleve("Léa")->fait(6, 8).posees, 2);
}

// A level without a table is refused at Enter, as for the other games, not taken for a pupil
// with nothing to review.
TEST_F(Erreurs, UnNiveauSansTableEstRefuseAEntree) {
  Options o;
  o.tables[1] = {};
  options(1, o);
  Fgenerale& f = au_pret(2);
  EXPECT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Etitre.caption(), "Mes erreurs");
  touche(ui::vk::enter);
  EXPECT_EQ(d_.etape, 5);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_NE(fs_.messages.shown[0].text.find("pas de table"), std::string::npos);
}

// The ready screen tells each kind of multiplication to review, and its longest lines fit.
TEST_F(Erreurs, LePretDitCeQuIlYAARevoir) {
  ecrire("faits.001",
         {"Vimbalo faits 1,seuil=3",
          "L\xE9"
          "a,6x8=1/0/F/2026-12-23,7x8=1/0/T/2026-12-23,2x3=1/1/50/2026-12-23,"
          "3x3=1/1/10/2026-12-23,4x4=3/3/10 10 10/2026-12-01,5x4=3/3/9 9 9/2026-11-01"});
  Fgenerale& f = au_pret(2);
  EXPECT_EQ(f.Erevoir.caption(),
            "À revoir\u00a0:\n2 à apprendre\n1 à dire plus vite\n1 à confirmer\n2 sues il y a "
            "longtemps");
  EXPECT_GE(f.Erevoir.width(), f.Erevoir.text_width());
  EXPECT_LE(f.Erevoir.left() + f.Erevoir.width(), f.width());
  capture("erreurs_6_pret_tout_a_revoir");
}

}  // namespace
}  // namespace vimbalo::test
