// The preview of a pupil list: how the file was read, a level for each school year it holds,
// then two lists side by side, what is added and what is refused, and the two answers along the
// bottom.

#include "admin/fimport.h"

#include <algorithm>

#include "ui/plain_label.h"
#include "ui/virtual_key.h"

namespace vimbalo {

namespace {

constexpr int largeur = 14400;
constexpr int hauteur_sans_annees = 6900;
constexpr int marge = 240;
constexpr int haut_bande = 1180;    // the school years' levels, when the file holds some
constexpr int annees_par_rang = 3;  // school years side by side
constexpr int largeur_annee = 4560;
constexpr int hauteur_rang = 420;
constexpr int hauteur_listes = 4260;
// The pupils' list is wider when some first names say why they changed.
constexpr int largeur_ajouts_remarques = 8400;
constexpr int largeur_ajouts_simple = 6000;
constexpr ui::Color gris{192, 192, 192};

using ui::arial;

void texte(ui::Label& l, std::string caption, int gauche, int haut, ui::Font f) {
  ui::plain_label(l, std::move(caption), std::move(f));
  l.set_position(gauche, haut);
}

std::string separateur(char s) {
  switch (s) {
    case ';':
      return "point-virgule";
    case ',':
      return "virgule";
    case '\t':
      return "tabulation";
    default:
      return {};
  }
}

// "liste.csv : texte UTF-8, tableau (point-virgule), colonne « Prénom » et colonne « Niveau »":
// how the file was read, so that a teacher sees a wrong guess at once.
std::string lecture(const AnalyseImport& a, const std::string& fichier) {
  std::string t = fichier + " : texte " + a.encodage;
  if (a.separateur != 0)
    t += ", tableau (" + separateur(a.separateur) + ")";
  else
    t += ", un élève par ligne";
  if (a.entete && a.separateur == 0) {
    t += ", en-tête « " + a.colonne_prenom + " »";
  } else if (a.entete) {
    std::vector<std::string> colonnes{a.colonne_prenom};
    if (!a.colonne_nom.empty()) colonnes.push_back(a.colonne_nom);
    if (!a.colonne_niveau.empty()) colonnes.push_back(a.colonne_niveau);
    for (std::size_t k = 0; k < colonnes.size(); ++k)
      t += std::string(k == 0                     ? ", "
                       : k + 1 == colonnes.size() ? " et "
                                                  : ", ") +
           "colonne « " + colonnes[k] + " »";
  }
  return t;
}

// "Passé : titre ligne 1 « Liste des élèves » ; 2 lignes vides.", or "" when nothing was.
std::string passees(const AnalyseImport& a) {
  std::vector<std::string> parties;
  for (const LigneDeTitre& t : a.titres)
    parties.push_back("titre ligne " + std::to_string(t.ligne) + " « " + t.texte + " »");
  if (a.lignes_vides > 0)
    parties.push_back(
        nombre_de(static_cast<std::size_t>(a.lignes_vides), "ligne vide", "lignes vides"));
  if (parties.empty()) return {};
  std::string s = "Passé : ";
  for (std::size_t k = 0; k < parties.size(); ++k) s += (k ? " ; " : "") + parties[k];
  return s + ".";
}

int rangs_d_annees(const AnalyseImport& a) {
  return static_cast<int>((a.annees.size() + annees_par_rang - 1) / annees_par_rang);
}

int hauteur_bande(const AnalyseImport& a) {
  return a.annees.empty() ? 0 : 320 + rangs_d_annees(a) * hauteur_rang + 60;
}

// The school years' choices, made before the lists so that Tab goes down the window: the
// levels, the pupils, the refusals, the answers.
std::vector<std::unique_ptr<ChoixAnnee>> choix_des_annees(ui::Window& fenetre,
                                                          const AnalyseImport& a) {
  std::vector<std::unique_ptr<ChoixAnnee>> choix;
  for (std::size_t y = 0; y < a.annees.size(); ++y)
    choix.push_back(std::make_unique<ChoixAnnee>(fenetre, static_cast<int>(y) + 1));
  return choix;
}

}  // namespace

ChoixAnnee::ChoixAnnee(ui::Window& fenetre, int i)
    : Fannee(fenetre, "Fannee_" + std::to_string(i)),
      Eannee(Fannee, "Eannee_" + std::to_string(i)),
      Oniv1(Fannee, "Oniv1_" + std::to_string(i)),
      Oniv2(Fannee, "Oniv2_" + std::to_string(i)),
      Oniv3(Fannee, "Oniv3_" + std::to_string(i)),
      Oniv4(Fannee, "Oniv4_" + std::to_string(i)),
      Oniv{nullptr, &Oniv1, &Oniv2, &Oniv3, &Oniv4} {}

Fimport::Fimport(const AnalyseImport& a, const std::string& fichier, const std::string& classe)
    : ui::Window("Fimport", largeur, hauteur_sans_annees + hauteur_bande(a)),
      Etitre(*this, "Etitre"),
      Efichier(*this, "Efichier"),
      Epassees(*this, "Epassees"),
      Eannees(*this, "Eannees"),
      annees(choix_des_annees(*this, a)),
      Eajouts(*this, "Eajouts"),
      Lajouts(*this, "Lajouts"),
      Erefus(*this, "Erefus"),
      Lrefus(*this, "Lrefus"),
      Enote(*this, "Enote"),
      Bajouter(*this, "Bajouter"),
      Bannuler(*this, "Bannuler"),
      analyse_(a) {
  set_caption("Élèves à importer");
  set_back_color(gris);
  const int hauteur = hauteur_sans_annees + hauteur_bande(a);

  creation_entete(a, fichier, classe);
  creation_annees(a);
  creation_listes(a);

  const int haut_boutons = hauteur - marge - 420;
  Bannuler.set_font(arial(10));
  Bannuler.set_caption("Annuler");
  Bannuler.move(largeur - marge - 1800, haut_boutons, 1800, 420);
  Bajouter.set_font(arial(10));
  Bajouter.move(largeur - marge - 1800 - 180 - 3000, haut_boutons, 3000, 420);
  affichage_nombre();

  Bajouter.on_click([this] { Bajouter_Click(); });
  Bannuler.on_click([this] { Bannuler_Click(); });
  on_close_request([this] { Bannuler_Click(); });
  on_key_up([this](int key, int) {
    if (key == ui::vk::escape) Bannuler_Click();
  });
  // The list first: Space ticks the pupil picked, Enter adds.
  if (!a.ajouts.empty()) Lajouts.set_focus();
}

// The class, the file read and what was passed over, on one line each.
void Fimport::creation_entete(const AnalyseImport& a, const std::string& fichier,
                              const std::string& classe) {
  texte(Etitre, "Importer des élèves dans la classe « " + classe + " »", marge, 200,
        arial(13, true));
  texte(Efichier, lecture(a, fichier), marge, 640, arial(9));
  texte(Epassees, passees(a), marge, 880, arial(9));
  Epassees.set_fore_color(ui::Color{70, 70, 70});
  Epassees.set_visible(!Epassees.caption().empty());
  // A long class or file name is cut at the window's edge rather than running past it.
  for (ui::Label* l : {&Etitre, &Efichier, &Epassees}) {
    if (l->width() <= largeur - 2 * marge) continue;
    const int hauteur_texte = l->height();
    l->set_auto_size(false);
    l->move(marge, l->top(), largeur - 2 * marge, hauteur_texte);
  }
}

// One level for each school year, in the order the file gives them.
void Fimport::creation_annees(const AnalyseImport& a) {
  texte(Eannees,
        "Niveau de Vimbalo pour chaque valeur de la colonne « " + a.colonne_niveau + " » :", marge,
        haut_bande, arial(10, true));
  Eannees.set_visible(!a.annees.empty());
  for (std::size_t y = 0; y < a.annees.size(); ++y) {
    const int i = static_cast<int>(y) + 1;
    ChoixAnnee& c = *annees[y];
    const auto colonne = static_cast<int>(y % annees_par_rang);
    const auto rang = static_cast<int>(y / annees_par_rang);
    c.Fannee.set_border(false);
    c.Fannee.set_accessible_name("Niveau des élèves de " + a.annees[y].valeur);
    c.Fannee.move(marge + colonne * largeur_annee, haut_bande + 320 + rang * hauteur_rang,
                  largeur_annee - 180, 360);
    c.Eannee.set_transparent(true);
    c.Eannee.set_font(arial(10));
    c.Eannee.set_caption(
        a.annees[y].valeur + " : " +
        nombre_de(static_cast<std::size_t>(a.annees[y].nb_eleves), "élève", "élèves"));
    c.Eannee.set_vertical_center(true);
    c.Eannee.move(0, 30, 2100, 300);
    for (int k = 1; k <= 4; ++k) {
      ui::OptionButton& o = *c.Oniv[static_cast<std::size_t>(k)];
      o.set_font(arial(10));
      o.set_caption(std::to_string(k));
      o.move(2160 + (k - 1) * 540, 30, 500, 300);
      o.set_value(a.annees[y].niveau == std::to_string(k));
      o.on_click([this, i, k] { Oniv_Click(i, k); });
    }
  }
}

// The pupils to add, ticked, and the lines refused, side by side; the note under them.
void Fimport::creation_listes(const AnalyseImport& a) {
  const bool remarques = std::any_of(a.ajouts.begin(), a.ajouts.end(),
                                     [](const EleveImporte& e) { return !e.remarque.empty(); });
  const int largeur_ajouts = remarques ? largeur_ajouts_remarques : largeur_ajouts_simple;
  const int gauche_refus = marge + largeur_ajouts + 240;
  const int haut_titres = haut_bande + hauteur_bande(a);
  const int haut_listes = haut_titres + 300;
  texte(Eajouts, "", marge, haut_titres, arial(10, true));
  Lajouts.set_font(arial(10));
  Lajouts.move(marge, haut_listes, largeur_ajouts, hauteur_listes);
  Lajouts.set_columns({"Ligne", "Prénom", "Niveau", "Remarque"},
                      {900, 2300, 1300, remarques ? 3900 : 1500});
  Lajouts.set_checkable(true);
  for (const EleveImporte& e : a.ajouts)
    Lajouts.add_row({std::to_string(e.ligne), e.prenom, niveau_affiche(e), e.remarque});
  Lajouts.on_check([this](int ligne) { Lajouts_Check(ligne); });
  if (!a.ajouts.empty()) Lajouts.set_list_index(0);

  texte(Erefus,
        a.refusees.empty()
            ? "Aucune ligne refusée"
            : nombre_de(a.refusees.size(), "ligne refusée", "lignes refusées") + " :",
        gauche_refus, haut_titres, arial(10, true));
  Lrefus.set_font(arial(10));
  Lrefus.move(gauche_refus, haut_listes, largeur - marge - gauche_refus, hauteur_listes);
  Lrefus.set_columns({"Ligne", "Texte lu", "Raison"}, {660, 1500, 3000});
  for (const LigneRefusee& r : a.refusees)
    Lrefus.add_row({std::to_string(r.ligne), r.texte, r.raison});

  texte(Enote,
        "Rien n'est enregistré avant « Ajouter ». Décochez un élève (Espace) pour le laisser de "
        "côté. Sans niveau dans le fichier, un élève a le niveau 1.",
        marge, haut_listes + hauteur_listes + 150, arial(9));
  Enote.set_fore_color(ui::Color{70, 70, 70});
}

}  // namespace vimbalo
