#include "banc_resultats.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>
#include <random>

#include "tests/support/eleves.h"
#include "tests/support/fichiers_bruts.h"
#include "ui/documents.h"

namespace vimbalo::test {

BancResultats::BancResultats() {
  std::random_device alea;
  dossier_documents_ = std::filesystem::temp_directory_path() /
                       ("vimbalo-documents-" + std::to_string(alea()) + std::to_string(alea()));
  ui::set_documents_folder(dossier_documents_.string());
  d_.nb_classes = 1;
  d_.classe_courante = 1;
  d_.nom_classe[1] = "CM1";
}

BancResultats::~BancResultats() {
  ui::set_documents_folder("");
  std::error_code ignore;
  std::filesystem::remove_all(dossier_documents_, ignore);
}

void BancResultats::roster(const std::vector<FicheEleve>& eleves) {
  d_.nb_eleves = static_cast<int>(eleves.size());
  for (std::size_t i = 1; i <= eleves.size(); ++i) {
    const FicheEleve& e = eleves[i - 1];
    poser_eleve(d_, static_cast<int>(i),
                {e.prenom, "", e.niveau, e.parties_100, e.parties_multi, e.moyenne_100, e.temps_100,
                 e.moyenne_multi, e.temps_multi});
  }
  d_.eleve_courant = 1;
}

void BancResultats::classe_de(int n) {
  const char* prenoms[] = {
      "Paul",        "Léa",         "Maximilienne", "Jean-Baptiste", "Marie-Claire", "Zoé",
      "Mohammed",    "Anne-Sophie", "Timothée",     "Gwendoline",    "Louis",        "Chloé",
      "Bartholomé",  "Inès",        "Christophe",   "Emma",          "Noah",         "Jade",
      "Alexandrine", "Lucas",       "Manon",        "Guillaume",     "Camille",      "Hugo",
      "Clémentine",  "Nathanaël",   "Lina",         "Maël",          "Joséphine",    "Tom",
      "Arthur",      "Rose",        "Jules",        "Alice",         "Gabriel"};
  std::vector<FicheEleve> eleves;
  for (int i = 0; i < n; ++i) {
    FicheEleve e;
    e.prenom = prenoms[i % 35];
    e.niveau = " " + std::to_string(1 + (i * 7) % 4);
    if (i % 9 != 4) {  // a few have never played
      e.parties_100 = " " + std::to_string(1 + (i * 5) % 23);
      e.moyenne_100 = " " + std::to_string(40 + (i * 13) % 61);
      e.temps_100 = " " + std::to_string(25 + (i * 17) % 140);
      e.parties_multi = " " + std::to_string((i * 3) % 11);
      e.moyenne_multi = " " + std::to_string(e.parties_multi == " 0" ? 0 : 3 + (i * 11) % 38);
      e.temps_multi = " " + std::to_string(e.parties_multi == " 0" ? 0 : 10 + (i * 19) % 170);
    }
    eleves.push_back(e);
  }
  roster(eleves);
}

std::string BancResultats::lire(const std::filesystem::path& fichier) const {
  return lire_octets(fichier).value_or("");
}

std::vector<std::filesystem::path> BancResultats::documents() const {
  std::vector<std::filesystem::path> f;
  std::error_code ignore;
  for (const auto& e : std::filesystem::directory_iterator(dossier_documents_, ignore))
    f.push_back(e.path());
  return f;
}

std::vector<ui::DrawOp> traits(const ui::Window& w, ui::Color couleur) {
  std::vector<ui::DrawOp> t;
  for (const ui::DrawOp& op : w.drawing())
    if (op.kind == ui::DrawOp::Kind::line && op.color == couleur) t.push_back(op);
  return t;
}

void clic_sur(ui::Control& c) {
  QWidget* w = c.widget();
  const bool option = qobject_cast<QRadioButton*>(w) != nullptr;
  const QPoint vise = option ? QPoint(w->height() / 2, w->height() / 2) : w->rect().center();
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, vise);
}

bool tout_blanc(const QImage& image, const ui::Window& w, const ui::Control& c) {
  const double px = image.width() / (w.width() / 15.0 * w.scale());
  const int x0 = static_cast<int>(c.left() / 15.0 * w.scale() * px);
  const int y0 = static_cast<int>(c.top() / 15.0 * w.scale() * px);
  const int x1 = static_cast<int>((c.left() + c.width()) / 15.0 * w.scale() * px);
  const int y1 = static_cast<int>((c.top() + c.height()) / 15.0 * w.scale() * px);
  for (int y = y0; y < y1 && y < image.height(); ++y)
    for (int x = x0; x < x1 && x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(255, 255, 255)) return false;
  return true;
}

}  // namespace vimbalo::test
