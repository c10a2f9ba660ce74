// The pupil results window by the keyboard and assistive technology: Tab to IMPRIMER and
// RETOUR AU JEU, Space or Enter to act, Escape to go back to the game.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "banc_resultats.h"
#include "results/feleve.h"
#include "tests/support/dossier_temporaire.h"

namespace vimbalo::test {
namespace {

class FeleveClavier : public BancResultats {
 protected:
  Feleve& ouvrir() {
    roster({{"Léa", " 1", " 1", " 1", " 85", " 65", " 23", " 48"}});
    d_.eleve_courant = 1;
    Feleve& f = ouvrir_fenetre(f_);
    f.widget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.widget()));
    return f;
  }
  QWidget* cible() {
    QWidget* w = QApplication::focusWidget();
    return w ? w : f_->widget();
  }
  void cle(Qt::Key k) {
    QTest::keyPress(cible(), k);
    QTest::keyRelease(cible(), k);
  }
  std::string focus() {
    const ui::Control* c = f_->focused_control();
    return c ? c->name() : "";
  }
  DossierCourantTemporaire dossier_;
  std::unique_ptr<Feleve> f_;
};

TEST_F(FeleveClavier, TabVaAImprimerPuisAuRetourEtEspaceImprime) {
  Feleve& f = ouvrir();
  EXPECT_EQ(focus(), "");
  cle(Qt::Key_Tab);
  EXPECT_EQ(focus(), "Lprint");
  EXPECT_TRUE(f.Lprint.focus_shown());
  cle(Qt::Key_Space);
  EXPECT_EQ(fs_.printer.pages.size(), 1u);
  cle(Qt::Key_Tab);
  EXPECT_EQ(focus(), "Equitter");
  // The fact map and its key come next: their cells are read and moved through with the arrows.
  cle(Qt::Key_Tab);
  EXPECT_EQ(focus(), "Ecarte");
  cle(Qt::Key_Tab);
  EXPECT_EQ(focus(), "Ecle");
  cle(Qt::Key_Tab);
  EXPECT_EQ(focus(), "") << "then back to none";
  EXPECT_FALSE(f.unloaded());
}

// Each way closes the window: Escape, RETOUR AU JEU by Enter or Space, its press action.
TEST_F(FeleveClavier, EchapOuRetourAuJeuFermeLaFenetre) {
  const std::vector<std::function<void()>> facons = {
      [&] { cle(Qt::Key_Escape); },
      [&] {
        cle(Qt::Key_Tab);
        cle(Qt::Key_Tab);
        cle(Qt::Key_Return);
      },
      [&] {
        f_->Equitter.set_focus();
        cle(Qt::Key_Space);
      },
      [&] {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(f_->Equitter.widget());
        EXPECT_EQ(i->role(), QAccessible::Button);
        EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("RETOUR AU JEU"));
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return f_->unloaded(); }));
      },
  };
  for (std::size_t i = 0; i < facons.size(); ++i) {
    SCOPED_TRACE(i);
    Feleve& f = ouvrir();
    facons[i]();
    EXPECT_TRUE(f.unloaded());
    EXPECT_TRUE(fs_.printer.pages.empty());
    QCoreApplication::processEvents();
  }
}

}  // namespace
}  // namespace vimbalo::test
