// The 9 x 9 map of the multiplications that the pupil's and the class's results draw.

#include "results/carte_faits.h"

namespace vimbalo {

namespace {

constexpr ui::Color pale{246, 246, 246};

void case_vide(ui::Label& l) {
  l.set_font(ui::Font{"Arial", 9, true});
  l.set_alignment(ui::Alignment::center);
  l.set_vertical_center(true);
  l.set_border(true);
  l.set_back_color(ui::white);
  l.set_fore_color(ui::black);
}

void en_tete(ui::Label& l, const std::string& texte) {
  l.set_font(ui::Font{"Arial", 9, true});
  l.set_alignment(ui::Alignment::center);
  l.set_vertical_center(true);
  l.set_transparent(true);
  l.set_fore_color(ui::black);
  l.set_caption(texte);
}

}  // namespace

const AspectEtat& aspect(EtatFait etat) {
  static const AspectEtat aspects[] = {
      {"·", "pas posée", ui::Color{225, 225, 225}, ui::Color{90, 90, 90}},
      {"!", "pas sue", ui::Color{215, 25, 28}, ui::white},
      {"~", "lente", ui::Color{253, 190, 60}, ui::black},
      {"√", "sue", ui::Color{26, 150, 65}, ui::white},
  };
  return aspects[static_cast<int>(etat)];
}

CarteFaits::CarteFaits(ui::Container& fenetre, const std::string& nom) {
  coin_ = std::make_unique<ui::Label>(fenetre, nom + "_coin");
  en_tete(*coin_, "×");
  for (int k = 1; k <= 9; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    facteurs_[i] = std::make_unique<ui::Label>(fenetre, nom + "_facteur" + std::to_string(k));
    en_tete(*facteurs_[i], std::to_string(k));
    tables_[i] = std::make_unique<ui::Label>(fenetre, nom + "_table" + std::to_string(k));
    en_tete(*tables_[i], std::to_string(k));
  }
  for (int b = 1; b <= 9; ++b)
    for (int a = 1; a <= 9; ++a) {
      auto& c = cases_[static_cast<std::size_t>((b - 1) * 9 + a - 1)];
      c = std::make_unique<ui::Label>(fenetre,
                                      nom + "_" + std::to_string(a) + "x" + std::to_string(b));
      case_vide(*c);
    }
  montrer(false);
}

void CarteFaits::placer(int gauche, int haut, int cote) {
  cote_ = cote;
  coin_->move(gauche, haut, cote, cote);
  for (int k = 1; k <= 9; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    facteurs_[i]->move(gauche + k * cote, haut, cote, cote);
    tables_[i]->move(gauche, haut + k * cote, cote, cote);
  }
  // Neighbouring cells share their border line.
  for (int b = 1; b <= 9; ++b)
    for (int a = 1; a <= 9; ++a)
      cellule(a, b).move(gauche + a * cote, haut + b * cote, cote + 15, cote + 15);
}

void CarteFaits::remplir(int facteur, int table, const std::string& texte, ui::Color fond,
                         ui::Color encre) {
  ui::Label& c = cellule(facteur, table);
  c.set_caption(texte);
  c.set_back_color(fond);
  c.set_fore_color(encre);
}

void CarteFaits::eteindre(int table) {
  for (int a = 1; a <= 9; ++a) remplir(a, table, "", pale, ui::black);
  en_tete_table(table).set_fore_color(ui::Color{170, 170, 170});
}

void CarteFaits::montrer(bool oui) {
  const auto voir = [oui](ui::Label& l) {
    if (oui)
      l.show();
    else
      l.hide();
  };
  voir(*coin_);
  for (auto& l : facteurs_) voir(*l);
  for (auto& l : tables_) voir(*l);
  for (auto& l : cases_) voir(*l);
}

}  // namespace vimbalo
