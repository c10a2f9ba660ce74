#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/donnees.h"
#include "ui/control.h"
#include "ui/testing/fake_services.h"
#include "ui/window.h"

namespace vimbalo::test {

// One pupil of the roster in memory: first name, level and the statistics fields as stored.
struct Eleve {
  std::string prenom;
  std::string niveau = " 1";
  std::string parties_100 = " 0", parties_multi = " 0";
  std::string moyenne_100 = " 0", temps_100 = " 0";
  std::string moyenne_multi = " 0", temps_multi = " 0";
};

// The results windows read the roster in memory only: no data folder, fake services, and a
// documents folder of their own.
class BancResultats : public ::testing::Test {
 protected:
  BancResultats();
  ~BancResultats() override;

  void roster(const std::vector<Eleve>& eleves);
  // n pupils with various figures over the four levels, as a full class has.
  void classe_de(int n);

  std::string lire(const std::filesystem::path& fichier) const;
  std::vector<std::filesystem::path> documents() const;

  ui::testing::FakeServices fs_;
  Donnees d_;
  std::filesystem::path dossier_documents_;
};

// The window's lines drawn in one colour, in drawing order.
std::vector<ui::DrawOp> traits(const ui::Window& w, ui::Color couleur);

// True when every pixel of the control's place on the image is white.
bool tout_blanc(const QImage& image, const ui::Window& w, const ui::Control& c);

}  // namespace vimbalo::test
