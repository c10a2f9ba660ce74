// The play screen's controls and where they stand: black screen, big bright captions.

#include <algorithm>

#include "data/fichiers/nombres.h"
#include "play/dessins.h"
#include "play/disposition.h"
#include "play/fgenerale.h"
#include "vimbalo/version.h"

namespace vimbalo {

namespace dp = disposition;

namespace {

constexpr ui::Color jaune{255, 255, 0};
constexpr ui::Color cyan{80, 230, 255};
constexpr ui::Color gris_clair{210, 210, 210};
constexpr ui::Color fond_bouton{0, 40, 170};
constexpr ui::Color fond_coin{75, 75, 75};
constexpr ui::Color fond_cellule{45, 45, 45};

using ui::arial;

// The on-screen keypad's keys: ten digits, then «Effacer» and «Valider».
constexpr int largeur_touche_pave = 840;
constexpr int largeur_touche_mot = 1800;
constexpr int ecart_touches_pave = 120;

// A caption on the black screen.
void texte(ui::Label& l, ui::Color couleur, ui::Font police) {
  l.set_back_color(ui::black);
  l.set_fore_color(couleur);
  l.set_font(std::move(police));
}

// A caption that takes the size of its text; the centred lines are placed from that width. Set
// up hidden: each screen shows the captions it uses, and a caption's font is looked up when a
// screen first shows it or asks for its width, not all of them before the first frame.
void texte_ajuste(ui::Label& l, ui::Color couleur, ui::Font police, int haut) {
  l.hide();
  texte(l, couleur, std::move(police));
  l.set_auto_size(true);
  l.set_top(haut);
}

// A label that reads as a button: a coloured box filling its slot, its caption in the middle.
void bouton(ui::Label& l, std::string legende, ui::Color fond, ui::Color couleur, ui::Font police,
            ui::Rect place) {
  l.set_back_color(fond);
  l.set_fore_color(couleur);
  l.set_font(std::move(police));
  l.set_alignment(ui::Alignment::center);
  l.set_vertical_center(true);
  l.set_caption(std::move(legende));
  l.set_auto_size(false);
  l.move(place.left, place.top, place.width, place.height);
}

// A box of fixed size with its caption aligned inside.
void boite(ui::Label& l, ui::Color couleur, ui::Font police, ui::Alignment a, ui::Rect place) {
  texte(l, couleur, std::move(police));
  l.set_alignment(a);
  l.move(place.left, place.top, place.width, place.height);
}

}  // namespace

Fgenerale::Fgenerale(Donnees& d, ui::Services& s, NavigationJeu& nav)
    : ui::Window("Fgenerale", dp::largeur_fenetre, dp::hauteur_fenetre),
      Etitre(*this, "Etitre"),
      Ltitre(*this, "Ltitre"),
      Ejour(*this, "Ejour"),
      Emessage1(*this, "Emessage1"),
      Emessage2(*this, "Emessage2"),
      Econsigne1(*this, "Econsigne1"),
      Emotdepasse(*this, "Emotdepasse"),
      Epasmoi(*this, "Epasmoi"),
      Eclasses(*this, "Eclasses"),
      Eprenoms(*this, "Eprenoms"),
      E100click(*this, "E100click"),
      E100(*this, "E100"),
      Emultimaxiclick(*this, "Emultimaxiclick"),
      Emultimaxi(*this, "Emultimaxi"),
      Eerreursclick(*this, "Eerreursclick"),
      Eerreurs(*this, "Eerreurs"),
      Erevoir(*this, "Erevoir"),
      Enbx(*this, "Enbx"),
      Enbx_valeur(*this, "Enbx_valeur"),
      Etps(*this, "Etps"),
      Etps_valeur(*this, "Etps_valeur"),
      Echoix(*this, "Echoix"),
      Ejoueur(*this, "Ejoueur"),
      Estat(*this, "Estat"),
      Emaitre(*this, "Emaitre"),
      Equitter(*this, "Equitter"),
      Eoperation(*this, "Eoperation"),
      Eegalrep(*this, "Eegalrep"),
      Erep(*this, "Erep"),
      Epave(*this, "Epave"),
      Egagne(*this, "Egagne"),
      Eegalgagne(*this, "Eegalgagne"),
      Erepgagne(*this, "Erepgagne"),
      Eperdu(*this, "Eperdu"),
      Eegalperdu(*this, "Eegalperdu"),
      Erepperdu(*this, "Erepperdu"),
      Dgagne(*this, "Dgagne"),
      Dperdu(*this, "Dperdu"),
      Enbgagne(*this, "Enbgagne"),
      Enbperdu(*this, "Enbperdu"),
      Fbarregagne(*this, "Fbarregagne"),
      Fbarreperdu(*this, "Fbarreperdu"),
      Escore(*this, "Escore"),
      Ec(*this, "Ec"),
      Ed(*this, "Ed"),
      Eu(*this, "Eu"),
      Emaxi(*this, "Emaxi"),
      Emaxic(*this, "Emaxic"),
      Emaxid(*this, "Emaxid"),
      Emaxiu(*this, "Emaxiu"),
      Eespion(*this, "Eespion"),
      Dpodium(*this, "Dpodium"),
      E1(*this, "E1"),
      E2(*this, "E2"),
      E3(*this, "E3"),
      Mpied(*this, "Mpied"),
      Mpause(*this, "Mpause"),
      d_(d),
      s_(s),
      nav_(nav) {
  creation_controles();
}

Fgenerale::~Fgenerale() = default;

void Fgenerale::creation_controles() {
  set_caption(titre_fenetre);
  set_back_color(ui::black);
  // The curtain is drawn in the window's text colour: black on black, it hides the
  // multiplication as it falls.
  set_fore_color(ui::black);
  creation_messages();
  creation_choix_jeu();
  creation_boutons();
  creation_operation();
  creation_compteurs();

  // Podium and its three places.
  Dpodium.set_drawing(dessin_podium());
  Dpodium.move(dp::gauche_podium, dp::haut_podium, dp::largeur_podium, dp::hauteur_podium);
  for (ui::Label* place : {&E1, &E2, &E3}) {
    texte_ajuste(*place, ui::white, arial(dp::taille_places, true), 0);
    place->set_transparent(true);  // the steps' lines show through
  }

  Mpied.on_tick([this] { Mpied_Timer(); });
  Mpause.set_interval(duree_pause_ms);
  Mpause.on_tick([this] { Mpause_Timer(); });
  creation_epreuve();

  creation_acces();

  on_key_up([this](int key, int shift) { Form_KeyUp(key, shift); });
  on_key_down([this](int key, int shift) { Form_KeyDown(key, shift); });

  // Only "Gestion" and "Quitter" are there before the screens show what they need.
  masquer_tout();
}

// The date, the title, the three message lines, the password and the lists of classes and names.
void Fgenerale::creation_messages() {
  texte_ajuste(Ejour, gris_clair, arial(16), dp::haut_jour);
  texte_ajuste(Etitre, jaune, arial(36, true), dp::haut_titre);
  Ltitre.set_color(jaune);
  Ltitre.set_pen_width(3);
  texte_ajuste(Emessage1, ui::white, arial(26, true), dp::haut_message1);
  texte_ajuste(Emessage2, ui::white, arial(15, true), dp::haut_message2);
  texte_ajuste(Econsigne1, cyan, arial(16), dp::haut_consigne1);
  boite(Emotdepasse, jaune, arial(48, true), ui::Alignment::center,
        {0, dp::haut_mot_de_passe, dp::largeur_fenetre, dp::hauteur_mot_de_passe});
  bouton(Epasmoi, "Ce n'est pas moi", fond_bouton, ui::white, arial(19, true),
         {(dp::largeur_fenetre - dp::largeur_bouton) / 2,
          dp::haut_mot_de_passe + dp::hauteur_mot_de_passe + 300, dp::largeur_bouton,
          dp::hauteur_bouton});
  Epasmoi.on_click([this] { Epasmoi_Click(); });

  // Templates of the class and name lists; the elements copy them.
  texte_ajuste(Eclasses[0], cyan, arial(18, true), dp::haut_classes);
  Eclasses[0].set_left(dp::gauche_classes);
  Eclasses[0].set_caption("Classe");
  texte_ajuste(Eprenoms[0], cyan, arial(16, true), dp::haut_prenoms);
  Eprenoms[0].set_left(dp::gauche_prenoms);
  Eprenoms[0].set_caption("Prénom");
  Eclasses.on_click([this](int i) { Eclasses_Click(i); });
  Eprenoms.on_click([this](int i) { Eprenoms_Click(i); });
}

// The games to choose and the parameters of the level.
void Fgenerale::creation_choix_jeu() {
  bouton(E100click, "100 %", fond_bouton, jaune, arial(32, true),
         {dp::gauche_jeu_100, dp::haut_bouton_jeu, dp::largeur_jeu, dp::hauteur_bouton_jeu});
  bouton(Emultimaxiclick, "Multi MAXI", fond_bouton, jaune, arial(32, true),
         {dp::gauche_jeu_multi, dp::haut_bouton_jeu, dp::largeur_jeu, dp::hauteur_bouton_jeu});
  boite(
      E100, ui::white, arial(18), ui::Alignment::center,
      {dp::gauche_jeu_100, dp::haut_description_jeu, dp::largeur_jeu, dp::hauteur_description_jeu});
  boite(Emultimaxi, ui::white, arial(18), ui::Alignment::center,
        {dp::gauche_jeu_multi, dp::haut_description_jeu, dp::largeur_jeu,
         dp::hauteur_description_jeu});
  bouton(Eerreursclick, "Mes erreurs", fond_bouton, jaune, arial(32, true),
         {dp::gauche_jeu_100, dp::haut_jeu_erreurs, dp::largeur_jeu, dp::hauteur_jeu_erreurs});
  boite(Eerreurs, ui::white, arial(18), ui::Alignment::center,
        {dp::gauche_jeu_multi, dp::haut_jeu_erreurs, dp::largeur_jeu, dp::hauteur_jeu_erreurs});
  Eerreurs.set_vertical_center(true);
  boite(Erevoir, ui::white, arial(18), ui::Alignment::center,
        {dp::gauche_podium - 600, dp::haut_podium, dp::largeur_podium + 1200, dp::hauteur_podium});
  Erevoir.set_vertical_center(true);
  E100click.on_click([this] { E100click_Click(); });
  Emultimaxiclick.on_click([this] { Emultimaxiclick_Click(); });
  Eerreursclick.on_click([this] { Eerreursclick_Click(); });

  // Parameters of the level.
  boite(Enbx, ui::white, arial(20), ui::Alignment::right,
        {dp::gauche_parametres, dp::haut_nbx, dp::largeur_libelles, 480});
  Enbx.set_caption("Nombre de multiplications :");
  texte_ajuste(Enbx_valeur, jaune, arial(20, true), dp::haut_nbx);
  Enbx_valeur.set_left(dp::gauche_valeurs);
  Enbx_valeur.set_caption("nbx");
  boite(Etps, ui::white, arial(20), ui::Alignment::right,
        {dp::gauche_parametres, dp::haut_tps, dp::largeur_libelles, 480});
  Etps.set_caption("Temps de réflexion :");
  texte_ajuste(Etps_valeur, jaune, arial(20, true), dp::haut_tps);
  Etps_valeur.set_left(dp::gauche_valeurs);
  Etps_valeur.set_caption("tps");
}

// The row of buttons, centred, and the two corners.
void Fgenerale::creation_boutons() {
  const int gauche_rangee =
      (dp::largeur_fenetre - 3 * dp::largeur_bouton - 2 * dp::ecart_boutons) / 2;
  const auto place_bouton = [&](int rang) {
    return ui::Rect{gauche_rangee + rang * (dp::largeur_bouton + dp::ecart_boutons),
                    dp::haut_boutons, dp::largeur_bouton, dp::hauteur_bouton};
  };
  bouton(Echoix, "CHANGER DE JEU", fond_bouton, ui::white, arial(19, true), place_bouton(0));
  bouton(Ejoueur, "CHANGER DE JOUEUR", fond_bouton, ui::white, arial(19, true), place_bouton(1));
  bouton(Estat, "VOIR TES RESULTATS", fond_bouton, ui::white, arial(19, true), place_bouton(2));
  bouton(Emaitre, "Gestion", fond_coin, ui::white, arial(16, true),
         {dp::marge_coin, dp::haut_coins, dp::largeur_coin, dp::hauteur_coin});
  bouton(Equitter, "Quitter", fond_coin, ui::white, arial(16, true),
         {dp::largeur_fenetre - dp::marge_coin - dp::largeur_coin, dp::haut_coins, dp::largeur_coin,
          dp::hauteur_coin});
  Echoix.on_click([this] { Echoix_Click(); });
  Ejoueur.on_click([this] { Ejoueur_Click(); });
  Estat.on_click([this] { Estat_Click(); });
  Emaitre.on_click([this] { Emaitre_Click(); });
  Equitter.on_click([this] { Equitter_Click(); });
}

// The multiplication asked, the answer typed, the last right and wrong ones.
void Fgenerale::creation_operation() {
  boite(Eoperation, ui::magenta, arial(60, true), ui::Alignment::right,
        {dp::gauche_operation, dp::haut_operation, dp::largeur_operation, dp::hauteur_operation});
  boite(Eegalrep, ui::magenta, arial(60, true), ui::Alignment::center,
        {dp::gauche_egal, dp::haut_operation, dp::largeur_egal, dp::hauteur_operation});
  Eegalrep.set_caption("=");
  boite(Erep, ui::magenta, arial(60, true), ui::Alignment::left,
        {dp::gauche_reponse, dp::haut_operation, dp::largeur_reponse, dp::hauteur_operation});

  // The last right answer and the last wrong one, each beside its pumpkin.
  const auto ligne = [&](ui::Label& operation, ui::Label& egal, ui::Label& reponse,
                         ui::Color couleur, int haut) {
    boite(operation, couleur, arial(40, true), ui::Alignment::right,
          {dp::gauche_ligne, haut, dp::largeur_ligne, dp::hauteur_ligne});
    boite(egal, couleur, arial(40, true), ui::Alignment::center,
          {dp::gauche_egal, haut, dp::largeur_egal, dp::hauteur_ligne});
    egal.set_caption("=");
    boite(reponse, couleur, arial(40, true), ui::Alignment::left,
          {dp::gauche_reponse, haut, dp::largeur_reponse_ligne, dp::hauteur_ligne});
  };
  ligne(Egagne, Eegalgagne, Erepgagne, ui::green, dp::haut_ligne_gagne);
  ligne(Eperdu, Eegalperdu, Erepperdu, ui::red, dp::haut_ligne_perdu);
  const int decalage_citrouille = (dp::hauteur_ligne - dp::taille_citrouille) / 2;
  Dgagne.set_drawing(dessin_citrouille_gagne());
  Dgagne.move(dp::gauche_citrouille, dp::haut_ligne_gagne + decalage_citrouille,
              dp::taille_citrouille, dp::taille_citrouille);
  Dperdu.set_drawing(dessin_citrouille_perdu());
  Dperdu.move(dp::gauche_citrouille, dp::haut_ligne_perdu + decalage_citrouille,
              dp::taille_citrouille, dp::taille_citrouille);
}

// The counters of both games and the spy.
void Fgenerale::creation_compteurs() {
  // Bars of "Le 100 %" and their counters.
  Fbarregagne.move(dp::gauche_barres, dp::haut_barre_gagne, dp::largeur_barre, dp::hauteur_barre);
  Fbarregagne.set_border_color(ui::green);
  Fbarreperdu.move(dp::gauche_barres, dp::haut_barre_perdu, dp::largeur_barre, dp::hauteur_barre);
  Fbarreperdu.set_border_color(ui::red);
  texte_ajuste(Enbgagne, ui::green, arial(22, true), dp::haut_barre_gagne - 150);
  Enbgagne.set_left(dp::gauche_compteurs);
  texte_ajuste(Enbperdu, ui::red, arial(22, true), dp::haut_barre_perdu - 150);
  Enbperdu.set_left(dp::gauche_compteurs);

  // Score cells of "Le Multi Maxi": hundreds, tens, units, as boxes.
  const auto bloc = [&](ui::Label& titre, std::string legende, ui::Label& c, ui::Label& d,
                        ui::Label& u, int gauche) {
    boite(titre, ui::white, arial(22, true), ui::Alignment::center,
          {gauche, dp::haut_libelle_score, dp::largeur_bloc_score, 540});
    titre.set_caption(std::move(legende));
    int x = gauche;
    for (ui::Label* cellule : {&c, &d, &u}) {
      bouton(*cellule, "0", fond_cellule, ui::magenta, arial(44, true),
             {x, dp::haut_cellules, dp::largeur_cellule, dp::hauteur_cellule});
      x += dp::largeur_cellule + dp::ecart_cellules;
    }
  };
  bloc(Escore, "SCORE", Ec, Ed, Eu, dp::gauche_score);
  bloc(Emaxi, "MAXI à battre", Emaxic, Emaxid, Emaxiu, dp::gauche_maxi);

  Eespion.set_back_color(ui::black);
  Eespion.move(dp::gauche_espion, dp::haut_espion, dp::taille_espion, dp::taille_espion);
  Eespion.set_enabled(false);
  Eespion.on_click([this] { Eespion_Click(); });
}

void Fgenerale::creation_acces() {
  // Tab goes through the buttons in the order they were made: the names, the games, the row of
  // buttons, then the two corners; after the last, back to no button at all.
  for (ui::Label* b : {&Epasmoi, &Eclasses[0], &Eprenoms[0], &E100click, &Emultimaxiclick,
                       &Eerreursclick, &Echoix, &Ejoueur, &Estat, &Emaitre, &Equitter})
    b->set_button(true);
  set_focus_rest(true);
  const auto elements = [](const ui::ControlArray<ui::Label>& liste) {
    std::vector<const ui::Control*> noms;
    for (const ui::Label* l : liste.elements())
      if (l != &liste[0]) noms.push_back(l);
    return noms;
  };
  add_arrow_group([this, elements] { return elements(Eprenoms); });
  add_arrow_group([this, elements] { return elements(Eclasses); });
  // The keypad on screen: where the row of buttons stands at the other steps, hidden in a turn.
  bouton(Epave[0], "", fond_bouton, ui::white, arial(24, true),
         {0, dp::haut_boutons, largeur_touche_pave, dp::hauteur_bouton});
  Epave[0].set_button(true);
  Epave[0].set_space_only(true);
  Epave[0].hide();
  Epave.on_click([this](int i) { Epave_Click(i); });
  const int largeur_pave =
      10 * largeur_touche_pave + 2 * largeur_touche_mot + 11 * ecart_touches_pave;
  int x = (dp::largeur_fenetre - largeur_pave) / 2;
  for (int i = 1; i <= 12; ++i) {
    ui::Label& t = Epave.load(i);
    t.set_caption(i <= 9 ? std::to_string(i) : i == 10 ? "0" : i == 11 ? "Effacer" : "Valider");
    const int largeur = i <= 10 ? largeur_touche_pave : largeur_touche_mot;
    if (i > 10) t.set_font(arial(19, true));
    t.move(x, dp::haut_boutons, largeur, dp::hauteur_bouton);
    x += largeur + ecart_touches_pave;
  }
  add_arrow_group([this, elements] { return elements(Epave); });
  // The question is told again even when the same multiplication comes twice in a row.
  Eoperation.set_announced(true);
  Eoperation.set_description([this] { return etat_du_compte_a_rebours(); });
}

std::string Fgenerale::etat_du_compte_a_rebours() const {
  if (d_.etape != 6 || Eoperation.caption().empty()) return "";
  const auto t = tps_courant();
  if (!t || !Mpied.enabled()) return "Temps illimité";
  const long reste = std::max(0L, arrondi(*t * (20 - nb_tops) / 20.0));
  return "Il reste " + std::to_string(reste) + (reste > 1 ? " secondes" : " seconde");
}

}  // namespace vimbalo
