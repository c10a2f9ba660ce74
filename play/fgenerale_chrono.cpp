// The countdown, the right and wrong answers, and the end of a turn.

#include <algorithm>

#include "data/fichiers/nombres.h"
#include "data/fichiers/paroles.h"
#include "play/fgenerale.h"

namespace vimbalo {

void Fgenerale::Mpied_Timer() {
  if (d_.etape != 6 || recopie) return;
  if (d_.chronometre_ouinon == "oui") {
    hauteur_rideau = static_cast<int>(arrondi(Eoperation.height() / 20.0 + hauteur_rideau));
    const int x1 = Eoperation.left();
    const int y1 = Eoperation.top();
    // One rectangle, the curtain's whole height, in its own group.
    effacer(groupe_rideau);
    fill_rect(x1, y1, x1 + Eoperation.width(), y1 + hauteur_rideau, fore_color(), groupe_rideau);
  }
  ++nb_tops;
  if (nb_tops >= 20) {
    noter_tentative(IssueEssai::temps_ecoule);
    perdu();
    if (d_.etape == 7) fin_du_tour();
  }
}

void Fgenerale::gagne() {
  Egagne.set_fore_color(ui::green);
  Eperdu.set_caption("");
  Erepperdu.set_caption("");
  Eegalperdu.hide();

  // The multiplication just answered, as it was asked (« 7 X 8»).
  Egagne.set_caption(Eoperation.caption());
  Erepgagne.show();
  Erepgagne.set_caption(nombre_signe(produit));
  Eegalgagne.show();
  Erep.set_caption("");

  ++d_.nb_bonnes_reponses;
  faire_taire();
  parler(bravo_parle());
  if (d_.jeu_erreurs) tirage_erreurs.reponse(true, [this] { return s_.random.next(); });

  if (tour_a_nombre_fixe()) {
    Dperdu.hide();
    Dgagne.show();
    ++nb_questions;
    const int nbx = nbx_courant().value_or(1);
    longueur_gagne += static_cast<int>(arrondi_division(4110, nbx));
    if (longueur_gagne > Fbarregagne.width()) longueur_gagne = Fbarregagne.width() - 20;
    effacer(groupe_barre_gagne);
    fill_rect(Fbarregagne.left(), Fbarregagne.top(), Fbarregagne.left() + longueur_gagne,
              Fbarregagne.top() + 240, ui::green, groupe_barre_gagne);
    Enbgagne.set_caption(nombre_signe(d_.nb_bonnes_reponses) + " / " + nombre_signe(nbx));
    if (nb_questions == nbx) {
      Mpied.set_enabled(false);
      d_.etape = 7;
      return;
    }
  }
  if (d_.jeu_multimaxi) remplir_cellules(Ec, Ed, Eu, std::to_string(d_.nb_bonnes_reponses));
  randomiz();
}

void Fgenerale::perdu() {
  faire_taire();
  // «Mes erreurs» says the copy step instead.
  if (!d_.jeu_erreurs) parler(correction_parlee(facteur1, facteur2));
  if (tour_a_nombre_fixe())
    perdu_tour_fixe();
  else
    perdu_multimaxi();
}

// A turn of a fixed number of questions: the mistake beside the red pumpkin, the red bar grows,
// and the next question comes, or the copy of «Mes erreurs», or the end.
void Fgenerale::perdu_tour_fixe() {
  Eperdu.set_fore_color(ui::red);
  Egagne.set_caption("");
  Erepgagne.set_caption("");
  Eegalgagne.hide();

  Eperdu.set_caption(Eoperation.caption());
  Erepperdu.show();
  Erepperdu.set_caption(nombre_signe(produit));
  Eegalperdu.show();
  Erep.set_caption("");

  Dperdu.show();
  Dgagne.hide();
  ++nb_questions;

  const int nbx = nbx_courant().value_or(1);
  longueur_perdu += static_cast<int>(arrondi_division(4110, nbx));
  if (longueur_perdu > Fbarreperdu.width()) longueur_perdu = Fbarreperdu.width() - 20;
  effacer(groupe_barre_perdu);
  fill_rect(Fbarreperdu.left(), Fbarreperdu.top(), Fbarreperdu.left() + longueur_perdu,
            Fbarreperdu.top() + 240, ui::red, groupe_barre_perdu);

  ++d_.nb_mauvaises_reponses;
  Enbperdu.set_caption(nombre_signe(d_.nb_mauvaises_reponses) + " / " + nombre_signe(nbx));
  // «Mes erreurs»: the right product is copied first, the last question's too.
  if (d_.jeu_erreurs) {
    demander_recopie();
    return;
  }
  if (nb_questions == nbx) {
    Mpied.set_enabled(false);
    d_.etape = 7;
    return;
  }
  randomiz();
}

// "Le Multi Maxi": the first mistake ends the turn, shown in red where the right answers were.
void Fgenerale::perdu_multimaxi() {
  Mpied.set_enabled(false);
  Eperdu.set_fore_color(ui::red);
  Egagne.set_caption("");
  Erepgagne.set_caption("");
  Eegalgagne.hide();

  Dperdu.set_position(Dgagne.left(), Dgagne.top());
  Dgagne.hide();
  Dperdu.show();
  Erepperdu.set_position(Erepgagne.left(), Erepgagne.top());
  Erepperdu.set_caption(nombre_signe(produit));
  Erepgagne.hide();
  Erepperdu.show();
  Eegalperdu.set_position(Eegalgagne.left(), Eegalgagne.top());
  Eegalgagne.hide();
  Eegalperdu.show();
  Eperdu.set_position(Egagne.left(), Egagne.top());
  Eperdu.set_caption(Eoperation.caption());
  Egagne.hide();
  Eperdu.show();

  Erep.set_caption("");
  d_.etape = 7;
}

// The duration comes from the monotonic clock: a turn across midnight is measured right, and
// nothing can make it negative.
void Fgenerale::fini() {
  const double secondes = std::max(0.0, s_.clock.monotonic() - d_.heure_debut);
  d_.duree = static_cast<int>(std::min(arrondi(secondes), 2147483647L));
  d_.etape = 7;
}

void Fgenerale::fin_du_tour() {
  fini();
  effacer(groupe_rideau);
  if (d_.jeu_multimaxi) {
    // The wrong answer stays on screen a moment; the window keeps answering meanwhile, and
    // keys and ticks do nothing at step 7.
    Mpause.set_enabled(true);
    return;
  }
  apres_la_pause();
}

void Fgenerale::Mpause_Timer() {
  Mpause.set_enabled(false);
  if (d_.etape == 7) apres_la_pause();
}

void Fgenerale::apres_la_pause() {
  resultats();
  d_.etape = 5;
  enchainement_etapes();
}

}  // namespace vimbalo
