#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/modele/donnees.h"
#include "tests/support/disposition.h"
#include "ui/control.h"
#include "ui/frame.h"
#include "ui/testing/fake_services.h"
#include "ui/window.h"

namespace vimbalo::test {

// One pupil of the roster in memory, by name: first name, level and the statistics fields as
// stored (no password: the results windows never show it).
struct FicheEleve {
  std::string prenom;
  std::string niveau = " 1";
  std::string parties_100 = " 0", parties_multi = " 0";
  std::string moyenne_100 = " 0", temps_100 = " 0";
  std::string moyenne_multi = " 0", temps_multi = " 0";
};

// The results windows over a roster in memory, with fake services and a documents folder of
// their own (not made yet, as on a fresh account). The pupil's window also reads the roster
// file of the current folder: its tests give it a folder of its own.
class BancResultats : public ::testing::Test {
 protected:
  BancResultats();
  ~BancResultats() override;

  void roster(const std::vector<FicheEleve>& eleves);
  // n pupils with various figures over the four levels, as a full class has.
  void classe_de(int n);

  // Makes a results window as the program opens it: loaded, shown, activated.
  template <class Fenetre>
  Fenetre& ouvrir_fenetre(std::unique_ptr<Fenetre>& f) {
    f = std::make_unique<Fenetre>(d_, fs_.services);
    f->Form_Load();
    f->show();
    f->Form_Activate();
    return *f;
  }

  std::string lire(const std::filesystem::path& fichier) const;
  std::vector<std::filesystem::path> documents() const;

  ui::testing::FakeServices fs_;
  Donnees d_;
  std::filesystem::path dossier_documents_;
};

// The rows of each chart stand a pixel or two closer than their labels are tall, and the class
// statistics' two blocks of averages likewise: their boxes touch, their captions do not (the
// captures show it).
inline const std::vector<Superposition> rangees_serrees{{"Etexte1_*", "Etexte1_*"},
                                                        {"Etexte2_*", "Etexte2_*"},
                                                        {"Eniv_*", "Eniv_*"},
                                                        {"Eprenom_*", "Eprenom_*"},
                                                        {"Enbx_*", "Enbx_*"},
                                                        {"Etps_*", "Etps_*"},
                                                        {"Efaits_prenom_*", "Efaits_prenom_*"},
                                                        {"Efaits_nombre_*", "Efaits_nombre_*"},
                                                        {"Etexte4", "Etexte5"}};

// The window's lines drawn in one colour, in drawing order.
std::vector<ui::DrawOp> traits(const ui::Window& w, ui::Color couleur);

// A real mouse click on a control, where a user aims: the middle of a button, the circle of an
// option button.
void clic_sur(ui::Control& c);

// True when every pixel of the control's place on the image is white.
bool tout_blanc(const QImage& image, const ui::Window& w, const ui::Control& c);

// Whether a control shows on the window: itself and every frame it stands in.
inline bool a_l_ecran(const ui::Control& c) {
  if (!c.visible()) return false;
  const auto* cadre = dynamic_cast<const ui::Frame*>(&c.container());
  return cadre == nullptr || a_l_ecran(*cadre);
}

}  // namespace vimbalo::test
