// The choice of a deleted class to bring back: one list, one sentence on what happens, the two
// answers.

#include "admin/frestauration.h"

#include "admin/fimport.h"
#include "ui/plain_label.h"
#include "ui/virtual_key.h"

namespace vimbalo {

namespace {

constexpr int largeur = 9600;
constexpr int hauteur = 5700;
constexpr int marge = 240;

using ui::arial;

void texte(ui::Label& l, std::string caption, int gauche, int haut, ui::Font f) {
  ui::plain_label(l, std::move(caption), std::move(f));
  l.set_position(gauche, haut);
}

std::string eleves(const ClasseMiseALEcart& c) {
  if (c.nb_eleves == 0) return "aucun élève";
  std::string t = nombre_de(static_cast<std::size_t>(c.nb_eleves), "élève", "élèves") + " : ";
  for (std::size_t i = 0; i < c.premiers_prenoms.size(); ++i)
    t += (i ? ", " : "") + c.premiers_prenoms[i];
  if (static_cast<std::size_t>(c.nb_eleves) > c.premiers_prenoms.size()) t += "…";
  return t;
}

}  // namespace

Frestauration::Frestauration(const std::vector<ClasseMiseALEcart>& classes, int numero_libre)
    : ui::Window("Frestauration", largeur, hauteur),
      Etitre(*this, "Etitre"),
      Eaide(*this, "Eaide"),
      Lclasses(*this, "Lclasses"),
      Enote(*this, "Enote"),
      Brestaurer(*this, "Brestaurer"),
      Bannuler(*this, "Bannuler") {
  set_caption("Restaurer une classe");
  set_back_color(ui::Color{192, 192, 192});
  texte(Etitre, "Restaurer une classe supprimée", marge, 200, arial(13, true));
  texte(Eaide, "Choisissez la classe à faire revenir :", marge, 720, arial(10));
  Lclasses.set_font(arial(10));
  Lclasses.move(marge, 1050, largeur - 2 * marge, 3150);
  Lclasses.set_columns({"Classe", "Date", "Élèves"}, {3000, 1500, 3000});
  for (const ClasseMiseALEcart& c : classes)
    Lclasses.add_row({c.nom_illisible ? "(nom illisible)"
                      : c.nom.empty() ? "(nom inconnu)"
                                      : c.nom,
                      date_courte(c.date), eleves(c)});
  texte(Enote,
        "Elle revient comme classe " + std::to_string(numero_libre) +
            ", avec ses élèves, ses paramètres, ses podiums et le suivi de ses tables.",
        marge, 4350, arial(9));
  Enote.set_fore_color(ui::Color{70, 70, 70});

  Bannuler.set_font(arial(10));
  Bannuler.set_caption("Annuler");
  Bannuler.move(largeur - marge - 1800, hauteur - marge - 420, 1800, 420);
  Brestaurer.set_font(arial(10));
  Brestaurer.set_caption("Restaurer");
  Brestaurer.move(largeur - marge - 1800 - 180 - 1800, hauteur - marge - 420, 1800, 420);
  Brestaurer.set_default(true);
  Lclasses.set_list_index(classes.empty() ? -1 : 0);

  Brestaurer.on_click([this] { Brestaurer_Click(); });
  Bannuler.on_click([this] { Bannuler_Click(); });
  Lclasses.on_double_click([this] { Brestaurer_Click(); });
  on_close_request([this] { Bannuler_Click(); });
  on_key_up([this](int key, int) {
    if (key == ui::vk::escape) Bannuler_Click();
  });
}

void Frestauration::Brestaurer_Click() {
  choix_ = Lclasses.list_index();
  if (choix_ < 0) return;
  unload();
}

void Frestauration::Bannuler_Click() {
  choix_ = -1;
  unload();
}

}  // namespace vimbalo
