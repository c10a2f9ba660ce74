// The play screen without a mouse: Tab, the arrows, Enter and the space bar on the real widgets,
// the focus where a child expects it, and what a screen reader is given.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <string>
#include <vector>

#include "banc_ecran.h"
#include "data/fichiers/cp1252.h"
#include "tests/support/disposition.h"
#include "tests/support/evenements.h"
#include "ui/label_widget.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

class Clavier : public BancEcran {
 protected:
  // The screen shown and active, as on the classroom's computer.
  Fgenerale& montre(const std::vector<std::string>& eleves, const std::string& enfant = "non",
                    const std::string& nbx = "2") {
    classes({"CM1"});
    Options o;
    o.enfant = enfant;
    o.nbx[1] = nbx;
    o.tps[1] = "6";
    options(1, o);
    roster(1, eleves);
    Fgenerale& f = ouvrir();
    f.widget()->show();
    f.widget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.widget()));
    return f;
  }
  // A key as the keyboard sends it: pressed where the focus is, released where it is then.
  QWidget* cible() {
    QWidget* w = QApplication::focusWidget();
    return w ? w : f_->widget();
  }
  void cle(const Touche& t) {
    appui(cible(), t);
    relache(cible(), t);
  }
  void cle(Qt::Key k) { cle(Touche{0, k, {}, Qt::NoModifier}); }
  void tab(int fois = 1) {
    for (int i = 0; i < fois; ++i) cle(Qt::Key_Tab);
  }
  void chiffres(const std::string& nombre) {
    for (char c : nombre) cle(chiffre_du_pave(c));
  }
  std::string focus() {
    const ui::Control* c = f_->focused_control();
    return c ? c->name() : "";
  }
  // Tab until the control has the focus, at most once around the screen.
  void tab_jusqu_a(const std::string& nom) {
    for (int i = 0; i < 60 && focus() != nom; ++i) tab();
    ASSERT_EQ(focus(), nom);
  }
  // Long enough after a key's click that the same key again is a press of its own.
  static void apres_double_appui() { QTest::qWait(QApplication::doubleClickInterval() + 50); }
  static std::vector<std::string> trois_eleves() {
    return {utf8_to_cp1252("Léa") + ",abc,1,0,0,0,0,0,0", "Paul,,1,0,0,0,0,0,0",
            "Yanis,,1,0,0,0,0,0,0"};
  }
};

// Tab, the arrows and Enter only: the name, the password, the game, the turn, its summary.
TEST_F(Clavier, UnTourEntierAuClavier) {
  Fgenerale& f = montre(trois_eleves(), "oui");
  EXPECT_EQ(focus(), "") << "the names show with none chosen";
  cle(Qt::Key_Down);
  EXPECT_EQ(focus(), "Eprenoms_1");
  EXPECT_TRUE(f.Eprenoms[1].focus_shown());
  cle(Qt::Key_Down);
  cle(Qt::Key_Up);
  cle(Qt::Key_Return);
  ASSERT_EQ(d_.etape, 2);
  EXPECT_EQ(f.Emessage2.caption(), "Mot de passe de Léa :");
  EXPECT_EQ(focus(), "") << "the keys type the password";
  for (char c : std::string("abc")) cle(lettre(c));
  cle(Qt::Key_Return);
  ASSERT_EQ(d_.etape, 0);
  EXPECT_EQ(focus(), "");
  tab();
  EXPECT_EQ(focus(), "E100click");
  cle(Qt::Key_Return);
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(focus(), "");
  pose(7, 8);
  cle(Qt::Key_Return);
  EXPECT_EQ(d_.etape, 5) << "the second half of a double press on the game";
  apres_double_appui();
  cle(Qt::Key_Return);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(f.Eoperation.caption(), " 7 X 8");
  // Tab during the turn brings the on-screen keypad, never "Quitter" nor "Gestion"; Enter and
  // the digits keep their meaning whatever key of the pad has the focus.
  EXPECT_FALSE(f.Epave[1].visible());
  tab(3);
  EXPECT_EQ(focus(), "Epave_3");
  EXPECT_TRUE(f.Epave[12].visible());
  pose(3, 4);
  chiffres("56");
  cle(Qt::Key_Return);
  EXPECT_EQ(f.Eoperation.caption(), " 3 X 4");
  chiffres("13");
  cle(Qt::Key_Backspace);
  chiffres("12");
  cle(Qt::Key_Return);
  ASSERT_EQ(d_.etape, 5);
  EXPECT_EQ(f.Etitre.caption(), "Résultats");
  EXPECT_EQ(d_.nb_bonnes_reponses, 2);
  EXPECT_EQ(d_.nb_mauvaises_reponses, 0);
  // After the turn the corners take the focus again.
  tab_jusqu_a("Equitter");
  cle(Qt::Key_Return);
  EXPECT_EQ(nav_.quitte, 1);
}

// Two keys only: Tab moves, the space bar picks; on the ready screen and the summary, with no
// button chosen, the space bar starts the turn as Enter does, two seconds after the summary; the
// answers on the keypad that the first Tab of a turn brings.
TEST_F(Clavier, TabEtEspaceSuffisentPourUnTourEntier) {
  Fgenerale& f = montre(trois_eleves(), "non", "1");
  tab(2);
  EXPECT_EQ(focus(), "Eprenoms_2");
  cle(lettre(' '));
  ASSERT_EQ(d_.etape, 0);
  tab(2);
  EXPECT_EQ(focus(), "Emultimaxiclick");
  cle(lettre(' '));
  ASSERT_EQ(d_.etape, 5);
  cle(lettre(' '));  // the second half of a double press: nothing
  ASSERT_EQ(d_.etape, 5);
  fs_.clock.advance(1);
  apres_double_appui();
  pose(2, 3);
  cle(lettre(' '));
  ASSERT_EQ(d_.etape, 6);
  // The answer on the on-screen keypad: 6, then a slip (9) taken back, then 6 again... wrong.
  tab(6);
  EXPECT_EQ(focus(), "Epave_6");
  cle(lettre(' '));
  EXPECT_EQ(f.Erep.caption(), "6");
  tab(3);
  cle(lettre(' '));
  EXPECT_EQ(f.Erep.caption(), "69");
  tab(2);
  EXPECT_EQ(focus(), "Epave_11");
  cle(lettre(' '));
  EXPECT_EQ(f.Erep.caption(), "");
  pose(4, 5);
  for (int i = 0; i < 5; ++i) cle(Qt::Key_Backtab);
  EXPECT_EQ(focus(), "Epave_6");
  cle(lettre(' '));
  tab(6);
  EXPECT_EQ(focus(), "Epave_12");
  cle(lettre(' '));  // «Valider»: right
  EXPECT_EQ(d_.nb_bonnes_reponses, 1);
  EXPECT_EQ(f.Eoperation.caption(), " 4 X 5");
  EXPECT_EQ(focus(), "Epave_12") << "the pad keeps the focus from one question to the next";
  tab(8);
  cle(lettre(' '));  // 7: wrong, the turn of "Le Multi Maxi" ends
  tab(5);
  cle(lettre(' '));
  fs_.clock.advance(Fgenerale::duree_pause_ms / 1000.0);
  f.Mpause.tick();
  ASSERT_EQ(d_.etape, 5);
  cle(lettre(' '));
  EXPECT_EQ(d_.etape, 5) << "too soon after the summary";
  fs_.clock.advance(Fgenerale::delai_resume);
  pose(2, 3);
  cle(lettre(' '));
  EXPECT_EQ(d_.etape, 6);
}

// On the ready screen Enter starts the turn, unless the child chose a button: then it is that
// button's click.
TEST_F(Clavier, EntreeSurUnBoutonChoisiEstSonClic) {
  Fgenerale& f = montre(trois_eleves());
  f.Eprenoms[3].click();
  f.E100click.click();
  ASSERT_EQ(d_.etape, 5);
  tab_jusqu_a("Echoix");
  cle(Qt::Key_Return);
  EXPECT_EQ(d_.etape, 0);
  EXPECT_EQ(f.Emessage1.caption(), "A quoi veux tu jouer ?");
  EXPECT_EQ(focus(), "");
  tab_jusqu_a("Ejoueur");
  cle(lettre(' '));
  EXPECT_EQ(d_.etape, 8);
  EXPECT_TRUE(f.Eprenoms[1].visible());
}

struct CasFleche {
  int depart;
  Qt::Key touche;
  int arrivee;
};

void PrintTo(const CasFleche& c, std::ostream* os) {
  *os << "Eprenoms_" << c.depart << " key " << c.touche << " -> Eprenoms_" << c.arrivee;
}

class Fleches : public Clavier, public ::testing::WithParamInterface<CasFleche> {};

// 25 names in columns of ten: down and up wrap from one column to the next, left and right keep
// the row, the last column leading back to the first.
TEST_P(Fleches, ParcourentLesPrenomsParColonnes) {
  std::vector<std::string> eleves;
  for (int i = 1; i <= 25; ++i) eleves.push_back("Eleve" + std::to_string(i) + ",,1,0,0,0,0,0,0");
  Fgenerale& f = montre(eleves);
  f.Eprenoms[GetParam().depart].set_focus();
  cle(GetParam().touche);
  EXPECT_EQ(focus(), "Eprenoms_" + std::to_string(GetParam().arrivee));
}

INSTANTIATE_TEST_SUITE_P(
    Noms, Fleches,
    ::testing::Values(CasFleche{1, Qt::Key_Down, 2}, CasFleche{10, Qt::Key_Down, 11},
                      CasFleche{25, Qt::Key_Down, 1}, CasFleche{11, Qt::Key_Up, 10},
                      CasFleche{1, Qt::Key_Up, 25}, CasFleche{3, Qt::Key_Right, 13},
                      CasFleche{15, Qt::Key_Right, 25}, CasFleche{25, Qt::Key_Right, 5},
                      CasFleche{8, Qt::Key_Right, 18}, CasFleche{4, Qt::Key_Left, 24}));

// «Ce n'est pas moi»: Escape, or the button by Space, Enter or its press action, leads back to
// the names without counting a try.
TEST_F(Clavier, CeNestPasMoiRameneAuxPrenomsSansCompterDEssai) {
  Fgenerale& f = montre(trois_eleves(), "oui");
  const std::vector<std::function<void()>> facons = {
      [&] { cle(Qt::Key_Escape); },
      [&] {
        tab_jusqu_a("Epasmoi");
        cle(lettre(' '));
      },
      [&] {
        tab_jusqu_a("Epasmoi");
        cle(Qt::Key_Return);
      },
      [&] {
        QAccessible::queryAccessibleInterface(f.Epasmoi.widget())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return d_.etape == 8; }));
      },
  };
  for (std::size_t i = 0; i < facons.size(); ++i) {
    SCOPED_TRACE(i);
    f.Eprenoms[1].click();
    ASSERT_EQ(d_.etape, 2);
    EXPECT_EQ(f.Emessage2.caption(), "Mot de passe de Léa :");
    EXPECT_TRUE(f.Epasmoi.visible());
    for (char c : std::string("xy")) cle(lettre(c));
    cle(Qt::Key_Return);  // one wrong try
    EXPECT_EQ(f.essais_mot_de_passe, 1);
    const int bips = fs_.beeper.beeps;
    apres_double_appui();
    facons[i]();
    EXPECT_EQ(d_.etape, 8);
    EXPECT_EQ(f.Emessage1.caption(), "Clique sur ton prénom !");
    EXPECT_TRUE(f.Eprenoms[2].visible());
    EXPECT_FALSE(f.Epasmoi.visible());
    EXPECT_FALSE(f.Emotdepasse.visible());
    EXPECT_EQ(f.essais_mot_de_passe, 0);
    EXPECT_EQ(fs_.beeper.beeps, bips);
  }
  // Paul's turn now, and his password is asked afresh: three tries.
  f.Eprenoms[1].click();
  EXPECT_EQ(f.mot_de_passe_tape, "");
  EXPECT_EQ(f.Emotdepasse.caption(), "");
}

// After the third wrong try an adult must come: no way back to three more tries.
TEST_F(Clavier, ApresTroisEssaisLePromptResteBloque) {
  Fgenerale& f = montre(trois_eleves(), "oui");
  f.Eprenoms[1].click();
  for (int essai = 0; essai < 3; ++essai) {
    cle(lettre('z'));
    cle(Qt::Key_Return);
  }
  EXPECT_EQ(f.Econsigne1.caption(), "IL FAUT APPELER UN ADULTE !!!");
  EXPECT_FALSE(f.Epasmoi.visible());
  cle(Qt::Key_Escape);
  EXPECT_EQ(d_.etape, 2);
  tab_jusqu_a("Emaitre");
}

// For assistive technology: the buttons are push buttons named by their caption, whose press
// action clicks; the texts are static texts; each question is announced, with the time left.
TEST_F(Clavier, LecteurDEcranBoutonsTextesEtQuestions) {
  Fgenerale& f = montre(trois_eleves());
  const auto iface = [](ui::Control& c) {
    return QAccessible::queryAccessibleInterface(c.widget());
  };
  f.Eprenoms[3].click();
  ASSERT_EQ(d_.etape, 0);
  for (ui::Label* b : {&f.E100click, &f.Emultimaxiclick, &f.Eerreursclick, &f.Echoix, &f.Ejoueur,
                       &f.Estat, &f.Emaitre, &f.Equitter}) {
    SCOPED_TRACE(b->name());
    QAccessibleInterface* i = iface(*b);
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), b->caption());
    EXPECT_TRUE(
        i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }
  EXPECT_EQ(iface(f.Emessage1)->role(), QAccessible::StaticText);
  EXPECT_EQ(iface(f.Emessage1)->text(QAccessible::Name), QStringLiteral("A quoi veux tu jouer ?"));
  iface(f.E100click)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(QTest::qWaitFor([&] { return d_.etape == 5; }));
  EXPECT_EQ(f.Etitre.caption(), "Le 100 %");
  apres_double_appui();

  std::vector<const QWidget*> annonces;
  ui::detail::set_announcement_observer([&](const QWidget* w) { annonces.push_back(w); });
  pose(7, 8);
  cle(Qt::Key_Return);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_EQ(iface(f.Eoperation)->text(QAccessible::Name), QStringLiteral(" 7 X 8"));
  EXPECT_EQ(iface(f.Eoperation)->text(QAccessible::Description).toStdString(),
            "Il reste 6 secondes");
  for (int i = 0; i < 10; ++i) f.Mpied.tick();
  EXPECT_EQ(iface(f.Eoperation)->text(QAccessible::Description).toStdString(),
            "Il reste 3 secondes");
  pose(7, 8);  // the same multiplication again is told again
  chiffres("56");
  cle(Qt::Key_Return);
  ui::detail::set_announcement_observer({});
  EXPECT_EQ(f.Eoperation.caption(), " 7 X 8");
  EXPECT_EQ(annonces, (std::vector<const QWidget*>{f.Eoperation.widget(), f.Eoperation.widget()}));
  EXPECT_EQ(iface(f.Egagne)->role(), QAccessible::StaticText);
  EXPECT_EQ(iface(f.Egagne)->text(QAccessible::Name), QStringLiteral(" 7 X 8"));
}

// The focused screens as the class sees them, at both usual sizes, through the layout check.
TEST_F(Clavier, CapturesDesEcransAvecLeFocus) {
  std::vector<std::string> eleves;
  for (const char* p : {"Paul", "Léa", "Maximilienne", "Jean-Baptiste", "Marie-Claire", "Zoé",
                        "Mohammed", "Anne-Sophie", "Timothée", "Gwendoline", "Louis", "Chloé",
                        "Bartholomé", "Inès", "Christophe", "Emma", "Noah", "Jade"})
    eleves.push_back(utf8_to_cp1252(p) + ",,1,0,0,0,0,0,0");
  eleves[1] = utf8_to_cp1252("Léa") + ",abc,1,0,0,0,0,0,0";
  Fgenerale& f = montre(eleves, "oui");
  const auto capture = [&](const std::string& nom) {
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    for (const double echelle : {1.0, 1.4}) {
      f.set_scale(echelle);
      QApplication::processEvents();
      const std::string fichier = std::string(VIMBALO_CAPTURES_DIR) + "/" + nom +
                                  (echelle == 1.0 ? "_1024x768" : "_1920x1080") + ".png";
      EXPECT_TRUE(f.grab().save(QString::fromStdString(fichier))) << fichier;
      // The podium's names are written on its steps.
      EXPECT_EQ(
          defauts_de_disposition(f, {{"Dpodium", "E1"}, {"Dpodium", "E2"}, {"Dpodium", "E3"}}),
          std::vector<std::string>{})
          << fichier;
    }
    f.set_scale(1.0);
  };
  cle(Qt::Key_Down);
  cle(Qt::Key_Right);
  ASSERT_EQ(focus(), "Eprenoms_11");
  capture("focus_1_prenoms");
  f.Eprenoms[2].click();
  tab_jusqu_a("Epasmoi");
  capture("focus_2_mot_de_passe");
  f.Epasmoi.click();
  f.Eprenoms[2].click();
  for (char c : std::string("abc")) cle(lettre(c));
  cle(Qt::Key_Return);
  ASSERT_EQ(d_.etape, 0);
  tab_jusqu_a("Emultimaxiclick");
  capture("focus_3_choix_du_jeu");
  f.E100click.click();
  tab_jusqu_a("Estat");
  capture("focus_4_pret");
  tab_jusqu_a("Equitter");
  capture("focus_5_quitter");
  f.clear_focus();
  pose(7, 8);
  cle(Qt::Key_Return);
  ASSERT_EQ(d_.etape, 6);
  chiffres("5");
  tab(5);
  ASSERT_EQ(focus(), "Epave_5");
  capture("focus_6_tour_pave");
}

}  // namespace
}  // namespace vimbalo::test
