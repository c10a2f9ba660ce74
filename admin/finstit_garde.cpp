// A class whose master password is set is shown only once that password has been typed during
// this visit, at the gate or at the prompt below.

#include "admin/finstit.h"
#include "data/options.h"
#include "data/saisie_mot_de_passe.h"
#include "vimbalo/version.h"

namespace vimbalo {

namespace {

std::string mot_de_passe_enregistre(int classe) {
  Donnees lu;
  lu.classe_courante = classe;
  lecture_options_classe(lu);
  return lu.mot_de_passe_maitre;
}

}  // namespace

bool Finstit::classe_accessible(int classe) const {
  if (classe < 1 || classe > d_.nb_classes) return false;
  return d_.classe_deverrouillee[classe] || mot_de_passe_enregistre(classe).empty();
}

int Finstit::classe_de_depart(int classe_entree) const {
  if (classe_accessible(1)) return 1;
  if (classe_accessible(classe_entree)) return classe_entree;
  for (int i = 2; i <= d_.nb_classes; ++i)
    if (classe_accessible(i)) return i;
  return 0;
}

bool Finstit::ouverture_autorisee(int classe) {
  if (classe < 1 || classe > d_.nb_classes) return false;
  if (d_.classe_deverrouillee[classe]) return true;
  const std::string attendu = mot_de_passe_enregistre(classe);
  if (attendu.empty()) return true;
  const auto tape = s_.messages.ask_password(
      "La classe « " + nom_affiche(classe) +
          " » est protégée par un mot de passe maître.\nTapez ce mot de passe :",
      titre_fenetre);
  if (!tape) return false;
  if (!mot_de_passe_reconnu(attendu, *tape)) {
    s_.beeper.beep();
    refus("Mot de passe incorrect.\nLa classe « " + nom_affiche(classe) + " » reste fermée.");
    return false;
  }
  d_.classe_deverrouillee[classe] = true;
  return true;
}

}  // namespace vimbalo
