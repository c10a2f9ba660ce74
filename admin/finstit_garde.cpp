// A class whose master password is set is shown only once that password has been typed during
// this visit, at the gate or at the prompt below. A class is known here by its name and its
// password as stored, never by its number alone: a deletion, a restore or another computer gives
// a number to another class, and the password typed for one never opens the other.

#include <algorithm>

#include "admin/finstit.h"
#include "data/classe/options.h"
#include "data/modele/saisie_mot_de_passe.h"
#include "vimbalo/version.h"

namespace vimbalo {

namespace {

// The master password stored for a class, read now. A file that is there but cannot be read
// leaves the class closed: it may be guarded, and nobody can type a password nobody can read.
struct MotEnregistre {
  ReadStatus lecture;
  std::string mot;
};

MotEnregistre mot_de_passe_enregistre(int classe) {
  Donnees lu;
  lu.classe_courante = classe;
  const ReadStatus s = lecture_options_classe(lu);
  return {s, lu.mot_de_passe_maitre};
}

bool classe_ouverte(const Donnees& d, const std::string& nom, const std::string& mot_de_passe) {
  if (mot_de_passe.empty()) return true;
  const std::pair<std::string, std::string> cle{nom, mot_de_passe};
  return std::find(d.classes_ouvertes.begin(), d.classes_ouvertes.end(), cle) !=
         d.classes_ouvertes.end();
}

}  // namespace

void Finstit::ouverte_ici() {
  const std::string& mot = d_.mot_de_passe_maitre;
  if (!classe_ouverte(d_, nom_affiche(d_.classe_courante), mot))
    d_.classes_ouvertes.emplace_back(nom_affiche(d_.classe_courante), mot);
}

bool Finstit::classe_accessible(int classe) const {
  if (classe < 1 || classe > d_.nb_classes) return false;
  const MotEnregistre m = mot_de_passe_enregistre(classe);
  return m.lecture.ok() && classe_ouverte(d_, nom_affiche(classe), m.mot);
}

int Finstit::classe_de_depart(int classe_entree) const {
  // The class named at the gate: the teacher has just proved she may see it.
  if (classe_de_la_porte == classe_entree && classe_accessible(classe_entree)) return classe_entree;
  if (classe_accessible(1)) return 1;
  if (classe_accessible(classe_entree)) return classe_entree;
  for (int i = 2; i <= d_.nb_classes; ++i)
    if (classe_accessible(i)) return i;
  return 0;
}

bool Finstit::ouverture_autorisee(int classe) {
  if (classe < 1 || classe > d_.nb_classes) return false;
  const MotEnregistre m = mot_de_passe_enregistre(classe);
  if (!m.lecture.ok()) {
    refus_options_illisibles(classe, m.lecture);
    return false;
  }
  return demande_mot_de_passe(classe, m.mot);
}

bool Finstit::demande_mot_de_passe(int classe, const std::string& attendu) {
  const std::string nom = nom_affiche(classe);
  if (classe_ouverte(d_, nom, attendu)) return true;
  const auto tape = s_.messages.ask_password(
      "La classe « " + nom + " » est protégée par un mot de passe maître.\nTapez ce mot de passe :",
      titre_fenetre);
  if (!tape) return false;
  if (!mot_de_passe_reconnu(attendu, *tape)) {
    s_.beeper.beep();
    refus("Mot de passe incorrect.\nLa classe « " + nom + " » reste fermée.");
    return false;
  }
  d_.classes_ouvertes.emplace_back(nom, attendu);
  return true;
}

void Finstit::refus_options_illisibles(int classe, const ReadStatus& s) {
  refus(s.message() + ".\nLa classe « " + nom_affiche(classe) +
        " » reste fermée : son mot de passe maître ne peut pas être vérifié.\n"
        "Réparez ou remplacez ce fichier, puis choisissez de nouveau la classe.");
}

void Finstit::signaler_options_illisibles(int classe) {
  if (classe < 1 || classe > d_.nb_classes) return;
  if (const MotEnregistre m = mot_de_passe_enregistre(classe); !m.lecture.ok())
    refus_options_illisibles(classe, m.lecture);
}

bool Finstit::garde_au_chargement(const ReadStatus& options) {
  if (!options.ok()) {
    refus_options_illisibles(d_.classe_courante, options);
    return false;
  }
  return demande_mot_de_passe(d_.classe_courante, d_.mot_de_passe_maitre);
}

void Finstit::classe_fermee() {
  // Nothing of the class read stays where the screen or a save could reach it.
  for (int i = 1; i <= max_eleves_fichier; ++i) {
    for (const ChampEleve champ : champs_ligne_eleve) (d_.*champ)[i].clear();
    for (const ReglageEleve& r : reglages_eleve) (d_.*r.valeurs)[i].clear();
  }
  d_.nb_eleves = 0;
  d_.mot_de_passe_maitre.clear();
  suivi_ = SuiviRoster{};
  verrou_.rendre();
  Mverrou.set_enabled(false);
}

}  // namespace vimbalo
