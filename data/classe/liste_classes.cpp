#include "data/classe/liste_classes.h"

#include <algorithm>

#include "data/fichiers/cp1252.h"
#include "data/fichiers/textes.h"
#include "data/partage/journal_classes.h"

namespace vimbalo {
namespace {

constexpr const char* nom_fichier = "classes";

LectureClasses lecture_classes(Donnees& d) {
  d.nb_classes = 0;
  for (auto& nom : d.nom_classe) nom.clear();
  const FileBytes fichier = read_file(nom_fichier, max_octets_liste_classes);
  if (!fichier.status.ok()) return {EtatClasses::illisible, fichier.status};
  const auto& octets = fichier.bytes;
  // The one-byte marker of a fresh installation; a missing or empty list can only be a fresh
  // installation too, whose first class the teacher must create.
  if (!octets || octets->size() <= 1) {
    d.premier_lancement = true;
    return {EtatClasses::premier_lancement, {}};
  }
  // Lines after the tenth have no slot and are ignored.
  LineReader lignes(*octets);
  while (d.nb_classes < max_classes) {
    const auto ligne = lignes.next();
    if (!ligne) break;
    ajouter_cp1252(d.nom_classe[++d.nb_classes], *ligne);
  }
  return {EtatClasses::lue, {}};
}

}  // namespace

LectureClasses initialisation_classes(Donnees& d) {
  // A journal that cannot be finished now never stops a start: the teacher is told, and no save
  // is made before it is finished.
  classes_en_ordre_sinon_avis();
  return lecture_classes(d);
}

ListeSurDisque liste_classes_sur_disque() {
  Donnees lu;
  const LectureClasses l = lecture_classes(lu);
  ListeSurDisque r;
  r.status = l.status;
  if (l.etat == EtatClasses::lue)
    r.noms.assign(lu.nom_classe.begin() + 1, lu.nom_classe.begin() + 1 + lu.nb_classes);
  return r;
}

FileContent contenu_liste_classes(const Donnees& d) {
  FileContent f{nom_fichier, {}, {}};
  const int nb = std::clamp(d.nb_classes, 0, max_classes);
  for (int i = 1; i <= nb; ++i) {
    if (auto probleme = probleme_texte(d.nom_classe[i], GenreTexte::nom_classe)) {
      f.refusal = raison_refus(*probleme, "classe " + std::to_string(i));
      return f;
    }
    f.lines.push_back(d.nom_classe[i]);
  }
  return f;
}

WriteStatus sauvegarde_liste_classes(const Donnees& d) {
  return write_file(contenu_liste_classes(d));
}

}  // namespace vimbalo
