// The preview's choices: which pupils are kept, the level of each school year, the answer.

#include "admin/fimport.h"

namespace vimbalo {

std::string nombre_de(std::size_t n, const std::string& singulier, const std::string& pluriel) {
  return std::to_string(n) + " " + (n > 1 ? pluriel : singulier);
}

std::string Fimport::niveau_affiche(const EleveImporte& e) const {
  if (e.annee < 0) return e.niveau;
  const AnneeScolaire& a = analyse_.annees[static_cast<std::size_t>(e.annee)];
  return a.niveau + " (" + a.valeur + ")";
}

int Fimport::nb_coches() const {
  int n = 0;
  for (int r = 0; r < Lajouts.row_count(); ++r) n += Lajouts.checked(r) ? 1 : 0;
  return n;
}

void Fimport::affichage_nombre() {
  const auto n = static_cast<std::size_t>(nb_coches());
  const std::size_t lus = analyse_.ajouts.size();
  if (lus == 0)
    Eajouts.set_caption("Aucun élève à ajouter");
  else if (n == lus)
    Eajouts.set_caption(nombre_de(n, "élève sera ajouté", "élèves seront ajoutés") + " :");
  else
    Eajouts.set_caption(nombre_de(n, "élève sera ajouté", "élèves seront ajoutés") + " sur " +
                        std::to_string(lus) + " (décochez ceux à laisser) :");
  Bajouter.set_caption(n == 0 ? "Ajouter" : "Ajouter " + nombre_de(n, "élève", "élèves"));
  Bajouter.set_enabled(n > 0);
  Bajouter.set_default(n > 0);
  Bannuler.set_default(n == 0);
}

void Fimport::Lajouts_Check(int) { affichage_nombre(); }

void Fimport::Oniv_Click(int annee, int niveau) {
  if (annee < 1 || static_cast<std::size_t>(annee) > analyse_.annees.size()) return;
  AnneeScolaire& a = analyse_.annees[static_cast<std::size_t>(annee - 1)];
  a.niveau = std::to_string(niveau);
  for (std::size_t r = 0; r < analyse_.ajouts.size(); ++r)
    if (analyse_.ajouts[r].annee == annee - 1)
      Lajouts.set_cell(static_cast<int>(r), 2, niveau_affiche(analyse_.ajouts[r]));
}

std::vector<EleveImporte> Fimport::eleves_choisis() const {
  std::vector<bool> gardes;
  for (int r = 0; r < Lajouts.row_count(); ++r) gardes.push_back(Lajouts.checked(r));
  return eleves_gardes(analyse_, gardes);
}

void Fimport::Bajouter_Click() {
  if (nb_coches() == 0) return;
  confirme_ = true;
  unload();
}

void Fimport::Bannuler_Click() {
  confirme_ = false;
  unload();
}

}  // namespace vimbalo
