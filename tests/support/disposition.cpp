#include "tests/support/disposition.h"

#include <QLabel>
#include <cstddef>

#include "ui/container.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/window.h"

namespace vimbalo::test {

namespace {

bool designe(const std::string& motif, const std::string& nom) {
  if (motif.size() >= 2 && motif.compare(motif.size() - 2, 2, "_*") == 0)
    return nom.compare(0, motif.size() - 1, motif, 0, motif.size() - 1) == 0;
  return motif == nom;
}

bool voulue(const std::vector<Superposition>& voulues, const std::string& a, const std::string& b) {
  for (const Superposition& s : voulues)
    if ((designe(s.premier, a) && designe(s.second, b)) ||
        (designe(s.premier, b) && designe(s.second, a)))
      return true;
  return false;
}

// A self-sizing label is cut when its caption is wider than it; a label of fixed size wraps its
// words, and is cut when the lines they make are taller than it.
bool coupee(const ui::Label& l) {
  if (l.auto_size() || l.width() >= l.text_width()) return l.width() < l.text_width();
  const auto* q = qobject_cast<const QLabel*>(l.widget());
  return q == nullptr || !q->wordWrap() || q->heightForWidth(q->width()) > q->height();
}

bool se_chevauchent(const ui::Rect& a, const ui::Rect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

struct Place {
  const ui::Control* control;
  ui::Rect rect;  // in the container being checked
};

// A frame without border nor caption only groups controls: they are checked as the container's
// own, at their places in it.
void visibles(const ui::Container& dans, int gauche, int haut, std::vector<Place>& montres) {
  for (const ui::Control* c : dans.controls()) {
    if (!c->visible()) continue;
    ui::Rect r = c->geometry();
    r.left += gauche;
    r.top += haut;
    if (auto* f = dynamic_cast<const ui::Frame*>(c); f && !f->border())
      visibles(*f, r.left, r.top, montres);
    else
      montres.push_back({c, r});
  }
}

void defauts(const ui::Container& dans, int largeur, int hauteur,
             const std::vector<Superposition>& voulues, std::vector<std::string>& d) {
  std::vector<Place> montres;
  visibles(dans, 0, 0, montres);
  for (std::size_t i = 0; i < montres.size(); ++i) {
    const ui::Control& a = *montres[i].control;
    const ui::Rect& ra = montres[i].rect;
    if (ra.left < 0 || ra.top < 0 || ra.left + ra.width > largeur || ra.top + ra.height > hauteur)
      d.push_back(a.name() + " leaves its container");
    if (auto* l = dynamic_cast<const ui::Label*>(&a); l && coupee(*l))
      d.push_back(a.name() + " is cut: " + l->caption());
    for (std::size_t j = i + 1; j < montres.size(); ++j)
      if (se_chevauchent(ra, montres[j].rect) &&
          !voulue(voulues, a.name(), montres[j].control->name()))
        d.push_back(a.name() + " runs into " + montres[j].control->name());
    if (auto* f = dynamic_cast<const ui::Frame*>(&a))
      defauts(*f, f->width(), f->height(), voulues, d);
  }
}

}  // namespace

std::vector<std::string> defauts_de_disposition(const ui::Window& fenetre,
                                                const std::vector<Superposition>& voulues) {
  std::vector<std::string> d;
  defauts(fenetre, fenetre.width(), fenetre.height(), voulues, d);
  return d;
}

}  // namespace vimbalo::test
