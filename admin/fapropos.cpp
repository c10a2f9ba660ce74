// The about window's controls and its one command.

#include "admin/fapropos.h"
#include "ui/application.h"
#include "ui/plain_label.h"
#include "vimbalo/version.h"

namespace vimbalo {

namespace {

constexpr int largeur = 8100;  // twips
constexpr int hauteur = 6000;
constexpr int marge = 360;
constexpr int colonne = 3540;  // left edge of the texts, right of the picture
constexpr int largeur_texte = largeur - colonne - marge;

constexpr ui::Color gris{0xC0, 0xC0, 0xC0};
constexpr ui::Color bleu_nuit{0x10, 0x28, 0x70};
constexpr ui::Color vert_tableau{0x1E, 0x5A, 0x3C};
constexpr ui::Color gris_texte{0x30, 0x30, 0x30};

}  // namespace

fapropos::fapropos(Donnees& /*d*/, ui::Services& /*s*/, const ui::Speech* voix)
    : ui::Window("fapropos", largeur, hauteur),
      Dtableau(*this, "Dtableau"),
      Etitre(*this, "Etitre"),
      Esoustitre(*this, "Esoustitre"),
      Ltrait(*this, "Ltrait"),
      Etexte(*this, "Etexte"),
      Eauteur(*this, "Eauteur"),
      Elicences(*this, "Elicences"),
      Bretour(*this, "Bretour"),
      voix_(voix) {
  set_caption("A propos de Vimbalo");
  set_back_color(gris);

  Dtableau.set_drawing(dessin_tableau());
  Dtableau.move(marge, marge, 2940, 2400);

  ui::plain_label(Etitre, titre_fenetre, ui::Font{"Arial", 22, true}, bleu_nuit);
  Etitre.set_position(colonne, marge);

  ui::plain_label(Esoustitre, "Calcul mental", ui::Font{"Arial", 14, true, true}, vert_tableau);
  Esoustitre.set_position(colonne, 1020);

  Ltrait.set_color(bleu_nuit);
  Ltrait.set_pen_width(2);
  Ltrait.set_points(colonne, 1530, largeur - marge, 1530);

  Etexte.set_transparent(true);
  Etexte.set_fore_color(gris_texte);
  Etexte.set_font(ui::Font{"Arial", 10.5});
  Etexte.set_caption(
      "Les tables de multiplication,\nun peu chaque jour\u00a0!\n\n"
      "«\u00a0Le 100\u00a0%\u00a0»\u00a0: le sans-faute le plus rapide.\n"
      "«\u00a0Le Multi Maxi\u00a0»\u00a0: aller le plus loin.\n"
      "«\u00a0Mes erreurs\u00a0»\u00a0: revoir ses erreurs.\n\n"
      "Bon calcul à toutes et à tous\u00a0!");
  Etexte.move(colonne, 1710, largeur_texte, 2220);

  ui::plain_label(Eauteur, "Conçu pour les classes de l'école primaire",
                  ui::Font{"Arial", 9, false, true}, gris_texte);
  Eauteur.set_position(marge, hauteur - marge - 330);

  Elicences.set_transparent(true);
  Elicences.set_fore_color(gris_texte);
  Elicences.set_font(ui::Font{"Arial", 8.5});
  Elicences.move(marge, 4020, largeur - 2 * marge, 1080);

  Bretour.set_caption("Retour");
  Bretour.set_font(ui::Font{"Arial", 10, true});
  Bretour.move(largeur - marge - 1500, hauteur - marge - 450, 1500, 450);
  Bretour.set_default(true);
  Bretour.on_click([this] { Bretour_Click(); });
}

void fapropos::Form_Load() {
  set_caption("A propos de Vimbalo");
  const bool voix = voix_ && voix_->state() == ui::Speech::State::ready;
  Elicences.set_caption(texte_licences(voix ? voix_->voice_name() : "", ui::family_in_use("Arial"),
                                       ui::font_installed("Andika"),
                                       ui::font_installed("OpenDyslexic")));
  Bretour.set_focus();
}

void fapropos::Bretour_Click() { unload(); }

std::string texte_licences(const std::string& voix, const std::string& lettres, bool andika,
                           bool opendyslexic) {
  const auto installee = [](bool oui) { return oui ? "" : ", non installée sur cet ordinateur"; };
  return "Voix\u00a0: " + (voix.empty() ? std::string("indisponible sur cet ordinateur") : voix) +
         " (espeak-ng, GNU GPL 3\u00a0; speech-dispatcher, GNU GPL 2\u00a0; Qt TextToSpeech, "
         "GNU LGPL 3).\n"
         "Lettres\u00a0: " +
         lettres +
         (lettres == "Liberation Sans"
              ? " (SIL OFL 1.1, ou GNU GPL 2 avec l'exception des polices pour ses versions 1)"
              : "") +
         "\u00a0; Andika (SIL OFL 1.1" + installee(andika) +
         ")\u00a0; OpenDyslexic (CC BY 3.0, d'après Bitstream Vera" + installee(opendyslexic) +
         ").";
}

}  // namespace vimbalo
