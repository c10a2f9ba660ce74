// How fast a view of the class statistics is drawn for a class of 30: from the click on one of
// the four options (the three charts and «Tables de la classe», the class's map of the
// multiplications, from a fact file where every pupil has played every fact) until the window is
// repainted, against a floor in the same run, the same controls and one painter that draws the
// same texts, lines, bars and cells. The runs of the two are interleaved, a view of each in turn,
// and the medians compared, all views together and the map's alone; then the first view of a
// window just opened, where its rows show for the first time.
//
// Run on the offscreen platform (set by main when nothing else is): bench_results; on an X server
// as a teacher's screen has it, the real pointer over the window: bench/sous_xvfb.sh
// build/bench/results/bench_results. The first view after the program starts, each in a process
// of its own: bench/results/premieres_vues.sh.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/faits/faits.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/nombres.h"
#include "data/modele/donnees.h"
#include "results/fstats.h"
#include "results/statistiques_classe.h"
#include "results/textes_resultats.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/eleves.h"
#include "tests/support/faits_pleins.h"
#include "ui/application.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/option_button.h"
#include "ui/push_button.h"
#include "ui/qt_convert.h"
#include "ui/testing/fake_services.h"
#include "ui/window.h"

namespace {

using horloge = std::chrono::steady_clock;

// A class of 30 over the four levels, a few who never played.
vimbalo::Donnees classe_de_30() {
  vimbalo::Donnees d;
  d.nb_classes = 1;
  d.classe_courante = 1;
  d.nom_classe[1] = "CM1";
  d.nb_eleves = 30;
  const char* prenoms[] = {"Paul", "Léa",      "Maximilienne", "Jean-Baptiste", "Marie-Claire",
                           "Zoé",  "Mohammed", "Anne-Sophie",  "Timothée",      "Gwendoline"};
  for (int i = 0; i < 30; ++i) {
    const bool joue = i % 9 != 4;
    const auto n = [&](int v) { return " " + std::to_string(joue ? v : 0); };
    vimbalo::test::poser_eleve(d, i + 1,
                               {std::string(prenoms[i % 10]) + (i >= 10 ? std::to_string(i) : ""),
                                "", " " + std::to_string(1 + (i * 7) % 4), n(1 + (i * 5) % 23),
                                n((i * 3) % 11), n(40 + (i * 13) % 61), n(25 + (i * 17) % 140),
                                n(3 + (i * 11) % 38), n(10 + (i * 19) % 170)});
  }
  for (int n = 1; n <= 4; ++n)
    for (int t = 1; t <= 9; ++t) d.tables_niveau[n][t] = t <= 4 + n ? t : 0;
  return d;
}

// The class's fact file: every pupil has met every multiplication, some known, some not.
void fichier_faits(const vimbalo::Donnees& d) {
  vimbalo::test::ecrire_faits_pleins(d, 3, [](int e, int a, int b, int k) {
    return vimbalo::Essai{
        (a + b + e + k) % 4 ? vimbalo::IssueEssai::juste : vimbalo::IssueEssai::faux, 20 + 7 * k};
  });
}

// What the floor's painter draws: texts at their place, dotted guide lines and bars, in pixels.
struct Texte {
  QPointF place;
  QString texte;
  QColor couleur;
};
struct Trait {
  QLineF ligne;
  QColor couleur;
  int epaisseur;
  bool pointille;
};
struct Case {
  QRectF zone;
  QColor fond;
  QString texte;
  QColor encre;
};

class Peintre : public QWidget {
 public:
  using QWidget::QWidget;
  std::vector<Texte> textes;
  std::vector<Trait> traits;
  std::vector<Case> cases;
  QFont police;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(police);
    for (const Case& c : cases) {
      p.fillRect(c.zone, c.fond);
      p.setPen(QColor(128, 128, 128));
      p.drawRect(c.zone);
      p.setPen(c.encre);
      p.drawText(c.zone, Qt::AlignCenter, c.texte);
    }
    for (const Trait& t : traits) {
      QPen stylo(t.couleur, t.epaisseur);
      if (t.pointille) stylo.setStyle(Qt::DotLine);
      p.setPen(stylo);
      p.drawLine(t.ligne);
    }
    for (const Texte& t : textes) {
      p.setPen(t.couleur);
      p.drawText(t.place, t.texte);
    }
  }
};

// The statistics window's fixed controls (buttons, the frame of the views, legends) and one
// painter over the chart's place, filled by the option clicked.
class Plancher : public ui::Window {
 public:
  explicit Plancher(const vimbalo::Donnees& d)
      : ui::Window("Plancher", vimbalo::Fstats::largeur_fenetre, vimbalo::Fstats::hauteur_fenetre),
        Bprint(*this, "Bprint"),
        Ftri(*this, "Ftri"),
        O100(Ftri, "O100"),
        Omulti(Ftri, "Omulti"),
        Oparties(Ftri, "Oparties"),
        Ofaits(Ftri, "Ofaits"),
        Bexporter(*this, "Bexporter"),
        Bquitter(*this, "Bquitter"),
        Etitre(*this, "Etitre"),
        Eniveau(*this, "Eniveau"),
        Etexte1(*this, "Etexte1"),
        Ltexte1(*this, "Ltexte1"),
        Etexte2(*this, "Etexte2"),
        Ltexte2(*this, "Ltexte2"),
        Etexte4(*this, "Etexte4"),
        Etexte5(*this, "Etexte5"),
        d_(d) {
    set_back_color(ui::white);
    Bprint.set_caption("Imprimer");
    Bprint.move(7320, 90, 1935, 255);
    Ftri.set_caption("Méthode de tri");
    Ftri.set_back_color(ui::white);
    Ftri.move(7200, 360, 2175, 1455);
    int haut = 360;
    for (ui::OptionButton* o : {&O100, &Omulti, &Oparties, &Ofaits}) {
      o->set_back_color(ui::white);
      o->move(120, haut, 1935, 240);
      haut += 240;
    }
    O100.set_caption("100 %");
    Omulti.set_caption("Multi Maxi");
    Oparties.set_caption("Nombre de parties");
    Ofaits.set_caption("Tables de la classe");
    Bexporter.set_caption("Exporter");
    Bexporter.move(7320, 5640, 900, 375);
    Bquitter.set_caption("Retour");
    Bquitter.move(8280, 5640, 1095, 375);
    const auto texte = [](ui::Label& l, int gauche, int haut) {
      l.set_font(ui::Font{"MS Sans Serif", 8});
      l.set_transparent(true);
      l.set_auto_size(true);
      l.set_position(gauche, haut);
    };
    texte(Etitre, 3960, 0);
    Etitre.set_font(ui::Font{"MS Sans Serif", 12});
    texte(Eniveau, 7440, 1680);
    Eniveau.set_caption("Niveau");
    texte(Etexte1, 7440, 1920);
    texte(Etexte2, 7440, 2160);
    texte(Etexte4, 7200, 2400);
    texte(Etexte5, 7200, 3480);
    Ltexte1.set_points(7200, 2040, 7320, 2040);
    Ltexte2.set_points(7200, 2280, 7320, 2280);
    peintre_ = new Peintre(content_widget());
    peintre_->setAttribute(Qt::WA_TransparentForMouseEvents);
    peintre_->police = ui::detail::to_qfont(ui::Font{"MS Sans Serif", 8}, 1.0);
    peintre_->setGeometry(0, 0, 7200 / 15, vimbalo::Fstats::hauteur_fenetre / 15);
    peintre_->lower();
    O100.on_click([this] { vue(&vimbalo::Donnees::moyenne_100, &vimbalo::Donnees::temps_100); });
    Omulti.on_click(
        [this] { vue(&vimbalo::Donnees::moyenne_multi, &vimbalo::Donnees::temps_multi); });
    Oparties.on_click(
        [this] { vue(&vimbalo::Donnees::nb_parties_100, &vimbalo::Donnees::nb_parties_multi); });
    Ofaits.on_click([this] { carte(); });
    vimbalo::recherche_maxima(d_, stats_);
    vimbalo::calcul_moyennes(d_, stats_);
    faits_ = vimbalo::lecture_faits(1).fichier;
  }

  ui::PushButton Bprint;
  ui::Frame Ftri;
  ui::OptionButton O100, Omulti, Oparties, Ofaits;
  ui::PushButton Bexporter, Bquitter;
  ui::Label Etitre, Eniveau, Etexte1;
  ui::Line Ltexte1;
  ui::Label Etexte2;
  ui::Line Ltexte2;
  ui::Label Etexte4, Etexte5;

 private:
  // The same texts, lines and bars as a view of the window, in one painter.
  void vue(std::array<std::string, 36> vimbalo::Donnees::*m1,
           std::array<std::string, 36> vimbalo::Donnees::*m2) {
    Etitre.set_caption(m1 == &vimbalo::Donnees::moyenne_100 ? "Résultats de la classe au 100%"
                                                            : "Fréquentation du logiciel");
    Etitre.set_left((width() - Etitre.width()) / 2);
    Etitre.show();
    Etexte1.set_caption(m1 == &vimbalo::Donnees::moyenne_100 ? "Reussite moyenne (%)"
                                                             : "Parties jouées au 100%");
    Etexte2.set_caption("Temps moyen (mn's)");
    std::string l4, l5;
    for (int l = 1; l <= 4; ++l) {
      l4 += vimbalo::ligne_niveau(l, stats_.moyenne_100_niveau[l], "%") + "\r\n";
      l5 += vimbalo::duree_niveau(l, stats_.temps_100_niveau[l]) + "\r\n";
    }
    Etexte4.set_caption(l4 + vimbalo::ligne_classe(stats_.moyenne_100_classe, "%") + "\r\n");
    Etexte5.set_caption(l5 + vimbalo::duree_classe(stats_.temps_100_classe) + "\r\n");
    peintre_->textes.clear();
    peintre_->traits.clear();
    peintre_->cases.clear();
    for (ui::Label* l : {&Etexte1, &Etexte2, &Etexte4, &Etexte5, &Eniveau}) l->show();
    Ltexte1.show();
    Ltexte2.show();
    const auto px = [](double twips) { return twips / 15.0; };
    int k = 0;
    for (int l = 1; l <= 4; ++l) {
      for (int i = 1; i <= d_.nb_eleves; ++i) {
        const auto e = static_cast<std::size_t>(i);
        if (vimbalo::nombre(d_.niveau_eleve[e]) != l) continue;
        ++k;
        const double y = 332 + 165 * k;
        const double haut = 204 + 165 * k + 150;
        const long v1 = vimbalo::nombre((d_.*m1)[e]);
        const long v2 = vimbalo::nombre((d_.*m2)[e]);
        peintre_->textes.push_back(
            {{px(0), px(haut)}, QString::fromStdString(d_.niveau_eleve[e]), Qt::red});
        peintre_->textes.push_back(
            {{px(240), px(haut)}, QString::fromStdString(d_.prenom[e]), Qt::black});
        peintre_->textes.push_back(
            {{px(3790), px(haut)}, QString::fromStdString((d_.*m1)[e]), Qt::blue});
        peintre_->textes.push_back(
            {{px(6690), px(haut)}, QString::fromStdString(vimbalo::duree_ligne(v2)), Qt::magenta});
        peintre_->traits.push_back({{px(1590), px(y), px(3690), px(y)}, Qt::black, 1, true});
        peintre_->traits.push_back({{px(4490), px(y), px(6590), px(y)}, Qt::black, 1, true});
        if (v1 != 0)
          peintre_->traits.push_back(
              {{px(1590), px(y), px(1590 + std::min(2000L, v1 * 20)), px(y)}, Qt::blue, 5, false});
        if (v2 != 0)
          peintre_->traits.push_back({{px(4490), px(y), px(4490 + std::min(2000L, v2 * 10)), px(y)},
                                      Qt::magenta,
                                      5,
                                      false});
      }
    }
    peintre_->update();
  }

  // The class's map: per multiplication, how many pupils know it, on a shade of green; per pupil,
  // known out of asked at his level, as a figure and a bar; the key and the five least known.
  void carte() {
    Etitre.set_caption("Tables de la classe");
    Etitre.set_left((width() - Etitre.width()) / 2);
    for (ui::Label* l : {&Etexte1, &Etexte2, &Etexte4, &Etexte5, &Eniveau}) l->hide();
    Ltexte1.hide();
    Ltexte2.hide();
    peintre_->textes.clear();
    peintre_->traits.clear();
    peintre_->cases.clear();
    const auto px = [](double twips) { return twips / 15.0; };
    std::array<int, 81> sues{}, concernes{};
    int k = 0;
    for (int l = 1; l <= 4; ++l) {
      for (int i = 1; i <= d_.nb_eleves; ++i) {
        const auto e = static_cast<std::size_t>(i);
        if (vimbalo::nombre(d_.niveau_eleve[e]) != l) continue;
        const auto& tables = d_.tables_niveau[static_cast<std::size_t>(l)];
        const vimbalo::FaitsEleve* eleve = faits_.eleve(d_.prenom[e]);
        for (int b = 1; b <= 9; ++b) {
          if (tables[static_cast<std::size_t>(b)] == 0) continue;
          for (int a = 1; a <= 9; ++a) {
            const std::size_t j = vimbalo::FaitsEleve::indice_fait(a, b);
            ++concernes[j];
            if (eleve)
              sues[j] +=
                  vimbalo::etat_du_fait(eleve->fait(a, b), faits_.seuil) == vimbalo::EtatFait::sue;
          }
        }
        const vimbalo::BilanFaits bilan = vimbalo::bilan_faits(eleve, tables, faits_.seuil);
        ++k;
        const double y = 480 + 60 + k * 165;
        peintre_->textes.push_back(
            {{px(4080), px(y + 60)}, QString::fromStdString(d_.prenom[e]), Qt::black});
        peintre_->textes.push_back(
            {{px(6570), px(y + 60)},
             QString::number(bilan.sues) + " / " + QString::number(bilan.posees),
             Qt::black});
        peintre_->traits.push_back(
            {{px(5280), px(y), px(6480), px(y)}, QColor(225, 225, 225), 5, false});
        if (bilan.sues > 0)
          peintre_->traits.push_back(
              {{px(5280), px(y), px(5280 + 1200.0 * bilan.sues / bilan.posees), px(y)},
               QColor(26, 150, 65),
               5,
               false});
      }
    }
    for (int t = 0; t <= 9; ++t)
      for (int f = 0; f <= 9; ++f) {
        const QRectF zone(px(240 + f * 330), px(480 + t * 330), px(330), px(330));
        if (t == 0 || f == 0) {
          peintre_->cases.push_back(
              {zone, Qt::white, t + f == 0 ? "×" : QString::number(t + f), Qt::black});
          continue;
        }
        const std::size_t j = vimbalo::FaitsEleve::indice_fait(f, t);
        const double part = concernes[j] > 0 ? 1.0 * sues[j] / concernes[j] : 0.0;
        const QColor fond(static_cast<int>(255 + (26 - 255) * part),
                          static_cast<int>(255 + (150 - 255) * part),
                          static_cast<int>(255 + (65 - 255) * part));
        peintre_->cases.push_back({zone, fond, QString::number(sues[j]),
                                   2 * sues[j] > concernes[j] ? Qt::white : Qt::black});
      }
    peintre_->textes.push_back(
        {{px(240), px(480 + 3300 + 240)}, "Dans chaque case : le nombre d'élèves", Qt::black});
    peintre_->textes.push_back(
        {{px(240), px(480 + 3300 + 420)}, "qui savent la multiplication.", Qt::black});
    for (int r = 0; r < 6; ++r)
      peintre_->textes.push_back({{px(240), px(480 + 3300 + 690 + r * 180)},
                                  r == 0 ? "Les cinq multiplications les moins sues :"
                                         : "7 × 8 : sue par 3 élèves sur 30, pas sue par 27",
                                  Qt::black});
    peintre_->textes.push_back(
        {{px(4080), px(480 - 30)}, "Sues / posées à son niveau :", Qt::black});
    peintre_->update();
  }

  const vimbalo::Donnees& d_;
  vimbalo::FichierFaits faits_;
  vimbalo::statistiques_classe stats_;
  Peintre* peintre_ = nullptr;
};

vimbalo::Fstats* fenetre = nullptr;
Plancher* plancher = nullptr;
std::vector<double> vues, planchers;
std::vector<double> cartes, planchers_cartes;  // the map's views alone

// On an X server the real pointer is moved onto the option first and left there, as a mouse
// leaves it: then every control the view shows makes Qt ask the server where the pointer is.
bool pointeur_reel() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void pointeur_sur(QWidget* cible) {
  if (!pointeur_reel()) return;
  QCursor::setPos(cible->mapToGlobal(QPoint(cible->height() / 2, cible->height() / 2)));
  const auto fin = horloge::now() + std::chrono::milliseconds(500);
  while (!cible->underMouse() && horloge::now() < fin)
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  if (!cible->underMouse()) {
    std::fprintf(stderr, "le pointeur n'est pas arrivé sur %s\n", qPrintable(cible->objectName()));
    std::exit(2);
  }
}

// A real click on an option, as the teacher's, then the window repainted at once.
double une_vue(ui::Window& w, ui::OptionButton& o) {
  QWidget* rond = o.widget();
  pointeur_sur(rond);
  const auto t0 = horloge::now();
  QTest::mouseClick(rond, Qt::LeftButton, Qt::NoModifier,
                    QPoint(rond->height() / 2, rond->height() / 2));
  w.widget()->repaint();
  return std::chrono::duration<double>(horloge::now() - t0).count();
}

// The two run in turn, each a view at a time, so that the machine's moods fall on both.
void BM_vue_et_plancher(benchmark::State& state) {
  ui::OptionButton* options[] = {&fenetre->O100, &fenetre->Omulti, &fenetre->Oparties,
                                 &fenetre->Ofaits};
  ui::OptionButton* options_plancher[] = {&plancher->O100, &plancher->Omulti, &plancher->Oparties,
                                          &plancher->Ofaits};
  int n = 0;
  for (auto _ : state) {
    const int v = n++ % 4;
    const double t = une_vue(*fenetre, *options[v]);
    const double p = une_vue(*plancher, *options_plancher[v]);
    vues.push_back(t);
    planchers.push_back(p);
    if (v == 3) {
      cartes.push_back(t);
      planchers_cartes.push_back(p);
    }
    state.SetIterationTime(t);
  }
}
BENCHMARK(BM_vue_et_plancher)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

double mediane(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Side by side on the screen, so that the pointer reaches either.
void placer(ui::Window& w, int x) { w.widget()->move(x, 0); }

// The first view after the program starts, of one of the two only, alone in its process
// (bench/results/premieres_vues.sh runs the two in turn): its time in ms on one line.
int premiere_vue_seule(const vimbalo::Donnees& d, bool du_plancher) {
  ui::testing::FakeServices fs;
  double t = 0;
  if (du_plancher) {
    Plancher pl(d);
    pl.remove_title_bar();
    placer(pl, 0);
    pl.show();
    QApplication::processEvents();
    t = une_vue(pl, pl.O100);
  } else {
    vimbalo::Fstats f(d, fs.services);
    f.Form_Load();
    placer(f, 0);
    f.show();
    f.Form_Activate();
    QApplication::processEvents();
    t = une_vue(f, f.O100);
  }
  std::printf("%.3f\n", t * 1e3);
  return 0;
}

// The first view of a window just opened, where its rows show for the first time: nine
// openings of each, in turn, their medians compared.
void premiere_vue(const vimbalo::Donnees& d) {
  std::vector<double> v, p;
  for (int n = 0; n < 9; ++n) {
    ui::testing::FakeServices fs;
    vimbalo::Fstats f(d, fs.services);
    f.Form_Load();
    placer(f, 0);
    f.show();
    f.Form_Activate();
    Plancher pl(d);
    pl.remove_title_bar();
    placer(pl, f.widget()->width() + 20);
    pl.show();
    QApplication::processEvents();
    v.push_back(une_vue(f, f.O100));
    p.push_back(une_vue(pl, pl.O100));
  }
  std::printf(
      "Première vue d'une fenêtre ouverte (ses lignes y paraissent pour la première fois) : %.2f "
      "ms, plancher %.2f ms, "
      "rapport %.2f\n",
      mediane(v) * 1e3, mediane(p) * 1e3, mediane(p) > 0 ? mediane(v) / mediane(p) : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::install_font_substitutions();

  vimbalo::test::DossierCourantTemporaire dossier;
  const vimbalo::Donnees d = classe_de_30();
  fichier_faits(d);
  for (int a = 1; a < argc; ++a)
    if (std::strcmp(argv[a], "--premiere-vue=fenetre") == 0 ||
        std::strcmp(argv[a], "--premiere-vue=plancher") == 0)
      return premiere_vue_seule(d, std::strcmp(argv[a], "--premiere-vue=plancher") == 0);
  ui::testing::FakeServices fs;
  vimbalo::Fstats f(d, fs.services);
  f.Form_Load();
  placer(f, 0);
  f.show();
  f.Form_Activate();
  Plancher p(d);
  p.remove_title_bar();
  placer(p, f.widget()->width() + 20);
  p.show();
  QApplication::processEvents();
  // The pointer over the window, as when the teacher clicks an option.
  QTest::mouseMove(f.widget(), f.widget()->rect().center());
  QApplication::processEvents();
  fenetre = &f;
  plancher = &p;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const double v = mediane(vues);
  const double pl = mediane(planchers);
  std::printf(
      "Vue des statistiques de la classe (30 élèves) dessinée : %.2f ms, plancher %.2f ms, "
      "rapport %.2f (objectif <= 2)\n",
      v * 1e3, pl * 1e3, pl > 0 ? v / pl : 0.0);
  const double c = mediane(cartes);
  const double pc = mediane(planchers_cartes);
  std::printf("dont « Tables de la classe » : %.2f ms, plancher %.2f ms, rapport %.2f\n", c * 1e3,
              pc * 1e3, pc > 0 ? c / pc : 0.0);
  fenetre = nullptr;
  plancher = nullptr;
  premiere_vue(d);
  return 0;
}
