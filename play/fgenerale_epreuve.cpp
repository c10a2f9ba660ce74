// «L'épreuve»: the check the teacher opened for the class, taken once by each pupil. The same
// questions for all, a countdown for each, no word of right or wrong, a pause between two
// questions; the answers go into the check's file and the fact file only.

#include <algorithm>
#include <cmath>

#include "data/epreuve/epreuve.h"
#include "data/fichiers/nombres.h"
#include "play/disposition.h"
#include "play/fgenerale.h"
#include "ui/virtual_key.h"

namespace vimbalo {

namespace dp = disposition;

namespace {

constexpr ui::Color jaune{255, 255, 0};
constexpr ui::Color fond_bouton{0, 40, 170};
constexpr ui::Color cyan{0, 255, 255};

// Between the question of the game choice and its instruction, where no other game stands.
constexpr int haut_bouton = 2700;
constexpr int hauteur_bouton = 720;
constexpr int haut_decompte = 4200;
constexpr int hauteur_decompte = 1500;
constexpr int haut_numero = 6300;

// "2 janvier" from "2027-01-02 14:05:33".
std::string jour_en_lettres(const std::string& quand) {
  static const char* const mois[] = {"janvier",   "février", "mars",     "avril",
                                     "mai",       "juin",    "juillet",  "août",
                                     "septembre", "octobre", "novembre", "décembre"};
  if (quand.size() < 10) return quand;
  const int m = std::clamp(std::atoi(quand.substr(5, 2).c_str()), 1, 12);
  const int j = std::atoi(quand.substr(8, 2).c_str());
  return std::to_string(j) + (j == 1 ? "er " : " ") + mois[m - 1];
}

}  // namespace

void Fgenerale::creation_epreuve() {
  Eepreuveclick.set_back_color(fond_bouton);
  Eepreuveclick.set_fore_color(jaune);
  Eepreuveclick.set_font(ui::arial(28, true));
  Eepreuveclick.set_alignment(ui::Alignment::center);
  Eepreuveclick.set_vertical_center(true);
  Eepreuveclick.set_caption("L'épreuve");
  Eepreuveclick.set_auto_size(false);
  Eepreuveclick.move((dp::largeur_fenetre - dp::largeur_jeu) / 2, haut_bouton, dp::largeur_jeu,
                     hauteur_bouton);
  Eepreuveclick.hide();
  Eepreuveclick.on_click([this] { Eepreuveclick_Click(); });
  for (ui::Label* l : {&Edecompte, &Enumero_epreuve}) {
    l->set_transparent(true);
    l->set_alignment(ui::Alignment::center);
    l->set_auto_size(false);
    l->hide();
  }
  Edecompte.set_fore_color(cyan);
  Edecompte.set_font(ui::arial(48, true));
  Edecompte.move(0, haut_decompte, dp::largeur_fenetre, hauteur_decompte);
  Enumero_epreuve.set_fore_color(ui::white);
  Enumero_epreuve.set_font(ui::arial(18));
  Enumero_epreuve.move(0, haut_numero, dp::largeur_fenetre, 600);
  Mepreuve.set_interval(1000);
  Mepreuve.on_tick([this] { Mepreuve_Timer(); });
  Mentre.on_tick([this] { Mentre_Timer(); });
}

void Fgenerale::affichage_choix_epreuve() {
  Eepreuveclick.hide();
  const LectureEpreuve lu = lecture_epreuve(d_.classe_courante);
  const OuvertureEpreuve* o = lu.fichier.ouverte();
  const std::string& prenom = d_.prenom[static_cast<std::size_t>(d_.eleve_courant)];
  if (!o || prenom.empty() || lu.fichier.resultat(prenom, o->quand)) return;
  Eepreuveclick.set_enabled(true);
  Eepreuveclick.show();
}

void Fgenerale::Eepreuveclick_Click() {
  const LectureEpreuve lu = lecture_epreuve(d_.classe_courante);
  const OuvertureEpreuve* o = lu.fichier.ouverte();
  if (!o || o->questions.empty()) {
    message(ui::attention("L'épreuve est fermée.", ui::Icon::information));
    etape3();
    return;
  }
  epreuve_ = *o;
  d_.jeu_100 = d_.jeu_multimaxi = d_.jeu_erreurs = false;
  masquer_tout();
  Ejour.show();
  montrer_boutons_du_jeu();
  const auto e = static_cast<std::size_t>(d_.eleve_courant);
  Etitre.set_caption("L'épreuve");
  affichage_titre();
  Emessage1.set_caption(d_.prenom[e] + ", voici l'épreuve du " + jour_en_lettres(o->quand) + ".");
  affichage_message1();
  Econsigne1.set_caption("Tu n'as qu'un essai. Appuyer sur ENTREE pour commencer.");
  affichage_consigne1();
  Enbx.show();
  Enbx_valeur.set_caption(std::to_string(o->questions.size()));
  Enbx_valeur.show();
  Etps.set_caption("Temps de réflexion :");
  Etps.show();
  Etps_valeur.set_caption(std::to_string(o->reglage.secondes) + " s");
  Etps_valeur.show();
  d_.etape = 9;
}

void Fgenerale::demarrage_epreuve() {
  const std::string& prenom = d_.prenom[static_cast<std::size_t>(d_.eleve_courant)];
  const DebutEpreuve debut = debut_epreuve(d_.classe_courante, prenom);
  if (!debut.statut.ok() || debut.deja || debut.fermee || debut.ouverture.questions.empty()) {
    message(ui::attention(debut.deja ? "Tu as déjà passé cette épreuve."
                          : debut.fermee
                              ? "L'épreuve est fermée."
                              : "L'épreuve ne peut pas commencer.\n" + debut.statut.message(),
                          ui::Icon::information));
    etape3();
    return;
  }
  epreuve_ = debut.ouverture;
  essai_ = {prenom, epreuve_.quand, false, {}};
  d_.tentatives_tour.clear();
  masquer_tout();
  for (ui::Label* b : {&Ejoueur, &Echoix, &Estat}) b->set_enabled(false);
  d_.etape = 10;
  question_epreuve();
}

void Fgenerale::question_epreuve() {
  const Multiplication& m = epreuve_.questions[essai_.reponses.size()];
  facteur1 = m.a;
  facteur2 = m.b;
  produit = m.a * m.b;
  Eoperation.set_caption(nombre_signe(m.a) + " X" + nombre_signe(m.b));
  Erep.set_caption("");
  for (ui::Label* l : {&Eoperation, &Eegalrep, &Erep, &Edecompte, &Enumero_epreuve}) l->show();
  Enumero_epreuve.set_caption("Question " + std::to_string(essai_.reponses.size() + 1) + " sur " +
                              std::to_string(epreuve_.questions.size()));
  secondes_restantes_ = epreuve_.reglage.secondes;
  Edecompte.set_caption(std::to_string(secondes_restantes_));
  debut_question = s_.clock.monotonic();
  Mepreuve.set_enabled(false);
  Mepreuve.set_enabled(true);
  d_.etape = 10;
}

void Fgenerale::saisie_epreuve(int key_code) {
  if (d_.etape != 10) return;
  if (key_code == ui::vk::back) {
    Erep.set_caption("");
  } else if (key_code >= ui::vk::numpad0 && key_code <= ui::vk::numpad0 + 9) {
    if (Erep.caption().size() < 4)
      Erep.set_caption(Erep.caption() + static_cast<char>('0' + key_code - ui::vk::numpad0));
  } else if (key_code >= ui::vk::digit0 && key_code <= ui::vk::digit0 + 9) {
    if (Erep.caption().size() < 4)
      Erep.set_caption(Erep.caption() + static_cast<char>('0' + key_code - ui::vk::digit0));
  } else if (key_code == ui::vk::enter && !Erep.caption().empty()) {
    // An Enter with nothing typed is a slip, not an answer.
    reponse_epreuve(false);
  }
}

void Fgenerale::Mepreuve_Timer() {
  if (d_.etape != 10) {
    Mepreuve.set_enabled(false);
    return;
  }
  secondes_restantes_ = std::max(0, secondes_restantes_ - 1);
  Edecompte.set_caption(std::to_string(secondes_restantes_));
  if (secondes_restantes_ == 0) reponse_epreuve(true);
}

void Fgenerale::reponse_epreuve(bool temps_ecoule) {
  Mepreuve.set_enabled(false);
  ReponseEpreuve r;
  r.fait = {facteur1, facteur2};
  r.temps_ecoule = temps_ecoule;
  r.reponse = temps_ecoule ? "" : Erep.caption();
  const double secondes = std::max(0.0, s_.clock.monotonic() - debut_question);
  r.dixiemes =
      temps_ecoule ? 0 : static_cast<int>(std::min(std::floor(secondes * 10 + 1e-6), 99999.0));
  essai_.reponses.push_back(r);
  noter_tentative(temps_ecoule ? IssueEssai::temps_ecoule
                               : (r.juste() ? IssueEssai::juste : IssueEssai::faux));
  // Nothing says whether it was right: the screen goes blank for the pause.
  for (ui::Label* l : {&Eoperation, &Eegalrep, &Erep, &Edecompte}) l->hide();
  if (essai_.reponses.size() >= epreuve_.questions.size()) {
    fin_epreuve(true);
    return;
  }
  d_.etape = 11;
  if (epreuve_.reglage.pause <= 0) {
    Mentre_Timer();
    return;
  }
  Mentre.set_interval(epreuve_.reglage.pause * 1000);
  Mentre.set_enabled(false);
  Mentre.set_enabled(true);
}

void Fgenerale::Mentre_Timer() {
  Mentre.set_enabled(false);
  if (d_.etape != 11) return;
  question_epreuve();
}

void Fgenerale::fin_epreuve(bool fini) {
  Mepreuve.set_enabled(false);
  Mentre.set_enabled(false);
  essai_.fini = fini;
  const WriteStatus s = enregistrement_epreuve(d_, essai_);
  d_.tentatives_tour.clear();
  masquer_tout();
  if (!fini) return;
  Ejour.show();
  montrer_boutons_du_jeu();
  Etitre.set_caption("L'épreuve");
  affichage_titre();
  Emessage1.set_caption("L'épreuve est terminée. Merci !");
  affichage_message1();
  Econsigne1.set_caption("Ton maître ou ta maîtresse te donnera ton résultat.");
  affichage_consigne1();
  d_.etape = 0;
  if (!s.ok())
    message(ui::attention("Tes réponses n'ont pas pu être enregistrées.\n" + s.message(),
                          ui::Icon::critical));
}

void Fgenerale::epreuve_interrompue() {
  if (d_.etape == 10 || d_.etape == 11) fin_epreuve(false);
}

}  // namespace vimbalo
