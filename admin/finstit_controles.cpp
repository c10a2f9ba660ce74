// The administration screen's controls and where they stand: a grey window, the classes and
// the pupils on the left, the game parameters on the right, the ways out along the bottom.

#include <chrono>

#include "admin/finstit.h"
#include "ui/plain_label.h"
#include "vimbalo/version.h"

namespace vimbalo {

namespace {

// Window and frames, in twips.
constexpr int largeur_fenetre = 12360;
constexpr int hauteur_fenetre = 10040;
constexpr int marge = 240;
constexpr int haut_cadres = 780;
constexpr int largeur_gauche = 5400;
constexpr int haut_eleves = 3720;
constexpr int gauche_parametres = marge + largeur_gauche + marge;
constexpr int largeur_parametres = largeur_fenetre - gauche_parametres - marge;
constexpr int haut_boutons_bas = 9260;

// Inside the frames: the edit column on the left, the command buttons on the right.
constexpr int largeur_saisie = 3480;
constexpr int gauche_commandes = 3960;
constexpr int largeur_commande = 1200;
constexpr int hauteur_commande = 420;
constexpr int hauteur_saisie = 360;
constexpr int hauteur_case = 330;
// A row of two buttons under the class or the pupils, wide enough for their captions.
constexpr int largeur_rangee = (gauche_commandes + largeur_commande - marge - 120) / 2;

constexpr ui::Color gris{192, 192, 192};
constexpr int longueur_mot_de_passe = 40;  // characters

using ui::arial;

void libelle(ui::Label& l, std::string texte, int gauche, int haut) {
  ui::plain_label(l, std::move(texte), arial(10));
  l.set_position(gauche, haut);
}

void bouton(ui::PushButton& b, std::string texte, ui::Rect place) {
  b.set_font(arial(10));
  b.set_caption(std::move(texte));
  b.move(place.left, place.top, place.width, place.height);
}

void commande(ui::PushButton& b, std::string texte, int rang) {
  bouton(b, std::move(texte),
         {gauche_commandes, 330 + rang * 510, largeur_commande, hauteur_commande});
}

void case_a_cocher(ui::CheckBox& c, std::string texte, ui::Rect place) {
  c.set_font(arial(10));
  c.set_caption(std::move(texte));
  c.move(place.left, place.top, place.width, place.height);
}

void option(ui::OptionButton& o, std::string texte, ui::Rect place) {
  o.set_font(arial(10));
  o.set_caption(std::move(texte));
  o.move(place.left, place.top, place.width, place.height);
}

void cadre(ui::Frame& f, std::string texte, ui::Rect place) {
  f.set_font(arial(10, true));
  f.set_caption(std::move(texte));
  f.set_fore_color(ui::black);
  f.move(place.left, place.top, place.width, place.height);
}

}  // namespace

Finstit::Finstit(Donnees& d, ui::Services& s, NavigationGestion& nav)
    : ui::Window("Finstit", largeur_fenetre, hauteur_fenetre),
      Etiquette7(*this, "Etiquette7"),
      Frame2(*this, "Frame2"),
      Etiquette1(Frame2, "Etiquette1"),
      Lclasse(Frame2, "Lclasse"),
      Bnouveau2(Frame2, "Bnouveau2"),
      Bvalider2(Frame2, "Bvalider2"),
      Bsupprimer2(Frame2, "Bsupprimer2"),
      CmotdepasseM(Frame2, "CmotdepasseM"),
      TmotdepasseM(Frame2, "TmotdepasseM"),
      Cmotdepasse_enfant(Frame2, "Cmotdepasse_enfant"),
      Bnouvelle_annee(Frame2, "Bnouvelle_annee"),
      Brestaurer(Frame2, "Brestaurer"),
      Frame1(*this, "Frame1"),
      Etiquette2(Frame1, "Etiquette2"),
      Lprenom(Frame1, "Lprenom"),
      Etiquette3(Frame1, "Etiquette3"),
      Enumero(Frame1, "Enumero"),
      BDnumero(Frame1, "BDnumero"),
      Etiquette4(Frame1, "Etiquette4"),
      Oniv1(Frame1, "Oniv1"),
      Oniv2(Frame1, "Oniv2"),
      Oniv3(Frame1, "Oniv3"),
      Oniv4(Frame1, "Oniv4"),
      Etiquette8(Frame1, "Etiquette8"),
      Tmotdepasse(Frame1, "Tmotdepasse"),
      Cvoir_motdepasse(Frame1, "Cvoir_motdepasse"),
      Ereflexion(Frame1, "Ereflexion"),
      Freflexion(Frame1, "Freflexion"),
      Oreflexion1(Freflexion, "Oreflexion1"),
      Oreflexion2(Freflexion, "Oreflexion2"),
      Oreflexion3(Freflexion, "Oreflexion3"),
      Freglages(Frame1, "Freglages"),
      Cvoix(Freglages, "Cvoix"),
      Evoix(Freglages, "Evoix"),
      Etaille(Freglages, "Etaille"),
      Ftaille(Freglages, "Ftaille"),
      Otaille1(Ftaille, "Otaille1"),
      Otaille2(Ftaille, "Otaille2"),
      Otaille3(Ftaille, "Otaille3"),
      Cespacement(Freglages, "Cespacement"),
      Ccontraste(Freglages, "Ccontraste"),
      Epolice(Freglages, "Epolice"),
      Fpolice(Freglages, "Fpolice"),
      Opolice1(Fpolice, "Opolice1"),
      Opolice2(Fpolice, "Opolice2"),
      Opolice3(Fpolice, "Opolice3"),
      Bnouveau_eleve(Frame1, "Bnouveau_eleve"),
      Bvalider(Frame1, "Bvalider"),
      Bsupprimer(Frame1, "Bsupprimer"),
      Bimporter(Frame1, "Bimporter"),
      Frame3(*this, "Frame3"),
      Option1(Frame3, "Option1"),
      Option2(Frame3, "Option2"),
      Option3(Frame3, "Option3"),
      Option4(Frame3, "Option4"),
      Option5(Frame3, "Option5"),
      Etiquette5(Frame3, "Etiquette5"),
      Tnbx(Frame3, "Tnbx"),
      Etps(Frame3, "Etps"),
      Ttps(Frame3, "Ttps"),
      Esecondes(Frame3, "Esecondes"),
      Ctps(Frame3, "Ctps"),
      Coche1(Frame3, "Coche1"),
      Etiquette6(Frame3, "Etiquette6"),
      Eaide(Frame3, "Eaide"),
      C1(Frame3, "C1"),
      C2(Frame3, "C2"),
      C3(Frame3, "C3"),
      C4(Frame3, "C4"),
      C5(Frame3, "C5"),
      C6(Frame3, "C6"),
      C7(Frame3, "C7"),
      C8(Frame3, "C8"),
      C9(Frame3, "C9"),
      Ctoutes(Frame3, "Ctoutes"),
      Eensemble(Frame3, "Eensemble"),
      Lensemble(Frame3, "Lensemble"),
      Eseuil(Frame3, "Eseuil"),
      Tseuil(Frame3, "Tseuil"),
      Eseuil_secondes(Frame3, "Eseuil_secondes"),
      Bstat(*this, "Bstat"),
      Bapropos(*this, "Bapropos"),
      Bfin(*this, "Bfin"),
      Bretour(*this, "Bretour"),
      Electure(*this, "Electure"),
      Mverrou(*this, "Mverrou"),
      Oniv{nullptr, &Oniv1, &Oniv2, &Oniv3, &Oniv4},
      Option{nullptr, &Option1, &Option2, &Option3, &Option4, &Option5},
      C{nullptr, &C1, &C2, &C3, &C4, &C5, &C6, &C7, &C8, &C9},
      Oreflexion{nullptr, &Oreflexion1, &Oreflexion2, &Oreflexion3},
      Otaille{nullptr, &Otaille1, &Otaille2, &Otaille3},
      Opolice{nullptr, &Opolice1, &Opolice2, &Opolice3},
      d_(d),
      s_(s),
      nav_(nav) {
  creation_controles();
  liaison_evenements();
}

Finstit::~Finstit() = default;

void Finstit::creation_controles() {
  set_caption(titre_fenetre);
  set_back_color(gris);

  ui::plain_label(Etiquette7, "Configuration et gestion de Vimbalo.", arial(15, true));
  Etiquette7.set_position((largeur_fenetre - Etiquette7.width()) / 2, 220);
  creation_cadre_classes();
  creation_cadre_eleves();
  creation_cadre_parametres();

  // The ways out, in one row along the bottom.
  constexpr int largeur_bouton = 2640;
  const int ecart = (largeur_fenetre - 2 * marge - 4 * largeur_bouton) / 3;
  const auto place = [&](int rang) {
    return ui::Rect{marge + rang * (largeur_bouton + ecart), haut_boutons_bas, largeur_bouton, 480};
  };
  bouton(Bstat, "Résultats élèves", place(0));
  bouton(Bapropos, "A propos de...", place(1));
  bouton(Bfin, "Quitter le programme", place(2));
  bouton(Bretour, "Retour au jeu", place(3));

  // Between the title and the frames, shown only while the class is read only.
  ui::plain_label(Electure, Electure.caption(), arial(9, true), ui::Color{176, 0, 0});
  Electure.set_position(marge, 570);
  Electure.hide();
  Mverrou.set_interval(
      static_cast<int>(std::chrono::milliseconds(periode_rafraichissement_edition).count()));
  creation_seuil_faits();
  creation_ensembles();
  creation_epreuve();
}

// The frame of the classes: the list, its commands, the master password, the class's year.
void Finstit::creation_cadre_classes() {
  cadre(Frame2, "Gestion classes",
        {marge, haut_cadres, largeur_gauche, haut_eleves - 180 - haut_cadres});
  libelle(Etiquette1, "Classe", marge, 300);
  Lclasse.set_font(arial(10));
  Lclasse.move(marge, 540, largeur_saisie, hauteur_saisie);
  commande(Bnouveau2, "Nouveau", 0);
  commande(Bvalider2, "Valider", 1);
  commande(Bsupprimer2, "Supprimer", 2);
  case_a_cocher(CmotdepasseM, "Mot de passe Maitre", {marge, 1000, largeur_saisie, hauteur_case});
  TmotdepasseM.set_font(arial(10));
  TmotdepasseM.set_password_char('*');
  TmotdepasseM.set_max_length(longueur_mot_de_passe);
  TmotdepasseM.move(marge, 1360, largeur_saisie, hauteur_saisie);
  TmotdepasseM.set_accessible_name(CmotdepasseM.caption());
  TmotdepasseM.hide();
  case_a_cocher(Cmotdepasse_enfant, "Les élèves tapent leur mot de passe",
                {marge, 1800, largeur_gauche - 2 * marge, hauteur_case});
  // The class's year: a row of its own under the class.
  bouton(Bnouvelle_annee, "Nouvelle année...", {marge, 2220, largeur_rangee, hauteur_commande});
  bouton(Brestaurer, "Restaurer une classe...",
         {marge + largeur_rangee + 120, 2220, largeur_rangee, hauteur_commande});
}

// The frame of the pupils: the list, one row each for the number, the level, the password and the
// thinking time, the commands, the pupil's settings and the import.
void Finstit::creation_cadre_eleves() {
  cadre(Frame1, "Gestion élèves",
        {marge, haut_eleves, largeur_gauche, haut_boutons_bas - 300 - haut_eleves});
  libelle(Etiquette2, "Prénom", marge, 300);
  Lprenom.set_font(arial(10));
  Lprenom.move(marge, 540, largeur_saisie, hauteur_saisie);
  // The number, its bar, the level, the password and the thinking time: one row each.
  libelle(Etiquette3, "Numéro", marge, 1020);
  Enumero.set_transparent(true);
  Enumero.set_fore_color(ui::black);
  Enumero.set_font(arial(10, true));
  Enumero.move(1260, 1020, 360, 300);
  constexpr int gauche_champ = 1620;  // the column of the bar and of the password field
  BDnumero.move(gauche_champ, 990, largeur_saisie + marge - gauche_champ, 300);
  BDnumero.set_range(1, 1);
  BDnumero.set_value(1);
  BDnumero.set_small_change(1);
  BDnumero.set_large_change(5);
  libelle(Etiquette4, "Niveau", marge, 1420);
  for (int k = 1; k <= nb_niveaux; ++k)
    option(*Oniv[k], std::to_string(k), {1260 + (k - 1) * 660, 1390, 600, hauteur_case});
  // The pupil's password, as stars unless the teacher asks to read it (a child who forgot).
  libelle(Etiquette8, "Mot de passe", marge, 1870);
  Tmotdepasse.set_font(arial(10));
  Tmotdepasse.set_password_char('*');
  Tmotdepasse.set_max_length(longueur_mot_de_passe);
  Tmotdepasse.move(gauche_champ, 1810, largeur_saisie + marge - gauche_champ, hauteur_saisie);
  Tmotdepasse.set_label(Etiquette8);
  case_a_cocher(Cvoir_motdepasse, "Afficher",
                {gauche_commandes, 1825, largeur_commande, hauteur_case});
  // More time for a pupil who needs it, in every game.
  libelle(Ereflexion, "Temps de réflexion", marge, 2280);
  Freflexion.set_border(false);
  Freflexion.set_accessible_name(Ereflexion.caption());
  Freflexion.move(gauche_champ + 480, 2250, largeur_gauche - marge - gauche_champ - 480,
                  hauteur_case);
  option(Oreflexion1, "normal", {0, 0, 960, hauteur_case});
  option(Oreflexion2, "× 1,5", {1020, 0, 840, hauteur_case});
  option(Oreflexion3, "× 2", {1920, 0, 720, hauteur_case});
  Oreflexion1.set_value(true);
  commande(Bnouveau_eleve, "Nouveau", 0);
  commande(Bvalider, "Valider", 1);
  commande(Bsupprimer, "Supprimer", 2);
  creation_reglages_eleve();
  bouton(Bimporter, "Importer des élèves...", {marge, 4600, largeur_rangee, hauteur_commande});
}

// The frame of the game parameters: the level, its multiplications, its time and its tables.
void Finstit::creation_cadre_parametres() {
  cadre(Frame3, "Paramètres de jeu",
        {gauche_parametres, haut_cadres, largeur_parametres, haut_boutons_bas - 300 - haut_cadres});
  for (int k = 1; k <= nb_niveaux; ++k)
    option(*Option[k], "Niveau " + std::to_string(k),
           {marge, 400 + (k - 1) * 420, 1440, hauteur_case});
  option(Option5, "Tous", {marge, 400 + 4 * 420, 1440, hauteur_case});
  constexpr int gauche_libelles = 1920;
  constexpr int gauche_champs = 4380;
  libelle(Etiquette5, "Nombre de multiplications", gauche_libelles, 440);
  Tnbx.set_font(arial(10));
  Tnbx.set_max_length(4);
  Tnbx.move(gauche_champs, 400, 720, hauteur_saisie);
  Tnbx.set_label(Etiquette5);
  libelle(Etps, "Temps", gauche_libelles, 920);
  Ttps.set_font(arial(10));
  Ttps.set_max_length(4);
  Ttps.move(gauche_champs, 880, 720, hauteur_saisie);
  Ttps.set_label(Etps);
  libelle(Esecondes, "secondes", gauche_champs + 720 + 90, 920);
  case_a_cocher(Ctps, "Temps illimité", {gauche_libelles, 1380, 3000, hauteur_case});
  // Nothing reads this setting: it is not shown, so that no teacher expects an effect.
  case_a_cocher(Coche1, "Décompte du temps visible", {gauche_libelles, 1800, 3000, hauteur_case});
  Coche1.set_value(1);
  Coche1.hide();
  libelle(Etiquette6, "Tables", marge, 2760);
  for (int t = 1; t <= 9; ++t)
    case_a_cocher(*C[t], std::to_string(t), {marge + (t - 1) * 650, 3060, 600, hauteur_case});
  case_a_cocher(Ctoutes, "Toutes", {marge, 3480, 1800, hauteur_case});
  C1.set_value(1);
  libelle(Eaide,
          "Choisissez un niveau, puis le nombre de multiplications d'un tour,\n"
          "le temps de réflexion pour chacune et les tables demandées.\n"
          "« Tous » donne les mêmes valeurs aux quatre niveaux.",
          marge, 4080);
  Eaide.set_font(arial(9));
  Eaide.set_fore_color(ui::Color{70, 70, 70});
}

void Finstit::liaison_evenements() {
  Lclasse.on_click([this] { Lclasse_Click(); });
  Bnouveau2.on_click([this] { Bnouveau2_Click(); });
  Bvalider2.on_click([this] { Bvalider2_Click(); });
  Bsupprimer2.on_click([this] { Bsupprimer2_Click(); });
  CmotdepasseM.on_click([this] { CmotdepasseM_Click(); });
  TmotdepasseM.on_change([this] { TmotdepasseM_Change(); });
  Cmotdepasse_enfant.on_click([this] { Cmotdepasse_enfant_Click(); });

  Lprenom.on_click([this] { Lprenom_Click(); });
  BDnumero.on_change([this] { BDnumero_Change(); });
  for (int k = 1; k <= nb_niveaux; ++k) Oniv[k]->on_click([this, k] { Oniv_Click(k); });
  Bnouveau_eleve.on_click([this] { Bnouveau_eleve_Click(); });
  Bvalider.on_click([this] { Bvalider_Click(); });
  Bsupprimer.on_click([this] { Bsupprimer_Click(); });
  Tmotdepasse.on_change([this] { Tmotdepasse_Change(); });
  Cvoir_motdepasse.on_click([this] { Cvoir_motdepasse_Click(); });
  for (int k = 1; k <= 3; ++k) Oreflexion[k]->on_click([this, k] { Oreflexion_Click(k); });
  Cvoix.on_click([this] { Cvoix_Click(); });
  for (int k = 1; k <= 3; ++k) Otaille[k]->on_click([this, k] { Otaille_Click(k); });
  Cespacement.on_click([this] { Cespacement_Click(); });
  Ccontraste.on_click([this] { Ccontraste_Click(); });
  for (int k = 1; k <= 3; ++k) Opolice[k]->on_click([this, k] { Opolice_Click(k); });
  Bimporter.on_click([this] { Bimporter_Click(); });
  Bnouvelle_annee.on_click([this] { Bnouvelle_annee_Click(); });
  Brestaurer.on_click([this] { Brestaurer_Click(); });

  for (int k = 1; k <= nb_niveaux; ++k) Option[k]->on_click([this, k] { Option_Click(k); });
  Option5.on_click([this] { Option5_Click(); });
  Tnbx.on_key_down([this](int, int) { avant_tnbx_ = Tnbx.text(); });
  Ttps.on_key_down([this](int, int) { avant_ttps_ = Ttps.text(); });
  Tnbx.on_key_up([this](int key, int) { Tnbx_KeyUp(key); });
  Ttps.on_key_up([this](int key, int) { Ttps_KeyUp(key); });
  Ctps.on_click([this] { Ctps_Click(); });
  for (int t = 1; t <= 9; ++t) C[t]->on_click([this, t] { C_Click(t); });
  Ctoutes.on_click([this] { Ctoutes_Click(); });

  Bstat.on_click([this] { Bstat_Click(); });
  Bapropos.on_click([this] { Bapropos_Click(); });
  Bfin.on_click([this] { Bfin_Click(); });
  Bretour.on_click([this] { Bretour_Click(); });
  on_close_request([this] { Form_QueryUnload(); });
  Mverrou.on_tick([this] { Mverrou_Timer(); });
}

void Finstit::message(const ui::Message& m) { s_.messages.show(m); }

void Finstit::refus(const std::string& texte) { message(ui::attention(texte, ui::Icon::critical)); }

void Finstit::information(const std::string& texte) {
  message(ui::attention(texte, ui::Icon::information));
}

void Finstit::activer(std::initializer_list<ui::Control*> controles, bool oui) {
  for (ui::Control* c : controles) c->set_enabled(oui);
}

}  // namespace vimbalo
