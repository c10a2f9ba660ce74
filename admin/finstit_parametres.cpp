// The game parameters of the current class, level by level, and its master password.

#include "admin/finstit.h"
#include "data/classe/options.h"
#include "data/faits/ensembles_faits.h"
#include "data/fichiers/nombres.h"
#include "data/fichiers/textes.h"
#include "ui/virtual_key.h"

namespace vimbalo {

namespace {

bool chiffre_clavier(int k) { return k >= ui::vk::digit0 && k <= ui::vk::digit0 + 9; }
bool chiffre_pave(int k) { return k >= ui::vk::numpad0 && k <= ui::vk::numpad0 + 9; }

// Keys that type nothing: Shift (a digit on a French keyboard needs it), Ctrl, Alt and AltGr,
// Caps Lock, Num Lock, and Tab, whose release lands in the field it moved to.
bool touche_neutre(int k) {
  return k == ui::vk::shift || k == ui::vk::control || k == ui::vk::alt || k == 20 || k == 144 ||
         k == ui::vk::tab;
}

bool que_des_chiffres(const std::string& s) {
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "0" as read from the file or stored by "Temps illimité", blanks around it allowed.
bool vaut_zero(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return false;
  const auto fin = s.find_last_not_of(' ');
  return que_des_chiffres(s.substr(debut, fin - debut + 1)) && nombre(s) == 0;
}

}  // namespace

std::optional<std::string> probleme_mot_de_passe(const std::string& texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto c = static_cast<unsigned char>(texte[i]);
    const bool c1 = c == 0xC2 && i + 1 < texte.size() &&
                    static_cast<unsigned char>(texte[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(texte[i + 1]) <= 0x9F;
    if ((c < 0x20 && c != '\r' && c != '\n') || c == 0x7F || c1)
      return std::string("Un mot de passe ne peut pas contenir de caractère de contrôle.");
  }
  return probleme_texte(texte, GenreTexte::mot_de_passe);
}

void Finstit::cocher_sans_effet(ui::CheckBox& c, int valeur) {
  const EvenementsPropres propres(*this);
  c.set_value(valeur);
}

void Finstit::choisir_option(int niveau) {
  if (Option[niveau]->value())
    Option_Click(niveau);
  else
    Option[niveau]->set_value(true);
}

void Finstit::init_parametres_du_jeu() {
  if (d_.premier_lancement) {
    parametres_premier_lancement(d_);
    d_.ensemble_niveau = {};
    d_.niveau_courant = 5;
    Tnbx.set_text("5");
    Ttps.set_text("5");
    choisir_option(1);
    cocher_sans_effet(Cmotdepasse_enfant, 0);
    return;
  }
  // What the previous class showed goes first, without touching memory.
  cocher_sans_effet(Ctps, 0);
  Etps.set_enabled(true);
  Ttps.set_enabled(true);

  lecture_ensembles_faits(d_);
  init_epreuve();
  d_.niveau_courant = 1;
  choisir_option(1);
  if (vaut_zero(d_.tps_niveau[1])) Ctps.set_value(1);
  {
    const EvenementsPropres propres(*this);
    if (d_.mot_de_passe_maitre.empty()) {
      CmotdepasseM.set_value(0);
      TmotdepasseM.set_text("");
      TmotdepasseM.hide();
    } else {
      CmotdepasseM.set_value(1);
      TmotdepasseM.set_text(d_.mot_de_passe_maitre);
      TmotdepasseM.show();
    }
  }
  if (d_.chronometre_ouinon == "non") Ctps.set_value(1);
  // The play screen asks for the pupils' passwords unless the class says "non".
  cocher_sans_effet(Cmotdepasse_enfant, d_.mot_de_passe_enfant != "non" ? 1 : 0);
}

void Finstit::Cmotdepasse_enfant_Click() {
  if (evenement_propre_) return;
  d_.mot_de_passe_enfant = Cmotdepasse_enfant.value() ? "oui" : "non";
}

void Finstit::Option_Click(int niveau) {
  if (evenement_propre_) return;
  d_.niveau_courant = niveau;
  Tnbx.set_text(d_.nbx_niveau[static_cast<std::size_t>(niveau)]);
  auto& tps = d_.tps_niveau[static_cast<std::size_t>(niveau)];
  Ttps.set_text(tps);
  if (Ttps.text().empty() || Ctps.value()) {
    Ttps.set_text("0");
    tps = zero_nombre;
  }
  if (d_.premier_lancement && niveau == 1) {
    d_.choix_table[1][1] = 1;
  } else {
    for (int t = 1; t <= 9; ++t)
      C[t]->set_value(d_.choix_table[t][static_cast<std::size_t>(niveau)]);
  }
  bool toutes = true;
  for (int t = 1; t <= 9; ++t) toutes = toutes && C[t]->value();
  cocher_sans_effet(Ctoutes, toutes ? 1 : 0);
  affichage_ensemble();
}

void Finstit::Option5_Click() {
  if (evenement_propre_) return;
  message5();
}

void Finstit::message5() {
  if (s_.messages.show(ui::attention(
          "Les valeurs attribuées pour les niveaux 1 à 4\nvont être supprimées.\n"
          "Voulez-vous continuer ?",
          ui::Icon::critical, ui::Buttons::yes_no, ui::Answer::no)) != ui::Answer::yes) {
    Option5.set_value(false);
    choisir_option(d_.niveau_courant >= 1 && d_.niveau_courant <= 4 ? d_.niveau_courant : 1);
    return;
  }
  for (int n = 1; n <= 5; ++n) {
    d_.nbx_niveau[static_cast<std::size_t>(n)] = Tnbx.text();
    d_.tps_niveau[static_cast<std::size_t>(n)] = Ttps.text();
    for (int t = 1; t <= 9; ++t) d_.choix_table[t][static_cast<std::size_t>(n)] = 0;
  }
  for (int t = 1; t <= 9; ++t) C[t]->set_value(0);
  cocher_sans_effet(Ctoutes, 0);
  d_.ensemble_niveau = {};
  d_.niveau_courant = 5;
  Tnbx.set_text(d_.nbx_niveau[5]);
  Ttps.set_text(d_.tps_niveau[5]);
  affichage_ensemble();
}

void Finstit::stocker(std::array<std::string, 6>& valeurs, const std::string& texte) {
  const auto n = static_cast<std::size_t>(d_.niveau_courant);
  if (n < 1 || n > 5) return;
  valeurs[n] = texte;
  if (n == 5)
    for (std::size_t k = 1; k <= nb_niveaux; ++k) valeurs[k] = texte;
}

// The key rule of both number fields: digits of the keypad or of the main row, Enter and
// Backspace keep the field; a key that types nothing is ignored; any other key empties it.
void Finstit::touche_champ(ui::TextBox& champ, int key_code, const std::string& avant) {
  if (touche_neutre(key_code) || key_code == ui::vk::enter || key_code == ui::vk::back) return;
  if (!chiffre_clavier(key_code) && !chiffre_pave(key_code)) {
    champ.set_text("");
    return;
  }
  // The digit key may have typed another character (é, &, " without Shift on a French
  // keyboard) or nothing (a keypad with Num Lock off): the field gets the digit itself.
  const char chiffre = static_cast<char>(
      '0' + (chiffre_pave(key_code) ? key_code - ui::vk::numpad0 : key_code - ui::vk::digit0));
  std::string texte = champ.text();
  if (texte == avant) {
    texte += chiffre;
  } else if (!que_des_chiffres(texte)) {
    std::string propre;
    bool remplace = false;
    for (const char c : texte) {
      if (c >= '0' && c <= '9') {
        propre += c;
      } else if (!remplace) {
        propre += chiffre;
        remplace = true;
      }
    }
    // A multi-byte character left its other bytes out above; the digit stands once.
    texte = propre;
  }
  champ.set_text(texte);
}

void Finstit::Tnbx_KeyUp(int key_code) {
  if (Ctps.value()) {
    Ttps.set_text("0");
    stocker(d_.tps_niveau, zero_nombre);
  }
  touche_champ(Tnbx, key_code, avant_tnbx_);
  avant_tnbx_ = Tnbx.text();
  stocker(d_.nbx_niveau, Tnbx.text());
}

void Finstit::Ttps_KeyUp(int key_code) {
  touche_champ(Ttps, key_code, avant_ttps_);
  avant_ttps_ = Ttps.text();
  stocker(d_.tps_niveau, Ttps.text());
  if (Ctps.value()) {
    Ttps.set_text("0");
    stocker(d_.tps_niveau, zero_nombre);
  }
}

void Finstit::Ctps_Click() {
  if (evenement_propre_) return;
  const bool illimite = Ctps.value() == 1;
  d_.chronometre_ouinon = illimite ? "non" : "oui";
  const auto n = static_cast<std::size_t>(d_.niveau_courant);
  if (n >= 1 && n <= 5) d_.tps_niveau[n] = zero_nombre;
  Ttps.set_text("0");
  Etps.set_enabled(!illimite);
  Ttps.set_enabled(!illimite);
}

void Finstit::C_Click(int table) {
  if (evenement_propre_) return;
  const auto n = static_cast<std::size_t>(d_.niveau_courant);
  if (n < 1 || n > 5) return;
  auto& drapeaux = d_.choix_table[static_cast<std::size_t>(table)];
  drapeaux[n] = C[table]->value();
  if (n == 5)
    for (std::size_t k = 1; k <= nb_niveaux; ++k) drapeaux[k] = drapeaux[n];
}

void Finstit::Ctoutes_Click() {
  if (evenement_propre_) return;
  const int v = Ctoutes.value();
  C1.set_value(1);
  for (int t = 2; t <= 9; ++t) C[t]->set_value(v);
  const auto n = static_cast<std::size_t>(d_.niveau_courant);
  if (n < 1 || n > 5) return;
  for (int t = 1; t <= 9; ++t) d_.choix_table[static_cast<std::size_t>(t)][n] = C[t]->value();
}

void Finstit::CmotdepasseM_Click() {
  if (evenement_propre_) return;
  if (CmotdepasseM.value()) {
    TmotdepasseM.show();
    TmotdepasseM.set_focus();
    return;
  }
  TmotdepasseM.hide();
  TmotdepasseM.set_text("");
  d_.mot_de_passe_maitre.clear();
}

void Finstit::TmotdepasseM_Change() {
  if (evenement_propre_) return;
  const std::string t = TmotdepasseM.text();
  if (const auto probleme = probleme_mot_de_passe(t)) {
    refus(*probleme +
          "\nLe mot de passe maître se tape à l'entrée de la gestion : choisissez des lettres, "
          "des chiffres ou d'autres signes du clavier.");
    const EvenementsPropres propres(*this);
    TmotdepasseM.set_text(d_.mot_de_passe_maitre);
    return;
  }
  d_.mot_de_passe_maitre = t;
}

}  // namespace vimbalo
