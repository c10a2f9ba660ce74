#include "bench/play/miroir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace vimbalo::bench {

namespace {

bool copiable(const QWidget& w) {
  return qobject_cast<const QLabel*>(&w) || qobject_cast<const QGroupBox*>(&w) ||
         qobject_cast<const QComboBox*>(&w) || qobject_cast<const QPushButton*>(&w) ||
         qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w) ||
         qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QScrollBar*>(&w);
}

Modele lire(const QWidget& w, bool fenetre) {
  Modele m;
  m.original = &w;
  m.place = fenetre ? QRect(QPoint(), w.size()) : w.geometry();
  m.police = w.font();
  m.palette = w.palette();
  m.fond = w.autoFillBackground();
  m.visible = fenetre || !w.isHidden();
  m.actif = w.isEnabled();
  if (fenetre) {
    m.classe = &QWidget::staticMetaObject;
  } else if (auto* l = qobject_cast<const QLabel*>(&w)) {
    m.classe = &QLabel::staticMetaObject;
    m.texte = l->text();
    m.alignement = l->alignment();
    m.retour_a_la_ligne = l->wordWrap();
    m.marges = l->contentsMargins();
  } else if (auto* g = qobject_cast<const QGroupBox*>(&w)) {
    m.classe = &QGroupBox::staticMetaObject;
    m.texte = g->title();
  } else if (auto* c = qobject_cast<const QComboBox*>(&w)) {
    m.classe = &QComboBox::staticMetaObject;
    for (int i = 0; i < c->count(); ++i) m.elements << c->itemText(i);
    m.valeur = c->currentIndex();
    m.modifiable = c->isEditable();
  } else if (auto* b = qobject_cast<const QPushButton*>(&w)) {
    m.classe = &QPushButton::staticMetaObject;
    m.texte = b->text();
  } else if (auto* k = qobject_cast<const QCheckBox*>(&w)) {
    m.classe = &QCheckBox::staticMetaObject;
    m.texte = k->text();
    m.coche = k->isChecked();
  } else if (auto* o = qobject_cast<const QRadioButton*>(&w)) {
    m.classe = &QRadioButton::staticMetaObject;
    m.texte = o->text();
    m.coche = o->isChecked();
  } else if (auto* t = qobject_cast<const QLineEdit*>(&w)) {
    m.classe = &QLineEdit::staticMetaObject;
    m.texte = t->text();
    m.echo = t->echoMode();
  } else if (auto* s = qobject_cast<const QScrollBar*>(&w)) {
    m.classe = &QScrollBar::staticMetaObject;
    m.valeur = s->value();
    m.minimum = s->minimum();
    m.maximum = s->maximum();
  }
  // A window's and a frame's controls; a list or a field keeps its inner widgets to itself.
  if (fenetre || qobject_cast<const QGroupBox*>(&w)) {
    for (QObject* o : w.children()) {
      auto* enfant = qobject_cast<QWidget*>(o);
      if (enfant && !enfant->isWindow() && copiable(*enfant))
        m.enfants.push_back(lire(*enfant, false));
    }
  }
  return m;
}

QWidget* creer(const Modele& m, QWidget* parent) {
  QWidget* w = nullptr;
  if (m.classe == &QLabel::staticMetaObject) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(m.texte);
    l->setAlignment(m.alignement);
    l->setWordWrap(m.retour_a_la_ligne);
    l->setContentsMargins(m.marges);
    w = l;
  } else if (m.classe == &QGroupBox::staticMetaObject) {
    w = new QGroupBox(m.texte, parent);
  } else if (m.classe == &QComboBox::staticMetaObject) {
    auto* c = new QComboBox(parent);
    c->setEditable(m.modifiable);
    c->addItems(m.elements);
    c->setCurrentIndex(m.valeur);
    w = c;
  } else if (m.classe == &QPushButton::staticMetaObject) {
    w = new QPushButton(m.texte, parent);
  } else if (m.classe == &QCheckBox::staticMetaObject) {
    auto* k = new QCheckBox(m.texte, parent);
    k->setChecked(m.coche);
    w = k;
  } else if (m.classe == &QRadioButton::staticMetaObject) {
    auto* o = new QRadioButton(m.texte, parent);
    o->setChecked(m.coche);
    w = o;
  } else if (m.classe == &QLineEdit::staticMetaObject) {
    auto* t = new QLineEdit(m.texte, parent);
    t->setEchoMode(static_cast<QLineEdit::EchoMode>(m.echo));
    w = t;
  } else if (m.classe == &QScrollBar::staticMetaObject) {
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setRange(m.minimum, m.maximum);
    s->setValue(m.valeur);
    w = s;
  } else {
    w = new QWidget(parent);
  }
  w->setFont(m.police);
  w->setPalette(m.palette);
  w->setAutoFillBackground(m.fond);
  w->setEnabled(m.actif);
  if (parent)
    w->setGeometry(m.place);
  else
    w->setFixedSize(m.place.size());
  for (const Modele& e : m.enfants) creer(e, w);
  if (parent) w->setVisible(m.visible);
  return w;
}

QWidget* creer_avec(const Modele& m, QWidget* parent, std::map<const QWidget*, QWidget*>& copies) {
  Modele seul = m;
  seul.enfants.clear();
  QWidget* w = creer(seul, parent);
  copies[m.original] = w;
  for (const Modele& e : m.enfants) creer_avec(e, w, copies);
  return w;
}

}  // namespace

Modele modele_de(const QWidget& fenetre) { return lire(fenetre, true); }

std::unique_ptr<QWidget> construire(const Modele& m, std::map<const QWidget*, QWidget*>* copies) {
  std::unique_ptr<QWidget> fenetre(copies ? creer_avec(m, nullptr, *copies) : creer(m, nullptr));
  fenetre->setObjectName(QStringLiteral("plancher"));
  return fenetre;
}

void repeindre(QWidget& fenetre) {
  QCoreApplication::sendPostedEvents(&fenetre, QEvent::UpdateRequest);
}

CompteurImages::CompteurImages(QString nom_fenetre) : nom_(std::move(nom_fenetre)) {
  qApp->installEventFilter(this);
}

bool CompteurImages::eventFilter(QObject* cible, QEvent* evenement) {
  if (evenement->type() == QEvent::Paint && cible->isWidgetType() &&
      static_cast<QWidget*>(cible)->isWindow() && cible->objectName() == nom_)
    ++images_;
  return false;
}

void CompteurImages::attendre_image_suivante() {
  const int avant = images_;
  while (images_ == avant) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace vimbalo::bench
