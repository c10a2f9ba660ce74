// The administration screen visited again and again from the play screen, by clicks: once the
// first visit is over, a visit leaves no thread and no open file behind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/programme.h"
#include "tests/support/dossier_temporaire.h"
#include "tests/support/fichiers_bruts.h"
#include "ui/application.h"

namespace vimbalo::test {
namespace {

ui::Application* application = nullptr;

QWidget* fenetre_visible(const char* nom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String(nom) && w->isVisible()) return w;
  return nullptr;
}

// Runs the event loop until the window is the only one shown (bounded: a failure never hangs).
QWidget* attendre_seule(const char* nom) {
  for (int i = 0; i < 2000; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QWidget* w = fenetre_visible(nom);
    int visibles = 0;
    for (QWidget* t : QApplication::topLevelWidgets()) visibles += t->isVisible() ? 1 : 0;
    if (w && visibles == 1) {
      for (int k = 0; k < 20; ++k) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      return w;
    }
  }
  return nullptr;
}

int compte(const char* dossier) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dossier)) ++n;
  return n;
}

void clic(QWidget& fenetre, const char* controle) {
  auto* w = fenetre.findChild<QWidget*>(QLatin1String(controle));
  ASSERT_NE(w, nullptr) << controle;
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

TEST(Visites, UneVisiteDeLaGestionNeLaisseNiThreadNiFichierOuvert) {
  const DossierCourantTemporaire dossier;
  ecrire_lignes("classes", {"CM1"});
  ecrire_lignes("classe.001", {"zz", "Paul,,1,0,0,0,0,0,0", "Léa,,2,0,0,0,0,0,0"});
  ecrire_options(1, Options{});

  Programme programme(*application);
  programme.demarrer();
  QWidget* jeu = attendre_seule("Fgenerale");
  ASSERT_NE(jeu, nullptr);

  std::vector<int> threads, descripteurs;
  for (int visite = 1; visite <= 8; ++visite) {
    clic(*jeu, "Emaitre");
    QWidget* gestion = attendre_seule("Finstit");
    ASSERT_NE(gestion, nullptr) << "visite " << visite;
    clic(*gestion, "Bretour");
    jeu = attendre_seule("Fgenerale");
    ASSERT_NE(jeu, nullptr) << "retour " << visite;
    threads.push_back(compte("/proc/self/task"));
    descripteurs.push_back(compte("/proc/self/fd"));
  }
  for (std::size_t v = 1; v < threads.size(); ++v) {
    EXPECT_EQ(threads[v], threads[0]) << "threads après la visite " << v + 1;
    EXPECT_EQ(descripteurs[v], descripteurs[0]) << "descripteurs après la visite " << v + 1;
  }
  programme.quitter();
}

// Watches the administration screen being made ready off screen: polished, never shown.
class PreparationGestion : public QObject {
 public:
  PreparationGestion() { qApp->installEventFilter(this); }
  ~PreparationGestion() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* cible, QEvent* e) override {
    if (cible->isWidgetType() && cible->objectName() == QLatin1String("Finstit")) {
      if (e->type() == QEvent::Polish) ++preparee;
      if (e->type() == QEvent::Show) ++montree;
    }
    return false;
  }
  int preparee = 0, montree = 0;
};

// While the play screen waits for the child, what the first visit of the administration screen
// loads is loaded by a copy of it drawn off screen, then dropped: nothing shows, nothing stays.
TEST(Visites, LeJeuAuReposPrepareLaGestionSansRienLaisser) {
  const DossierCourantTemporaire dossier;
  ecrire_lignes("classes", {"CM1"});
  ecrire_lignes("classe.001", {"zz", "Paul,,1,0,0,0,0,0,0"});
  ecrire_options(1, Options{});

  PreparationGestion preparation;
  Programme programme(*application);
  programme.demarrer();
  QWidget* jeu = attendre_seule("Fgenerale");
  ASSERT_NE(jeu, nullptr);
  const auto fenetres = QApplication::topLevelWidgets().size();
  QTest::qWait(Programme::delai_prechargement_ms + 300);
  EXPECT_EQ(preparation.preparee, 1);
  EXPECT_EQ(preparation.montree, 0);
  EXPECT_EQ(attendre_seule("Fgenerale"), jeu);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres);

  // "Gestion" then opens the screen as ever, and returning prepares nothing again.
  clic(*jeu, "Emaitre");
  ASSERT_NE(attendre_seule("Finstit"), nullptr);
  clic(*attendre_seule("Finstit"), "Bretour");
  ASSERT_NE(attendre_seule("Fgenerale"), nullptr);
  EXPECT_EQ(preparation.montree, 1);
  programme.quitter();
}

}  // namespace
}  // namespace vimbalo::test

// The program's own application object, as the program makes it; listing needs none.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::Application application(argc, argv);
  vimbalo::test::application = &application;
  return RUN_ALL_TESTS();
}
