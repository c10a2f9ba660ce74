#include "results/fstats.h"

#include <algorithm>
#include <cmath>

#include <QWidget>

#include "data/fichiers/nombres.h"
#include "results/export_csv.h"
#include "results/export_faits.h"
#include "results/fepreuve.h"
#include "results/feuille_epreuve.h"
#include "results/impression.h"
#include "results/textes_resultats.h"
#include "ui/fit_caption.h"
#include "ui/plain_label.h"
#include "vimbalo/version.h"

namespace vimbalo {

namespace {

constexpr ui::Color bleu{0, 0, 255};
constexpr ui::Color rouge{255, 0, 0};

ui::Font sans_serif(double taille = 8) { return ui::Font{"MS Sans Serif", taille}; }

// A caption on the white window, sizing itself to its text; hidden until a view shows it.
void texte(ui::Label& l, const std::string& legende, ui::Color couleur, int gauche, int haut) {
  ui::plain_label(l, legende, sans_serif(), couleur);
  l.set_position(gauche, haut);
  l.hide();
}

void trait(ui::Line& l, ui::Color couleur, int largeur, int x1, int y1, int x2, int y2) {
  l.set_color(couleur);
  l.set_pen_width(largeur);
  l.set_points(x1, y1, x2, y2);
  l.hide();
}

const std::string& champ(const std::array<std::string, 36>& valeurs, int i) {
  return valeurs[static_cast<std::size_t>(i)];
}

// A bar's length in twips, within its column whatever a roster edited by hand holds.
int longueur(long valeur, double echelle) {
  const double l = std::clamp(static_cast<double>(valeur) * echelle, 0.0,
                              static_cast<double>(Fstats::longueur_barre));
  return static_cast<int>(std::lround(l));
}

}  // namespace

Fstats::Fstats(const Donnees& d, ui::Services& s)
    : ui::Window("Fstats", largeur_fenetre, hauteur_fenetre),
      Bprint(*this, "Bprint"),
      Ftri(*this, "Ftri"),
      O100(Ftri, "O100"),
      Omulti(Ftri, "Omulti"),
      Oparties(Ftri, "Oparties"),
      Bexporter(*this, "Bexporter"),
      Bquitter(*this, "Bquitter"),
      Etitre(*this, "Etitre"),
      Eniveau(*this, "Eniveau"),
      Etexte1(*this, "Etexte1"),
      Ltexte1(*this, "Ltexte1"),
      Etexte2(*this, "Etexte2"),
      Ltexte2(*this, "Ltexte2"),
      Etexte4(*this, "Etexte4"),
      Etexte5(*this, "Etexte5"),
      Ehors_niveaux(*this, "Ehors_niveaux"),
      Flignes(*this, "Flignes"),
      Eniv(Flignes, "Eniv"),
      Eprenom(Flignes, "Eprenom"),
      Enbx(Flignes, "Enbx"),
      Etps(Flignes, "Etps"),
      Lnbx(Flignes, "Lnbx"),
      Ltps(Flignes, "Ltps"),
      Ofaits(Ftri, "Ofaits"),
      carte_classe(*this, "Ecarte"),
      echelle_classe(*this, "Eechelle"),
      Ecle_classe(*this, "Ecle_classe"),
      Emoins_sues(*this, "Emoins_sues"),
      Etitre_eleves(*this, "Etitre_eleves"),
      Flignes_faits(*this, "Flignes_faits"),
      Efaits_prenom(Flignes_faits, "Efaits_prenom"),
      Efaits_nombre(Flignes_faits, "Efaits_nombre"),
      d_(d),
      s_(s) {
  creation_controles();
}

Fstats::~Fstats() = default;

void Fstats::creation_controles() {
  set_caption(titre_fenetre);
  set_back_color(ui::white);

  Bprint.set_caption("Imprimer");
  // Offered once a view is drawn.
  Bprint.set_enabled(false);
  // A button as low as 195 would cut its own caption: it grows upwards, clear of the frame.
  Bprint.move(7320, 90, 1935, 255);
  Ftri.set_caption("Méthode de tri");
  Ftri.set_back_color(ui::white);
  Ftri.move(7200, 360, 2175, 1215);
  O100.set_caption("100 %");
  Omulti.set_caption("Multi Maxi");
  Oparties.set_caption("Nombre de parties");
  int haut = 360;
  for (ui::OptionButton* o : {&O100, &Omulti, &Oparties}) {
    o->set_back_color(ui::white);
    o->move(120, haut, 1935, 240);
    haut += 240;
  }
  // Exporting sits with "Retour", both out of the chart's way.
  Bexporter.set_caption("Exporter");
  Bexporter.move(7320, 5640, 900, 375);
  Bquitter.set_caption("Retour");
  Bquitter.move(8280, 5640, 1095, 375);
  Bepreuve.set_caption("Imprimer l'épreuve");
  Bepreuve.move(7320, 5265, 2055, 330);
  // Above it, whose sheet it prints.
  Lfeuille.move(7320, 4935, 2055, 285);

  creation_legendes_et_lignes();

  Bprint.on_click([this] { Bprint_Click(); });
  Bexporter.on_click([this] { Bexporter_Click(); });
  Bquitter.on_click([this] { Bquitter_Click(); });
  Bepreuve.on_click([this] { Bepreuve_Click(); });
  O100.on_click([this] { O100_Click(); });
  Omulti.on_click([this] { Omulti_Click(); });
  Oparties.on_click([this] { Oparties_Click(); });
  creation_vue_faits();
}

// The title, the legends of the chart views, and the frames of the rows with the first row of
// each column, which the pupils' rows copy.
void Fstats::creation_legendes_et_lignes() {
  texte(Etitre, "Etitre", ui::black, 3960, 0);
  Etitre.set_font(sans_serif(12));
  texte(Eniveau, "Niveau", rouge, 7440, 1680);
  texte(Etexte1, "Etexte1", bleu, 7440, 1920);
  trait(Ltexte1, bleu, 5, 7200, 2040, 7320, 2040);
  texte(Etexte2, "Etexte2", ui::magenta, 7440, 2160);
  trait(Ltexte2, ui::magenta, 5, 7200, 2280, 7320, 2280);
  texte(Etexte4, "Etexte4", bleu, 7200, 2400);
  texte(Etexte5, "Etexte5", ui::magenta, 7200, 3480);
  // At the foot of the chart, below the rows of a full class, beside the buttons.
  texte(Ehors_niveaux, "", ui::black, 240, 5880);

  // Over the whole window, so that the rows keep the window's coordinates and nothing of them is
  // cut; no border, nothing drawn, no click taken. The rows are shown in it while it is hidden,
  // then it shows once.
  for (ui::Frame* f : {&Flignes, &Flignes_faits}) {
    f->set_border(false);
    f->move(0, 0, largeur_fenetre, hauteur_fenetre);
    f->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->hide();
  }
  texte(Eniv[0], "Eniv(0)", rouge, 0, 240);
  texte(Eprenom[0], "Eprenom(0)", ui::black, 240, 240);
  texte(Enbx[0], "Enbx(0)", bleu, 2640, 240);
  texte(Etps[0], "Etps(0)", ui::magenta, 5160, 240);
  trait(Lnbx[0], ui::black, 1, 1560, 360, 3600, 360);
  Lnbx[0].set_dotted(true);
  trait(Ltps[0], ui::black, 1, 4200, 360, 6240, 360);
  Ltps[0].set_dotted(true);
}

void Fstats::Form_Load() { remove_title_bar(); }

void Fstats::Form_Activate() {
  set_caption(titre_fenetre);
  if (active_) return;
  active_ = true;
  premier_affichage = true;
  recherche_maxima(d_, stats);
  calcul_moyennes(d_, stats);
  remplissage_feuilles();
  // The rows are made now, hidden, in their places with the pupils' levels and names, while the
  // teacher reads the window: a view only gives them its figures and shows them.
  const int n = std::clamp(d_.nb_eleves, 0, max_eleves_fichier);
  int k = 0;
  for (int l = 1; l <= nb_niveaux; ++l)
    for (int i = 1; i <= n; ++i) {
      if (nombre(champ(d_.niveau_eleve, i)) != l) continue;
      ++k;
      placement_ligne(i, k);
    }
  // Opened on its first view, never on an empty page.
  O100.click();
}

// What the view before showed goes, its bars wiped, before a view shows its own: the one place
// that hides every view's rows and legends. Every chart view has a row for the same pupils in the
// same places, and so has the map: the rows stay, hidden, and the next view gives them its
// figures. Made and shown one by one, the 180 controls of a class of 30 cost ten times the
// painting of the view itself; from one chart view to the next, their rows and legends stay
// shown (`lignes_suivantes`, the frame of the rows the next view shows).
void Fstats::effacement_lignes(const ui::Frame& lignes_suivantes) {
  if (&lignes_suivantes != &Flignes) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Etexte1, &Etexte2, &Ltexte1, &Ltexte2, &Eniveau, &Etexte4, &Etexte5})
      c->hide();
    Flignes.hide();
  }
  carte_classe.montrer(false);
  echelle_classe.montrer(false);
  for (ui::Label* l : {&Ecle_classe, &Emoins_sues, &Etitre_eleves}) l->hide();
  Flignes_faits.hide();
  if (!premier_affichage) clear_drawing();
  premier_affichage = false;
}

void Fstats::O100_Click() {
  effacement_lignes(Flignes);
  affichage_stats_100();
}

void Fstats::Omulti_Click() {
  effacement_lignes(Flignes);
  affichage_stats_multi();
}

void Fstats::Oparties_Click() {
  effacement_lignes(Flignes);
  affichage_stats_parties();
}

void Fstats::affichage_stats_100() {
  const statistiques_classe& s = stats;
  affichage_stats({.titre = "Résultats de la classe au 100%",
                   .legende1 = "Reussite moyenne (%)",
                   .legende2 = "Temps moyen (mn's)",
                   .mesure1 = &Donnees::moyenne_100,
                   .mesure2 = &Donnees::temps_100,
                   .echelle1 = 20.0,
                   .echelle2 = 1.0 * longueur_barre / s.maxi_temps_100,
                   .temps2 = true,
                   .niveaux1 = s.moyenne_100_niveau,
                   .classe1 = s.moyenne_100_classe,
                   .suffixe1 = "%",
                   .niveaux2 = s.temps_100_niveau,
                   .classe2 = s.temps_100_classe,
                   .suffixe2 = ""});
}

void Fstats::affichage_stats_multi() {
  const statistiques_classe& s = stats;
  affichage_stats({.titre = "Résultats de la classe au Multi Maxi",
                   .legende1 = "Nombre moyen de multiplic.",
                   .legende2 = "Temps moyen (mn's)",
                   .mesure1 = &Donnees::moyenne_multi,
                   .mesure2 = &Donnees::temps_multi,
                   .echelle1 = 1.0 * longueur_barre / s.maxi_moyenne_multi,
                   .echelle2 = 1.0 * longueur_barre / s.maxi_temps_multi,
                   .temps2 = true,
                   .niveaux1 = s.moyenne_multi_niveau,
                   .classe1 = s.moyenne_multi_classe,
                   .suffixe1 = "X",
                   .niveaux2 = s.temps_multi_niveau,
                   .classe2 = s.temps_multi_classe,
                   .suffixe2 = ""});
}

void Fstats::affichage_stats_parties() {
  const statistiques_classe& s = stats;
  affichage_stats({.titre = "Fréquentation du logiciel",
                   .legende1 = "Parties jouées au 100%",
                   .legende2 = "Parties jouées au Multi Maxi",
                   .mesure1 = &Donnees::nb_parties_100,
                   .mesure2 = &Donnees::nb_parties_multi,
                   .echelle1 = 1.0 * longueur_barre / s.maxi_parties_100,
                   .echelle2 = 1.0 * longueur_barre / s.maxi_parties_multi,
                   .temps2 = false,
                   .niveaux1 = s.nb_parties_100_niveau,
                   .classe1 = s.nb_parties_100_classe,
                   .suffixe1 = "X",
                   .niveaux2 = s.nb_parties_multi_niveau,
                   .classe2 = s.nb_parties_multi_classe,
                   .suffixe2 = "X"});
}

void Fstats::affichage_stats(const Vue& v) {
  Bprint.set_enabled(true);
  Etexte1.set_caption(v.legende1);
  Etexte2.set_caption(v.legende2);
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&Etexte1, &Etexte2, &Ltexte1, &Ltexte2, &Eniveau})
    c->show();
  Etitre.set_caption(v.titre);
  Etitre.set_left((width() - Etitre.width()) / 2);
  Etitre.show();

  std::string lignes1, lignes2;
  for (int l = 1; l <= nb_niveaux; ++l) {
    const auto n = static_cast<std::size_t>(l);
    lignes1 += ligne_niveau(l, v.niveaux1[n], v.suffixe1) + "\r\n";
    lignes2 +=
        (v.temps2 ? duree_niveau(l, v.niveaux2[n]) : ligne_niveau(l, v.niveaux2[n], v.suffixe2)) +
        "\r\n";
  }
  lignes1 += ligne_classe(v.classe1, v.suffixe1) + "\r\n";
  lignes2 += (v.temps2 ? duree_classe(v.classe2) : ligne_classe(v.classe2, v.suffixe2)) + "\r\n";
  Etexte4.set_caption(lignes1);
  Etexte4.show();
  Etexte5.set_caption(lignes2);
  Etexte5.show();
  Ehors_niveaux.set_caption(texte_hors_niveaux(stats.eleves_hors_niveaux));
  Ehors_niveaux.set_visible(stats.eleves_hors_niveaux > 0);

  const int n = std::clamp(d_.nb_eleves, 0, max_eleves_fichier);
  int k = 0;
  for (int l = 1; l <= nb_niveaux; ++l) {
    for (int i = 1; i <= n; ++i) {
      if (nombre(champ(d_.niveau_eleve, i)) != l) continue;
      ++k;
      ligne(v, i, k);
    }
  }
  Flignes.show();
}

// The columns of a row, in twips: the first bar, its figure, the second bar, its figure.
namespace {
struct Colonnes {
  int x0, xn, xb, xt;
};
Colonnes colonnes(int gauche_prenoms) {
  const int x0 = gauche_prenoms + 1350;
  return {x0, x0 + 2200, x0 + 2900, x0 + 5100};
}
}  // namespace

// The height of the bars and guides of row k, in twips.
int Fstats::hauteur_barres(int k) const {
  return Eprenom[0].top() + pas_lignes / 2 + 10 + k * pas_lignes;
}

// What every view of the row k shows alike: the level, the first name (fitted short of its bars),
// the places of the figures and the dotted guides. Left hidden; done once per row, when its
// controls are made.
void Fstats::placement_ligne(int i, int k) {
  if (Eniv.exists(i)) return;
  const Colonnes c = colonnes(Eprenom[0].left());
  const int y = hauteur_barres(k);
  auto place = [&](ui::ControlArray<ui::Label>& tableau, int gauche) -> ui::Label& {
    ui::Label& e = tableau.load(i);
    e.set_position(gauche, tableau[0].top() * 85 / 100 + k * pas_lignes);
    return e;
  };
  place(Eniv, Eniv[0].left()).set_caption(champ(d_.niveau_eleve, i));
  ui::Label& prenom = place(Eprenom, Eprenom[0].left());
  ui::fit_caption(prenom, champ(d_.prenom, i), Eprenom[0].font(), c.x0 - 90 - prenom.left(), 0.75);
  place(Enbx, c.xn);
  place(Etps, c.xt);
  Lnbx.load(i).set_points(c.x0, y, c.xn - 100, y);
  Ltps.load(i).set_points(c.xb, y, c.xt - 100, y);
}

void Fstats::ligne(const Vue& v, int i, int k) {
  const Colonnes c = colonnes(Eprenom[0].left());
  const int y = hauteur_barres(k);
  const std::string& premier = champ(d_.*v.mesure1, i);
  const std::string& second = champ(d_.*v.mesure2, i);
  const long mesure1 = nombre(premier);
  const long mesure2 = nombre(second);
  if (mesure1 != 0)
    draw_line(c.x0, y, c.x0 + longueur(mesure1, v.echelle1), y, bleu, epaisseur_barre);
  if (mesure2 != 0)
    draw_line(c.xb, y, c.xb + longueur(mesure2, v.echelle2), y, ui::magenta, epaisseur_barre);

  if (std::find(lignes_.begin(), lignes_.end(), i) == lignes_.end()) lignes_.push_back(i);
  placement_ligne(i, k);
  Enbx[i].set_caption(premier);
  Etps[i].set_caption(v.temps2 ? duree_ligne(mesure2) : second);
  for (auto* tableau : {&Eniv, &Eprenom, &Enbx, &Etps})
    if (!(*tableau)[i].visible()) (*tableau)[i].show();
  for (auto* tableau : {&Lnbx, &Ltps})
    if (!(*tableau)[i].visible()) (*tableau)[i].show();
}

// The page says which class, which view and when; the controls of the screen stay off it.
void Fstats::Bprint_Click() {
  if (premier_affichage) return;  // no view yet: nothing worth a page
  const auto c = static_cast<std::size_t>(std::clamp(d_.classe_courante, 0, max_classes));
  imprimer_sans(*this, s_,
                {nom_document_classe(d_.nom_classe[c], maintenant(s_)),
                 {"Classe : " + d_.nom_classe[c], "Vue : " + Etitre.caption(), imprime_le(s_)}},
                {&Bquitter, &Bprint, &Bexporter, &Bepreuve, &Ftri});
}

void Fstats::Bexporter_Click() {
  const auto c = static_cast<std::size_t>(std::clamp(d_.classe_courante, 0, max_classes));
  enregistrer_export(
      s_, nom_export_classe(d_.nom_classe[c], maintenant(s_)), "csv",
      contenu_csv(d_, stats) + lignes_csv_faits(d_, faits_classe().fichier) +
          lignes_csv_epreuves(lecture_epreuve(d_.classe_courante).fichier, prenoms_epreuve(d_)));
}

void Fstats::Bquitter_Click() { unload(); }

}  // namespace vimbalo
