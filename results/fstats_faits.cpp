// «Tables de la classe», the fourth view of the class statistics: per multiplication how many
// pupils know it, coloured by the share of those asked, the five the class knows least, and per
// pupil the multiplications known out of those asked at his level.

#include <algorithm>
#include <cmath>

#include "data/fichiers/nombres.h"
#include "results/export_faits.h"
#include "results/fstats.h"
#include "results/statistiques_classe.h"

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
  l.set_font(ui::Font{"MS Sans Serif", taille, gras});
  l.set_fore_color(ui::black);
  l.set_transparent(true);
  l.set_auto_size(true);
  l.set_caption(legende);
  l.hide();
}

// "1 élève", "0 élève", "2 élèves".
std::string eleves(int n) { return std::to_string(n) + (n > 1 ? " élèves" : " élève"); }

// A first name too wide for its place, cut with "…" until it fits.
void ajuster(ui::Label& l, const std::string& prenom, int largeur) {
  if (l.caption() != prenom) l.set_caption(prenom);
  std::string court = prenom;
  while (l.width() > largeur && court.size() > 1) {
    do court.pop_back();
    while (!court.empty() && (static_cast<unsigned char>(court.back()) & 0xC0) == 0x80);
    if (!court.empty()) court.pop_back();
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

// The pupils' rows of the map stay, hidden, for its next view, as the charts' rows do.
void Fstats::effacement_faits() {
  carte_classe.montrer(false);
  echelle_classe.montrer(false);
  for (ui::Label* l : {&Ecle_classe, &Emoins_sues, &Etitre_eleves}) l->hide();
  Flignes_faits.hide();
}

void Fstats::Ofaits_Click() {
  effacement_lignes();
  affichage_faits_classe();
  const std::string message = faits_classe().message();
  if (!message.empty() && !faits_signales_) {
    faits_signales_ = true;
    s_.messages.show(
        {message, "Attention !", ui::Icon::information, ui::Buttons::ok, ui::Answer::ok});
  }
}

void Fstats::affichage_faits_classe() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Etexte1, &Etexte2, &Ltexte1, &Ltexte2,
                                                            &Eniveau, &Etexte4, &Etexte5})
    c->hide();
  // The rows of the other views stay for the next one, out of sight.
  Flignes.hide();
  Bprint.set_enabled(true);
  Etitre.set_caption("Tables de la classe");
  Etitre.set_left((width() - Etitre.width()) / 2);
  Etitre.show();

  const FichierFaits& f = faits_classe().fichier;
  const int n = std::clamp(d_.nb_eleves, 0, max_eleves_fichier);
  std::array<int, 81> sues{}, concernes{}, pas_sues{}, posees{};
  int k = 0;
  for (int l = 1; l <= nb_niveaux; ++l)
    for (int i = 1; i <= n; ++i) {
      const auto e = static_cast<std::size_t>(i);
      if (nombre(d_.niveau_eleve[e]) != l) continue;
      const auto& tables = d_.tables_niveau[static_cast<std::size_t>(l)];
      const FaitsEleve* eleve = f.eleve(d_.prenom[e]);
      for (int b = 1; b <= 9; ++b) {
        if (tables[static_cast<std::size_t>(b)] == 0) continue;
        for (int a = 1; a <= 9; ++a) {
          const std::size_t j = FaitsEleve::indice_fait(a, b);
          ++concernes[j];
          if (!eleve) continue;
          const EtatFait etat = etat_du_fait(eleve->fait(a, b), f.seuil);
          sues[j] += etat == EtatFait::sue;
          pas_sues[j] += etat == EtatFait::pas_sue;
          posees[j] += etat != EtatFait::jamais_posee;
        }
      }
      // The pupil's bar: known out of those asked at his level.
      const BilanFaits bilan = bilan_faits(eleve, tables, f.seuil);
      ++k;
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

  for (int b = 1; b <= 9; ++b) {
    bool allumee = false;
    for (int a = 1; a <= 9; ++a) allumee = allumee || concernes[FaitsEleve::indice_fait(a, b)];
    if (!allumee) {
      carte_classe.eteindre(b);
      continue;
    }
    for (int a = 1; a <= 9; ++a) {
      const std::size_t j = FaitsEleve::indice_fait(a, b);
      if (posees[j] == 0) {
        carte_classe.remplir(a, b, "–", fond_jamais_posee, encre_jamais_posee, "jamais posée");
        continue;
      }
      const ui::Color fond = teinte_part(1.0 * sues[j] / posees[j]);
      carte_classe.remplir(a, b, std::to_string(sues[j]), fond, encre_sur(fond),
                           "sue par " + eleves(sues[j]) + " sur " + std::to_string(posees[j]));
    }
  }
  carte_classe.montrer(true);
  Flignes_faits.show();
  echelle_classe.montrer(true);
  Ecle_classe.set_caption(
      "Dans chaque case\u00a0: le nombre d'élèves qui savent\r\nla multiplication\u00a0; sa "
      "couleur\u00a0: "
      "la part\r\ndes élèves interrogés qui la savent.");
  Ecle_classe.show();

  const auto classement = moins_sues(sues, posees, pas_sues, k);
  std::string moins = "Les cinq multiplications les moins sues\u00a0:";
  if (classement.empty())
    moins += "\r\naucune multiplication n'a encore été posée à assez d'élèves.";
  for (const std::size_t j : classement) {
    const int a = static_cast<int>(j % 9) + 1;
    const int b = static_cast<int>(j / 9) + 1;
    moins += "\r\n" + std::to_string(a) + " × " + std::to_string(b) + "\u00a0: sue par " +
             eleves(sues[j]) + " sur " + std::to_string(posees[j]) +
             (posees[j] > 1 ? " interrogés" : " interrogé");
  }
  Emoins_sues.set_caption(moins);
  Emoins_sues.show();
  Etitre_eleves.show();
}

}  // namespace vimbalo
