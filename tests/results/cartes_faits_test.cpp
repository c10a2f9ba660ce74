// The maps of the multiplications from a fact file: the pupil's in his results window, the
// class's in «Tables de la classe», both printed, the class's export with its fact rows, and
// their pictures at the scales of a 1024 x 768 and a 1920 x 1080 screen.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include "banc_resultats.h"
#include "daltonisme.h"
#include "results/feleve.h"
#include "results/fstats.h"
#include "tests/support/disposition.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

constexpr double echelles[] = {1.0, 1.40625};

class CartesFaits : public BancResultats {
 protected:
  CartesFaits() {
    classe_de(30);
    // Léa (pupil 2, level 4) plays tables 2 to 9 at her level; the others 2 to 5.
    for (int n = 1; n <= 4; ++n)
      for (int t = 2; t <= (n == 4 ? 9 : 5); ++t)
        d_.tables_niveau[static_cast<std::size_t>(n)][static_cast<std::size_t>(t)] = t;
    std::string faits = "Vimbalo faits 1,seuil=3\r\n";
    // Léa: 7 x 8 not known, 6 x 8 slow, 2 x 3 and 4 x 5 known, 9 x 9 right once and quick (to
    // be confirmed).
    faits +=
        "L\xE9"
        "a,7x8=3/2/12 9 F/2026-12-24,6x8=3/3/12 45 20/2026-12-24,2x3=3/3/9 8 7/2026-12-24,"
        "4x5=4/3/F 20 21 22/2026-12-24,9x9=1/1/15/2026-12-24\r\n";
    // Paul and Zoé know 2 x 3; Paul misses 6 x 8 (not lit at his level), Zoé 5 x 4.
    faits += "Paul,2x3=3/3/9 9 9/2026-12-23,6x8=1/0/F/2026-12-23\r\n";
    faits += "Zo\xE9,2x3=3/3/9 9 9/2026-12-23,5x4=2/0/F T/2026-12-23\r\n";
    ecrire_octets("faits.001", faits);
    d_.eleve_courant = 2;
  }
  // The window at the scale e, shown and activated as the program opens it.
  template <class Fenetre>
  static void ouverte_a(Fenetre& g, double e) {
    g.set_scale(e);
    g.Form_Load();
    g.show();
    g.Form_Activate();
  }
  void capture(ui::Window& f, const std::string& nom) {
    QDir().mkpath(VIMBALO_CAPTURES_DIR);
    EXPECT_TRUE(f.grab().save(
        QString::fromStdString(std::string(VIMBALO_CAPTURES_DIR) + "/" + nom + ".png")));
    EXPECT_EQ(defauts_de_disposition(f, rangees_serrees), std::vector<std::string>{}) << nom;
  }
  // The colour of a cell of the map on the window's picture, left of its symbol.
  static ui::Color couleur(const QImage& image, const ui::Window& f, const CarteFaits& carte, int a,
                           int b) {
    const double px = f.scale() / 15;
    const QColor c =
        image.pixelColor(static_cast<int>((carte.gauche_cellule(a) + carte.cote() / 10) * px),
                         static_cast<int>((carte.haut_cellule(b) + carte.cote() / 2) * px));
    return couleur_de(c);
  }
  // The share of the cell's height its symbol takes on the picture: the rows inside the cell
  // (its frame left out) holding a pixel far from the cell's colour.
  static double hauteur_symbole(const QImage& image, const ui::Window& f, const CarteFaits& carte,
                                int a, int b) {
    const double px = f.scale() / 15;
    const int x0 = static_cast<int>(carte.gauche_cellule(a) * px);
    const int y0 = static_cast<int>(carte.haut_cellule(b) * px);
    const int cote = static_cast<int>(carte.cote() * px);
    const ui::Color fond = couleur(image, f, carte, a, b);
    int haut = cote, bas = -1;
    for (int y = 2; y < cote - 2; ++y)
      for (int x = 2; x < cote - 2; ++x) {
        const ui::Color c = couleur_de(image.pixelColor(x0 + x, y0 + y));
        if (std::abs(c.red - fond.red) + std::abs(c.green - fond.green) +
                std::abs(c.blue - fond.blue) >
            120) {
          haut = std::min(haut, y);
          bas = std::max(bas, y);
        }
      }
    return bas < haut ? 0.0 : static_cast<double>(bas - haut + 1) / cote;
  }
  // The picture saved as seen in each colour blindness and in grey, to be looked at.
  static void captures_daltoniennes(const QImage& image, const std::string& nom) {
    const std::string dossier = std::string(VIMBALO_CAPTURES_DIR) + "/";
    for (Vision v : visions_daltoniennes)
      EXPECT_TRUE(image_vue_par(image, v).save(
          QString::fromStdString(dossier + nom + "_" + nom_vision(v) + ".png")));
    EXPECT_TRUE(image_vue_par(image, Vision::normale, true)
                    .save(QString::fromStdString(dossier + nom + "_gris.png")));
  }
  // A click of the mouse on the control, as the teacher's.
  static void cliquer(ui::Control& c) {
    QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(8, c.widget()->height() / 2));
  }
  DossierCourantTemporaire dossier_;
};

TEST_F(CartesFaits, LaCarteDeLEleve) {
  std::unique_ptr<Feleve> fenetre;
  Feleve& f = ouvrir_fenetre(fenetre);
  const CarteFaits& carte = f.carte_eleve.carte;
  ASSERT_TRUE(carte.image().visible());
  const QImage image = f.grab();
  const struct {
    int a, b;
    EtatFait etat;
  } cases[] = {{7, 8, EtatFait::pas_sue},     {6, 8, EtatFait::juste_lente},
               {2, 3, EtatFait::sue},         {4, 5, EtatFait::sue},
               {9, 9, EtatFait::a_confirmer}, {3, 3, EtatFait::jamais_posee}};
  for (const auto& c : cases) {
    EXPECT_EQ(carte.cellule(c.a, c.b).texte, aspect(c.etat).symbole) << c.a << " x " << c.b;
    // On screen in its colour, whatever the symbol over it.
    EXPECT_EQ(couleur(image, f, carte, c.a, c.b), aspect(c.etat).fond) << c.a << " x " << c.b;
  }
  // Five states, five symbols and five colours.
  for (int x = 0; x < nb_etats_faits; ++x)
    for (int y = x + 1; y < nb_etats_faits; ++y) {
      EXPECT_STRNE(aspect(static_cast<EtatFait>(x)).symbole,
                   aspect(static_cast<EtatFait>(y)).symbole);
      EXPECT_NE(aspect(static_cast<EtatFait>(x)).fond, aspect(static_cast<EtatFait>(y)).fond);
    }
  // Table 1 is not played at her level: not lit.
  EXPECT_FALSE(carte.allumee(1));
  EXPECT_EQ(carte.cellule(5, 1).texte, "");
  EXPECT_EQ(f.carte_eleve.Ecompte.caption(), "Tu connais 2 multiplications sur 72");
  EXPECT_TRUE(f.carte_eleve.cle.image().visible());
  EXPECT_FALSE(tout_blanc(image, f, f.carte_eleve.cle.image()));

  // Printed with the page.
  f.Lprint.click();
  ASSERT_EQ(fs_.printer.pages.size(), 1u);
  EXPECT_EQ(couleur(fs_.printer.pages[0], f, carte, 7, 8), aspect(EtatFait::pas_sue).fond);

  for (double e : echelles) {
    Feleve g(d_, fs_.services);
    ouverte_a(g, e);
    capture(g, "feleve_carte_" + std::to_string(static_cast<int>(e * 1024)));
    EXPECT_EQ(couleur(g.grab(), g, g.carte_eleve.carte, 7, 8), aspect(EtatFait::pas_sue).fond);
  }
}

// Every state of the pupil's map stays apart from every other, on the pixels of the window, as
// each colour blindness sees it and in grey: their lightnesses L* differ by 10 at least (on a
// scale of 100: two greys a print keeps apart). Each symbol is half its cell high or more, in an
// ink of a contrast of 4.5:1 at least on its colour.
TEST_F(CartesFaits, LesEtatsSeLisentDansChaqueVisionEtEnGris) {
  constexpr double ecart_minimal = 10;
  const struct {
    int a, b;
    EtatFait etat;
  } cases[] = {{3, 3, EtatFait::jamais_posee},
               {7, 8, EtatFait::pas_sue},
               {6, 8, EtatFait::juste_lente},
               {9, 9, EtatFait::a_confirmer},
               {2, 3, EtatFait::sue}};
  for (double e : echelles) {
    Feleve g(d_, fs_.services);
    ouverte_a(g, e);
    const QImage image = g.grab();
    const CarteFaits& carte = g.carte_eleve.carte;
    const std::string nom = "feleve_carte_" + std::to_string(static_cast<int>(e * 1024));
    captures_daltoniennes(image, nom);
    for (const auto& c : cases) {
      ASSERT_EQ(carte.cellule(c.a, c.b).texte, aspect(c.etat).symbole) << c.a << " x " << c.b;
      EXPECT_GE(hauteur_symbole(image, g, carte, c.a, c.b), 0.5)
          << aspect(c.etat).legende << " at " << nom;
      EXPECT_GE(contraste(aspect(c.etat).fond, aspect(c.etat).encre), 4.5)
          << aspect(c.etat).legende;
    }
    for (Vision v : {Vision::normale, Vision::protanopie, Vision::deuteranopie, Vision::tritanopie})
      for (const auto& x : cases)
        for (const auto& y : cases) {
          if (&x >= &y) continue;
          const double lx = clarte(vue_par(v, couleur(image, g, carte, x.a, x.b)));
          const double ly = clarte(vue_par(v, couleur(image, g, carte, y.a, y.b)));
          EXPECT_GE(std::abs(lx - ly), ecart_minimal)
              << aspect(x.etat).legende << " / " << aspect(y.etat).legende << " in "
              << (v == Vision::normale ? "grey" : nom_vision(v)) << " at " << nom;
        }
  }
}

// The class map: a fact asked to nobody, one nobody asked knows and one all know stay apart in
// every vision and in grey; the scale darkens as more pupils know, and its figures keep a
// contrast of 4.5:1.
TEST_F(CartesFaits, LaCarteDeLaClasseSeLitDansChaqueVisionEtEnGris) {
  double avant = 101;
  for (int k = 0; k <= 100; ++k) {
    const ui::Color fond = teinte_part(k / 100.0);
    EXPECT_GE(contraste(fond, encre_sur(fond)), 4.5) << k << " %";
    EXPECT_LT(clarte(fond), avant) << k << " %";
    avant = clarte(fond);
  }
  for (double e : echelles) {
    Fstats g(d_, fs_.services);
    ouverte_a(g, e);
    cliquer(g.Ofaits);
    const QImage image = g.grab();
    const std::string nom = "fstats_" + std::to_string(static_cast<int>(e * 1024)) + "_4_tables";
    captures_daltoniennes(image, nom);
    // 3 x 3 asked to nobody, 7 x 8 known by none of those asked, 2 x 3 by all of them.
    const ui::Color cases[] = {couleur(image, g, g.carte_classe, 3, 3),
                               couleur(image, g, g.carte_classe, 7, 8),
                               couleur(image, g, g.carte_classe, 2, 3)};
    EXPECT_EQ(cases[0], fond_jamais_posee);
    for (Vision v : {Vision::normale, Vision::protanopie, Vision::deuteranopie, Vision::tritanopie})
      for (int x = 0; x < 3; ++x)
        for (int y = x + 1; y < 3; ++y)
          EXPECT_GE(std::abs(clarte(vue_par(v, cases[x])) - clarte(vue_par(v, cases[y]))), 10)
              << x << " / " << y << " in " << (v == Vision::normale ? "grey" : nom_vision(v));
    EXPECT_GE(hauteur_symbole(image, g, g.carte_classe, 2, 3), 0.5) << "the figure 3";
  }
}

// What a screen reader reads of the maps and their keys, through the accessibility interface:
// every cell, by name; the arrow keys walk the pupil's map, the cell reached is the focused one.
TEST_F(CartesFaits, LesCartesSeLisentCaseParCase) {
  const auto nom = [](QAccessibleInterface* i) {
    return i ? i->text(QAccessible::Name).toStdString() : "";
  };
  const auto cellule = [](QAccessibleInterface* grille, int a, int b) {
    return grille->child((b - 1) * 9 + (a - 1));
  };
  std::unique_ptr<Feleve> fenetre;
  Feleve& f = ouvrir_fenetre(fenetre);
  QWidget* carte = f.carte_eleve.carte.image().widget();
  QAccessibleInterface* grille = QAccessible::queryAccessibleInterface(carte);
  ASSERT_NE(grille, nullptr);
  EXPECT_EQ(grille->role(), QAccessible::Table);
  EXPECT_EQ(nom(grille), "Tes multiplications");
  ASSERT_EQ(grille->childCount(), 81);
  EXPECT_EQ(nom(cellule(grille, 7, 8)), "7 fois 8\u00a0: pas sue");
  EXPECT_EQ(nom(cellule(grille, 6, 8)), "6 fois 8\u00a0: lente");
  EXPECT_EQ(nom(cellule(grille, 2, 3)), "2 fois 3\u00a0: sue");
  EXPECT_EQ(nom(cellule(grille, 9, 9)), "9 fois 9\u00a0: à confirmer");
  EXPECT_EQ(nom(cellule(grille, 3, 3)), "3 fois 3\u00a0: pas posée");
  EXPECT_EQ(nom(cellule(grille, 5, 1)), "5 fois 1\u00a0: table pas jouée");
  EXPECT_EQ(cellule(grille, 7, 8)->role(), QAccessible::Cell);
  // Each cell where it is drawn.
  const QRect r = cellule(grille, 7, 8)->rect();
  const QPoint coin = carte->mapToGlobal(QPoint(0, 0));
  EXPECT_NEAR(r.left() - coin.x(), carte->width() * 0.7, 2);
  EXPECT_NEAR(r.top() - coin.y(), carte->height() * 0.8, 2);

  QAccessibleInterface* cle =
      QAccessible::queryAccessibleInterface(f.carte_eleve.cle.image().widget());
  ASSERT_NE(cle, nullptr);
  ASSERT_EQ(cle->childCount(), nb_etats_faits);
  EXPECT_EQ(nom(cle->child(0)), "Clé\u00a0: sue");
  EXPECT_EQ(nom(cle->child(1)), "Clé\u00a0: à confirmer");
  EXPECT_EQ(nom(cle->child(4)), "Clé\u00a0: pas posée");

  // Reached with the keyboard, walked with the arrows, never out of the grid.
  QApplication::setActiveWindow(f.widget());
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.widget()));
  carte->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(carte->hasFocus());
  EXPECT_EQ(nom(grille->focusChild()), "1 fois 1\u00a0: table pas jouée");
  for (int k = 0; k < 7; ++k) QTest::keyClick(carte, Qt::Key_Down);
  for (int k = 0; k < 6; ++k) QTest::keyClick(carte, Qt::Key_Right);
  EXPECT_EQ(nom(grille->focusChild()), "7 fois 8\u00a0: pas sue");
  EXPECT_TRUE(grille->focusChild()->state().focused);
  for (int k = 0; k < 12; ++k) QTest::keyClick(carte, Qt::Key_Left);
  EXPECT_EQ(nom(grille->focusChild()), "1 fois 8\u00a0: pas posée");
  QTest::keyClick(carte, Qt::Key_Down);
  QTest::keyClick(carte, Qt::Key_Down);
  EXPECT_EQ(nom(grille->focusChild()), "1 fois 9\u00a0: pas posée");
  capture(f, "feleve_carte_clavier");

  // The class map: how many know each multiplication, of those asked.
  std::unique_ptr<Fstats> stats;
  Fstats& g = ouvrir_fenetre(stats);
  cliquer(g.Ofaits);
  QAccessibleInterface* classe =
      QAccessible::queryAccessibleInterface(g.carte_classe.image().widget());
  ASSERT_NE(classe, nullptr);
  EXPECT_EQ(nom(classe), "Tables de la classe");
  EXPECT_EQ(nom(cellule(classe, 2, 3)), "2 fois 3\u00a0: sue par 3 élèves sur 3");
  EXPECT_EQ(nom(cellule(classe, 7, 8)), "7 fois 8\u00a0: sue par 0 élève sur 1");
  EXPECT_EQ(nom(cellule(classe, 3, 3)), "3 fois 3\u00a0: jamais posée");
  QAccessibleInterface* echelle =
      QAccessible::queryAccessibleInterface(g.echelle_classe.image().widget());
  ASSERT_NE(echelle, nullptr);
  ASSERT_EQ(echelle->childCount(), 3);
  EXPECT_EQ(nom(echelle->child(2)), "Clé\u00a0: case blanche et tiret, jamais posée");
}

TEST_F(CartesFaits, UnFichierIlliseLaisseLaCarteVideEtLeDit) {
  ecrire_octets("faits.001", "Vimbalo faits 9\r\n");
  std::unique_ptr<Feleve> fenetre;
  Feleve& f = ouvrir_fenetre(fenetre);
  EXPECT_EQ(f.carte_eleve.carte.cellule(7, 8).texte, "○");
  ASSERT_TRUE(f.carte_eleve.Efaits_illisibles);
  EXPECT_TRUE(f.carte_eleve.Efaits_illisibles->visible());

  // Her own line spoilt: said too, the others' lines do not matter.
  ecrire_octets("faits.001",
                "Vimbalo faits 1\r\nPaul,??\r\nL\xE9"
                "a,7x8=2/5/F/2026-12-24\r\n");
  std::unique_ptr<Feleve> autre;
  Feleve& g = ouvrir_fenetre(autre);
  ASSERT_TRUE(g.carte_eleve.Efaits_illisibles);
  EXPECT_EQ(g.carte_eleve.Efaits_illisibles->caption(),
            "Ta ligne du fichier des multiplications ne peut pas être lue.");
  EXPECT_TRUE(g.carte_eleve.Efaits_illisibles->visible());

  // Her turns since on a new line of hers: the map shows it, the teacher is told of the old one.
  ecrire_octets("faits.001",
                "Vimbalo faits 1\r\nL\xE9"
                "a,7x8=2/5/F/2026-12-24\r\nL\xE9"
                "a,7x8=1/0/F/2026-12-25\r\n");
  std::unique_ptr<Feleve> apres;
  Feleve& h = ouvrir_fenetre(apres);
  EXPECT_EQ(h.carte_eleve.carte.cellule(7, 8).texte, aspect(EtatFait::pas_sue).symbole);
  ASSERT_TRUE(h.carte_eleve.Efaits_illisibles);
  EXPECT_EQ(
      h.carte_eleve.Efaits_illisibles->caption(),
      "Pour l'enseignant\u00a0: une ancienne ligne de «\u00a0Léa\u00a0» dans faits.001 ne peut "
      "pas être lue\u00a0;\r\nelle y est gardée telle quelle, et ses réponses depuis sont sur "
      "une nouvelle ligne.");
  EXPECT_TRUE(h.carte_eleve.Efaits_illisibles->visible());
  h.show();
  capture(h, "feleve_ligne_illisible");
}

TEST_F(CartesFaits, LesTablesDeLaClasse) {
  std::unique_ptr<Fstats> fenetre;
  Fstats& f = ouvrir_fenetre(fenetre);
  cliquer(f.O100);
  ASSERT_TRUE(f.Eprenom.exists(2));
  cliquer(f.Ofaits);
  ASSERT_TRUE(f.Ofaits.value());
  EXPECT_EQ(f.Etitre.caption(), "Tables de la classe");
  // The rows of the view before stay for the next one, out of sight under the map.
  EXPECT_FALSE(a_l_ecran(f.Eprenom[2]));
  EXPECT_FALSE(a_l_ecran(f.Enbx[2]));
  EXPECT_FALSE(a_l_ecran(f.Lnbx[2]));
  // 2 x 3: Léa, Paul and Zoé know it.
  EXPECT_EQ(f.carte_classe.cellule(2, 3).texte, "3");
  EXPECT_EQ(f.carte_classe.cellule(7, 8).texte, "0");
  EXPECT_EQ(f.carte_classe.cellule(1, 1).texte, "") << "no level plays table 1";
  // Only 2 x 3 was asked to three pupils: the others are not ranked on one pupil's answer.
  EXPECT_EQ(f.Emoins_sues.caption(),
            "Les cinq multiplications les moins sues\u00a0:\r\n2 × 3\u00a0: sue par 3 élèves sur 3 "
            "interrogés");
  EXPECT_EQ(f.carte_classe.cellule(3, 3).texte, "–") << "asked to nobody";
  // One bar per pupil: Léa knows 2 of the 5 she was asked at her level.
  ASSERT_TRUE(f.Efaits_nombre.exists(2));
  EXPECT_EQ(f.Efaits_nombre[2].caption(), "2 / 5");
  EXPECT_FALSE(f.Etexte4.visible());

  // Another view takes the place again; the map comes back as it was.
  cliquer(f.O100);
  EXPECT_FALSE(f.carte_classe.image().visible());
  EXPECT_FALSE(a_l_ecran(f.Efaits_nombre[2]));
  EXPECT_FALSE(a_l_ecran(f.Efaits_prenom[2]));
  EXPECT_TRUE(a_l_ecran(f.Eprenom[2]));
  cliquer(f.Ofaits);
  EXPECT_TRUE(f.carte_classe.image().visible());
  EXPECT_TRUE(a_l_ecran(f.Efaits_nombre[2]));
  EXPECT_EQ(f.Efaits_nombre[2].caption(), "2 / 5");

  f.Bprint.click();
  ASSERT_EQ(fs_.printer.pages.size(), 1u);
  // Known by all 3 asked: the scale's dark end on paper too; 7 x 8, known by nobody of those
  // asked, its light end; 3 x 3, asked to nobody, a white cell.
  const ui::Color trois = couleur(fs_.printer.pages[0], f, f.carte_classe, 2, 3);
  const ui::Color zero = couleur(fs_.printer.pages[0], f, f.carte_classe, 7, 8);
  EXPECT_EQ(trois, teinte_part(1));
  EXPECT_EQ(zero, teinte_part(0));
  EXPECT_EQ(couleur(fs_.printer.pages[0], f, f.carte_classe, 3, 3), fond_jamais_posee);
  EXPECT_LT(clarte(trois), clarte(zero));

  f.Bexporter.click();
  const auto fichiers = documents();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string csv = lire(fichiers[0]);
  EXPECT_NE(csv.find("\r\nÉlève;Multiplication;Posée;Juste;Derniers essais;État\r\n"),
            std::string::npos);
  EXPECT_NE(csv.find("\r\nLéa;7 x 8;3;2;1,2 s / 0,9 s / faux;pas sue\r\n"), std::string::npos)
      << csv;
  EXPECT_NE(csv.find("\r\nPaul;2 x 3;3;3;0,9 s / 0,9 s / 0,9 s;sue\r\n"), std::string::npos);

  for (double e : echelles) {
    Fstats g(d_, fs_.services);
    ouverte_a(g, e);
    ASSERT_TRUE(g.O100.value()) << "opened on its first view";
    cliquer(g.Ofaits);
    EXPECT_TRUE(g.Bprint.enabled()) << "the class's map is a view worth printing";
    capture(g, "fstats_" + std::to_string(static_cast<int>(e * 1024)) + "_4_tables");
  }
}

// A first name too long for its place beside the bars is cut with "…", never hidden under them;
// a name that fits stays whole.
TEST_F(CartesFaits, LesPrenomsLongsSontRaccourcisPasCaches) {
  d_.prenom[3] = "Marie-Antoinette-Clémentine-Ségolène";
  for (double e : echelles) {
    Fstats g(d_, fs_.services);
    ouverte_a(g, e);
    cliquer(g.Ofaits);
    ASSERT_TRUE(g.Efaits_prenom.exists(3));
    const ui::Label& longue = g.Efaits_prenom[3];
    const std::string legende = longue.caption();
    EXPECT_TRUE(longue.visible());
    ASSERT_GE(legende.size(), 4u);
    EXPECT_EQ(legende.substr(legende.size() - 3), "…") << legende;
    EXPECT_EQ(d_.prenom[3].rfind(legende.substr(0, legende.size() - 3), 0), 0u) << legende;
    EXPECT_GT(legende.size(), 6u) << "cut, but still read";
    // Clear of the bar's start (5280 twips), with room to spare.
    EXPECT_LE(longue.left() + longue.width(), 5280) << legende;
    EXPECT_EQ(g.Efaits_prenom[1].caption(), "Paul");
    capture(g, "fstats_" + std::to_string(static_cast<int>(e * 1024)) + "_4_tables_nom_long");
  }
}

// The cut name is the longest that fits: one letter more and the name would run under the bars.
// Each step takes off one whole character, an accented one as a plain one.
TEST_F(CartesFaits, UnPrenomCoupeGardeToutCeQuiTient) {
  for (const std::string prenom :
       {"Marie-Antoinette-Clémentine-Ségolène", "Maximilien-Alexandre-Barthélemy",
        "Éléonore-Héloïse-Bénédicte-Clémence"}) {
    d_.prenom[3] = prenom;
    for (double e : echelles) {
      Fstats g(d_, fs_.services);
      ouverte_a(g, e);
      cliquer(g.Ofaits);
      ASSERT_TRUE(g.Efaits_prenom.exists(3));
      ui::Label& longue = g.Efaits_prenom[3];
      const std::string legende = longue.caption();
      ASSERT_GE(legende.size(), 4u);
      ASSERT_EQ(legende.substr(legende.size() - 3), "…") << legende;
      const std::string garde = legende.substr(0, legende.size() - 3);
      ASSERT_EQ(prenom.rfind(garde, 0), 0u) << legende;
      std::size_t suite = garde.size() + 1;
      while (suite < prenom.size() && (static_cast<unsigned char>(prenom[suite]) & 0xC0) == 0x80)
        ++suite;
      longue.set_caption(prenom.substr(0, suite) + "…");
      EXPECT_GT(longue.width(), 5280 - 4080 - 60) << legende << " could hold one letter more";
    }
  }
}

TEST_F(CartesFaits, UneLigneIlliseEstDiteAuMaitreUneFois) {
  ecrire_octets("faits.001", "Vimbalo faits 1\r\nPaul,??\r\nZo\xE9,2x3=3/3/9 9 9/2026-12-24\r\n");
  std::unique_ptr<Fstats> fenetre;
  Fstats& f = ouvrir_fenetre(fenetre);
  cliquer(f.Ofaits);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_NE(fs_.messages.shown[0].text.find("(ligne 2)\u00a0: elle reste telle quelle"),
            std::string::npos)
      << fs_.messages.shown[0].text;
  EXPECT_EQ(f.carte_classe.cellule(2, 3).texte, "1") << "the lines that can be read are counted";
  cliquer(f.O100);
  cliquer(f.Ofaits);
  EXPECT_EQ(fs_.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace vimbalo::test
