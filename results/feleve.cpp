#include "results/feleve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/classe/noms.h"
#include "data/fichiers/fichier_texte.h"
#include "data/fichiers/nombres.h"
#include "results/impression.h"
#include "results/textes_resultats.h"
#include "ui/plain_label.h"
#include "ui/virtual_key.h"
#include "vimbalo/version.h"

namespace vimbalo {

namespace {

constexpr ui::Color bleu{0, 0, 255};
constexpr ui::Color rouge{255, 0, 0};

ui::Font arial_gras() { return ui::Font{"Arial", 14.25, true}; }

// A template row: hidden, sizing itself to its text; the elements copy it.
void modele(ui::Label& l, int gauche, int haut, const std::string& legende) {
  // Rows stand closer than the font's line height: no row may blank out the one above.
  ui::plain_label(l, legende, arial_gras());
  l.set_position(gauche, haut);
  l.hide();
}

// A red caption used as a button, of fixed size.
void bouton(ui::Label& l, const std::string& legende, ui::Rect place) {
  l.set_font(ui::Font{"MS Sans Serif", 7.5});
  l.set_back_color(ui::white);
  l.set_fore_color(rouge);
  l.set_caption(legende);
  l.move(place.left, place.top, place.width, place.height);
}

}  // namespace

Feleve::Feleve(const Donnees& d, ui::Services& s)
    : ui::Window("Feleve", largeur_fenetre, hauteur_fenetre),
      Etexte1(*this, "Etexte1"),
      Etexte2(*this, "Etexte2"),
      Eprenom(*this, "Eprenom"),
      Lprint(*this, "Lprint"),
      Equitter(*this, "Equitter"),
      carte_eleve(*this, largeur_resultats + 240, hauteur_ligne),
      roster_(d),
      s_(s) {
  creation_controles();
}

Feleve::~Feleve() = default;

void Feleve::creation_controles() {
  set_caption(titre_fenetre);
  set_back_color(ui::white);
  modele(Etexte1[0], 240, 1080, "Etexte1(0)");
  modele(Etexte2[0], 4560, 1080, "Etexte2(0)");
  modele(Eprenom[0], 3960, 240, "Eprenom(0)");
  bouton(Lprint, "IMPRIMER", {240, 5640, 810, 195});
  bouton(Equitter, "RETOUR AU JEU", {largeur_fenetre - 240 - 1305, 5640, 1305, 195});
  Lprint.on_click([this] { Lprint_Click(); });
  Equitter.on_click([this] { Equitter_Click(); });
  // By the keyboard too: Tab to either, Space or Enter to act, Escape to go back to the game.
  Lprint.set_button(true);
  Equitter.set_button(true);
  set_focus_rest(true);
  on_key_up([this](int key, int) {
    if (key == ui::vk::escape) Equitter_Click();
  });
}

void Feleve::Form_Load() { remove_title_bar(); }

void Feleve::Form_Activate() {
  set_caption(titre_fenetre);
  if (panneaux_construits_) return;
  panneaux_construits_ = true;
  const std::string pourquoi = relecture_roster();
  recherche_maxima(roster(), stats);
  calcul_moyennes(roster(), stats);
  affichage_resultats_eleve();
  carte_eleve.affichage(roster());
  if (!pourquoi.empty())
    s_.messages.show(ui::attention(
        pourquoi + "\nVoici tes résultats tels qu'ils étaient quand tu as choisi ton prénom.",
        ui::Icon::information));
}

std::string Feleve::relecture_roster() {
  if (roster_.eleve_courant < 1 || roster_.eleve_courant > max_eleves_fichier) return {};
  const std::string prenom = roster_.prenom[static_cast<std::size_t>(roster_.eleve_courant)];
  const std::string fichier = nom_fichier_noms(roster_.classe_courante);
  if (!file_size(fichier)) return {};
  Donnees lu = roster_;
  if (const ReadStatus s = initialisation_noms(lu); !s.ok()) return s.message() + ".";
  for (int e = 1; e <= lu.nb_eleves; ++e)
    if (lu.prenom[static_cast<std::size_t>(e)] == prenom) {
      lu.eleve_courant = e;
      roster_ = std::move(lu);
      return {};
    }
  return "Le prénom « " + prenom + " » n'est plus dans la liste de la classe (" + fichier +
         ") :\nil a peut-être été changé sur un autre ordinateur.";
}

void Feleve::titre_panneau(int p, const std::string& texte, int haut) {
  ui::Label& e = Eprenom.load(p);
  e.set_caption(texte);
  e.set_position((largeur_resultats - e.width()) / 2, haut);
  e.show();
}

void Feleve::ligne(int r, int haut, const char* titre, long figure, long secondes, bool multi) {
  ui::Label& t = Etexte1.load(r);
  t.set_caption(titre);
  t.set_top(haut);
  t.show();
  // Columns hang on the first row's title, "100 %".
  const int l1 = Etexte1[1].left();
  const int w1 = Etexte1[1].width();
  ui::Label& v = Etexte2.load(r);
  v.set_caption(multi ? texte_multi(figure, secondes) : texte_100(figure, secondes));
  v.set_position(l1 + w1 + 5200, haut);
  v.show();

  if (figure == 0) return;
  const int x1 = l1 + w1 + 1000;
  const int y = haut + Etexte1[1].height() / 2;
  // The best Multi Maxi average of the class fills the bar; a figure beyond the scale (a roster
  // edited by hand) stops at the full length.
  const double longueur = multi ? static_cast<double>(pleine_barre) * static_cast<double>(figure) /
                                      stats.maxi_moyenne_multi
                                : 40.0 * static_cast<double>(figure);
  const int x2 = x1 + static_cast<int>(std::lround(std::clamp(longueur, 0.0, 1.0 * pleine_barre)));
  draw_line(x1, y, x2, y, multi ? ui::magenta : bleu, epaisseur_barre);
}

void Feleve::affichage_resultats_eleve() {
  const Donnees& d = roster();
  const int h = hauteur_ligne;
  const bool choisi = d.eleve_courant >= 1 && d.eleve_courant <= max_eleves_fichier;
  const auto e = static_cast<std::size_t>(choisi ? d.eleve_courant : 0);
  const int haut1 = Etexte1[0].top() + h;
  ligne(1, haut1, "100 %", nombre(d.moyenne_100[e]), nombre(d.temps_100[e]), false);
  ligne(2, haut1 + h, "Multi Maxi", nombre(d.moyenne_multi[e]), nombre(d.temps_multi[e]), true);
  titre_panneau(1, d.prenom[e] + ", voici tes résultats :", haut1 - 3 * h / 2);
  affichage_moyenne_niveau();
}

void Feleve::affichage_moyenne_niveau() {
  const Donnees& d = roster();
  const int h = hauteur_ligne;
  const bool choisi = d.eleve_courant >= 1 && d.eleve_courant <= max_eleves_fichier;
  const long l = choisi ? nombre(d.niveau_eleve[static_cast<std::size_t>(d.eleve_courant)]) : 0;
  // A level outside 1 to 4 has no pupils to average: its panel reads 0.
  const auto n = static_cast<std::size_t>(l >= 1 && l <= nb_niveaux ? l : 0);
  const int haut2 = Etexte1[2].top();
  titre_panneau(2, "Voici la moyenne de ton niveau :", haut2 + 5 * h / 2);
  const int haut3 = haut2 + 4 * h;
  ligne(3, haut3, "100 %", stats.moyenne_100_niveau[n], stats.temps_100_niveau[n], false);
  ligne(4, haut3 + h, "Multi Maxi", stats.moyenne_multi_niveau[n], stats.temps_multi_niveau[n],
        true);
  affichage_moyenne_classe();
}

void Feleve::affichage_moyenne_classe() {
  const int h = hauteur_ligne;
  const int haut4 = Etexte1[4].top();
  titre_panneau(3, "Voici la moyenne de ta classe :", haut4 + 5 * h / 2);
  const int haut5 = haut4 + 4 * h;
  ligne(5, haut5, "100 %", stats.moyenne_100_classe, stats.temps_100_classe, false);
  ligne(6, haut5 + h, "Multi Maxi", stats.moyenne_multi_classe, stats.temps_multi_classe, true);
}

void Feleve::Equitter_Click() { unload(); }

void Feleve::Lprint_Click() {
  const Donnees& d = roster();
  const bool choisi = d.eleve_courant >= 1 && d.eleve_courant <= max_eleves_fichier;
  const std::string prenom = choisi ? d.prenom[static_cast<std::size_t>(d.eleve_courant)] : "";
  const auto c = static_cast<std::size_t>(std::clamp(d.classe_courante, 0, max_classes));
  // Hidden while the page is drawn, IMPRIMER keeps the focus it had.
  const bool focus = Lprint.has_focus();
  // The page says whose it is, of which class and when: it leaves the classroom. Printed without
  // the two buttons, which come back after.
  std::vector<ui::Control*> caches;
  for (ui::Control* b : std::initializer_list<ui::Control*>{&Lprint, &Equitter})
    if (b->visible()) {
      b->hide();
      caches.push_back(b);
    }
  const ui::PrintResult r = s_.printer.print(
      *this, {nom_document_eleve(prenom, maintenant(s_)),
              {"Élève : " + prenom, "Classe : " + d.nom_classe[c], imprime_le(s_)}});
  for (ui::Control* b : caches) b->show();
  if (focus) Lprint.set_focus();
  // A child reads the window: where the page went in his words first, the file for the teacher.
  using Outcome = ui::PrintResult::Outcome;
  if (r.outcome == Outcome::printed) return;
  if (r.outcome == Outcome::saved_as_pdf) {
    s_.messages.show(ui::attention(
        "Ta page n'est pas sortie de l'imprimante, mais elle est gardée dans "
        "l'ordinateur\u00a0: ton maître ou ta maîtresse pourra l'imprimer.\n\n"
        "Pour l'enseignant\u00a0: " +
            r.reason + "\u00a0; la page est enregistrée dans le fichier\u00a0:\n" + r.pdf_path,
        ui::Icon::information));
    return;
  }
  const std::string ou = r.pdf_path.empty() ? "" : " " + r.pdf_path;
  s_.messages.show(
      ui::attention("Ta page n'a pas pu être imprimée\u00a0: appelle ton maître ou ta "
                    "maîtresse.\n\nPour l'enseignant\u00a0: " +
                        r.reason + "\u00a0; elle n'a pas pu non plus être enregistrée en PDF" + ou +
                        "\u00a0:\n" + r.pdf_reason + ".",
                    ui::Icon::critical));
}

}  // namespace vimbalo
