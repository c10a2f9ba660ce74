// The preview of a pupil list: two lists side by side, what is added and what is refused, and
// the two answers along the bottom.

#include "admin/fimport.h"

#include "ui/virtual_key.h"

namespace vimbalo {

namespace {

constexpr int largeur = 12360;
constexpr int hauteur = 6900;
constexpr int marge = 240;
constexpr int haut_listes = 1380;
constexpr int hauteur_listes = 4260;
constexpr int largeur_ajouts = 3900;
constexpr int gauche_refus = marge + largeur_ajouts + 240;
constexpr int haut_boutons = hauteur - marge - 420;

using ui::arial;

void texte(ui::Label& l, std::string caption, int gauche, int haut, ui::Font f) {
  l.set_transparent(true);
  l.set_fore_color(ui::black);
  l.set_font(std::move(f));
  l.set_auto_size(true);
  l.set_caption(std::move(caption));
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

// "liste.csv : texte UTF-8, tableau séparé par des points-virgules, colonnes « Prénom » et
// « Niveau »": how the file was read, so that a teacher sees a wrong guess at once.
std::string lecture(const AnalyseImport& a, const std::string& fichier) {
  std::string t = fichier + " : texte " + a.encodage;
  if (a.separateur != 0)
    t += ", tableau (" + separateur(a.separateur) + ")";
  else
    t += ", un prénom par ligne";
  if (a.entete) {
    t += ", colonne « " + a.colonne_prenom + " »";
    if (!a.colonne_niveau.empty()) t += " et colonne « " + a.colonne_niveau + " »";
  }
  return t;
}

}  // namespace

std::string nombre_de(std::size_t n, const std::string& singulier, const std::string& pluriel) {
  return std::to_string(n) + " " + (n > 1 ? pluriel : singulier);
}

Fimport::Fimport(const AnalyseImport& a, const std::string& fichier, const std::string& classe)
    : ui::Window("Fimport", largeur, hauteur),
      Etitre(*this, "Etitre"),
      Efichier(*this, "Efichier"),
      Eajouts(*this, "Eajouts"),
      Lajouts(*this, "Lajouts"),
      Erefus(*this, "Erefus"),
      Lrefus(*this, "Lrefus"),
      Enote(*this, "Enote"),
      Bajouter(*this, "Bajouter"),
      Bannuler(*this, "Bannuler") {
  set_caption("Élèves à importer");
  set_back_color(ui::Color{192, 192, 192});

  texte(Etitre, "Importer des élèves dans la classe « " + classe + " »", marge, 200,
        arial(13, true));
  texte(Efichier, lecture(a, fichier), marge, 640, arial(9));
  // A long class or file name is cut at the window's edge rather than running past it.
  for (ui::Label* l : {&Etitre, &Efichier}) {
    if (l->width() <= largeur - 2 * marge) continue;
    const int hauteur_texte = l->height();
    l->set_auto_size(false);
    l->move(marge, l->top(), largeur - 2 * marge, hauteur_texte);
  }

  texte(Eajouts,
        a.ajouts.empty()
            ? "Aucun élève à ajouter"
            : nombre_de(a.ajouts.size(), "élève sera ajouté", "élèves seront ajoutés") + " :",
        marge, 1080, arial(10, true));
  Lajouts.set_font(arial(10));
  Lajouts.move(marge, haut_listes, largeur_ajouts, hauteur_listes);
  Lajouts.set_columns({"Ligne", "Prénom", "Niveau"}, {660, 2220, 900});
  for (const EleveImporte& e : a.ajouts)
    Lajouts.add_row({std::to_string(e.ligne), e.prenom, e.niveau});

  texte(Erefus,
        a.refusees.empty()
            ? "Aucune ligne refusée"
            : nombre_de(a.refusees.size(), "ligne refusée", "lignes refusées") + " :",
        gauche_refus, 1080, arial(10, true));
  Lrefus.set_font(arial(10));
  Lrefus.move(gauche_refus, haut_listes, largeur - marge - gauche_refus, hauteur_listes);
  Lrefus.set_columns({"Ligne", "Texte lu", "Raison"}, {660, 1620, 4000});
  for (const LigneRefusee& r : a.refusees)
    Lrefus.add_row({std::to_string(r.ligne), r.texte, r.raison});

  texte(Enote,
        "Rien n'est enregistré avant « Ajouter ». Sans niveau dans le fichier, un élève a le "
        "niveau 1.",
        marge, haut_listes + hauteur_listes + 150, arial(9));
  Enote.set_fore_color(ui::Color{70, 70, 70});

  Bannuler.set_font(arial(10));
  Bannuler.set_caption("Annuler");
  Bannuler.move(largeur - marge - 1800, haut_boutons, 1800, 420);
  Bajouter.set_font(arial(10));
  Bajouter.set_caption(
      a.ajouts.empty() ? "Ajouter" : "Ajouter " + nombre_de(a.ajouts.size(), "élève", "élèves"));
  Bajouter.move(largeur - marge - 1800 - 180 - 3000, haut_boutons, 3000, 420);
  Bajouter.set_enabled(!a.ajouts.empty());
  if (a.ajouts.empty()) {
    Bannuler.set_default(true);
  } else {
    Bajouter.set_default(true);
  }

  Bajouter.on_click([this] { Bajouter_Click(); });
  Bannuler.on_click([this] { Bannuler_Click(); });
  on_close_request([this] { Bannuler_Click(); });
  on_key_up([this](int key, int) {
    if (key == ui::vk::escape) Bannuler_Click();
  });
}

void Fimport::Bajouter_Click() {
  confirme_ = true;
  unload();
}

void Fimport::Bannuler_Click() {
  confirme_ = false;
  unload();
}

}  // namespace vimbalo
