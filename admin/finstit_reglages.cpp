// The pupil's voice and display profile, under his thinking time: kept in his line of the fact
// file as his other settings, and saved with the screen.

#include "admin/finstit.h"
#include "ui/plain_label.h"

namespace vimbalo {

namespace {

constexpr int hauteur_case = 330;
constexpr int largeur_groupe = 4920;  // the pupils' frame less its margins

template <typename C>
void place(C& c, std::string texte, ui::Rect r) {
  c.set_font(ui::arial(10));
  c.set_caption(std::move(texte));
  c.move(r.left, r.top, r.width, r.height);
}

void libelle(ui::Label& l, std::string texte, int gauche, int haut) {
  ui::plain_label(l, std::move(texte), ui::arial(10));
  l.set_position(gauche, haut);
}

void groupe(ui::Frame& f, const ui::Label& libelle, ui::Rect r) {
  f.set_border(false);
  f.set_accessible_name(libelle.caption());
  f.move(r.left, r.top, r.width, r.height);
}

}  // namespace

void Finstit::creation_reglages_eleve() {
  Freglages.set_border(false);
  Freglages.set_accessible_name("Voix et affichage");
  Freglages.move(240, 2660, largeur_groupe, 1900);
  // Read aloud, for a child who cannot read fluently yet or sees poorly.
  place(Cvoix, "Lire les questions à voix haute", {0, 30, largeur_groupe, hauteur_case});
  Evoix.set_transparent(true);
  Evoix.set_fore_color(ui::Color{160, 0, 0});
  Evoix.set_font(ui::Font{"Arial", 9, false, true});
  Evoix.move(300, 370, largeur_groupe - 300, 270);
  Evoix.set_caption("");
  // The display profile: how the questions of his turn are shown.
  libelle(Etaille, "Taille des questions", 0, 730);
  groupe(Ftaille, Etaille, {1860, 700, largeur_groupe - 1860, hauteur_case});
  place(Otaille1, "normal", {0, 0, 960, hauteur_case});
  place(Otaille2, "× 1,5", {1020, 0, 840, hauteur_case});
  place(Otaille3, "× 2", {1920, 0, 720, hauteur_case});
  Otaille1.set_value(true);
  place(Cespacement, "Lettres espacées", {0, 1120, 2340, hauteur_case});
  place(Ccontraste, "Contraste fort", {2460, 1120, 2400, hauteur_case});
  libelle(Epolice, "Police", 0, 1570);
  groupe(Fpolice, Epolice, {900, 1540, largeur_groupe - 900, hauteur_case});
  place(Opolice1, "habituelle", {0, 0, 1200, hauteur_case});
  place(Opolice2, "Andika", {1260, 0, 1020, hauteur_case});
  place(Opolice3, "OpenDyslexic", {2340, 0, 1640, hauteur_case});
  Opolice1.set_value(true);
}

void Finstit::affichage_reglages_eleve() {
  const bool eleve = d_.eleve_courant >= 0 && d_.eleve_courant < d_.nb_eleves;
  const auto i = static_cast<std::size_t>(d_.eleve_courant + 1);
  const auto valeur = [&](ChampEleve c) { return eleve ? (d_.*c)[i] : std::string(); };
  Cvoix.set_value(valeur(&Donnees::voix_eleve) == "oui" ? 1 : 0);
  const bool muette = voix_ && voix_->state() == ui::Speech::State::unavailable;
  Evoix.set_caption(muette ? "voix indisponible sur cet ordinateur" : "");
  const std::string t = valeur(&Donnees::taille_eleve);
  Otaille[t == "1.5" ? 2 : t == "2" ? 3 : 1]->set_value(true);
  Cespacement.set_value(valeur(&Donnees::espacement_eleve) == "oui" ? 1 : 0);
  Ccontraste.set_value(valeur(&Donnees::contraste_eleve) == "oui" ? 1 : 0);
  const std::string p = valeur(&Donnees::police_eleve);
  Opolice[p == "andika" ? 2 : p == "opendyslexic" ? 3 : 1]->set_value(true);
}

namespace {

const char* oui_non(int valeur) { return valeur ? "oui" : "non"; }

}  // namespace

void Finstit::Cvoix_Click() {
  if (evenement_propre_ || d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  d_.voix_eleve[d_.eleve_courant + 1] = oui_non(Cvoix.value());
}

void Finstit::Otaille_Click(int choix) {
  if (evenement_propre_ || d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  static constexpr std::array<const char*, 4> valeurs{"", "1", "1.5", "2"};
  d_.taille_eleve[d_.eleve_courant + 1] = valeurs[static_cast<std::size_t>(choix)];
}

void Finstit::Cespacement_Click() {
  if (evenement_propre_ || d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  d_.espacement_eleve[d_.eleve_courant + 1] = oui_non(Cespacement.value());
}

void Finstit::Ccontraste_Click() {
  if (evenement_propre_ || d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  d_.contraste_eleve[d_.eleve_courant + 1] = oui_non(Ccontraste.value());
}

void Finstit::Opolice_Click(int choix) {
  if (evenement_propre_ || d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  static constexpr std::array<const char*, 4> valeurs{"", "normale", "andika", "opendyslexic"};
  d_.police_eleve[d_.eleve_courant + 1] = valeurs[static_cast<std::size_t>(choix)];
}

}  // namespace vimbalo
