// The maps of the multiplications from a fact file: the pupil's in his results window, the
// class's in «Tables de la classe», both printed, the class's export with its fact rows, and
// their pictures at the scales of a 1024 x 768 and a 1920 x 1080 screen.

#include <QDir>
#include <QImage>
#include <QTest>

#include "banc_resultats.h"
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
    // Léa: 7 x 8 not known, 6 x 8 slow, 2 x 3 and 4 x 5 known, 9 x 9 right once.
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
        image.pixelColor(static_cast<int>((carte.gauche_cellule(a) + carte.cote() / 5) * px),
                         static_cast<int>((carte.haut_cellule(b) + carte.cote() / 2) * px));
    return ui::Color{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                     static_cast<std::uint8_t>(c.blue())};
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
               {9, 9, EtatFait::juste_lente}, {3, 3, EtatFait::jamais_posee}};
  for (const auto& c : cases) {
    EXPECT_EQ(carte.cellule(c.a, c.b).texte, aspect(c.etat).symbole) << c.a << " x " << c.b;
    // On screen in its colour, whatever the symbol over it.
    EXPECT_EQ(couleur(image, f, carte, c.a, c.b), aspect(c.etat).fond) << c.a << " x " << c.b;
  }
  // Four states, four symbols and four colours.
  for (int x = 0; x < 4; ++x)
    for (int y = x + 1; y < 4; ++y) {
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
    g.set_scale(e);
    g.Form_Load();
    g.show();
    g.Form_Activate();
    capture(g, "feleve_carte_" + std::to_string(static_cast<int>(e * 1024)));
    EXPECT_EQ(couleur(g.grab(), g, g.carte_eleve.carte, 7, 8), aspect(EtatFait::pas_sue).fond);
  }
}

TEST_F(CartesFaits, UnFichierIlliseLaisseLaCarteVideEtLeDit) {
  ecrire_octets("faits.001", "Vimbalo faits 9\r\n");
  std::unique_ptr<Feleve> fenetre;
  Feleve& f = ouvrir_fenetre(fenetre);
  EXPECT_EQ(f.carte_eleve.carte.cellule(7, 8).texte, "·");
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
  EXPECT_NE(f.Emoins_sues.caption().find("7 × 8 : sue par 0"), std::string::npos)
      << f.Emoins_sues.caption();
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
  // Known by 3 of the 30: a shade of green on paper too, darker than a fact nobody knows.
  const ui::Color trois = couleur(fs_.printer.pages[0], f, f.carte_classe, 2, 3);
  const ui::Color zero = couleur(fs_.printer.pages[0], f, f.carte_classe, 7, 8);
  EXPECT_EQ(zero, ui::white);
  EXPECT_LT(trois.red, zero.red);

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
    g.set_scale(e);
    g.Form_Load();
    g.show();
    g.Form_Activate();
    ASSERT_FALSE(g.Bprint.enabled());
    cliquer(g.Ofaits);
    EXPECT_TRUE(g.Bprint.enabled()) << "the class's map is a view worth printing";
    capture(g, "fstats_" + std::to_string(static_cast<int>(e * 1024)) + "_4_tables");
  }
}

TEST_F(CartesFaits, UneLigneIlliseEstDiteAuMaitreUneFois) {
  ecrire_octets("faits.001", "Vimbalo faits 1\r\nPaul,??\r\nZo\xE9,2x3=3/3/9 9 9/2026-12-24\r\n");
  std::unique_ptr<Fstats> fenetre;
  Fstats& f = ouvrir_fenetre(fenetre);
  cliquer(f.Ofaits);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_NE(fs_.messages.shown[0].text.find("(ligne 2) : elle reste telle quelle"),
            std::string::npos)
      << fs_.messages.shown[0].text;
  EXPECT_EQ(f.carte_classe.cellule(2, 3).texte, "1") << "the lines that can be read are counted";
  cliquer(f.O100);
  cliquer(f.Ofaits);
  EXPECT_EQ(fs_.messages.shown.size(), 1u);
}

}  // namespace
}  // namespace vimbalo::test
