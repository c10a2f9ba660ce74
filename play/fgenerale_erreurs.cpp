// «Mes erreurs»: the turn on the pupil's own weak multiplications. Its draw comes from his line
// of the fact file; a miss is retyped right before the next question; its summary says how many
// were right and how many multiplications the turn made known, and it writes the fact file only.

#include <algorithm>
#include <string>
#include <vector>

#include "data/faits/ensembles_faits.h"
#include "data/faits/faits_erreurs.h"
#include "data/fichiers/paroles.h"
#include "data/tour/enregistrement_tour.h"
#include "play/disposition.h"
#include "play/fgenerale.h"

namespace vimbalo {

namespace dp = disposition;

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
      "À revoir\u00a0:" + ligne(combien(Priorite::pas_sue), " à apprendre", " à apprendre") +
      ligne(combien(Priorite::lente), " à dire plus vite", " à dire plus vite") +
      ligne(combien(Priorite::a_confirmer), " à confirmer", " à confirmer") +
      ligne(combien(Priorite::a_revoir), " sue il y a longtemps", " sues il y a longtemps"));
  const int jamais = combien(Priorite::jamais);
  toutes_sues_ = jamais == 0 && !candidats.empty() &&
                 combien(Priorite::sue) == static_cast<int>(candidats.size());
  rien_pose_ = jamais == static_cast<int>(candidats.size());
  tirage_erreurs = TirageErreurs(std::move(candidats));
}

std::optional<std::string> Fgenerale::refus_des_erreurs() const {
  if (!erreurs_illisibles.empty())
    return "Tes réponses d'avant ne peuvent pas être lues\u00a0: demande à ton maître ou à ta "
           "maîtresse de venir voir.";
  if (!tirage_erreurs.rien_a_revoir()) return std::nullopt;
  if (toutes_sues_)
    return "Bravo, tu sais toutes les multiplications de tes tables\u00a0! Reviens dans "
           "quelques jours pour les revoir.";
  if (!rien_pose_)
    return "Bravo, tu n'as pas d'erreurs à revoir\u00a0! Joue au «\u00a0100\u00a0%\u00a0» "
           "pour rencontrer d'autres multiplications.";
  return "Tu n'as pas encore d'erreurs à revoir\u00a0: joue au «\u00a0100\u00a0%\u00a0», elles "
         "viendront ici.";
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

namespace {

constexpr ui::Color magenta_question = ui::magenta;
constexpr ui::Color jaune_recopie{255, 255, 102};
// Under the game's title: what to copy, the answer place below it, then the line saying what to
// do, all above the last answers' rows.
constexpr int haut_modele = 1680;
constexpr int haut_place_recopie = 3060;
constexpr int largeur_place_recopie = 2400;
constexpr int hauteur_place_recopie = 600;
constexpr int haut_consigne_recopie = 3700;
constexpr ui::Color fond_place_recopie{70, 70, 70};

// "6 X 8 = 48" from " 6 X 8".
std::string modele(const std::string& operation, int produit) {
  const std::size_t debut = operation.find_first_not_of(' ');
  return (debut == std::string::npos ? operation : operation.substr(debut)) + " = " +
         std::to_string(produit);
}

}  // namespace

// The countdown stops while the pupil copies the right product: he has been told once that the
// answer was wrong, the copy is not timed. The next question gets its whole thinking time.
// The question's place says what to copy, in large type; the answer place below it, empty,
// takes his typing; no frowning picture: copying is not a mistake.
void Fgenerale::demander_recopie() {
  tirage_erreurs.reponse(false, [this] { return s_.random.next(); });
  Mpied.set_enabled(false);
  effacer(groupe_rideau);
  recopie = true;
  const bool temps_passe =
      !d_.tentatives_tour.empty() && d_.tentatives_tour.back().issue == IssueEssai::temps_ecoule;
  modele_recopie = modele(Eoperation.caption(), produit);
  Dperdu.hide();
  Eegalrep.hide();
  Eoperation.set_font(ui::arial(temps_passe ? 26 : 36, true));
  Eoperation.set_fore_color(jaune_recopie);
  Eoperation.set_alignment(ui::Alignment::center);
  Eoperation.move(0, haut_modele, dp::largeur_fenetre, haut_place_recopie - 60 - haut_modele);
  Eoperation.set_caption((temps_passe ? "Le temps est passé.\n" : "") +
                         std::string("Recopie\u00a0: ") + modele_recopie);
  Eoperation.show();
  parler(recopie_parlee(facteur1, facteur2, temps_passe, false));
  Erep.set_caption("");
  Erep.set_font(ui::arial(26, true));
  Erep.set_alignment(ui::Alignment::center);
  Erep.set_back_color(fond_place_recopie);
  Erep.set_fore_color(ui::white);
  Erep.set_border(true);
  Erep.move((dp::largeur_fenetre - largeur_place_recopie) / 2, haut_place_recopie,
            largeur_place_recopie, hauteur_place_recopie);
  Erep.show();
  Econsigne1.set_caption("Tape le résultat, puis appuie sur ENTREE.");
  Econsigne1.set_top(haut_consigne_recopie);
  affichage_consigne1();
}

void Fgenerale::fin_recopie() {
  recopie = false;
  Eoperation.set_fore_color(magenta_question);
  Eoperation.set_alignment(ui::Alignment::right);
  Erep.set_border(false);
  Erep.set_back_color(ui::black);
  Erep.set_fore_color(magenta_question);
  Erep.set_alignment(ui::Alignment::left);
  placer_question();
  Econsigne1.set_top(dp::haut_consigne1);
}

void Fgenerale::saisie_recopie() {
  const bool juste = Erep.caption() == std::to_string(produit);
  Erep.set_caption("");
  if (!juste) {
    // The right product is still on screen: he looks at it and types it again.
    Eoperation.set_caption("Regarde bien\u00a0: " + modele_recopie);
    faire_taire();
    parler(recopie_parlee(facteur1, facteur2, false, true));
    return;
  }
  fin_recopie();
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
  // What went right first: the right answers, or when none, the right products he copied.
  if (justes > 0)
    Emessage1.set_caption(std::to_string(justes) +
                          (justes == 1 ? " bonne réponse sur " : " bonnes réponses sur ") +
                          std::to_string(nbx) + "\u00a0!");
  else
    Emessage1.set_caption("Tu as recopié " + std::to_string(nbx) +
                          (nbx == 1 ? " bonne réponse\u00a0!" : " bonnes réponses\u00a0!"));
  std::string suite;
  if (devenus_sus > 0)
    suite = "Tu sais maintenant " + std::to_string(devenus_sus) +
            (devenus_sus == 1 ? " multiplication de plus. " : " multiplications de plus. ");
  Emessage2.set_caption(suite + "Tour joué en " + texte_duree_courte(d_.duree) + ".");
  affichage_message2();

  const ResultatTour tour = enregistrement_des_tentatives(d_);
  if (tour.eleve_introuvable || tour.classe_changee || !tour.statut.ok())
    Emessage1.set_caption("Ce tour n'est pas enregistré !");
  affichage_message1();
  signaler_tour_non_enregistre(tour);

  // The next turn draws from the line as it is now, the turn just played in it.
  preparer_tirage_erreurs();
  if (tirage_erreurs.rien_a_revoir() && erreurs_illisibles.empty()) {
    Econsigne1.set_caption(
        "Tu n'as plus d'erreurs à revoir\u00a0: clique sur CHANGER DE JEU pour "
        "jouer au «\u00a0100\u00a0%\u00a0».");
    affichage_consigne1();
  }
}

}  // namespace vimbalo
