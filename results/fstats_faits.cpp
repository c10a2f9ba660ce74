// «Tables de la classe», the fourth view of the class statistics: per multiplication how many
// pupils know it, coloured by the share of those asked, the five the class knows least, and per
// pupil the multiplications known out of those asked at his level.

#include <algorithm>
#include <cmath>

#include "data/fichiers/utf8.h"
#include "results/export_faits.h"
#include "results/faits_classe.h"
#include "results/fstats.h"
#include "ui/plain_label.h"

namespace vimbalo {

namespace {

constexpr int cote_case = 330;
constexpr int gauche_carte = 240;
constexpr int haut_carte = 480;
constexpr int gauche_eleves = 4080;
constexpr int gauche_barres = 5280;
constexpr int longueur_barres = 1200;
constexpr ui::Color barre_sues{0, 40, 105};

void texte(ui::Label& l, const std::string& legende, double taille = 8, bool gras = false) {
  ui::plain_label(l, legende, ui::Font{"MS Sans Serif", taille, gras});
  l.hide();
}

// A first name too wide for its place, cut with "…" until it fits.
void ajuster(ui::Label& l, const std::string& prenom, int largeur) {
  if (l.caption() != prenom) l.set_caption(prenom);
  std::string court = prenom;
  while (l.width() > largeur && court.size() > 1) {
    court = std::string(coupe_utf8(court, court.size() - 1));  // one character less
    l.set_caption(court + "…");
  }
}

}  // namespace

void Fstats::creation_vue_faits() {
  // The fourth option under the three others; what stood below the frame moves down with it.
  constexpr int pas = 240;
  Ofaits.set_caption("Tables de la classe");
  Ofaits.set_back_color(ui::white);
  Ofaits.move(120, 360 + 3 * pas, 1935, pas);
  Ftri.move(Ftri.left(), Ftri.top(), Ftri.width(), Ftri.height() + pas);
  for (ui::Label* l : {&Eniveau, &Etexte1, &Etexte2, &Etexte4, &Etexte5})
    l->set_top(l->top() + pas);
  for (ui::Line* l : {&Ltexte1, &Ltexte2})
    l->set_points(l->x1(), l->y1() + pas, l->x2(), l->y2() + pas);
  Ofaits.on_click([this] { Ofaits_Click(); });

  carte_classe.placer(gauche_carte, haut_carte, cote_case);
  carte_classe.grille().set_name("Tables de la classe");
  echelle_classe.placer(gauche_carte, haut_carte + 10 * cote_case + 60, 10 * cote_case + 300, 300);
  texte(Ecle_classe, "Ecle_classe");
  Ecle_classe.set_position(gauche_carte, haut_carte + 10 * cote_case + 420);
  texte(Emoins_sues, "Emoins_sues");
  Emoins_sues.set_position(gauche_carte, haut_carte + 10 * cote_case + 1080);
  texte(Etitre_eleves, "Sues / posées à son niveau\u00a0:");
  Etitre_eleves.set_position(gauche_eleves, haut_carte - 180);
  // A size smaller than the charts' rows, so that the rows of a full class stand apart.
  texte(Efaits_prenom[0], "Efaits_prenom(0)", 7);
  texte(Efaits_nombre[0], "Efaits_nombre(0)", 7);
}

const LectureFaits& Fstats::faits_classe() {
  if (!faits_lus_) {
    faits = lecture_faits(d_.classe_courante);
    faits_lus_ = true;
  }
  return faits;
}

void Fstats::Ofaits_Click() {
  effacement_lignes(Flignes_faits);
  affichage_faits_classe();
  const std::string message = faits_classe().message();
  if (!message.empty() && !faits_signales_) {
    faits_signales_ = true;
    s_.messages.show(ui::attention(message, ui::Icon::information));
  }
}

void Fstats::affichage_faits_classe() {
  Bprint.set_enabled(true);
  Etitre.set_caption("Tables de la classe");
  Etitre.set_left((width() - Etitre.width()) / 2);
  Etitre.show();

  const FichierFaits& f = faits_classe().fichier;
  const FiguresFaitsClasse figures = figures_faits_classe(d_, f);
  int k = 0;
  for (const FiguresFaitsClasse::Ligne& ligne : figures.lignes) ligne_faits(ligne, ++k);
  remplissage_carte_classe(figures);
  carte_classe.montrer(true);
  Flignes_faits.show();
  echelle_classe.montrer(true);
  Ecle_classe.set_caption(
      "Dans chaque case\u00a0: le nombre d'élèves qui savent\r\nla multiplication\u00a0; sa "
      "couleur\u00a0: "
      "la part\r\ndes élèves interrogés qui la savent.");
  Ecle_classe.show();
  Emoins_sues.set_caption(texte_moins_sues(figures));
  Emoins_sues.show();
  Etitre_eleves.show();
}

// The pupil's row k of the map: his first name, his bar of the known out of those asked at his
// level, and the figures.
void Fstats::ligne_faits(const FiguresFaitsClasse::Ligne& ligne, int k) {
  const int i = ligne.eleve;
  const auto e = static_cast<std::size_t>(i);
  const BilanFaits& bilan = ligne.bilan;
  const int y = haut_carte + 60 + k * pas_lignes;
  // Placing a label lays its text out again: only a new row needs it.
  const auto rangee = [&](ui::ControlArray<ui::Label>& tableau, const std::string& legende,
                          int gauche) {
    ui::Label& l = tableau.load(i);
    l.set_caption(legende);
    if (l.left() != gauche || l.top() != y - 90) l.set_position(gauche, y - 90);
    if (!l.visible()) l.show();
  };
  rangee(Efaits_prenom, d_.prenom[e], gauche_eleves);
  ajuster(Efaits_prenom[i], d_.prenom[e], gauche_barres - gauche_eleves - 60);
  rangee(Efaits_nombre, std::to_string(bilan.sues) + " / " + std::to_string(bilan.posees),
         gauche_barres + longueur_barres + 90);
  if (std::find(lignes_faits_.begin(), lignes_faits_.end(), i) == lignes_faits_.end())
    lignes_faits_.push_back(i);
  draw_line(gauche_barres, y, gauche_barres + longueur_barres, y, ui::Color{225, 225, 225},
            epaisseur_barre);
  if (bilan.sues > 0)
    draw_line(gauche_barres, y, gauche_barres + longueur_barres * bilan.sues / bilan.posees, y,
              barre_sues, epaisseur_barre);
}

// Each square: how many know it, in the colour of their share of those asked; a table no level
// asks is dark.
void Fstats::remplissage_carte_classe(const FiguresFaitsClasse& figures) {
  for (int b = 1; b <= 9; ++b) {
    if (!figures.table_allumee(b)) {
      carte_classe.eteindre(b);
      continue;
    }
    for (int a = 1; a <= 9; ++a) {
      const std::size_t j = FaitsEleve::indice_fait(a, b);
      const int posees = figures.posees[j];
      if (posees == 0) {
        carte_classe.remplir(a, b, "–", fond_jamais_posee, encre_jamais_posee, "jamais posée");
        continue;
      }
      const ui::Color fond = teinte_part(1.0 * figures.sues[j] / posees);
      carte_classe.remplir(a, b, std::to_string(figures.sues[j]), fond, encre_sur(fond),
                           texte_case_classe(figures, j));
    }
  }
}

}  // namespace vimbalo
