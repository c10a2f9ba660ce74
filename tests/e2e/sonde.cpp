// Tells the end-to-end test where the controls of a screen stand. It opens the real play screen
// (or, after --gestion, the administration screen as "Gestion" or the first run opens it)
// offscreen in a copy of the data folder, and for each control named on the command line prints
// "name x y" (where a user aims at the control, in pixels at scale 1, window coordinates), then
// clicks it there, so that the next control can be one of the screen that click leads to. A name
// written "Feleve:Lprint" is a control of the pupil results window, opened over the play screen
// as it then stands, in that window's coordinates, and is not clicked; "Fstats:O100" likewise a
// control of the class statistics window, and the first such name is preceded by a line
// "Fstats:fenetre width height" (the window's size at scale 1).
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "admin/finstit.h"
#include "data/classe/liste_classes.h"
#include "data/modele/donnees.h"
#include "play/fgenerale.h"
#include "results/feleve.h"
#include "results/fstats.h"
#include "tests/support/evenements.h"
#include "tests/support/navigation_espion.h"
#include "ui/application.h"
#include "ui/testing/fake_services.h"

using vimbalo::test::clic_souris;
using vimbalo::test::visee;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::install_font_substitutions();
  ui::testing::FakeServices services;
  vimbalo::test::NavigationEspion navigation;
  vimbalo::test::GestionEspion gestion;
  vimbalo::Donnees donnees;
  std::unique_ptr<ui::Window> ecran;
  int premier = 1;
  if (argc > 1 && std::string(argv[1]) == "--gestion") {
    premier = 2;
    vimbalo::initialisation_classes(donnees);
    auto f = std::make_unique<vimbalo::Finstit>(donnees, services.services, gestion);
    f->Form_Load();
    f->Form_Activate();
    ecran = std::move(f);
  } else {
    auto f = std::make_unique<vimbalo::Fgenerale>(donnees, services.services, navigation);
    f->Form_Load();
    ecran = std::move(f);
  }
  ui::Window& jeu = *ecran;
  jeu.show();
  std::unique_ptr<vimbalo::Feleve> resultats;
  std::unique_ptr<vimbalo::Fstats> statistiques;
  for (int i = premier; i < argc; ++i) {
    const std::string nom = argv[i];
    if (nom.rfind("Feleve:", 0) == 0) {
      if (!resultats) {
        resultats = std::make_unique<vimbalo::Feleve>(donnees, services.services);
        resultats->Form_Load();
        resultats->show();
        resultats->Form_Activate();
      }
      auto* cible = resultats->widget()->findChild<QWidget*>(QString::fromStdString(nom.substr(7)));
      if (cible == nullptr || !cible->isVisible()) {
        std::fprintf(stderr, "%s: absent ou caché\n", argv[i]);
        return 1;
      }
      const QPoint centre = cible->mapTo(resultats->widget(), visee(cible));
      std::printf("%s %d %d\n", argv[i], centre.x(), centre.y());
      continue;
    }
    if (nom.rfind("Fstats:", 0) == 0) {
      if (!statistiques) {
        statistiques = std::make_unique<vimbalo::Fstats>(donnees, services.services);
        statistiques->Form_Load();
        statistiques->show();
        statistiques->Form_Activate();
        std::printf("Fstats:fenetre %d %d\n", statistiques->widget()->width(),
                    statistiques->widget()->height());
      }
      auto* cible =
          statistiques->widget()->findChild<QWidget*>(QString::fromStdString(nom.substr(7)));
      if (cible == nullptr || !cible->isVisible()) {
        std::fprintf(stderr, "%s: absent ou caché\n", argv[i]);
        return 1;
      }
      const QPoint centre = cible->mapTo(statistiques->widget(), visee(cible));
      std::printf("%s %d %d\n", argv[i], centre.x(), centre.y());
      continue;
    }
    auto* cible = jeu.widget()->findChild<QWidget*>(QString::fromUtf8(argv[i]));
    if (cible == nullptr || !cible->isVisible()) {
      std::fprintf(stderr, "%s: absent ou caché\n", argv[i]);
      return 1;
    }
    const QPoint centre = cible->mapTo(jeu.widget(), visee(cible));
    std::printf("%s %d %d\n", argv[i], centre.x(), centre.y());
    clic_souris(cible);
    QApplication::processEvents();
  }
  return 0;
}
