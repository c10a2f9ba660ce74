// The summary of a turn, the podium, and the statistics written.

#include <algorithm>

#include "data/classe/records.h"
#include "data/fichiers/nombres.h"
#include "data/fichiers/utf8.h"
#include "data/tour/classement.h"
#include "data/tour/enregistrement_tour.h"
#include "data/tour/scores.h"
#include "play/disposition.h"
#include "play/fgenerale.h"
#include "ui/fit_caption.h"

namespace vimbalo {

namespace dp = disposition;

namespace {

std::string texte_duree(int duree) {
  const int m = duree / 60;
  const int s = duree % 60;
  if (m == 0) return nombre_signe(s) + " secondes";
  return nombre_signe(m) + (m == 1 ? " minute" : " minutes") + nombre_signe(s) + " secondes";
}

}  // namespace

void Fgenerale::resultats() {
  // The turn's controls go first, then the summary takes the screen.
  etape7();
  Ejour.show();
  Etitre.set_caption("Résultats");
  affichage_titre();
  Econsigne1.set_caption("Cliquer sur un choix ou appuyer sur ENTREE pour recommencer");
  affichage_consigne1();
  if (d_.jeu_erreurs) {
    resultats_erreurs();
    d_.etape = 5;
    debut_resume = s_.clock.monotonic();
    return;
  }

  if (d_.jeu_100) {
    Emessage2.set_caption(nombre_signe(d_.nb_bonnes_reponses) + " bonnes réponses - " +
                          nombre_signe(d_.nb_mauvaises_reponses) + " mauvaises réponses - " +
                          "Soit " + nombre_signe(pourcentage_reussite(d_)) + " % de réussite en " +
                          texte_duree(d_.duree));
    affichage_message2();
  } else if (d_.jeu_multimaxi) {
    Emessage2.set_caption(nombre_signe(d_.nb_bonnes_reponses) + " multiplications en " +
                          texte_duree(d_.duree));
    affichage_message2();
  }

  // The turn is ranked into the podium as it is on disk now and saved with the statistics in
  // one locked step: another computer may have played meanwhile.
  const ResultatTour tour = enregistrement_du_tour(d_);
  // A turn whose files were not written wins no place: the podium on disk does not hold it.
  const bool non_enregistre =
      tour.eleve_introuvable || tour.classe_changee || (!tour.statut.ok() && !tour.a_terminer);
  if (non_enregistre) {
    Emessage1.set_caption("Ce tour n'est pas enregistré !");
    affichage_message1();
  } else if (tour.place) {
    Emessage1.set_caption(d_.jeu_100 ? message_place_100(tour.place)
                                     : message_place_multi(tour.place));
    affichage_message1();
  }
  affichage_podium();
  signaler_tour_non_enregistre(tour);
  d_.etape = 5;
  debut_resume = s_.clock.monotonic();
}

void Fgenerale::signaler_tour_non_enregistre(const ResultatTour& tour) {
  if (tour.classe_changee) {
    message(
        ui::attention("Ce tour n'a pas été enregistré : la classe « " +
                          d_.nom_classe[static_cast<std::size_t>(d_.classe_courante)] +
                          " » a été changée sur un autre ordinateur (une classe a été supprimée ou "
                          "renommée).\nDemande à ton maître ou à ta maîtresse de venir voir.",
                      ui::Icon::information));
  } else if (tour.eleve_introuvable) {
    message(ui::attention(
        "Ce tour n'a pas été enregistré : le prénom « " +
            d_.prenom[static_cast<std::size_t>(d_.eleve_courant)] +
            " » n'est plus dans la liste de la classe (elle a été modifiée sur un autre "
            "ordinateur).\nDemande à ton maître ou à ta maîtresse de venir voir.",
        ui::Icon::information));
  } else if (tour.a_terminer) {
    // The turn is in the classes journal: the next program to take the folder's lock puts it in
    // place before anybody reads the class.
    message(ui::attention("Ce tour est gardé, mais son enregistrement n'est pas fini.\n" +
                              tour.statut.message() +
                              "\nIl sera terminé par le prochain Vimbalo qui ouvrira la classe.\n"
                              "Demande à ton maître ou à ta maîtresse de venir voir.",
                          ui::Icon::information));
  } else if (!tour.statut.ok()) {
    // The turn stays on screen and in memory; the files on disk are the ones before the turn.
    message(ui::attention("Les résultats de ce tour n'ont pas pu être enregistrés.\n" +
                              tour.statut.message() +
                              "\nDemande à ton maître ou à ta maîtresse de venir voir.",
                          ui::Icon::critical));
  } else if (!tour.faits.ok() && !d_.jeu_erreurs) {
    // The statistics and the podium are saved; the answers of the turn could not be kept.
    message(ui::attention("Ce tour est enregistré, mais pas tes réponses aux multiplications.\n" +
                              tour.faits.message() +
                              "\nDemande à ton maître ou à ta maîtresse de venir voir.",
                          ui::Icon::information));
  }
}

// The turn's controls go, the spy with them; the buttons and the level's parameters come back.
void Fgenerale::etape7() {
  masquer_tout();
  Eespion.set_enabled(false);
  montrer_boutons_du_jeu();
  if (tour_a_nombre_fixe()) {
    Enbx.show();
    Enbx_valeur.show();
  }
  Etps.show();
  if (tps_courant()) Etps_valeur.show();
}

void Fgenerale::affichage_podium() {
  ui::Label* places[] = {nullptr, &E1, &E2, &E3};
  const int milieu = dp::gauche_podium + dp::centre_marche[1];
  const int largeur_places[] = {
      0, 2 * std::min(milieu - dp::marge_noms, dp::largeur_fenetre - dp::marge_noms - milieu),
      dp::gauche_podium + dp::gauche_marche1 - dp::ecart_place - dp::marge_noms,
      dp::largeur_fenetre - dp::marge_noms -
          (dp::gauche_podium + dp::droite_marche1 + dp::ecart_place)};
  for (std::size_t k = 1; k <= 3; ++k) {
    ui::Label& place = *places[k];
    std::string legende = place.caption();
    if (d_.jeu_100) {
      if (d_.record100_temps[k] == "1001") {
        legende = "La place est libre !";
      } else {
        const long t = nombre(d_.record100_temps[k]);
        legende = majuscules(d_.record100_nom[k]) + " (" + nombre_signe(t / 60) + " mn" +
                  nombre_signe(t % 60) + " s)";
      }
    } else if (d_.jeu_multimaxi) {
      if (d_.recordmulti_nombre[k] == "0") {
        legende = "La place est libre !";
      } else {
        legende = majuscules(d_.recordmulti_nom[k]) + " (" + d_.recordmulti_nombre[k] + "X)";
      }
    }
    // A long name takes smaller type, then an ellipsis, so that the place keeps within the window.
    ui::fit_caption(place, legende, ui::Font{"Arial", dp::taille_places, true}, largeur_places[k]);
    // Each place stands centred above its step; the lower ones stop at the middle step's sides
    // and grow outwards when their caption is wider than their step.
    int gauche = dp::gauche_podium + dp::centre_marche[k] - place.width() / 2;
    if (k == 2)
      gauche = std::min(gauche,
                        dp::gauche_podium + dp::gauche_marche1 - dp::ecart_place - place.width());
    if (k == 3) gauche = std::max(gauche, dp::gauche_podium + dp::droite_marche1 + dp::ecart_place);
    place.set_position(gauche,
                       dp::haut_podium + dp::haut_marche[k] - dp::ecart_place - place.height());
  }
  Dpodium.show();
  for (ui::Label* place : {&E1, &E2, &E3}) place->show();
}

}  // namespace vimbalo
