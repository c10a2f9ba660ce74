#include "banc_gestion.h"
#include "data/fichiers/cp1252.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <fstream>
#include <sstream>

#include "data/classe/liste_classes.h"
#include "data/classe/options.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/nombres.h"
#include "tests/support/evenements.h"

namespace vimbalo::test {

BancGestion::BancGestion() = default;

BancGestion::~BancGestion() { f_.reset(); }

void BancGestion::ecrire(const std::string& nom, const std::vector<std::string>& lignes) {
  std::ofstream out(dossier_ / nom, std::ios::binary);
  for (const auto& l : lignes) out << utf8_to_cp1252(l) << "\r\n";
}

std::string BancGestion::octets(const std::string& nom) const {
  std::ifstream in(dossier_ / nom, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return cp1252_to_utf8(s.str());
}

bool BancGestion::existe(const std::string& nom) const {
  return std::filesystem::exists(dossier_ / nom);
}

void BancGestion::classes(const std::vector<std::string>& noms) { ecrire("classes", noms); }

void BancGestion::roster(int classe, const std::vector<std::string>& lignes_eleves) {
  std::vector<std::string> lignes{"zz"};
  lignes.insert(lignes.end(), lignes_eleves.begin(), lignes_eleves.end());
  ecrire("classe" + suffixe_classe(classe), lignes);
}

Options options_banc() {
  Options o;
  o.nbx = {"", "5", "6", "7", "8"};
  o.tps = {"", "2", "3", "4", "5"};
  o.tables = {std::vector<int>{}, {1, 2}, {2, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {9}};
  return o;
}

void BancGestion::options(int classe, const Options& o) {
  // Accented passwords are stored in Windows-1252, as the program writes them.
  ecrire("options" + suffixe_classe(classe), lignes_options(o));
}

void BancGestion::ecole() {
  classes({"CP", "CE1", "CM2"});
  roster(1, {"Paul,,1,2,0,50,30,0,0", "Léa,,2,0,0,0,0,0,0"});
  roster(2, {"Zoé,,3,1,1,100,20,7,40"});
  roster(3, {"Hugo,,4,0,0,0,0,0,0", "Inès,,1,0,0,0,0,0,0", "Tom,,2,0,0,0,0,0,0"});
  Options o1 = options_banc();
  options(1, o1);
  Options o2 = options_banc();
  o2.nbx = {"", "10", "10", "10", "10"};
  options(2, o2);
  Options o3 = options_banc();
  o3.nbx = {"", "3", "3", "3", "3"};
  options(3, o3);
}

Finstit& BancGestion::ouvrir(int classe_de_la_porte) {
  f_.reset();  // a screen still open would hold the class
  initialisation_classes(d_);
  d_.premier_lancement = false;
  d_.ignorer_evenement = -1;
  f_ = std::make_unique<Finstit>(d_, fs_.services, nav_);
  f_->classe_de_la_porte = classe_de_la_porte;
  f_->Form_Load();
  f_->Form_Activate();
  return *f_;
}

Finstit& BancGestion::ouvrir_premier_lancement() {
  initialisation_classes(d_);
  EXPECT_TRUE(d_.premier_lancement);
  f_ = std::make_unique<Finstit>(d_, fs_.services, nav_);
  f_->Form_Load();
  f_->Form_Activate();
  return *f_;
}

void BancGestion::frappe(ui::Control& c, int qt_key, const std::string& texte, unsigned scan,
                         int modificateurs) {
  test::frappe(cible_clavier(c), {scan, qt_key, QString::fromStdString(texte),
                                  static_cast<Qt::KeyboardModifiers>(modificateurs)});
}

void BancGestion::pave(ui::Control& c, const std::string& chiffres) {
  for (const char ch : chiffres) test::frappe(cible_clavier(c), chiffre_du_pave(ch));
}

void BancGestion::montrer() {
  f_->show();
  QApplication::setActiveWindow(f_->widget());
  EXPECT_TRUE(QTest::qWaitForWindowActive(f_->widget()));
}

void BancGestion::clic(ui::Control& c) {
  QWidget* w = c.widget();
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void BancGestion::saisie(ui::Control& c, const std::string& texte) {
  QTest::keyClicks(cible_clavier(c), QString::fromStdString(texte));
}

void BancGestion::remplacement(ui::Control& c, const std::string& texte) {
  QTest::keyClick(cible_clavier(c), Qt::Key_A, Qt::ControlModifier);
  saisie(c, texte);
}

void BancGestion::touche(ui::Control& c, int qt_key) {
  QTest::keyClick(cible_clavier(c), static_cast<Qt::Key>(qt_key));
}

void BancGestion::choix_dans_liste(ui::ComboBox& liste, int index) {
  auto* combo = qobject_cast<QComboBox*>(liste.widget());
  ASSERT_NE(combo, nullptr);
  // The arrow, at the right end of the box.
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
  QAbstractItemView* vue = combo->view();
  ASSERT_TRUE(vue->isVisible()) << "the list did not open";
  const QRect ligne = vue->visualRect(vue->model()->index(index, 0));
  // The pointer travels to the entry: a move to where the pointer already stands (the same entry
  // picked in an earlier test) would not reach the list, which then takes the release for the end
  // of the click that opened it.
  QTest::mouseMove(vue->viewport(), ligne.topLeft() + QPoint(1, 1));
  QTest::mouseMove(vue->viewport(), ligne.center());
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, ligne.center());
  EXPECT_FALSE(vue->isVisible()) << "the list did not close";
}

std::vector<std::string> BancGestion::messages() {
  std::vector<std::string> textes;
  for (const auto& m : fs_.messages.shown) textes.push_back(m.text);
  fs_.messages.shown.clear();
  return textes;
}

}  // namespace vimbalo::test
