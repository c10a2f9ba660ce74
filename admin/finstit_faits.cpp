// «Réponse sue en moins de … secondes»: the class's fluency threshold, kept in its fact file.

#include <string>

#include "admin/finstit.h"
#include "data/faits/faits.h"
#include "data/faits/faits_tour.h"
#include "ui/plain_label.h"

namespace vimbalo {

namespace {

// Below the help text of the game parameters: the threshold holds for every level.
constexpr int haut_seuil = 4860;
constexpr int gauche = 240;

void texte(ui::Label& l, const std::string& legende, int gauche_texte) {
  ui::plain_label(l, legende, ui::Font{"Arial", 10});
  l.set_position(gauche_texte, haut_seuil + 40);
}

}  // namespace

void Finstit::creation_seuil_faits() {
  texte(Eseuil, "Réponse sue en moins de", gauche);
  Tseuil.set_font(ui::Font{"Arial", 10});
  Tseuil.set_max_length(4);
  // The caption is measured at the design size; at a larger scale its type grows a little more
  // than the window, so the field stands well clear of it.
  const int champ = gauche + Eseuil.width() + 270;
  Tseuil.move(champ, haut_seuil, 600, 360);
  Tseuil.set_label(Eseuil);
  Tseuil.set_text(texte_seuil(seuil_faits_defaut, ','));
  texte(Eseuil_secondes, "secondes", champ + 600 + 90);
  Tseuil.on_key_up([this](int key, int) { Tseuil_KeyUp(key); });
}

void Finstit::init_seuil_faits() {
  lecture_seuil_faits(d_);
  Tseuil.set_text(texte_seuil(d_.seuil_faits, ','));
  avant_tseuil_ = Tseuil.text();
}

// A value from 1 to 60 seconds, whole or with one decimal after a comma, is the class's from the
// key that completes it; an empty field or a number waiting for its decimal ("2,") is left as
// it is being typed; anything else is refused at once, said, and the field shows again the
// threshold in force, the one the save writes.
void Finstit::Tseuil_KeyUp(int) {
  std::string t = Tseuil.text();
  // The keypad's decimal key types a point on some keyboards.
  if (const auto point = t.find('.'); point != std::string::npos) {
    t[point] = ',';
    Tseuil.set_text(t);
  }
  if (t == avant_tseuil_) return;
  if (const auto seuil = seuil_de_texte(t, ',')) {
    d_.seuil_faits = *seuil;
    avant_tseuil_ = t;
    return;
  }
  if (t.empty() || (t.back() == ',' && seuil_de_texte(t + "0", ','))) {
    avant_tseuil_ = t;
    return;
  }
  const std::string refuse = t;
  Tseuil.set_text(texte_seuil(d_.seuil_faits, ','));
  avant_tseuil_ = Tseuil.text();
  s_.messages.show(ui::attention(
      "«\u00a0" + refuse +
          "\u00a0» n'est pas un temps possible\u00a0: tapez un nombre de secondes de 1 à 60, "
          "entier ou avec une décimale après une virgule (par exemple 2,5).\n"
          "Le temps reste de " +
          avant_tseuil_ + " secondes.",
      ui::Icon::information));
}

}  // namespace vimbalo
