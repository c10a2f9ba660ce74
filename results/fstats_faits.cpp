// «Tables de la classe», the fourth view of the class statistics: per multiplication how many
// pupils know it, the five the class knows least, and per pupil the multiplications known out
// of those asked at his level.

#include <algorithm>
#include <cmath>

#include "data/nombres.h"
#include "results/export_faits.h"
#include "results/fstats.h"

namespace vimbalo {

namespace {

constexpr int cote_case = 330;
constexpr int gauche_carte = 240;
constexpr int haut_carte = 480;
constexpr int gauche_eleves = 4080;
constexpr int gauche_barres = 5280;
constexpr int longueur_barres = 1200;
constexpr ui::Color vert{26, 150, 65};

void texte(ui::Label& l, const std::string& legende, double taille = 8, bool gras = false) {
  l.set_font(ui::Font{"MS Sans Serif", taille, gras});
  l.set_fore_color(ui::black);
  l.set_transparent(true);
  l.set_auto_size(true);
  l.set_caption(legende);
  l.hide();
}

// White for nobody, the key's green for every pupil concerned.
ui::Color teinte(int sues, int concernes) {
  const double part = concernes > 0 ? std::clamp(1.0 * sues / concernes, 0.0, 1.0) : 0.0;
  const auto melange = [part](int c) {
    return static_cast<std::uint8_t>(std::lround(255 + (c - 255) * part));
  };
  return ui::Color{melange(vert.red), melange(vert.green), melange(vert.blue)};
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
  texte(Ecle_classe, "Ecle_classe");
  Ecle_classe.set_position(gauche_carte, haut_carte + 10 * cote_case + 90);
  texte(Emoins_sues, "Emoins_sues");
  Emoins_sues.set_position(gauche_carte, haut_carte + 10 * cote_case + 540);
  texte(Etitre_eleves, "Sues / posées à son niveau :");
  Etitre_eleves.set_position(gauche_eleves, haut_carte - 180);
  texte(Efaits_prenom[0], "Efaits_prenom(0)");
  texte(Efaits_nombre[0], "Efaits_nombre(0)");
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
      rangee(Efaits_nombre, std::to_string(bilan.sues) + " / " + std::to_string(bilan.posees),
             gauche_barres + longueur_barres + 90);
      if (std::find(lignes_faits_.begin(), lignes_faits_.end(), i) == lignes_faits_.end())
        lignes_faits_.push_back(i);
      draw_line(gauche_barres, y, gauche_barres + longueur_barres, y, ui::Color{225, 225, 225},
                epaisseur_barre);
      if (bilan.sues > 0)
        draw_line(gauche_barres, y, gauche_barres + longueur_barres * bilan.sues / bilan.posees, y,
                  vert, epaisseur_barre);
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
      const ui::Color fond = teinte(sues[j], concernes[j]);
      const bool fonce = concernes[j] > 0 && 2 * sues[j] > concernes[j];
      carte_classe.remplir(a, b, std::to_string(sues[j]), fond, fonce ? ui::white : ui::black);
    }
  }
  carte_classe.montrer(true);
  Flignes_faits.show();
  Ecle_classe.set_caption("Dans chaque case : le nombre d'élèves\r\nqui savent la multiplication.");
  Ecle_classe.show();

  // The five the class knows least: of those asked, the smallest share known, then the most
  // often not known.
  std::vector<std::size_t> ordre;
  for (std::size_t j = 0; j < 81; ++j)
    if (concernes[j] > 0 && posees[j] > 0) ordre.push_back(j);
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t x, std::size_t y) {
    const long gauche = 1L * sues[x] * concernes[y];
    const long droite = 1L * sues[y] * concernes[x];
    if (gauche != droite) return gauche < droite;
    return pas_sues[x] > pas_sues[y];
  });
  std::string moins = "Les cinq multiplications les moins sues :";
  if (ordre.empty()) moins += "\r\naucune multiplication n'a encore été posée.";
  for (std::size_t r = 0; r < std::min<std::size_t>(5, ordre.size()); ++r) {
    const std::size_t j = ordre[r];
    const int a = static_cast<int>(j % 9) + 1;
    const int b = static_cast<int>(j / 9) + 1;
    moins += "\r\n" + std::to_string(a) + " × " + std::to_string(b) + " : sue par " +
             std::to_string(sues[j]) + (sues[j] > 1 ? " élèves" : " élève") + " sur " +
             std::to_string(concernes[j]) + ", pas sue par " + std::to_string(pas_sues[j]);
  }
  Emoins_sues.set_caption(moins);
  Emoins_sues.show();
  Etitre_eleves.show();
}

}  // namespace vimbalo
