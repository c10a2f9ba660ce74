// Tells the end-to-end test where the play screen's controls stand. It opens the real play
// screen offscreen in a copy of the data folder, and for each control named on the command line
// prints "name x y" (the control's centre in pixels at scale 1, window coordinates), then clicks
// it, so that the next control can be one of the screen that click leads to. A name written
// "Feleve:Lprint" is a control of the pupil results window, opened over the play screen as it
// then stands, in that window's coordinates.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <string>

#include "data/donnees.h"
#include "play/fgenerale.h"
#include "results/feleve.h"
#include "tests/support/navigation_espion.h"
#include "ui/application.h"
#include "ui/testing/fake_services.h"

namespace {

void cliquer(QWidget* cible) {
  const QPointF centre(cible->width() / 2.0, cible->height() / 2.0);
  const QPointF global = cible->mapToGlobal(centre);
  QMouseEvent appui(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(cible, &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(cible, &relache);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::install_font_substitutions();
  ui::testing::FakeServices services;
  vimbalo::test::NavigationEspion navigation;
  vimbalo::Donnees donnees;
  vimbalo::Fgenerale jeu(donnees, services.services, navigation);
  jeu.Form_Load();
  jeu.show();
  std::unique_ptr<vimbalo::Feleve> resultats;
  for (int i = 1; i < argc; ++i) {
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
      const QPoint centre = cible->mapTo(resultats->widget(), cible->rect().center());
      std::printf("%s %d %d\n", argv[i], centre.x(), centre.y());
      continue;
    }
    auto* cible = jeu.widget()->findChild<QWidget*>(QString::fromUtf8(argv[i]));
    if (cible == nullptr || !cible->isVisible()) {
      std::fprintf(stderr, "%s: absent ou caché\n", argv[i]);
      return 1;
    }
    const QPoint centre = cible->mapTo(jeu.widget(), cible->rect().center());
    std::printf("%s %d %d\n", argv[i], centre.x(), centre.y());
    cliquer(cible);
    QApplication::processEvents();
  }
  return 0;
}
