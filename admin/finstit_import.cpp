// «Importer des élèves»: the pupils of a text or spreadsheet file, shown first, added to the
// class shown and saved once the teacher confirms.

#include <filesystem>

#include "admin/fimport.h"
#include "admin/finstit.h"
#include "ui/documents.h"
#include "ui/file_dialogs.h"

namespace vimbalo {

void Finstit::Bimporter_Click() {
  if (lecture_seule()) return;
  const std::optional<std::string> chemin = s_.files.open_file(
      "Importer des élèves", ui::documents_folder(), "Listes d'élèves", {"txt", "csv"});
  if (!chemin) return;
  apercu_import(*chemin);
}

void Finstit::apercu_import(const std::string& chemin) {
  const std::string fichier = std::filesystem::path(chemin).filename().string();
  const FileBytes lu = read_file(chemin, max_octets_import, Liens::suivis);
  if (!lu.bytes) {
    refus(lu.status.ok() ? "Le fichier " + chemin + " n'existe pas."
                         : "Impossible de lire " + chemin + " : " + lu.status.reason + ".");
    return;
  }
  std::vector<std::string> prenoms;
  for (int i = 1; i <= d_.nb_eleves; ++i) prenoms.push_back(d_.prenom[i]);
  const AnalyseImport analyse = analyse_import(*lu.bytes, prenoms, max_eleves_classe);
  if (!analyse.refus.empty()) {
    refus("Aucun élève ne peut être pris dans « " + fichier + " » :\n" + analyse.refus + ".");
    return;
  }
  Fimport apercu(analyse, fichier, nom_affiche(d_.classe_courante));
  apercu.set_scale(scale());
  apercu.center_on_screen_of(*this);
  fimport = &apercu;
  apercu.show_modal();
  fimport = nullptr;
  if (apercu.confirme()) ajout_eleves_importes(apercu.eleves_choisis());
}

void Finstit::ajout_eleves_importes(const std::vector<EleveImporte>& eleves) {
  if (eleves.empty()) return;
  const int premier = d_.nb_eleves + 1;
  for (const EleveImporte& e : eleves) {
    if (d_.nb_eleves >= max_eleves_classe) break;
    ++d_.nb_eleves;
    for (const ChampEleve champ : champs_ligne_eleve) (d_.*champ)[d_.nb_eleves].clear();
    for (const ReglageEleve& r : reglages_eleve) (d_.*r.valeurs)[d_.nb_eleves].clear();
    d_.prenom[d_.nb_eleves] = e.prenom;
    d_.niveau_eleve[d_.nb_eleves] = e.niveau;
    suivi_.ligne_lue[static_cast<std::size_t>(d_.nb_eleves)] = 0;  // no line of the file yet
  }
  // The pupils complete a new class as its first pupil typed by hand does.
  if (d_.premier_lancement || d_.nouvelle_classe) etat_normal();
  Frame1.set_fore_color(ui::black);
  d_.premier_lancement = false;
  d_.nouvelle_classe = false;
  nom_valide_ = false;
  affichage_eleves();
  selectionner(Lprenom, premier - 1);
  Bnouveau_eleve.set_enabled(true);
  const int ajoutes = d_.nb_eleves - premier + 1;
  if (!sauvegarde_classe()) return;
  information(
      nombre_de(static_cast<std::size_t>(ajoutes), "élève a été ajouté", "élèves ont été ajoutés") +
      " à la classe « " + nom_affiche(d_.classe_courante) + " » et enregistré" +
      (ajoutes > 1 ? "s." : "."));
}

}  // namespace vimbalo
