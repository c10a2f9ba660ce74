// The game choice and the ready screen, and what makes a level playable.

#include <string_view>

#include "data/fichiers/nombres.h"
#include "play/fgenerale.h"

namespace vimbalo {

namespace {

const std::string saut_de_ligne = "\n\r";

// A time to the tenth, with a decimal comma: "7,5", "10".
std::string en_secondes(double t) {
  const long dixiemes = arrondi(t * 10);
  return std::to_string(dixiemes / 10) + (dixiemes % 10 ? "," + std::to_string(dixiemes % 10) : "");
}

}  // namespace

const std::string& Fgenerale::texte_du_niveau(const std::array<std::string, 6>& valeurs) const {
  static const std::string vide;
  const int l = d_.niveau_courant;
  return l >= 0 && l < static_cast<int>(valeurs.size()) ? valeurs[static_cast<std::size_t>(l)]
                                                        : vide;
}

std::optional<int> Fgenerale::nbx_courant() const {
  const auto n = nombre_strict(texte_du_niveau(d_.nbx_niveau));
  // A turn is a whole number of multiplications; the counters stay far from overflowing.
  if (!n || *n < 1 || *n > 32767 || *n != static_cast<int>(*n)) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<double> Fgenerale::tps_courant() const {
  const auto t = nombre_strict(texte_du_niveau(d_.tps_niveau));
  if (!t || *t <= 0) return std::nullopt;
  // The pupil's «Temps de réflexion»: more time for every game.
  return *t * d_.facteur_reflexion;
}

bool Fgenerale::niveau_a_une_table() const {
  const int l = d_.niveau_courant;
  if (l < 1 || l > nb_niveaux) return false;
  if (d_.ensemble_niveau[static_cast<std::size_t>(l)] != 0) return true;  // a family of facts
  for (int k = 1; k <= 9; ++k)
    if (d_.tables_niveau[static_cast<std::size_t>(l)][static_cast<std::size_t>(k)] == k)
      return true;
  return false;
}

std::optional<std::string> Fgenerale::refus_du_tour() const {
  // A level typed by hand into the roster: the class has levels 1 to 4 only.
  if (d_.niveau_courant < 1 || d_.niveau_courant > nb_niveaux)
    return "Ton niveau n'est pas un des niveaux de la classe : le jeu ne peut pas commencer.\n"
           "Demande à ton maître ou à ta maîtresse de régler ton niveau.";
  if (!niveau_a_une_table())
    return "Ce niveau n'a pas de table à réviser : le jeu ne peut pas commencer.\n"
           "Demande à ton maître ou à ta maîtresse de choisir les tables de ton niveau.";
  if (tour_a_nombre_fixe() && !nbx_courant())
    return "Le nombre de multiplications de ce niveau n'est pas réglé : le jeu ne peut pas "
           "commencer.\n"
           "Demande à ton maître ou à ta maîtresse de le régler.";
  if (d_.jeu_erreurs) return refus_des_erreurs();
  return std::nullopt;
}

void Fgenerale::montrer_boutons_du_jeu() {
  for (ui::Label* b : {&Ejoueur, &Echoix, &Estat}) {
    b->show();
    b->set_enabled(true);
  }
}

void Fgenerale::etape3() {
  masquer_tout();
  Ejour.show();
  // The last turn's bars go with its summary; they would run across a Multi Maxi turn's cells.
  effacer(groupe_barre_gagne);
  effacer(groupe_barre_perdu);
  for (ui::Label* jeu : {&E100click, &Emultimaxiclick, &Eerreursclick}) {
    jeu->set_enabled(true);
    jeu->show();
  }
  montrer_boutons_du_jeu();

  E100.set_caption("Pour être dans le TOP 3" + saut_de_ligne + "Faire le sans faute" +
                   saut_de_ligne + "(100 % de réussite)" + saut_de_ligne +
                   "le plus rapidement possible" + saut_de_ligne);
  E100.show();
  E100.set_enabled(true);
  Emultimaxi.set_caption("Pour être dans le TOP 3" + saut_de_ligne + "Faire le MAXImum" +
                         saut_de_ligne + "de multiplications" + saut_de_ligne +
                         "le plus rapidement possible" + saut_de_ligne);
  Emultimaxi.show();
  Emultimaxi.set_enabled(true);
  Eerreurs.set_caption("Revoir les multiplications\nque tu ne sais pas encore");
  Eerreurs.show();
  Eerreurs.set_enabled(true);

  Etitre.set_caption("Calcul mental");
  affichage_titre();
  Emessage1.set_caption("A quoi veux tu jouer ?");
  affichage_message1();
  Econsigne1.set_caption("Cliquer sur le jeu choisi.");
  affichage_consigne1();
  affichage_choix_epreuve();
  d_.etape = 0;
}

void Fgenerale::E100click_Click() {
  d_.jeu_100 = true;
  d_.jeu_multimaxi = false;
  d_.jeu_erreurs = false;
  d_.etape = 4;
  enchainement_etapes();
}

void Fgenerale::Emultimaxiclick_Click() {
  d_.jeu_multimaxi = true;
  d_.jeu_100 = false;
  d_.jeu_erreurs = false;
  d_.etape = 4;
  enchainement_etapes();
}

void Fgenerale::Echoix_Click() {
  d_.etape = 3;
  etape3();
  enchainement_etapes();
}

void Fgenerale::affichage_temps_reflexion() {
  Etps.show();
  if (tps_courant()) {
    Etps.set_caption("Temps de réflexion :");
    // The level's time as the teacher typed it, or the pupil's own when he has more.
    Etps_valeur.set_caption((d_.facteur_reflexion == 1.0 ? texte_du_niveau(d_.tps_niveau)
                                                         : en_secondes(*tps_courant())) +
                            " s");
    Etps_valeur.show();
  } else {
    Etps.set_caption("Temps illimité !");
    Etps_valeur.hide();
  }
}

void Fgenerale::etape4() {
  debut_resume.reset();
  masquer_tout();
  Ejour.show();
  montrer_boutons_du_jeu();

  const auto e = static_cast<std::size_t>(d_.eleve_courant);
  Emessage1.set_caption(d_.prenom[e] + ", tu es niveau " +
                        nombre_signe(nombre(d_.niveau_eleve[e])));
  affichage_message1();
  Econsigne1.set_caption("Cliquer sur un choix ou appuyer sur ENTREE pour commencer.");
  affichage_consigne1();

  if (d_.jeu_100) {
    Enbx.show();
    Enbx_valeur.set_caption(texte_du_niveau(d_.nbx_niveau));
    Enbx_valeur.show();
    affichage_temps_reflexion();
    Etitre.set_caption("Le 100 %");
    affichage_titre();
    affichage_podium();
  }
  if (d_.jeu_erreurs) {
    Enbx.show();
    Enbx_valeur.set_caption(texte_du_niveau(d_.nbx_niveau));
    Enbx_valeur.show();
    affichage_temps_reflexion();
    Etitre.set_caption("Mes erreurs");
    affichage_titre();
    Erevoir.show();
  }
  if (d_.jeu_multimaxi) {
    affichage_temps_reflexion();
    Etitre.set_caption("Le Multi Maxi");
    affichage_titre();
    affichage_podium();
  }
  d_.etape = 5;
}

}  // namespace vimbalo
