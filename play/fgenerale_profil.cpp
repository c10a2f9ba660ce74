// A pupil's display profile: from his name to the end of his turn, summary included, the screen
// shows its texts in his letters, spacing and contrast, and the question at his size.

#include <cmath>

#include "play/disposition.h"
#include "play/fgenerale.h"
#include "ui/application.h"

namespace vimbalo {

namespace dp = disposition;

namespace {

// Wider spacing between letters: a little more than a fifth of a letter's usual gap.
constexpr int espacement_large = 115;

std::string famille(Police p) {
  const char* f = p == Police::andika ? "Andika" : p == Police::opendyslexic ? "OpenDyslexic" : "";
  // A font that is not installed leaves the usual letters.
  return *f && ui::font_installed(f) ? f : "";
}

}  // namespace

void Fgenerale::appliquer_profil(const ProfilAffichage& p) {
  profil_ = p;
  ui::TextStyle style;
  style.family = famille(p.police);
  style.letter_spacing = p.espacement ? espacement_large : 100;
  style.high_contrast = p.contraste;
  set_text_style(style);
  if (!recopie) placer_question();
}

// The question and the answer typed, larger for a pupil who needs it: the boxes grow about the
// same middle line, and "=" and the answer move right to make room.
void Fgenerale::placer_question() {
  const double k = profil_.taille;
  const int hauteur = static_cast<int>(std::lround(dp::hauteur_operation * k / 20)) * 20;
  const int haut = dp::haut_operation + (dp::hauteur_operation - hauteur) / 2;
  const ui::Font f = ui::arial(60 * k, true);
  Eoperation.set_font(f);
  Eoperation.move(dp::gauche_operation, haut, dp::largeur_operation, hauteur);
  const int largeur_egal = static_cast<int>(std::lround(dp::largeur_egal * k));
  Eegalrep.set_font(f);
  Eegalrep.move(dp::gauche_egal, haut, largeur_egal, hauteur);
  const int gauche_rep =
      dp::gauche_egal + largeur_egal + (dp::gauche_reponse - dp::gauche_egal - dp::largeur_egal);
  const int droite_rep = dp::gauche_reponse + dp::largeur_reponse;
  Erep.set_font(f);
  Erep.move(gauche_rep, haut, droite_rep - gauche_rep, hauteur);
}

}  // namespace vimbalo
