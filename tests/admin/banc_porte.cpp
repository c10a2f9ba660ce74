#include "banc_porte.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include "data/options.h"

namespace vimbalo::test {

const Touche shift{50, Qt::Key_Shift, {}};
const Touche entree_principale{36, Qt::Key_Return, QStringLiteral("\r")};
const Touche retour_arriere{22, Qt::Key_Backspace, QStringLiteral("\b")};

Touche lettre(char c, bool majuscule) {
  // The X11 key codes of the letters on an AZERTY keyboard.
  static const std::string rangees[] = {"azertyuiop", "qsdfghjklm", "wxcvbn"};
  static const quint32 debuts[] = {24, 38, 52};
  for (int r = 0; r < 3; ++r) {
    const auto pos = rangees[r].find(c);
    if (pos == std::string::npos) continue;
    const QChar q = QChar::fromLatin1(c);
    return {debuts[r] + static_cast<quint32>(pos), Qt::Key_A + (c - 'a'),
            majuscule ? QString(q.toUpper()) : QString(q),
            majuscule ? Qt::ShiftModifier : Qt::NoModifier};
  }
  if (c == ' ') return {65, Qt::Key_Space, QStringLiteral(" ")};
  ADD_FAILURE() << "pas de touche pour " << c;
  return {};
}

BancPorte::BancPorte() = default;

BancPorte::~BancPorte() {
  porte_.reset();
  laisser_passer();
}

void BancPorte::ecole(const std::vector<std::pair<std::string, std::string>>& classes_et_mots) {
  d_.nb_classes = static_cast<int>(classes_et_mots.size());
  for (int i = 1; i <= d_.nb_classes; ++i) {
    const auto& [nom, mot] = classes_et_mots[static_cast<std::size_t>(i - 1)];
    d_.nom_classe[static_cast<std::size_t>(i)] = nom;
    Donnees options;
    options.classe_courante = i;
    options.mot_de_passe_maitre = mot;
    options.mot_de_passe_enfant = i % 2 ? "non" : "oui";
    for (int n = 1; n <= nb_niveaux; ++n) {
      options.nbx_niveau[static_cast<std::size_t>(n)] = std::to_string(10 * i + n);
      options.tps_niveau[static_cast<std::size_t>(n)] = std::to_string(i + n);
    }
    ASSERT_TRUE(sauvegarde_parametres_du_jeu(options).ok()) << nom;
  }
  // The play screen has class 1 loaded.
  d_.classe_courante = 1;
  initialisation_options(d_);
}

Fmotdepassem& BancPorte::ouvrir() {
  porte_ = std::make_unique<Fmotdepassem>(d_, fs_.services, nav_);
  porte_->Form_Load();
  porte_->show();
  return *porte_;
}

void BancPorte::appui(QWidget* cible, const Touche& t) {
  QKeyEvent e(QEvent::KeyPress, t.cle, t.modificateurs, t.scan, 0, 0, t.texte);
  QApplication::sendEvent(cible, &e);
}

void BancPorte::relache(QWidget* cible, const Touche& t) {
  QKeyEvent e(QEvent::KeyRelease, t.cle, t.modificateurs, t.scan, 0, 0, t.texte);
  QApplication::sendEvent(cible, &e);
}

void BancPorte::frappe(QWidget* cible, const Touche& t) {
  appui(cible, t);
  relache(cible, t);
}

void BancPorte::nommer(const std::string& nom) {
  porte_->Tclasse.set_text(nom);
  frappe(porte_->Tclasse.widget(), entree_principale);
}

void BancPorte::taper(const std::string& texte) {
  for (const char c : texte) {
    if (c >= '0' && c <= '9') {
      // The keypad, Num Lock on.
      static const quint32 pave[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
      frappe(porte_->widget(), {pave[c - '0'], Qt::Key_0 + (c - '0'), QString(QChar::fromLatin1(c)),
                                Qt::KeypadModifier});
    } else {
      frappe(porte_->widget(), lettre(c));
    }
  }
}

void BancPorte::entree() { frappe(porte_->widget(), entree_principale); }

void BancPorte::laisser_passer() { QCoreApplication::processEvents(); }

std::string capture(QWidget* fenetre, const std::string& nom) {
  QDir().mkpath(QStringLiteral(VIMBALO_CAPTURES_DIR));
  const std::string chemin = std::string(VIMBALO_CAPTURES_DIR) + "/" + nom + ".png";
  fenetre->grab().toImage().save(QString::fromStdString(chemin));
  return chemin;
}

}  // namespace vimbalo::test
