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

void defauts(const ui::Container& dans, int largeur, int hauteur,
             const std::vector<Superposition>& voulues, std::vector<std::string>& d) {
  std::vector<const ui::Control*> montres;
  for (const ui::Control* c : dans.controls())
    if (c->visible()) montres.push_back(c);
  for (std::size_t i = 0; i < montres.size(); ++i) {
    const ui::Control& a = *montres[i];
    if (a.left() < 0 || a.top() < 0 || a.left() + a.width() > largeur ||
        a.top() + a.height() > hauteur)
      d.push_back(a.name() + " leaves its container");
    if (auto* l = dynamic_cast<const ui::Label*>(&a); l && coupee(*l))
      d.push_back(a.name() + " is cut: " + l->caption());
    for (std::size_t j = i + 1; j < montres.size(); ++j)
      if (se_chevauchent(a.geometry(), montres[j]->geometry()) &&
          !voulue(voulues, a.name(), montres[j]->name()))
        d.push_back(a.name() + " runs into " + montres[j]->name());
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
