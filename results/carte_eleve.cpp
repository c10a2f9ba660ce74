// The pupil's map of the multiplications, right of the figures in his results window.

#include "results/carte_eleve.h"

#include "data/fichiers/nombres.h"
#include "ui/plain_label.h"

namespace vimbalo {

namespace {

constexpr int cote_case = 345;
constexpr int haut_carte = 1080;

void texte(ui::Label& l, const std::string& legende, double taille, bool gras) {
  ui::plain_label(l, legende, ui::Font{"Arial", taille, gras});
}

}  // namespace

CarteEleve::CarteEleve(ui::Window& fenetre, int gauche, int hauteur_ligne)
    : carte(fenetre, "Ecarte"),
      Ecarte_titre(fenetre, "Ecarte_titre"),
      cle(fenetre, "Ecle"),
      Ecompte(fenetre, "Ecompte"),
      fenetre_(fenetre) {
  carte.placer(gauche, haut_carte, cote_case);
  carte.grille().set_name("Tes multiplications");
  texte(Ecarte_titre, "Tes multiplications\u00a0:", 14.25, true);
  Ecarte_titre.set_position(gauche + (carte.largeur() - Ecarte_titre.width()) / 2,
                            haut_carte - 3 * hauteur_ligne / 2);
  Ecarte_titre.hide();
  const int y = haut_carte + 10 * cote_case + 150;
  cle.placer(gauche, y, carte.largeur() + 240, 480);
  texte(Ecompte, "Ecompte", 10, true);
  Ecompte.set_position(gauche, y + 540);
  Ecompte.hide();
}

void CarteEleve::dire(const std::string& pourquoi) {
  if (!Efaits_illisibles) {
    Efaits_illisibles = std::make_unique<ui::Label>(fenetre_, "Efaits_illisibles");
    texte(*Efaits_illisibles, "", 8.25, false);
    Efaits_illisibles->set_fore_color(ui::Color{120, 120, 120});
    // Below the figures, on the left, clear of the map's key and of the buttons.
    Efaits_illisibles->set_position(240, Ecompte.top() + 20);
  }
  Efaits_illisibles->set_caption(pourquoi);
  Efaits_illisibles->show();
}

void CarteEleve::affichage(const Donnees& d) {
  const bool choisi = d.eleve_courant >= 1 && d.eleve_courant <= max_eleves_fichier;
  const auto e = static_cast<std::size_t>(choisi ? d.eleve_courant : 0);
  // Only the pupil's own line is read.
  faits = choisi ? lecture_faits_eleve(d.classe_courante, d.prenom[e]) : LectureFaits{};
  const FaitsEleve* eleve = choisi ? faits.fichier.eleve(d.prenom[e]) : nullptr;
  const long l = choisi ? nombre(d.niveau_eleve[e]) : 0;
  const auto& tables = d.tables_niveau[static_cast<std::size_t>(l >= 1 && l <= nb_niveaux ? l : 0)];
  for (int b = 1; b <= 9; ++b) {
    if (tables[static_cast<std::size_t>(b)] == 0) {
      carte.eteindre(b);
      continue;
    }
    for (int a = 1; a <= 9; ++a) {
      const EtatFait etat =
          eleve ? etat_du_fait(eleve->fait(a, b), faits.fichier.seuil) : EtatFait::jamais_posee;
      const AspectEtat& s = aspect(etat);
      carte.remplir(a, b, s.symbole, s.fond, s.encre, s.legende);
    }
  }
  carte.montrer(true);
  Ecarte_titre.show();
  cle.montrer(true);
  const BilanFaits bilan = bilan_faits(eleve, tables, faits.fichier.seuil);
  // French counts 0 and 1 in the singular.
  Ecompte.set_caption("Tu connais " + std::to_string(bilan.sues) +
                      (bilan.sues > 1 ? " multiplications sur " : " multiplication sur ") +
                      std::to_string(bilan.allumees));
  Ecompte.show();
  // Said, not hidden: the map is then empty for a reason.
  if (!faits.ecrivable() || !faits.statut.ok())
    dire("Le fichier des multiplications ne peut pas être lu.");
  else if (!faits.fichier.illisibles.empty() && eleve)
    // An old line of his that cannot be read, his answers since on a new one: for the teacher.
    dire("Pour l'enseignant\u00a0: une ancienne ligne de «\u00a0" + d.prenom[e] + "\u00a0» dans " +
         nom_fichier_faits(d.classe_courante) +
         " ne peut pas être lue\u00a0;\r\nelle y est gardée telle quelle, et ses réponses depuis "
         "sont sur une nouvelle ligne.");
  else if (!faits.fichier.illisibles.empty())
    dire("Ta ligne du fichier des multiplications ne peut pas être lue.");
}

}  // namespace vimbalo
