#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "admin/fmotdepassem.h"
#include "admin/navigation_porte.h"
#include "data/modele/donnees.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/evenements.h"
#include "ui/testing/fake_services.h"

class QWidget;

namespace vimbalo::test {

struct PorteEspion : NavigationPorte {
  void ouvrir_gestion_classe(int c) override {
    ++gestion;
    classe = c;
  }
  int gestion = 0;
  int classe = 0;  // the class the administration was asked to open on
};

// A gate in a temporary data folder, over classes whose options files hold the given master
// passwords; the play screen's own class (1, "CM1") is loaded in the shared data.
class BancPorte : public ::testing::Test {
 protected:
  BancPorte();
  ~BancPorte() override;

  // Writes the class list in memory and one options file per class.
  void ecole(const std::vector<std::pair<std::string, std::string>>& classes_et_mots);
  Fmotdepassem& ouvrir();

  // Types the class name in the box and presses then releases Enter, as a teacher does.
  void nommer(const std::string& nom);
  // Each letter, digit or blank of a plain text, pressed and released on the window.
  void taper(const std::string& texte);
  void entree();
  // Runs what the gate left for after its own event (the hand-over).
  static void laisser_passer();

  DossierCourantTemporaire dossier_courant_;
  const std::filesystem::path& dossier_ = dossier_courant_.chemin();
  ui::testing::FakeServices fs_;
  Donnees d_;
  PorteEspion nav_;
  std::unique_ptr<Fmotdepassem> porte_;
};

// Writes the window's image as a PNG among the test artefacts; returns its path.
std::string capture(QWidget* fenetre, const std::string& nom);

}  // namespace vimbalo::test
