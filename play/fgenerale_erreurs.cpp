// «Mes erreurs»: the turn on the pupil's own weak multiplications. Its draw comes from his line
// of the fact file; a miss is retyped right before the next question; its summary says how many
// were right and how many multiplications the turn made known, and it writes the fact file only.

#include <algorithm>
#include <string>
#include <vector>

#include "data/enregistrement_tour.h"
#include "data/ensembles_faits.h"
#include "data/faits_erreurs.h"
#include "play/fgenerale.h"

namespace vimbalo {

namespace {

std::string texte_duree_courte(int duree) {
  const int m = duree / 60;
  const int s = duree % 60;
  const std::string secondes = std::to_string(s) + (s <= 1 ? " seconde" : " secondes");
  if (m == 0) return secondes;
  return std::to_string(m) + (m == 1 ? " minute " : " minutes ") + secondes;
}

}  // namespace

bool Fgenerale::tour_a_nombre_fixe() const { return d_.jeu_100 || d_.jeu_erreurs; }

void Fgenerale::preparer_tirage_erreurs() {
  const std::string& prenom = d_.prenom[static_cast<std::size_t>(d_.eleve_courant)];
  const LectureFaits lu = lecture_faits_eleve(d_.classe_courante, prenom);
  erreurs_illisibles = lu.raison;
  const FaitsEleve* e = lu.fichier.eleve(prenom);
  faits_avant_tour = e ? *e : FaitsEleve{};
  seuil_du_tour = lu.fichier.seuil;
  const ui::Date jour = s_.clock.today();
  std::vector<Candidat> candidats =
      candidats_erreurs(e, faits_du_niveau(d_, d_.niveau_courant), seuil_du_tour,
                        date_faits(jour.year, jour.month, jour.day));
  const auto combien = [&](Priorite p) {
    return static_cast<int>(std::count_if(candidats.begin(), candidats.end(),
                                          [p](const Candidat& c) { return c.priorite == p; }));
  };
  const auto ligne = [](int n, const char* un, const char* plusieurs) {
    return n == 0 ? std::string() : "\n" + std::to_string(n) + (n == 1 ? un : plusieurs);
  };
  Erevoir.set_caption(
      "À revoir :" +
      ligne(combien(Priorite::pas_sue), " multiplication pas sue", " multiplications pas sues") +
      ligne(combien(Priorite::lente), " juste mais lente", " justes mais lentes") +
      ligne(combien(Priorite::a_revoir), " sue il y a longtemps", " sues il y a longtemps"));
  tirage_erreurs = TirageErreurs(std::move(candidats));
}

std::optional<std::string> Fgenerale::refus_des_erreurs() const {
  if (!erreurs_illisibles.empty())
    return "Tes réponses d'avant ne peuvent pas être lues : demande à ton maître ou à ta "
           "maîtresse de venir voir.";
  if (tirage_erreurs.rien_a_revoir())
    return "Tu n'as pas encore d'erreurs à revoir : joue au « 100 % », elles viendront ici.";
  return std::nullopt;
}

void Fgenerale::Eerreursclick_Click() {
  preparer_tirage_erreurs();
  // A level that cannot be played at all is told at Enter, as for the other games.
  const bool niveau_jouable =
      d_.niveau_courant >= 1 && d_.niveau_courant <= nb_niveaux && niveau_a_une_table();
  if (const auto refus = refus_des_erreurs(); refus && niveau_jouable) {
    // Said on the game choice itself, where "100 %" is one click away.
    Emessage2.set_caption(*refus);
    affichage_message2();
    return;
  }
  d_.jeu_erreurs = true;
  d_.jeu_100 = false;
  d_.jeu_multimaxi = false;
  d_.etape = 4;
  enchainement_etapes();
}

// The countdown stops while the pupil copies the right product: he has been told once that the
// answer was wrong, the copy is not timed. The next question gets its whole thinking time.
void Fgenerale::demander_recopie() {
  tirage_erreurs.reponse(false, [this] { return s_.random.next(); });
  Mpied.set_enabled(false);
  effacer(groupe_rideau);
  recopie = true;
  Erep.set_caption("");
  Econsigne1.set_caption("Recopie la bonne réponse : " + std::to_string(produit) +
                         ", puis appuie sur ENTREE.");
  affichage_consigne1();
}

void Fgenerale::saisie_recopie() {
  const bool juste = Erep.caption() == std::to_string(produit);
  Erep.set_caption("");
  if (!juste) return;  // the right product is still on screen: he types it again
  recopie = false;
  Econsigne1.hide();
  if (nb_questions >= nbx_courant().value_or(1)) {
    d_.etape = 7;
    fin_du_tour();
    return;
  }
  randomiz();
}

void Fgenerale::resultats_erreurs() {
  const int devenus_sus = faits_devenus_sus(&faits_avant_tour, d_.tentatives_tour, seuil_du_tour);
  const int nbx = nbx_courant().value_or(nb_questions);
  const int justes = d_.nb_bonnes_reponses;
  Emessage2.set_caption(std::to_string(justes) +
                        (justes <= 1 ? " bonne réponse sur " : " bonnes réponses sur ") +
                        std::to_string(nbx) + " en " + texte_duree_courte(d_.duree));
  affichage_message2();
  if (devenus_sus == 0)
    Emessage1.set_caption("Pas de nouvelle multiplication sue : continue !");
  else
    Emessage1.set_caption(
        "Bravo, tu sais " + std::to_string(devenus_sus) +
        (devenus_sus == 1 ? " multiplication de plus !" : " multiplications de plus !"));

  const ResultatTour tour = enregistrement_des_tentatives(d_);
  if (tour.eleve_introuvable || tour.classe_changee)
    Emessage1.set_caption("Ce tour n'est pas enregistré !");
  affichage_message1();
  signaler_tour_non_enregistre(tour);

  // The next turn draws from the line as it is now, the turn just played in it.
  preparer_tirage_erreurs();
  if (tirage_erreurs.rien_a_revoir() && erreurs_illisibles.empty()) {
    Econsigne1.set_caption(
        "Tu n'as plus d'erreurs à revoir : clique sur CHANGER DE JEU pour "
        "jouer au « 100 % ».");
    affichage_consigne1();
  }
}

}  // namespace vimbalo
