// «Réponse sue en moins de … secondes»: the class's fluency threshold, kept in its fact file.

#include <string>

#include "admin/finstit.h"
#include "data/faits.h"
#include "data/faits_tour.h"
#include "data/nombres.h"

namespace vimbalo {

namespace {

// Below the help text of the game parameters: the threshold holds for every level.
constexpr int haut_seuil = 4860;
constexpr int gauche = 240;

void texte(ui::Label& l, const std::string& legende, int gauche_texte) {
  l.set_transparent(true);
  l.set_fore_color(ui::black);
  l.set_font(ui::Font{"Arial", 10});
  l.set_auto_size(true);
  l.set_caption(legende);
  l.set_position(gauche_texte, haut_seuil + 40);
}

}  // namespace

void Finstit::creation_seuil_faits() {
  texte(Eseuil, "Réponse sue en moins de", gauche);
  Tseuil.set_font(ui::Font{"Arial", 10});
  Tseuil.set_max_length(2);
  // The caption is measured at the design size; at a larger scale its type grows a little more
  // than the window, so the field stands well clear of it.
  const int champ = gauche + Eseuil.width() + 270;
  Tseuil.move(champ, haut_seuil, 600, 360);
  Tseuil.set_label(Eseuil);
  Tseuil.set_text(std::to_string(seuil_faits_defaut));
  texte(Eseuil_secondes, "secondes", champ + 600 + 90);
  Tseuil.on_key_down([this](int, int) { avant_tseuil_ = Tseuil.text(); });
  Tseuil.on_key_up([this](int key, int) { Tseuil_KeyUp(key); });
}

void Finstit::init_seuil_faits() {
  lecture_seuil_faits(d_);
  Tseuil.set_text(std::to_string(d_.seuil_faits));
}

// Digits only, as in the other number fields; a value from 1 to 60 seconds is the class's from
// then on, anything else leaves the last one in force.
void Finstit::Tseuil_KeyUp(int key_code) {
  touche_champ(Tseuil, key_code, avant_tseuil_);
  avant_tseuil_ = Tseuil.text();
  const std::string t = Tseuil.text();
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return;
  const long v = nombre(t);
  if (v >= 1 && v <= seuil_faits_max) d_.seuil_faits = static_cast<int>(v);
}

}  // namespace vimbalo
