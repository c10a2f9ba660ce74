#pragma once

// The floors of the screen benchmarks: a copy of a window made of plain Qt widgets only (the same
// classes, places, fonts, colours and texts), and the wait for a window's next frame, the same
// for a screen of the program and for its floor.

#include <QWidget>
#include <map>
#include <memory>
#include <vector>

namespace vimbalo::bench {

// What a window holds, read once, to build its plain copy as often as wanted.
struct Modele {
  const QMetaObject* classe = nullptr;  // the Qt class the control is built on
  QString texte;
  QStringList elements;  // a list's lines
  bool coche = false;
  bool modifiable = false;  // a list one may type into
  int echo = 0;             // QLineEdit::EchoMode
  int valeur = 0, minimum = 0, maximum = 0;
  Qt::Alignment alignement;
  bool retour_a_la_ligne = false;
  QMargins marges;
  QRect place;
  QFont police;
  QPalette palette;
  bool fond = false;
  bool visible = true;
  bool actif = true;
  const QWidget* original = nullptr;
  std::vector<Modele> enfants;
};

// The window and its controls, those with a plain Qt counterpart (pictures and drawings have
// none and are left out: the floor only gets lower).
Modele modele_de(const QWidget& fenetre);

// Builds the plain copy; `copies` (when given) maps each original widget to its copy.
std::unique_ptr<QWidget> construire(const Modele& m,
                                    std::map<const QWidget*, QWidget*>* copies = nullptr);

// Paints what is waiting to be painted in the window, as the event loop does next.
void repeindre(QWidget& fenetre);

// Counts the frames a top-level window has painted since it was created.
class CompteurImages : public QObject {
 public:
  explicit CompteurImages(QString nom_fenetre);
  bool eventFilter(QObject* cible, QEvent* evenement) override;
  int images() const { return images_; }
  // Runs the event loop until one more frame of the window has been painted.
  void attendre_image_suivante();

 private:
  QString nom_;
  int images_ = 0;
};

}  // namespace vimbalo::bench
