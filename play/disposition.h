#pragma once

// Where the play screen puts things, in twips (15 to a pixel at scale 1: the window is
// 1024 x 768 pixels and app/ scales it to the screen).

namespace vimbalo::disposition {

inline constexpr int largeur_fenetre = 15360;
inline constexpr int hauteur_fenetre = 11520;

// Top of the screen: the date, then the title and its underline.
inline constexpr int haut_jour = 240;
inline constexpr int haut_titre = 720;
inline constexpr int ecart_soulignement = 45;  // between the title's bottom and its underline

// The three centred lines under the title.
inline constexpr int haut_message1 = 2040;
inline constexpr int haut_message2 = 2880;
inline constexpr int haut_consigne1 = 3540;

// First names: three columns of ten, each one row (400) below the previous; the block of
// columns 2500 apart is centred for names of about twelve letters.
inline constexpr int gauche_prenoms = 4080;
inline constexpr int haut_prenoms = 4080;
inline constexpr int pas_prenoms = 400;
inline constexpr int colonne2_prenoms = 2500;
inline constexpr int colonne3_prenoms = 5000;

// A long first name or class name stops this far from the next column or the window's edge.
inline constexpr int marge_noms = 240;

// Classes: two columns of five, 500 between rows, the second column 2000 to the right.
inline constexpr int gauche_classes = 5700;
inline constexpr int haut_classes = 4800;
inline constexpr int pas_classes = 500;
inline constexpr int colonne2_classes = 2000;

// Password echo, across the whole window so that the stars stay centred.
inline constexpr int haut_mot_de_passe = 4800;
inline constexpr int hauteur_mot_de_passe = 1200;

// Game choice: the two games side by side.
inline constexpr int gauche_jeu_100 = 2280;
inline constexpr int gauche_jeu_multi = 8280;
inline constexpr int largeur_jeu = 4800;
inline constexpr int haut_bouton_jeu = 4440;
inline constexpr int hauteur_bouton_jeu = 1080;
inline constexpr int haut_description_jeu = 5760;
inline constexpr int hauteur_description_jeu = 2220;
// «Mes erreurs» below them, a button of the same size: its button under "100 %", its description
// under "Multi MAXI"'s.
inline constexpr int haut_jeu_erreurs = 8100;
inline constexpr int hauteur_jeu_erreurs = hauteur_bouton_jeu;

// Parameters of the level (ready and summary screens): captions right-aligned on one edge,
// values just after it.
inline constexpr int gauche_parametres = 480;
inline constexpr int largeur_libelles = 6120;
inline constexpr int gauche_valeurs = 6780;
inline constexpr int haut_nbx = 5400;
inline constexpr int haut_tps = 6300;

// Podium: the picture, 290 x 180 pixels, and the places above its steps (the steps' centres and
// tops as the picture draws them: 2 left, 1 middle, 3 right).
inline constexpr int gauche_podium = 9300;
inline constexpr int haut_podium = 5160;
inline constexpr int largeur_podium = 4350;
inline constexpr int hauteur_podium = 2700;
inline constexpr int centre_marche[4] = {0, 2175, 1095, 3255};
inline constexpr int haut_marche[4] = {0, 600, 1200, 1590};
inline constexpr int ecart_place = 60;       // between a place's caption and its step
inline constexpr double taille_places = 12;  // points, bold, before a long name makes it smaller
// The middle step's sides: the places beside it stop short of them.
inline constexpr int gauche_marche1 = 1650;
inline constexpr int droite_marche1 = 2700;

// The multiplication: "7 X 8" right-aligned against "=", the answer after it.
inline constexpr int haut_operation = 1800;
inline constexpr int hauteur_operation = 1500;  // a multiple of 20: the curtain falls evenly
inline constexpr int gauche_operation = 600;
inline constexpr int largeur_operation = 6900;
inline constexpr int gauche_egal = 7560;
inline constexpr int largeur_egal = 1080;
inline constexpr int gauche_reponse = 8700;
inline constexpr int largeur_reponse = 6300;

// Feedback lines: right answer above, wrong answer below, each with its pumpkin.
inline constexpr int gauche_citrouille = 1200;
inline constexpr int taille_citrouille = 1440;
inline constexpr int haut_ligne_gagne = 4080;
inline constexpr int haut_ligne_perdu = 5880;
inline constexpr int hauteur_ligne = 1080;
inline constexpr int gauche_ligne = 2880;
inline constexpr int largeur_ligne = 4620;
inline constexpr int largeur_reponse_ligne = 4200;

// Bars of "Le 100 %" and their counters.
inline constexpr int gauche_barres = 4500;
inline constexpr int largeur_barre = 3975;
inline constexpr int hauteur_barre = 255;
inline constexpr int haut_barre_gagne = 7980;
inline constexpr int haut_barre_perdu = 8700;
inline constexpr int gauche_compteurs = 8760;

// Score cells of "Le Multi Maxi": SCORE on the left, MAXI à battre on the right.
inline constexpr int gauche_score = 2280;
inline constexpr int gauche_maxi = 9360;
inline constexpr int largeur_bloc_score = 3720;
inline constexpr int haut_libelle_score = 7200;
inline constexpr int haut_cellules = 7800;
inline constexpr int largeur_cellule = 1080;
inline constexpr int hauteur_cellule = 1260;
inline constexpr int ecart_cellules = 240;

// The buttons of the ready and summary screens, in one row.
inline constexpr int haut_boutons = 9480;
inline constexpr int hauteur_bouton = 720;
inline constexpr int largeur_bouton = 4440;
inline constexpr int ecart_boutons = 300;

// "Gestion" and "Quitter" in the bottom corners.
inline constexpr int marge_coin = 300;
inline constexpr int haut_coins = 10620;
inline constexpr int largeur_coin = 1860;
inline constexpr int hauteur_coin = 600;

// The spy square, black on black in the top right corner.
inline constexpr int gauche_espion = 14700;
inline constexpr int haut_espion = 240;
inline constexpr int taille_espion = 375;

}  // namespace vimbalo::disposition
