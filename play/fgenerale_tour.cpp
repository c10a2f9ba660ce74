// The turn: its start screen, the drawing of each multiplication and the answer on the keypad.

#include <algorithm>

#include "data/faits/ensembles_faits.h"
#include "data/fichiers/nombres.h"
#include "data/fichiers/paroles.h"
#include "play/disposition.h"
#include "play/fgenerale.h"
#include "ui/virtual_key.h"

namespace vimbalo {

namespace dp = disposition;

namespace {

int facteur(double r) { return std::clamp(static_cast<int>(r * 9 + 1), 1, 9); }

std::string operation(int f1, int f2) { return nombre_signe(f1) + " X" + nombre_signe(f2); }

}  // namespace

void Fgenerale::etape5() {
  debut_resume.reset();
  masquer_tout();
  for (ui::Label* b : {&Ejoueur, &Echoix, &Estat}) b->set_enabled(false);

  d_.heure_debut = s_.clock.monotonic();
  nb_questions = 0;
  longueur_gagne = 0;
  longueur_perdu = 0;
  d_.nb_bonnes_reponses = 0;
  d_.nb_mauvaises_reponses = 0;
  d_.tentatives_tour.clear();
  faire_taire();
  fin_recopie();
  effacer(groupe_rideau);

  if (tour_a_nombre_fixe()) {
    for (ui::Label* l : {&Enbperdu, &Enbgagne, &Egagne, &Eperdu, &Erep, &Eoperation}) {
      l->set_caption("");
      l->show();
    }
    effacer(groupe_barre_gagne);
    effacer(groupe_barre_perdu);
    Fbarreperdu.show();
    Fbarregagne.show();
  }
  if (d_.jeu_multimaxi) {
    Egagne.set_caption("");
    Egagne.show();
    Emaxi.show();
    Emaxi.bring_to_front();
    Eespion.set_enabled(true);
    Eespion.show();
    const long maxi = std::max(0L, nombre(d_.recordmulti_nombre[1]));
    remplir_cellules(Emaxic, Emaxid, Emaxiu, std::to_string(maxi));
    for (ui::Label* l : {&Emaxic, &Emaxid, &Emaxiu}) l->show();
    Escore.show();
    remplir_cellules(Ec, Ed, Eu, "0");
    for (ui::Label* l : {&Ec, &Ed, &Eu}) l->show();
    for (ui::Label* l : {&Erep, &Eoperation}) {
      l->set_caption("");
      l->show();
    }
  }
  // «Mes erreurs» keeps its title over the questions: the pupil sees which game he plays.
  if (d_.jeu_erreurs) affichage_titre();
  d_.etape = 6;
  randomiz();
}

void Fgenerale::etape6() {}

// Units and tens in their cells; the hundreds cell takes every digit before them, so a score of
// 1234 reads "12" "3" "4", and widens to the left to hold them.
void Fgenerale::remplir_cellules(ui::Label& c, ui::Label& d, ui::Label& u,
                                 const std::string& chiffres) {
  const std::size_t n = chiffres.size();
  u.set_caption(n >= 1 ? chiffres.substr(n - 1) : "0");
  d.set_caption(n >= 2 ? chiffres.substr(n - 2, 1) : "0");
  const std::string centaines = n >= 3 ? chiffres.substr(0, n - 2) : "0";
  if (c.caption() == centaines) return;
  c.set_caption(centaines);
  const int droite = d.left() - dp::ecart_cellules;
  const int largeur = std::max(dp::largeur_cellule, c.text_width() + dp::ecart_cellules);
  c.move(droite - largeur, c.top(), largeur, c.height());
}

void Fgenerale::effacer(int groupe) {
  const auto& dessin = drawing();
  if (std::any_of(dessin.begin(), dessin.end(),
                  [groupe](const ui::DrawOp& op) { return op.group == groupe; }))
    clear_drawing(groupe);
}

// The multiplication asked next, in facteur1 and facteur2: the next of «Mes erreurs», one of the
// level's family of facts, or any factor by one of the level's tables.
void Fgenerale::tirage_multiplication() {
  const auto& tables =
      d_.tables_niveau[static_cast<std::size_t>(std::clamp(d_.niveau_courant, 0, 4))];
  const auto table_demandee = [&](int f) {
    for (int k = 1; k <= 9; ++k)
      if (tables[static_cast<std::size_t>(k)] == f) return true;
    return false;
  };
  // Draw again until the second factor is a table of the level. The bound only guards against
  // a source that keeps repeating itself; a uniform one never comes near it.
  bool trouve = false;
  const EnsembleFaits ensemble = ensemble_de_nombre(
      d_.ensemble_niveau[static_cast<std::size_t>(std::clamp(d_.niveau_courant, 0, 4))]);
  const std::vector<Multiplication> faits = ensemble == EnsembleFaits::tables_cochees
                                                ? std::vector<Multiplication>{}
                                                : faits_du_niveau(d_, d_.niveau_courant);
  const auto fait_demande = [&](int a, int b) {
    if (ensemble == EnsembleFaits::tables_cochees) return table_demandee(b) && a >= 1 && a <= 9;
    return std::find(faits.begin(), faits.end(), Multiplication{a, b}) != faits.end();
  };
  if (d_.jeu_erreurs) {
    hauteur_rideau = 0;
    const Multiplication m = tirage_erreurs.suivante([this] { return s_.random.next(); });
    facteur1 = m.a;
    facteur2 = m.b;
    trouve = fait_demande(facteur1, facteur2);
  }
  // A family of facts: each of its multiplications as likely as the others.
  if (!trouve && !faits.empty()) {
    hauteur_rideau = 0;
    s_.random.reseed_from_clock();
    const auto k = static_cast<std::size_t>(
        std::clamp(static_cast<long>(s_.random.next() * static_cast<double>(faits.size())), 0L,
                   static_cast<long>(faits.size()) - 1));
    facteur1 = faits[k].a;
    facteur2 = faits[k].b;
    trouve = true;
  }
  for (int essai = 0; essai < 100000 && !trouve; ++essai) {
    hauteur_rideau = 0;
    s_.random.reseed_from_clock();
    facteur1 = facteur(s_.random.next());
    facteur2 = facteur(s_.random.next());
    trouve = table_demandee(facteur2);
  }
  for (int k = 1; k <= 9 && !trouve; ++k) {
    if (table_demandee(k)) {
      facteur2 = k;
      trouve = true;
    }
  }
}

void Fgenerale::randomiz() {
  // A turn never starts at a level without a table; should one get here, nothing is drawn.
  if (!niveau_a_une_table()) {
    Mpied.set_enabled(false);
    return;
  }
  tirage_multiplication();
  produit = facteur2 * facteur1;
  debut_question = s_.clock.monotonic();

  effacer(groupe_rideau);
  Eoperation.set_caption(operation(facteur1, facteur2));
  Eegalrep.show();

  Mpied.set_enabled(false);
  nb_tops = 0;
  // Read aloud, the countdown waits for the voice: the time to answer starts once it is heard.
  const int numero = ++numero_question_;
  if (!parler(question_parlee(facteur1, facteur2), [this, numero] {
        if (numero == numero_question_ && d_.etape == 6 && !recopie) demarrer_compte_a_rebours();
      }))
    demarrer_compte_a_rebours();
}

void Fgenerale::demarrer_compte_a_rebours() {
  debut_question = s_.clock.monotonic();
  Mpied.set_enabled(false);
  nb_tops = 0;
  if (const auto t = tps_courant()) {
    // Twenty ticks in the thinking time.
    const double periode = std::min(*t / 20 * 1000, 2.0e9);
    Mpied.set_interval(static_cast<int>(std::max(1L, arrondi(periode))));
    Mpied.set_enabled(true);
  }
}

bool Fgenerale::parler(const std::string& texte, std::function<void()> fini) {
  if (!voix_ || !d_.voix_du_tour || voix_->state() == ui::Speech::State::unavailable) return false;
  voix_->say(texte, std::move(fini));
  return true;
}

void Fgenerale::faire_taire() {
  ++numero_question_;
  if (voix_ && d_.voix_du_tour) voix_->stop();
}

// Digits come from the keypad or from the main row (with or without Shift, which AZERTY needs
// there), so that a laptop without a keypad can play too; no other key types anything.
void Fgenerale::saisie_reponse(int key_code) {
  if (key_code == ui::vk::back) {
    Erep.set_caption("");
  } else if (key_code >= ui::vk::numpad0 && key_code <= ui::vk::numpad0 + 9) {
    Erep.set_caption(Erep.caption() + static_cast<char>('0' + key_code - ui::vk::numpad0));
  } else if (key_code >= ui::vk::digit0 && key_code <= ui::vk::digit0 + 9) {
    Erep.set_caption(Erep.caption() + static_cast<char>('0' + key_code - ui::vk::digit0));
  } else if (key_code == ui::vk::enter && recopie) {
    saisie_recopie();
  } else if (key_code == ui::vk::enter) {
    if (Erep.caption() == std::to_string(produit)) {
      noter_tentative(IssueEssai::juste);
      gagne();
    } else {
      noter_tentative(IssueEssai::faux);
      perdu();
    }
    if (d_.etape == 7) fin_du_tour();
  }
}

}  // namespace vimbalo
