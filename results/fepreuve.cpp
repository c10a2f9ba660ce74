#include "results/fepreuve.h"

#include <algorithm>

#include "results/feuille_epreuve.h"
#include "results/impression.h"
#include "ui/plain_label.h"
#include "vimbalo/version.h"

namespace vimbalo {

namespace {

constexpr int largeur_page = 11520;
constexpr int hauteur_page = 8400;
constexpr int marge = 360;
constexpr int haut_tableau = 960;
constexpr int pas_ligne = 225;
constexpr int largeur_prenom = 2400;

}  // namespace

Fepreuve::Fepreuve() : ui::Window("Fepreuve", largeur_page, hauteur_page) {
  set_caption(titre_fenetre);
  set_back_color(ui::white);
  ui::plain_label(Etitre, Etitre.caption(), ui::arial(14, true));
  Etitre.set_position(marge, 240);
}

Fepreuve::~Fepreuve() = default;

ui::Label& Fepreuve::cellule(const std::string& texte, int gauche, int haut, int largeur,
                             bool gras) {
  auto l = std::make_unique<ui::Label>(*this, "Ecases_" + std::to_string(Ecases.size() + 1));
  l->set_transparent(true);
  l->set_fore_color(ui::black);
  l->set_font(ui::arial(9, gras));
  l->set_auto_size(false);
  l->set_caption(texte);
  l->move(gauche, haut, largeur, pas_ligne);
  Ecases.push_back(std::move(l));
  return *Ecases.back();
}

void Fepreuve::feuille_classe(const FichierEpreuve& f, const std::vector<std::string>& prenoms) {
  const FeuilleClasseEpreuve feuille = feuille_classe_epreuve(f, prenoms);
  Etitre.set_caption("L'épreuve : les résultats de la classe");
  const std::size_t n = feuille.dates.size();
  const std::size_t premiere = n > max_epreuves_feuille ? n - max_epreuves_feuille : 0;
  const int largeur_colonne =
      (largeur_page - 2 * marge - largeur_prenom) / static_cast<int>(max_epreuves_feuille);
  const auto colonne = [&](std::size_t k) {
    return marge + largeur_prenom + static_cast<int>(k - premiere) * largeur_colonne;
  };
  int y = haut_tableau;
  cellule("Prénom", marge, y, largeur_prenom, true);
  for (std::size_t k = premiere; k < n; ++k)
    cellule(feuille.dates[k], colonne(k), y, largeur_colonne, true);
  for (const auto& l : feuille.lignes) {
    y += pas_ligne;
    cellule(l.prenom, marge, y, largeur_prenom);
    for (std::size_t k = premiere; k < n; ++k) cellule(l.scores[k], colonne(k), y, largeur_colonne);
  }
  y += pas_ligne + 60;
  cellule("Médiane de la classe", marge, y, largeur_prenom, true);
  for (std::size_t k = premiere; k < n; ++k)
    cellule(feuille.medianes[k], colonne(k), y, largeur_colonne, true);
}

void Fepreuve::feuille_eleve(const FichierEpreuve& f, const std::string& prenom) {
  const FeuilleEleveEpreuve feuille = feuille_eleve_epreuve(f, prenom);
  Etitre.set_caption(prenom + " : l'épreuve du " + feuille.date + ", " + feuille.score);
  int y = haut_tableau;
  const int x[] = {marge, marge + 1500, marge + 2700, marge + 4100};
  cellule("Question", x[0], y, 1400, true);
  cellule("Réponse", x[1], y, 1100, true);
  cellule("", x[2], y, 1300, true);
  cellule("Temps", x[3], y, 1500, true);
  for (const auto& l : feuille.lignes) {
    y += pas_ligne;
    cellule(l.question, x[0], y, 1400);
    cellule(l.reponse, x[1], y, 1100);
    cellule(l.juste ? "juste" : "", x[2], y, 1300, true);
    cellule(l.temps, x[3], y, 1500);
  }
  int y2 = haut_tableau;
  cellule("Épreuves d'avant", 6600, y2, 4000, true);
  if (feuille.avant.empty()) cellule("aucune", 6600, y2 + pas_ligne, 4000);
  for (const std::string& a : feuille.avant) {
    y2 += pas_ligne;
    cellule(a, 6600, y2, 4000);
  }
}

void imprimer_epreuve_classe(const Donnees& d, ui::Services& s) {
  const LectureEpreuve lu = lecture_epreuve(d.classe_courante);
  if (lu.fichier.ouvertures.empty()) {
    s.messages.show(
        ui::attention("Cette classe n'a pas encore passé d'épreuve.", ui::Icon::information));
    return;
  }
  Fepreuve f;
  f.feuille_classe(lu.fichier, prenoms_epreuve(d));
  const auto c = static_cast<std::size_t>(std::clamp(d.classe_courante, 0, max_classes));
  imprimer_sans(f, s,
                {"Vimbalo épreuve " + d.nom_classe[c] + " " + maintenant(s),
                 {"Classe : " + d.nom_classe[c], imprime_le(s)}},
                {});
}

void imprimer_epreuve_eleve(const Donnees& d, ui::Services& s, const std::string& prenom) {
  const LectureEpreuve lu = lecture_epreuve(d.classe_courante);
  Fepreuve f;
  f.feuille_eleve(lu.fichier, prenom);
  const auto c = static_cast<std::size_t>(std::clamp(d.classe_courante, 0, max_classes));
  imprimer_sans(f, s,
                {"Vimbalo épreuve " + prenom + " " + maintenant(s),
                 {"Élève : " + prenom, "Classe : " + d.nom_classe[c], imprime_le(s)}},
                {});
}

}  // namespace vimbalo
