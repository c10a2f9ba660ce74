// The class statistics window on the real widgets with the fake printer.

#include "results/fstats.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <fstream>
#include <memory>

#include "banc_resultats.h"
#include "tests/support/evenements.h"
#include "ui/documents.h"

namespace vimbalo::test {
namespace {

constexpr ui::Color bleu{0, 0, 255};

class FstatsTest : public BancResultats {
 protected:
  Fstats& ouvrir() { return ouvrir_fenetre(f_); }
  // First names of the rows, top to bottom.
  std::vector<std::string> rangees() const {
    std::vector<std::pair<int, std::string>> r;
    for (int i = 1; i <= max_eleves_fichier; ++i)
      if (f_->Eprenom.exists(i)) r.emplace_back(f_->Eprenom[i].top(), f_->Eprenom[i].caption());
    std::sort(r.begin(), r.end());
    std::vector<std::string> noms;
    for (auto& [haut, nom] : r) noms.push_back(nom);
    return noms;
  }
  // Row elements on screen (the window may make them beforehand, hidden).
  int elements_de_lignes() const {
    int n = 0;
    for (ui::Control* c : f_->Flignes.controls()) {
      if (!a_l_ecran(*c)) continue;
      const std::string& nom = c->name();
      for (const char* t : {"Eniv_", "Eprenom_", "Enbx_", "Etps_", "Lnbx_", "Ltps_"})
        if (nom.rfind(t, 0) == 0 && nom != std::string(t) + "0") ++n;
    }
    return n;
  }
  std::unique_ptr<Fstats> f_;
};

// Level 2 first in the roster, a level without pupils, one outside 1 to 4.
const std::vector<FicheEleve> petite_classe{
    {"Zoé", " 2", " 3", " 1", " 85", " 42", " 23", " 65"},
    {"Paul", " 1", " 1", " 0", " 40", " 84", " 0", " 0"},
    {"Max", " 9", " 5", " 5", " 99", " 99", " 9", " 99"},
    {"Léa", " 2", " 2", " 2", " 50", " 65", " 10", " 30"},
    {"Inès", " 4"},
};

// The window opens on its first view, «100 %», ready to print: never an empty page.
TEST_F(FstatsTest, LaPremiereVueALOuverture) {
  roster(petite_classe);
  Fstats& f = ouvrir();
  EXPECT_EQ(f.caption(), "Vimbalo 1.3");
  EXPECT_FALSE(f.has_title_bar());
  EXPECT_FALSE(f.drawing().empty());
  EXPECT_TRUE(f.O100.value());
  EXPECT_FALSE(f.Omulti.value() || f.Oparties.value());
  EXPECT_EQ(f.Etitre.caption(), "Résultats de la classe au 100%");
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&f.Etitre, &f.Eniveau, &f.Etexte1, &f.Etexte2,
                                           &f.Ltexte1, &f.Ltexte2, &f.Etexte4, &f.Etexte5})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_FALSE(f.premier_affichage);
  EXPECT_TRUE(f.Bprint.enabled());
  EXPECT_EQ(f.Ftri.caption(), "Méthode de tri");
  EXPECT_TRUE(f.Bprint.visible() && f.Bquitter.visible() && f.Bexporter.visible());
}

TEST_F(FstatsTest, Vue100) {
  roster(petite_classe);
  Fstats& f = ouvrir();
  clic_souris(f.O100.widget());
  EXPECT_FALSE(f.premier_affichage);
  EXPECT_EQ(f.Etitre.caption(), "Résultats de la classe au 100%");
  EXPECT_TRUE(f.Etitre.visible());
  EXPECT_NEAR(f.Etitre.left() * 2 + f.Etitre.width(), f.width(), 1);
  EXPECT_EQ(f.Etexte1.caption(), "Reussite moyenne (%)");
  EXPECT_EQ(f.Etexte2.caption(), "Temps moyen (mn's)");
  EXPECT_EQ(f.Etexte4.caption(),
            "moyenne niveau  1 :  40%\r\nmoyenne niveau  2 :  68%\r\nmoyenne niveau  3 :  0%\r\n"
            "moyenne niveau  4 :  0%\r\nmoyenne classe :  58%\r\n");
  EXPECT_EQ(f.Etexte5.caption(),
            "moyenne niveau  1 :  1' 24''\r\nmoyenne niveau  2 : 0' 54''\r\n"
            "moyenne niveau  3 : 0' 0''\r\nmoyenne niveau  4 : 0' 0''\r\n"
            "moyenne classe :  1' 4''\r\n");
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &f.Eniveau, &f.Etexte1, &f.Etexte2, &f.Ltexte1, &f.Ltexte2, &f.Etexte4, &f.Etexte5})
    EXPECT_TRUE(c->visible()) << c->name();

  // Level 1, then level 2 in roster order; Max (level 9) has no row; level 3 adds none.
  EXPECT_EQ(rangees(), (std::vector<std::string>{"Paul", "Zoé", "Léa", "Inès"}));
  const int ordre[] = {2, 1, 4, 5};
  const char* figures[] = {" 40", " 85", " 50", " 0"};
  const char* temps[] = {" 1' 24", "0' 42", " 1' 5", "0' 0"};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const int i = ordre[k - 1];
    EXPECT_EQ(f.Eniv[i].top(), 204 + 165 * k);
    EXPECT_EQ(f.Eprenom[i].top(), 204 + 165 * k);
    EXPECT_EQ(f.Eniv[i].left(), 0);
    EXPECT_EQ(f.Eprenom[i].left(), 240);
    EXPECT_EQ(f.Enbx[i].left(), 3790);
    EXPECT_EQ(f.Etps[i].left(), 6690);
    EXPECT_EQ(f.Enbx[i].caption(), figures[k - 1]);
    EXPECT_EQ(f.Etps[i].caption(), temps[k - 1]);
    EXPECT_EQ(f.Eniv[i].caption(), d_.niveau_eleve[static_cast<std::size_t>(i)]);
    const int y = 332 + 165 * k;
    EXPECT_EQ(f.Lnbx[i].y1(), y);
    EXPECT_EQ(f.Lnbx[i].x1(), 1590);
    EXPECT_EQ(f.Lnbx[i].x2(), 3690);
    EXPECT_EQ(f.Ltps[i].x1(), 4490);
    EXPECT_EQ(f.Ltps[i].x2(), 6590);
    EXPECT_TRUE(f.Lnbx[i].dotted());
    EXPECT_TRUE(a_l_ecran(f.Lnbx[i]) && a_l_ecran(f.Ltps[i]) && a_l_ecran(f.Etps[i]));
  }
  EXPECT_FALSE(f.Eprenom.exists(3));

  // 20 twips per percent; the longest turn with a row (Paul, 84 s) is 2000 twips: Max, at no
  // level, sets no scale.
  const std::vector<ui::DrawOp> b = traits(f, bleu);
  const std::vector<ui::DrawOp> m = traits(f, ui::magenta);
  ASSERT_EQ(b.size(), 3u);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(b[0].x1, 1590);
  EXPECT_EQ(b[0].x2 - b[0].x1, 800);
  EXPECT_EQ(b[0].y1, 497);
  EXPECT_EQ(b[0].pen_width, 5);
  EXPECT_EQ(b[1].x2 - b[1].x1, 1700);
  EXPECT_EQ(m[0].x1, 4490);
  EXPECT_EQ(m[0].x2 - m[0].x1, 2000);  // 84 / 84
  EXPECT_EQ(m[1].x2 - m[1].x1, 1000);  // 42 / 84
}

// The pupils left out of the chart are counted on the window, with the reason, in every view.
TEST_F(FstatsTest, LesElevesHorsDesNiveauxSontSignales) {
  roster(petite_classe);
  Fstats& f = ouvrir();
  EXPECT_TRUE(f.Ehors_niveaux.visible()) << "the first view, shown at the opening";
  for (ui::OptionButton* o : {&f.O100, &f.Omulti, &f.Oparties}) {
    clic_souris(o->widget());
    EXPECT_TRUE(f.Ehors_niveaux.visible()) << o->name();
    EXPECT_EQ(f.Ehors_niveaux.caption(),
              "1 élève n'est pas compté : son niveau n'est pas entre 1 et 4.");
  }
  f_.reset();
  d_.niveau_eleve[1] = " 0";
  Fstats& g = ouvrir();
  clic_souris(g.Omulti.widget());
  EXPECT_EQ(g.Ehors_niveaux.caption(),
            "2 élèves ne sont pas comptés : leur niveau n'est pas entre 1 et 4.");
  // Every pupil at a level: no note.
  f_.reset();
  d_.niveau_eleve[1] = " 1";
  d_.niveau_eleve[3] = " 3";
  Fstats& h = ouvrir();
  clic_souris(h.O100.widget());
  EXPECT_FALSE(h.Ehors_niveaux.visible());
}

TEST_F(FstatsTest, LePlusLongTourAUneBarreEntiereEtLaMoitieUneDemiBarre) {
  roster({{"A", " 1", " 1", " 0", " 50", " 120"}, {"B", " 3", " 1", " 0", " 50", " 60"}});
  Fstats& f = ouvrir();
  clic_souris(f.O100.widget());
  const std::vector<ui::DrawOp> m = traits(f, ui::magenta);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].x2 - m[0].x1, 2000);
  EXPECT_EQ(m[1].x2 - m[1].x1, 1000);
}

TEST_F(FstatsTest, ChangerDeVueNeLaisseRienDeLaPrecedente) {
  roster(petite_classe);
  Fstats& f = ouvrir();
  clic_souris(f.O100.widget());
  EXPECT_EQ(elements_de_lignes(), 4 * 6);
  clic_souris(f.Omulti.widget());
  EXPECT_EQ(f.Etitre.caption(), "Résultats de la classe au Multi Maxi");
  EXPECT_EQ(f.Etexte1.caption(), "Nombre moyen de multiplic.");
  EXPECT_EQ(elements_de_lignes(), 4 * 6);
  // Only Zoé and Léa have played "Le Multi Maxi": two bars of each colour, the best (Zoé) full.
  const std::vector<ui::DrawOp> b = traits(f, bleu);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(traits(f, ui::magenta).size(), 2u);
  EXPECT_EQ(f.drawing().size(), 4u);
  EXPECT_EQ(b[0].x2 - b[0].x1, 2000 * 23 / 23);
  EXPECT_EQ(b[0].y1, 332 + 165 * 2);
  EXPECT_EQ(f.Enbx[1].caption(), " 23");
  EXPECT_EQ(f.Etps[1].caption(), " 1' 5");
  EXPECT_EQ(f.Etexte4.caption().substr(0, 24), "moyenne niveau  1 :  0X\r");

  clic_souris(f.Oparties.widget());
  EXPECT_EQ(f.Etitre.caption(), "Fréquentation du logiciel");
  EXPECT_EQ(f.Etexte1.caption(), "Parties jouées au 100%");
  EXPECT_EQ(f.Etexte2.caption(), "Parties jouées au Multi Maxi");
  EXPECT_EQ(elements_de_lignes(), 4 * 6);
  EXPECT_EQ(f.Etps[1].caption(), " 1");  // as stored
  EXPECT_EQ(traits(f, bleu).size(), 3u);
  EXPECT_EQ(traits(f, ui::magenta).size(), 2u);
  // Zoé's 3 turns set the scale, not Max's 5, who has no row.
  EXPECT_EQ(traits(f, bleu)[1].x2 - traits(f, bleu)[1].x1, 2000);
  EXPECT_EQ(f.Etexte5.caption().substr(0, 24), "moyenne niveau  1 :  0X\r");
}

TEST_F(FstatsTest, UneMesureANulPartoutNaNiBarreNiMoyenne) {
  roster({{"A", " 1", " 2"}, {"B", " 2", " 1"}});
  Fstats& f = ouvrir();
  clic_souris(f.Omulti.widget());
  EXPECT_TRUE(f.drawing().empty());
  EXPECT_EQ(f.Etexte4.caption(),
            "moyenne niveau  1 :  0X\r\nmoyenne niveau  2 :  0X\r\nmoyenne niveau  3 :  0X\r\n"
            "moyenne niveau  4 :  0X\r\nmoyenne classe :  0X\r\n");
  EXPECT_EQ(f.Etexte5.caption(),
            "moyenne niveau  1 : 0' 0''\r\nmoyenne niveau  2 : 0' 0''\r\nmoyenne niveau  3 : 0' "
            "0''\r\nmoyenne niveau  4 : 0' 0''\r\nmoyenne classe : 0' 0''\r\n");
}

// Each control shown on its own while its window shows costs a question to the display server
// under a real pointer: a view's rows appear and go with their frame, as many for 2 pupils as for
// 35. Counted: the controls of the window explicitly shown while their parent is visible.
class MontresUnAUn : public QObject {
 public:
  explicit MontresUnAUn(QWidget* fenetre) : fenetre_(fenetre) { qApp->installEventFilter(this); }
  ~MontresUnAUn() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* cible, QEvent* e) override {
    if (e->type() == QEvent::ShowToParent && cible->isWidgetType()) {
      auto* w = static_cast<QWidget*>(cible);
      if (w != fenetre_ && fenetre_->isAncestorOf(w) && w->parentWidget()->isVisible()) ++n;
    }
    return false;
  }
  int n = 0;

 private:
  QWidget* fenetre_;
};

TEST_F(FstatsTest, LesRangeesParaissentAvecLeurCadre) {
  const auto montres = [this](int eleves) {
    classe_de(eleves);
    Fstats& f = ouvrir();
    std::vector<int> n;
    for (ui::OptionButton* o : {&f.O100, &f.Ofaits, &f.Omulti, &f.Ofaits}) {
      MontresUnAUn compte(f.widget());
      clic_souris(o->widget());
      n.push_back(compte.n);
    }
    EXPECT_TRUE(a_l_ecran(f.Eprenom[1]) == false && a_l_ecran(f.Efaits_prenom[1]));
    clic_souris(f.Oparties.widget());
    EXPECT_TRUE(a_l_ecran(f.Eprenom[eleves]) && !a_l_ecran(f.Efaits_prenom[eleves]));
    return n;
  };
  const std::vector<int> deux = montres(2);
  EXPECT_EQ(montres(35), deux);
  // The first view shows its legends and its frame of rows, the map its own: a handful each.
  for (int n : deux) EXPECT_LE(n, 10);
}

class FstatsRangees : public FstatsTest, public ::testing::WithParamInterface<int> {};

TEST_P(FstatsRangees, ToutesLesRangeesSontDansLaFenetre) {
  classe_de(GetParam());
  Fstats& f = ouvrir();
  for (ui::OptionButton* o : {&f.O100, &f.Omulti, &f.Oparties}) {
    clic_souris(o->widget());
    EXPECT_EQ(elements_de_lignes(), 6 * GetParam());
    for (int i = 1; i <= GetParam(); ++i) {
      for (ui::Label* l : {&f.Eniv[i], &f.Eprenom[i], &f.Enbx[i], &f.Etps[i]}) {
        EXPECT_TRUE(l->visible()) << l->name();
        EXPECT_LE(l->top() + l->height(), f.height()) << l->name();
        EXPECT_LT(l->left() + l->width(), f.Bexporter.left()) << l->name() << l->caption();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, FstatsRangees, ::testing::Values(30, 35),
                         [](const auto& info) { return std::to_string(info.param) + "eleves"; });

// The page carries the class, the view and the date, and none of the screen's controls: the
// buttons, the frame of the views and its option buttons come back once it is printed.
TEST_F(FstatsTest, ImprimerCacheLesControlesPuisLesRemontre) {
  classe_de(30);
  Fstats& f = ouvrir();
  clic_souris(f.Omulti.widget());
  clic_souris(f.Bprint.widget());
  ASSERT_EQ(fs_.printer.pages.size(), 1u);
  EXPECT_EQ(fs_.printer.names[0], "Vimbalo statistiques CM1 2026-12-24 09h00");
  EXPECT_EQ(fs_.printer.headings[0],
            (std::vector<std::string>{"Classe : CM1", "Vue : Résultats de la classe au Multi Maxi",
                                      "Imprimé le jeudi 24 décembre 2026 à 9h00"}));
  const QImage& page = fs_.printer.pages[0];
  // The frame's place holds its option buttons.
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&f.Bprint, &f.Bquitter, &f.Bexporter, &f.Ftri})
    EXPECT_TRUE(tout_blanc(page, f, *c)) << c->name();
  EXPECT_FALSE(tout_blanc(page, f, f.Etexte4));
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Bprint, &f.Bquitter, &f.Bexporter,
                                                            &f.Ftri, &f.Omulti})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_TRUE(f.Omulti.value());
  EXPECT_FALSE(tout_blanc(f.grab(), f, f.Bquitter));
  EXPECT_FALSE(tout_blanc(f.grab(), f, f.Ftri));
}

// The window opens on a view: printing is offered at once, and prints the view shown.
TEST_F(FstatsTest, ImprimerEstOffertDesLOuverture) {
  classe_de(3);
  Fstats& f = ouvrir();
  EXPECT_TRUE(f.Bprint.visible());
  EXPECT_TRUE(f.Bprint.enabled());
  clic_sur(f.Bprint);
  ASSERT_EQ(fs_.printer.pages.size(), 1u);
  EXPECT_EQ(fs_.printer.headings[0][1], "Vue : Résultats de la classe au 100%");
  EXPECT_TRUE(fs_.messages.shown.empty());
  fs_.printer.pages.clear();
  fs_.printer.headings.clear();
  clic_sur(f.Oparties);
  EXPECT_TRUE(f.Bprint.enabled());
  clic_sur(f.Bprint);
  EXPECT_EQ(fs_.printer.pages.size(), 1u);
  EXPECT_EQ(fs_.printer.headings[0][1], "Vue : Fréquentation du logiciel");
}

TEST_F(FstatsTest, ExporterEcritLeCsvDansLesDocuments) {
  roster(petite_classe);
  Fstats& f = ouvrir();
  clic_souris(f.Bexporter.widget());
  const auto fichiers = documents();
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].filename().string(), "Vimbalo classe CM1 2026-12-24 09h00.csv");
  const std::string csv = lire(fichiers[0]);
  EXPECT_EQ(csv.rfind("\xEF\xBB\xBFNiveau;Prénom;", 0), 0u);
  EXPECT_NE(csv.find("\r\n1;Paul;1;40;84;0;0;0\r\n2;Zoé;3;85;42;1;23;65\r\n2;Léa;"),
            std::string::npos)
      << csv;
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].icon, ui::Icon::information);
  EXPECT_NE(fs_.messages.shown[0].text.find(fichiers[0].string()), std::string::npos);

  // A second export the same minute keeps the first.
  clic_souris(f.Bexporter.widget());
  EXPECT_EQ(documents().size(), 2u);
  EXPECT_TRUE(
      std::filesystem::exists(dossier_documents_ / "Vimbalo classe CM1 2026-12-24 09h00 (2).csv"));
}

// Left open over the play screen after "Retour au jeu", the window keeps the class it was opened
// on while the play screen loads another one into memory.
TEST_F(FstatsTest, LExportEstCeluiDeLaClasseOuverteQuandLaMemoireChangeDeClasse) {
  roster(petite_classe);
  Fstats& f = ouvrir();
  d_.nb_classes = 2;
  d_.classe_courante = 2;
  d_.nom_classe[2] = "CE2";
  roster({{"Autre", " 1", " 7", " 0", " 10", " 20"}});
  f.O100.set_value(true);
  EXPECT_EQ(rangees(), (std::vector<std::string>{"Paul", "Zoé", "Léa", "Inès"}));
  clic_souris(f.Bexporter.widget());
  const auto fichiers = documents();
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].filename().string(), "Vimbalo classe CM1 2026-12-24 09h00.csv");
  const std::string csv = lire(fichiers[0]);
  EXPECT_NE(csv.find("\r\n1;Paul;1;40;84;0;0;0\r\n2;Zoé;3;85;42;1;23;65\r\n2;Léa;"),
            std::string::npos)
      << csv;
  EXPECT_EQ(csv.find("Autre"), std::string::npos) << csv;
}

TEST_F(FstatsTest, UnExportImpossibleLeDitAvecSaRaison) {
  roster(petite_classe);
  std::filesystem::create_directories(dossier_documents_);
  { std::ofstream(dossier_documents_ / "fichier") << "x"; }
  ui::set_documents_folder((dossier_documents_ / "fichier" / "Documents").string());
  Fstats& f = ouvrir();
  clic_souris(f.Bexporter.widget());
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message& m = fs_.messages.shown[0];
  EXPECT_EQ(m.icon, ui::Icon::critical);
  EXPECT_EQ(m.title, "Attention !");
  EXPECT_NE(m.text.find("ne peut pas être créé"), std::string::npos) << m.text;
}

// The class's name as the file's: cut when too long for the file system (a file is written all
// the same), rid of the characters that reverse or hide text.
struct CasNomDeFichier {
  std::string nom;
  std::string classe;
  std::string fichier;  // "" when only its length is checked
};

void PrintTo(const CasNomDeFichier& c, std::ostream* os) { *os << c.nom; }

class NomDuFichierExporte : public FstatsTest,
                            public ::testing::WithParamInterface<CasNomDeFichier> {};

TEST_P(NomDuFichierExporte, TientEtNeMentPas) {
  roster(petite_classe);
  d_.nom_classe[1] = GetParam().classe;
  Fstats& f = ouvrir();
  clic_souris(f.Bexporter.widget());
  clic_souris(f.Bexporter.widget());
  const auto fichiers = documents();
  ASSERT_EQ(fichiers.size(), 2u);
  ASSERT_EQ(fs_.messages.shown.size(), 2u);
  EXPECT_EQ(fs_.messages.shown[0].icon, ui::Icon::information) << fs_.messages.shown[0].text;
  for (const auto& chemin : fichiers) {
    const std::string nom = chemin.filename().string();
    EXPECT_LE(nom.size(), 255u);
    for (const char* cache :
         {"\u202E", "\u202B", "\u2066", "\u200B", "\u200F", "\uFEFF", "\u00AD", "\u061C"})
      EXPECT_EQ(nom.find(cache), std::string::npos) << nom;
  }
  if (!GetParam().fichier.empty()) {
    EXPECT_TRUE(std::filesystem::exists(dossier_documents_ / GetParam().fichier));
  }
}

std::string fois(int n, const std::string& texte) {
  std::string r;
  for (int i = 0; i < n; ++i) r += texte;
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Noms, NomDuFichierExporte,
    ::testing::Values(CasNomDeFichier{"Long", fois(180, "é"), ""},
                      CasNomDeFichier{"LongEnEuros", fois(100, "€") + "/" + fois(100, "€"), ""},
                      CasNomDeFichier{"Renverse", "CM1\u202Efdp.exe",
                                      "Vimbalo classe CM1fdp.exe 2026-12-24 09h00.csv"},
                      CasNomDeFichier{"Invisibles",
                                      "C\u200BE\u200F2\u2066\uFEFF \u202Bb\u00AD\u061C",
                                      "Vimbalo classe CE2 b 2026-12-24 09h00.csv"}),
    [](const auto& info) { return info.param.nom; });

// The reason a file could not be written is said in French, whatever the system says.
TEST_F(FstatsTest, LaRaisonDUnExportImpossibleEstEnFrancais) {
  if (!std::filesystem::is_directory("/sys")) GTEST_SKIP() << "no /sys";
  roster(petite_classe);
  ui::set_documents_folder("/sys");
  Fstats& f = ouvrir();
  clic_souris(f.Bexporter.widget());
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  const ui::Message& m = fs_.messages.shown[0];
  EXPECT_EQ(m.icon, ui::Icon::critical);
  EXPECT_NE(m.text.find("dossier /sys"), std::string::npos) << m.text;
  for (const char* anglais : {"denied", "Permission", "such", "file", "system"})
    EXPECT_EQ(m.text.find(anglais), std::string::npos) << m.text;
}

TEST_F(FstatsTest, RetourFermeLaFenetre) {
  roster(petite_classe);
  Fstats& f = ouvrir();
  clic_souris(f.Bquitter.widget());
  EXPECT_TRUE(f.unloaded());
  EXPECT_FALSE(f.visible());
}

}  // namespace
}  // namespace vimbalo::test
