// The pupils' passwords and the class's rule that pupils type them, set on the screen with the
// keyboard and the mouse, written to the roster (field 2) and the options (line 4).

#include <QLineEdit>
#include <QTest>

#include "banc_gestion.h"
#include "data/classe/liste_classes.h"

namespace vimbalo::test {
namespace {

class MotsDePasse : public BancGestion {
 protected:
  void classe() {
    classes({"CM1", "CE2"});
    roster(1, {"Léa,tigre,1,0,0,0,0,0,0", "Paul,,2,3,1,80,12,7,20"});
    roster(2, {"Hugo,,1,0,0,0,0,0,0"});
    Options o = options_banc();
    o.enfant = "oui";
    options(1, o);
    options(2, options_banc());
  }
  Finstit& ouvrir_montre() {
    Finstit& f = ouvrir();
    montrer();
    return f;
  }
  static QLineEdit& ligne(ui::TextBox& t) { return *qobject_cast<QLineEdit*>(t.widget()); }
  // Line n (1-based) of a file, CR LF dropped.
  std::string ligne_fichier(const std::string& nom, int n) const {
    std::string tout = octets(nom);
    std::size_t debut = 0;
    for (int i = 1; i < n; ++i) debut = tout.find("\r\n", debut) + 2;
    return tout.substr(debut, tout.find("\r\n", debut) - debut);
  }
};

TEST_F(MotsDePasse, EnEtoilesJusquACeQueLeMaitreDemandeALeLire) {
  classe();
  Finstit& f = ouvrir_montre();
  EXPECT_EQ(ligne(f.Tmotdepasse).text().toStdString(), "tigre");
  EXPECT_EQ(ligne(f.Tmotdepasse).echoMode(), QLineEdit::Password);
  clic(f.Cvoir_motdepasse);
  EXPECT_EQ(ligne(f.Tmotdepasse).echoMode(), QLineEdit::Normal);
  // The next pupil, by the number bar's right arrow: his own password (none).
  QWidget* barre = f.BDnumero.widget();
  QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() - 4, barre->height() / 2));
  EXPECT_EQ(d_.eleve_courant, 1);
  EXPECT_EQ(ligne(f.Tmotdepasse).text().toStdString(), "");
  // Another class: stars again.
  fs_.messages.answers.push_back(ui::Answer::no);
  choix_dans_liste(f.Lclasse, 1);
  EXPECT_EQ(f.Cvoir_motdepasse.value(), 0);
  EXPECT_EQ(ligne(f.Tmotdepasse).echoMode(), QLineEdit::Password);
}

TEST_F(MotsDePasse, TapeAuClavierIlVaDansLaFicheDeLEleve) {
  classe();
  Finstit& f = ouvrir_montre();
  choix_dans_liste(f.Lprenom, 1);  // Paul
  saisie(f.Tmotdepasse, "lion7");
  EXPECT_EQ(d_.mot_de_passe_eleve[2], "lion7");
  EXPECT_EQ(d_.mot_de_passe_eleve[1], "tigre");
  // A comma would split the roster line: refused, the password kept as it was.
  saisie(f.Tmotdepasse, ",");
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].substr(0, 47), "Un mot de passe ne peut pas contenir de virgule");
  EXPECT_EQ(d_.mot_de_passe_eleve[2], "lion7");
  EXPECT_EQ(ligne(f.Tmotdepasse).text().toStdString(), "lion7");
  // A new pupil starts without one, and gets the one typed.
  clic(f.Bnouveau_eleve);
  EXPECT_EQ(ligne(f.Tmotdepasse).text().toStdString(), "");
  saisie(f.Lprenom, "Yanis");
  saisie(f.Tmotdepasse, "ours");
  clic(f.Bvalider);
  clic(f.Bretour);
  EXPECT_EQ(octets("classe.001"),
            "zz\r\nLéa,tigre,1,0,0,0,0,0,0\r\nPaul,lion7,2,3,1,80,12,7,20\r\nYanis,ours,1,0,0,0,0,"
            "0,0\r\n");
}

TEST_F(MotsDePasse, LaRegleDeLaClasseEstLaLigne4DesOptions) {
  classe();
  Finstit& f = ouvrir_montre();
  EXPECT_EQ(f.Cmotdepasse_enfant.value(), 1);
  clic(f.Cmotdepasse_enfant);
  EXPECT_EQ(d_.mot_de_passe_enfant, "non");
  // Saved with the class left; the other class shows its own rule.
  fs_.messages.answers.push_back(ui::Answer::yes);
  choix_dans_liste(f.Lclasse, 1);
  EXPECT_EQ(ligne_fichier("options.001", 4), "non");
  EXPECT_EQ(f.Cmotdepasse_enfant.value(), 0);
  clic(f.Cmotdepasse_enfant);
  clic(f.Bretour);
  EXPECT_EQ(ligne_fichier("options.002", 4), "oui");
}

TEST_F(MotsDePasse, UneClasseEnLectureSeuleNeLesChangePas) {
  classe();
  Donnees d2;
  Finstit& f = ouvrir_montre();
  // The same class open on a second screen: read only there.
  initialisation_classes(d2);
  d2.premier_lancement = false;
  d2.ignorer_evenement = -1;
  Finstit g(d2, fs_.services, nav_);
  g.Form_Load();
  g.Form_Activate();
  ASSERT_TRUE(g.lecture_seule());
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g.Tmotdepasse, &g.Cvoir_motdepasse,
                                                            &g.Cmotdepasse_enfant})
    EXPECT_FALSE(c->enabled()) << c->name();
  EXPECT_EQ(ligne(g.Tmotdepasse).echoMode(), QLineEdit::Password);
  EXPECT_TRUE(f.Tmotdepasse.enabled());
  EXPECT_TRUE(f.Cmotdepasse_enfant.enabled());
}

}  // namespace
}  // namespace vimbalo::test
