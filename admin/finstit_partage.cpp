// A data folder that several computers share: a class is edited on one administration screen at
// a time, under its editing lock; elsewhere, and wherever a file of the class cannot be read, it
// is shown read only, so that no save replaces what another screen or the file holds.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "admin/finstit.h"
#include "data/classe/noms.h"
#include "data/classe/options.h"

namespace vimbalo {

namespace {

constexpr const char* consultation =
    "Elle est affichée en lecture seule : vous pouvez la consulter, changer de classe,\n"
    "voir les résultats des élèves ou revenir au jeu, mais pas la modifier ici.";

}  // namespace

TentativeVerrou Finstit::prise_classe() {
  verrou_.rendre();
  verrou_precedent_.rendre();
  Mverrou.set_enabled(false);
  return verrou_edition_classe(d_.classe_courante);
}

void Finstit::ouverture_classe(TentativeVerrou t, const ReadStatus& noms,
                               const ReadStatus& options) {
  const std::string classe = "« " + nom_affiche(d_.classe_courante) + " »";
  std::vector<std::string> paragraphes;
  std::string legende;
  bool grave = false;
  if (t.tenu()) {
    garder_verrou(std::move(t.verrou));
  } else if (t.occupant) {
    paragraphes.push_back("La classe " + classe + " est déjà ouverte dans une autre gestion\n(" +
                          t.raison() + ").\n" + consultation);
    legende = "Lecture seule : classe ouverte sur l'ordinateur « " + t.occupant->hote + " »";
  } else {
    paragraphes.push_back("La classe " + classe +
                          " ne peut pas être réservée pour la modification\n(" + t.raison() +
                          ").\n" + consultation);
    legende = "Lecture seule : la classe ne peut pas être réservée";
    grave = true;
  }
  // A file that exists but cannot be read would be replaced by the save, and what it holds lost.
  // An empty roster holds nothing: it is said, and the class stays editable.
  for (const ReadStatus* s : {&noms, &options}) {
    if (s->ok()) continue;
    const std::optional<unsigned long long> taille = file_size(s->file);
    if (s == &noms && taille && *taille == 0) {
      paragraphes.push_back(
          s->message() + ".\nLa classe " + classe +
          " est montrée sans élève ; ce fichier sera réécrit à l'enregistrement.");
      continue;
    }
    grave = true;
    paragraphes.push_back(s->message() + ".\nLa classe " + classe +
                          " est affichée en lecture seule : ce fichier ne sera pas remplacé.\n"
                          "Réparez-le ou remplacez-le, puis choisissez de nouveau la classe.");
    if (legende.empty()) legende = "Lecture seule : " + s->file + " illisible";
  }
  if (!legende.empty()) mode_lecture_seule(legende);
  if (paragraphes.empty()) return;
  std::string texte;
  for (const std::string& p : paragraphes) texte += (texte.empty() ? "" : "\n\n") + p;
  if (grave)
    refus(texte);
  else
    information(texte);
}

void Finstit::mode_lecture_seule(const std::string& legende) {
  lecture_seule_ = legende;
  verrou_.rendre();
  Mverrou.set_enabled(false);
  activer({&Bnouveau2,      &Bvalider2,      &Bsupprimer2,
           &CmotdepasseM,   &TmotdepasseM,   &Cmotdepasse_enfant,
           &Oniv1,          &Oniv2,          &Oniv3,
           &Oniv4,          &Tmotdepasse,    &Cvoir_motdepasse,
           &Bnouveau_eleve, &Bvalider,       &Bsupprimer,
           &Option5,        &Tnbx,           &Ttps,
           &Ctps,           &Ctoutes,        &Tseuil,
           &Oreflexion1,    &Oreflexion2,    &Oreflexion3,
           &Lensemble,      &Bepreuve,       &Tepreuve_nb,
           &Tepreuve_tps,   &Tepreuve_pause, &Freglages},
          false);
  for (int t = 1; t <= 9; ++t) C[t]->set_enabled(false);
  Electure.set_caption(legende);
  Electure.set_left((width() - Electure.width()) / 2);
  Electure.show();
  etat_commandes_annee();
}

void Finstit::fin_lecture_seule() {
  if (!lecture_seule()) return;
  lecture_seule_.clear();
  Electure.hide();
  // The pupils' controls follow the pupils shown, the time field "Temps illimité": both are set
  // again by the loading that follows.
  activer({&Bnouveau2, &Bvalider2, &Bsupprimer2, &CmotdepasseM, &TmotdepasseM, &Cmotdepasse_enfant,
           &Bnouveau_eleve, &Option5, &Tnbx, &Ctps, &Ctoutes, &Tseuil, &Lensemble},
          true);
  for (int t = 1; t <= 9; ++t) C[t]->set_enabled(true);
  etat_commandes_annee();
}

void Finstit::garder_verrou(Verrou v) {
  verrou_ = std::move(v);
  Mverrou.set_enabled(true);
}

bool Finstit::verrou_assure(std::string& raison) {
  if (verrou_.encore_tenu()) return true;
  // Taken over while this screen could not refresh it (a computer asleep): taken again when
  // nobody else holds it now.
  TentativeVerrou t = verrou_edition_classe(d_.classe_courante);
  if (!t.tenu()) {
    raison = t.raison();
    return false;
  }
  garder_verrou(std::move(t.verrou));
  return true;
}

void Finstit::Mverrou_Timer() {
  if (verrou_.tenu() && !verrou_.rafraichir()) {
    std::string raison;
    verrou_assure(raison);  // when it cannot be had, the next save says so
  }
  if (verrou_precedent_.tenu()) verrou_precedent_.rafraichir();
}

bool Finstit::prise_nouvelle_classe() {
  TentativeVerrou t = verrou_edition_classe(d_.nb_classes + 1);
  if (!t.tenu()) {
    refus("La nouvelle classe ne peut pas être créée maintenant\n(" + t.raison() +
          ").\nUne autre gestion crée peut-être une classe : réessayez dans un moment.");
    return false;
  }
  verrou_precedent_ = std::move(verrou_);
  suivi_precedent_ = std::exchange(suivi_, SuiviRoster{});
  garder_verrou(std::move(t.verrou));
  return true;
}

void Finstit::fin_creation(bool abandon) {
  if (abandon) {
    verrou_ = std::move(verrou_precedent_);
    suivi_ = std::exchange(suivi_precedent_, SuiviRoster{});
    Mverrou.set_enabled(verrou_.tenu());
    return;
  }
  verrou_precedent_.rendre();
  suivi_precedent_ = SuiviRoster{};
  suivi_ = SuiviRoster{};
}

bool Finstit::prise_classes_deplacees(std::vector<Verrou>& verrous) {
  // The number after the last class too: a class being created there would come after a gap.
  const int fin = std::min(d_.nb_classes + 1, max_classes);
  for (int i = d_.classe_courante + 1; i <= fin; ++i) {
    TentativeVerrou t = verrou_edition_classe(i);
    if (!t.tenu()) {
      const std::string pourquoi =
          i > d_.nb_classes ? "une nouvelle classe est en cours de création dans une autre gestion"
                            : "la classe « " + nom_affiche(i) +
                                  " », qui changerait de numéro, est ouverte dans une autre "
                                  "gestion";
      refus("La classe « " + nom_affiche(d_.classe_courante) +
            " » ne peut pas être supprimée maintenant :\n" + pourquoi + "\n(" + t.raison() + ").");
      return false;
    }
    verrous.push_back(std::move(t.verrou));
  }
  return true;
}

}  // namespace vimbalo
