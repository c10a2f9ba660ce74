// The gate's window and controls: a small grey panel, the class field above the password field.

#include "admin/fmotdepassem.h"
#include "ui/plain_label.h"
#include "vimbalo/version.h"

namespace vimbalo {

namespace {

constexpr int largeur = 5760;  // twips: the longest class name fits in the field
constexpr int hauteur = 3180;
constexpr int marge = 480;
constexpr int largeur_champ = largeur - 2 * marge;
constexpr int hauteur_champ = 450;

constexpr ui::Color gris{0xC0, 0xC0, 0xC0};
constexpr ui::Color gris_fonce{0x60, 0x60, 0x60};
constexpr ui::Color rouge_message{0xB0, 0x00, 0x00};

const ui::Font police_titre{"Arial", 13.5, true};

void titre(ui::Label& l, const char* legende, int haut) {
  ui::plain_label(l, legende, police_titre);
  l.set_position(marge, haut);
}

}  // namespace

Fmotdepassem::Fmotdepassem(Donnees& d, ui::Services& s, NavigationPorte& nav)
    : ui::Window("Fmotdepassem", largeur, hauteur),
      Eclasse(*this, "Eclasse"),
      Tclasse(*this, "Tclasse"),
      Emessage(*this, "Emessage"),
      Emotdepasse(*this, "Emotdepasse"),
      Emessage1(*this, "Emessage1"),
      d_(d),
      s_(s),
      nav_(nav) {
  creation_controles();
}

void Fmotdepassem::creation_controles() {
  set_caption(titre_fenetre);
  set_back_color(gris);
  on_close_request([] {});  // no cancel: only the right password opens the way

  titre(Eclasse, "Classe", 300);
  Tclasse.set_font(ui::Font{"Arial", 13.5, false});
  Tclasse.move(marge, 660, largeur_champ, hauteur_champ);
  Tclasse.set_label(Eclasse);
  Tclasse.on_key_down([this](int key, int) { Tclasse_KeyDown(key); });

  titre(Emessage, "Mot de passe", 1380);
  Emessage.set_enabled(false);
  Emotdepasse.set_back_color(ui::white);
  Emotdepasse.set_fore_color(ui::red);
  Emotdepasse.set_font(police_titre);
  Emotdepasse.set_border(true);
  Emotdepasse.set_vertical_center(true);
  Emotdepasse.move(marge, 1740, largeur_champ, hauteur_champ);
  Emotdepasse.set_enabled(false);

  Emessage1.set_transparent(true);
  Emessage1.set_fore_color(rouge_message);
  Emessage1.set_font(police_titre);
  Emessage1.set_auto_size(true);
  Emessage1.set_position(marge, 2460);

  // A raised edge, since the window has no frame of its own.
  const int px = ui::twips_per_pixel;
  draw_line(0, 0, largeur - px, 0, ui::white);
  draw_line(0, 0, 0, hauteur - px, ui::white);
  draw_line(0, hauteur - px, largeur - px, hauteur - px, gris_fonce);
  draw_line(largeur - px, 0, largeur - px, hauteur - px, gris_fonce);

  on_key_down([this](int key, int) { Form_KeyDown(key); });
  on_key_up([this](int key, int) { Form_KeyUp(key, key_text()); });
}

void Fmotdepassem::Form_Load() {
  remove_title_bar();
  set_caption(titre_fenetre);
  Tclasse.set_focus();
}

}  // namespace vimbalo
