// How long the program takes from its start to the play screen's first frame, against its floor:
// the same process showing one plain Qt window of the play screen's size, at the same place, until
// its first frame. Each start is a process of its own: bench/play/demarrages.sh runs both in turn
// on an X server and prints the ratios. The process prints the clock (CLOCK_REALTIME, in ns) at the
// first frame; the script takes it from the clock just before it started the process.
//
//   bench_demarrage [--plancher]

#include <time.h>

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/programme.h"
#include "bench/play/miroir.h"
#include "play/disposition.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"
#include "ui/application.h"
#include "ui/geometry.h"

namespace {

void horloge_a_l_image() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  std::printf("%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
}

// A class of thirty, as the play screen reads it at start-up; the floor's process writes it too.
void classe_de_trente() {
  vimbalo::test::ecrire_lignes("classes", {"CM1 de Mme Lefèvre"});
  std::vector<std::string> roster{"zz"};
  for (int e = 1; e <= 30; ++e)
    roster.push_back("Eleve" + std::to_string(e) + ",,1,3,2,80,45,12,60");
  vimbalo::test::ecrire_lignes("classe.001", roster);
  vimbalo::test::ecrire_options(1, vimbalo::test::Options{});
}

}  // namespace

int main(int argc, char** argv) {
  const bool plancher = argc > 1 && std::strcmp(argv[1], "--plancher") == 0;
  int qt_argc = 1;
  if (plancher) {
    QApplication app(qt_argc, argv);
    const vimbalo::test::DossierCourantTemporaire dossier;
    classe_de_trente();
    const double echelle = ui::Application::fitting_scale(vimbalo::disposition::largeur_fenetre,
                                                          vimbalo::disposition::hauteur_fenetre);
    QWidget w;
    w.setObjectName("plancher");
    w.resize(
        static_cast<int>(vimbalo::disposition::largeur_fenetre * echelle / ui::twips_per_pixel),
        static_cast<int>(vimbalo::disposition::hauteur_fenetre * echelle / ui::twips_per_pixel));
    vimbalo::bench::CompteurImages images("plancher");
    w.show();
    images.attendre_image_suivante();
    horloge_a_l_image();
    return 0;
  }
  ui::Application application(qt_argc, argv);
  const vimbalo::test::DossierCourantTemporaire dossier;
  classe_de_trente();
  vimbalo::bench::CompteurImages images("Fgenerale");
  vimbalo::Programme p(application);
  p.demarrer();
  images.attendre_image_suivante();
  horloge_a_l_image();
  return 0;
}
