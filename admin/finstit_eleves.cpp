// The pupils of the current class: list, number bar, level, new pupil, name, deletion.

#include <algorithm>

#include "admin/finstit.h"
#include "data/fichiers/nombres.h"
#include "data/fichiers/textes.h"
#include "data/modele/prenoms.h"

namespace vimbalo {

void Finstit::affichage_eleves() {
  if (d_.premier_lancement) {
    Lprenom.clear();
    Lprenom.add_item("Créer d'abord une classe");
    d_.eleve_courant = 1;
    return;
  }
  Lprenom.clear();
  for (int i = 1; i <= d_.nb_eleves; ++i) Lprenom.add_item(d_.prenom[i]);
  // A class left before its first pupil has none: only "Nouveau" makes sense there.
  const bool des_eleves = d_.nb_eleves > 0;
  if (!d_.nouvelle_classe)
    activer({&Bvalider, &Bsupprimer, &BDnumero, &Oniv1, &Oniv2, &Oniv3, &Oniv4, &Tmotdepasse,
             &Cvoir_motdepasse, &Oreflexion1, &Oreflexion2, &Oreflexion3, &Freglages},
            des_eleves);
  if (!des_eleves) {
    d_.eleve_courant = 0;
    affichage_mot_de_passe_eleve();
    Enumero.set_caption("");
    BDnumero.set_range(1, 1);
    return;
  }
  selectionner(Lprenom, 0);
  BDnumero.set_range(1, d_.nb_eleves);
}

namespace {

// The level option of a pupil's stored level; a level that is not 1 to 4 changes nothing.
void choisir_niveau(const std::array<ui::OptionButton*, 5>& oniv, const std::string& niveau) {
  const long n = nombre(niveau);
  if (n >= 1 && n <= nb_niveaux) oniv[static_cast<std::size_t>(n)]->set_value(true);
}

}  // namespace

void Finstit::Lprenom_Click() {
  if (d_.premier_lancement || Lprenom.list_index() < 0) return;
  d_.eleve_courant = Lprenom.list_index();
  Enumero.set_caption(std::to_string(d_.eleve_courant + 1));
  BDnumero.set_value(d_.eleve_courant + 1);
  choisir_niveau(Oniv, d_.niveau_eleve[d_.eleve_courant + 1]);
  affichage_mot_de_passe_eleve();
}

void Finstit::affichage_mot_de_passe_eleve() {
  const bool eleve = d_.eleve_courant >= 0 && d_.eleve_courant < d_.nb_eleves;
  const EvenementsPropres propres(*this);
  Tmotdepasse.set_text(eleve ? d_.mot_de_passe_eleve[d_.eleve_courant + 1] : std::string());
  const std::string& r = eleve ? d_.reflexion_eleve[d_.eleve_courant + 1] : std::string();
  Oreflexion[r == "1.5" ? 2 : r == "2" ? 3 : 1]->set_value(true);
  affichage_reglages_eleve();
}

void Finstit::Oreflexion_Click(int choix) {
  if (evenement_propre_ || d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  static constexpr std::array<const char*, 4> valeurs{"", "1", "1.5", "2"};
  d_.reflexion_eleve[d_.eleve_courant + 1] = valeurs[static_cast<std::size_t>(choix)];
}

void Finstit::Tmotdepasse_Change() {
  if (evenement_propre_ || d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  auto& garde = d_.mot_de_passe_eleve[d_.eleve_courant + 1];
  const std::string t = Tmotdepasse.text();
  if (const auto probleme = probleme_mot_de_passe(t)) {
    refus(*probleme +
          "\nL'élève tape son mot de passe au clavier : choisissez des lettres, des chiffres ou "
          "d'autres signes du clavier.");
    affichage_mot_de_passe_eleve();
    Tmotdepasse.set_focus();
    return;
  }
  garde = t;
}

void Finstit::Cvoir_motdepasse_Click() {
  Tmotdepasse.set_password_char(Cvoir_motdepasse.value() ? '\0' : '*');
}

void Finstit::BDnumero_Change() {
  const int e = BDnumero.value() - 1;
  if (d_.premier_lancement || e < 0 || e >= d_.nb_eleves || e >= Lprenom.list_count()) return;
  d_.eleve_courant = e;
  Lprenom.set_text(Lprenom.list(e));
  Enumero.set_caption(std::to_string(e + 1));
  choisir_niveau(Oniv, d_.niveau_eleve[e + 1]);
  affichage_mot_de_passe_eleve();
}

void Finstit::Oniv_Click(int niveau) {
  if (d_.premier_lancement && !d_.nouvelle_classe) return;
  if (d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  d_.niveau_eleve[d_.eleve_courant + 1] = std::to_string(niveau);
}

void Finstit::Bnouveau_eleve_Click() {
  Bnouveau_eleve.set_enabled(false);
  if (d_.nb_eleves >= max_eleves_classe) {
    refus(
        "30 élèves par classe, c'est déjà beaucoup !\n"
        "Recréez une nouvelle classe et prévenez l'Administration\n"
        "car vous êtes en sur-effectif ;-)))");
    return;
  }
  if (d_.premier_lancement || d_.nouvelle_classe) Lprenom.set_fore_color(ui::black);
  Bvalider.set_enabled(true);
  Bvalider.set_default(true);
  if (!d_.premier_lancement && !d_.nouvelle_classe)
    activer({&Bsupprimer, &BDnumero, &Oniv1, &Oniv2, &Oniv3, &Oniv4, &Tmotdepasse,
             &Cvoir_motdepasse, &Oreflexion1, &Oreflexion2, &Oreflexion3, &Freglages},
            true);

  Lprenom.add_item("");
  ++d_.nb_eleves;
  d_.eleve_courant = d_.nb_eleves - 1;
  for (const ChampEleve champ : champs_ligne_eleve) (d_.*champ)[d_.nb_eleves].clear();
  for (const ReglageEleve& r : reglages_eleve) (d_.*r.valeurs)[d_.nb_eleves].clear();
  d_.niveau_eleve[d_.nb_eleves].assign(1, '1');
  suivi_.ligne_lue[static_cast<std::size_t>(d_.nb_eleves)] = 0;  // no line of the file yet

  Lprenom.set_text("");
  Oniv1.set_value(true);
  affichage_mot_de_passe_eleve();
  Enumero.set_caption(std::to_string(d_.nb_eleves));
  BDnumero.set_range(1, d_.nb_eleves);
  BDnumero.set_value(d_.nb_eleves);
  Lprenom.set_focus();
  Bvalider.set_default(true);
}

void Finstit::Bvalider_Click() {
  if (d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  const std::string t = Lprenom.text();
  std::vector<std::string> autres;
  for (int i = 1; i <= d_.nb_eleves; ++i)
    if (i != d_.eleve_courant + 1) autres.push_back(d_.prenom[i]);
  if (const auto r = refus_prenom(t, autres)) {
    switch (r->defaut) {
      case DefautPrenom::vide:
        refus("Il faut saisir un prénom \navant de cliquer sur valider !");
        return;
      case DefautPrenom::trop_long:
        refus("Un prénom ne peut pas dépasser " + std::to_string(lettres_max_prenom) +
              " lettres :\nil doit tenir sur l'écran de jeu.\nRaccourcissez-le avant de cliquer "
              "sur valider.");
        break;
      case DefautPrenom::caractere:
        refus(r->phrase + "\nCorrigez le prénom avant de cliquer sur valider.");
        break;
      case DefautPrenom::deja_pris:
        message_prenom_non_unique();
        break;
    }
    Lprenom.set_focus();
    return;
  }
  if (d_.premier_lancement || d_.nouvelle_classe) {
    etat_normal();
    information(
        "L'initialisation de la nouvelle classe est terminée.\n"
        "Vous devez maintenant saisir les autres prénoms\n"
        "et éventuellement définir les paramètres du jeu\n"
        "en fonction des niveaux des enfants.");
  }
  Frame1.set_fore_color(ui::black);
  d_.premier_lancement = false;
  d_.nouvelle_classe = false;
  nom_valide_ = false;

  Lprenom.set_item(d_.eleve_courant, t);
  Lprenom.set_text(t);
  d_.prenom[d_.eleve_courant + 1] = t;
  for (int k = 1; k <= nb_niveaux; ++k)
    if (Oniv[k]->value()) {
      d_.niveau_eleve[d_.eleve_courant + 1] = std::to_string(k);
      break;
    }
  Bnouveau_eleve.set_enabled(true);
}

void Finstit::message_prenom_non_unique() {
  refus(
      "Ce prenom n'est pas unique.\nPour différencier deux élèves,\n"
      "ajouter, par exemple, la première lettre du nom :\n\n"
      "Jean Tiravelle = jeant\nJean Brousquet = jeanb");
}

void Finstit::Bsupprimer_Click() {
  suppression_eleve();
  Bnouveau_eleve.set_enabled(true);
}

void Finstit::retirer_eleve(int slot) {
  // The line each pupil came from moves with the pupil; the removed pupil's is dropped.
  auto& ligne_lue = suivi_.ligne_lue;
  for (int i = slot; i < d_.nb_eleves; ++i) {
    for (const ChampEleve champ : champs_ligne_eleve) (d_.*champ)[i].swap((d_.*champ)[i + 1]);
    for (const ReglageEleve& r : reglages_eleve) (d_.*r.valeurs)[i].swap((d_.*r.valeurs)[i + 1]);
    ligne_lue[static_cast<std::size_t>(i)] = ligne_lue[static_cast<std::size_t>(i) + 1];
  }
  for (const ChampEleve champ : champs_ligne_eleve) (d_.*champ)[d_.nb_eleves].clear();
  for (const ReglageEleve& r : reglages_eleve) (d_.*r.valeurs)[d_.nb_eleves].clear();
  ligne_lue[static_cast<std::size_t>(d_.nb_eleves)] = 0;
  --d_.nb_eleves;
}

void Finstit::retrait_eleves_sans_prenom() {
  // A pupil of this visit always gets a first name at "Valider": an empty one was never
  // validated. A pupil read from the roster keeps his line, whatever it holds.
  bool retrait = false;
  for (int i = d_.nb_eleves; i >= 1; --i) {
    if (!d_.prenom[i].empty() || suivi_.ligne_lue[static_cast<std::size_t>(i)] != 0) continue;
    if (d_.eleve_courant >= i) --d_.eleve_courant;
    retirer_eleve(i);
    retrait = true;
  }
  if (!retrait || d_.premier_lancement) return;
  Lprenom.clear();
  for (int i = 1; i <= d_.nb_eleves; ++i) Lprenom.add_item(d_.prenom[i]);
  Bnouveau_eleve.set_enabled(true);
  if (d_.nb_eleves == 0) {
    d_.eleve_courant = 0;
    affichage_mot_de_passe_eleve();
    Lprenom.set_text("");
    Enumero.set_caption("");
    BDnumero.set_range(1, 1);
    return;
  }
  BDnumero.set_range(1, d_.nb_eleves);
  selectionner(Lprenom, std::max(0, std::min(d_.eleve_courant, d_.nb_eleves - 1)));
}

void Finstit::suppression_eleve() {
  if (d_.nb_eleves < 1 || d_.eleve_courant < 0 || d_.eleve_courant >= d_.nb_eleves) return;
  if (d_.nb_eleves == 1) {
    refus("Il faut au moins un élève !");
    return;
  }
  if (s_.messages.show(ui::attention("Voulez-vous vraiment supprimer ce prénom ?.",
                                     ui::Icon::question, ui::Buttons::yes_no, ui::Answer::no)) !=
      ui::Answer::yes)
    return;
  Lprenom.clear();
  retirer_eleve(d_.eleve_courant + 1);
  for (int i = 1; i <= d_.nb_eleves; ++i) Lprenom.add_item(d_.prenom[i]);
  selectionner(Lprenom, 0);
  Enumero.set_caption(std::to_string(d_.eleve_courant + 1));
  BDnumero.set_range(1, d_.nb_eleves);
  Lprenom.set_focus();
}

}  // namespace vimbalo
