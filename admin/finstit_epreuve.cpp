// «L'épreuve» of the class: its settings, opened for the pupils and closed, at the foot of the
// game parameters. Opening and closing are written at once, under the folder's lock: the
// pupils of the other computers see them at their next game choice.

#include <string>

#include "admin/finstit.h"
#include "data/epreuve/epreuve.h"
#include "data/fichiers/nombres.h"
#include "ui/plain_label.h"

namespace vimbalo {

namespace {

constexpr int haut_reglages = 5310;
constexpr int haut_tables = 5730;
constexpr int pas_tables = 540;
constexpr int largeur_bouton = 1800;
constexpr int gauche = 240;

void texte(ui::Label& l, const std::string& legende, int x, int y) {
  ui::plain_label(l, legende, ui::Font{"Arial", 10});
  l.set_position(x, y + 40);
}

// A whole number from lo to hi typed in the field, else nullopt.
std::optional<int> valeur(const ui::TextBox& t, int lo, int hi) {
  const std::string s = t.text();
  if (s.empty() || s.size() > 3 || s.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const long v = nombre(s);
  if (v < lo || v > hi) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

void Finstit::creation_epreuve() {
  // The button names the check; its settings follow it on the row, its tables below.
  Bepreuve.set_font(ui::Font{"Arial", 10});
  Bepreuve.move(gauche, haut_reglages - 15, largeur_bouton, 390);
  Bepreuve.on_click([this] { Bepreuve_Click(); });
  int x = gauche + largeur_bouton + 150;
  const auto champ = [&](ui::TextBox& t, std::string& avant, ui::Label& suite,
                         const std::string& legende) {
    t.set_font(ui::Font{"Arial", 10});
    t.set_max_length(2);
    t.move(x, haut_reglages, 420, 360);
    t.set_label(suite);
    t.on_key_down([&t, &avant](int, int) { avant = t.text(); });
    t.on_key_up([this, &t, &avant](int key, int) {
      touche_champ(t, key, avant);
      avant = t.text();
    });
    texte(suite, legende, x + 420 + 90, haut_reglages);
    x += 420 + 90 + suite.width() + 120;
  };
  champ(Tepreuve_nb, avant_tepreuve_[0], Eepreuve_nb, "questions,");
  champ(Tepreuve_tps, avant_tepreuve_[1], Eepreuve_tps, "s, pause");
  champ(Tepreuve_pause, avant_tepreuve_[2], Eepreuve_pause, "s");
  Tepreuve_nb.set_accessible_name("Nombre de questions de l'épreuve");
  Tepreuve_tps.set_accessible_name("Secondes par question de l'épreuve");
  Tepreuve_pause.set_accessible_name("Pause entre deux questions de l'épreuve");
  texte(Eepreuve, "Tables :", gauche, haut_tables);
  for (int t = 1; t <= 9; ++t) {
    auto c = std::make_unique<ui::CheckBox>(Frame3, "Cepreuve_" + std::to_string(t));
    c->set_caption(std::to_string(t));
    c->set_font(ui::Font{"Arial", 10});
    c->move(gauche + Eepreuve.width() + 240 + (t - 1) * pas_tables, haut_tables + 15,
            pas_tables - 60, 330);
    Cepreuve[static_cast<std::size_t>(t)] = std::move(c);
  }
  affichage_epreuve(ReglageEpreuve{}, false);
}

void Finstit::affichage_epreuve(const ReglageEpreuve& r, bool ouverte) {
  Tepreuve_nb.set_text(std::to_string(r.nb_questions));
  Tepreuve_tps.set_text(std::to_string(r.secondes));
  Tepreuve_pause.set_text(std::to_string(r.pause));
  for (int t = 1; t <= 9; ++t) {
    ui::CheckBox& c = *Cepreuve[static_cast<std::size_t>(t)];
    c.set_value(r.tables[static_cast<std::size_t>(t)] ? 1 : 0);
    c.set_enabled(!ouverte && !lecture_seule());
  }
  for (ui::TextBox* t : {&Tepreuve_nb, &Tepreuve_tps, &Tepreuve_pause})
    t->set_enabled(!ouverte && !lecture_seule());
  Bepreuve.set_caption(ouverte ? "Fermer l'épreuve" : "Ouvrir l'épreuve");
  Bepreuve.set_enabled(!lecture_seule());
}

void Finstit::init_epreuve() {
  const LectureEpreuve lu = lecture_epreuve(d_.classe_courante);
  if (const OuvertureEpreuve* o = lu.fichier.ouverte()) {
    affichage_epreuve(o->reglage, true);
  } else {
    // The settings of the last check, for the next one.
    affichage_epreuve(
        lu.fichier.ouvertures.empty() ? ReglageEpreuve{} : lu.fichier.ouvertures.back().reglage,
        false);
  }
}

void Finstit::Bepreuve_Click() {
  if (lecture_seule()) return;
  const LectureEpreuve lu = lecture_epreuve(d_.classe_courante);
  if (!lu.ecrivable()) {
    refus("Le fichier des épreuves de cette classe ne peut pas être lu : " + lu.raison + ".");
    return;
  }
  if (lu.fichier.ouverte()) {
    if (s_.messages.show(ui::attention(
            "Fermer l'épreuve ?\nLes élèves qui ne l'ont pas encore passée ne "
            "pourront plus la passer.",
            ui::Icon::question, ui::Buttons::yes_no, ui::Answer::no)) != ui::Answer::yes)
      return;
    if (const WriteStatus s = fermeture_epreuve(d_.classe_courante); !s.ok()) {
      refus("L'épreuve n'a pas pu être fermée.\n" + s.message());
      return;
    }
    init_epreuve();
    return;
  }
  ReglageEpreuve r;
  const auto nb = valeur(Tepreuve_nb, 1, max_questions_epreuve);
  const auto tps = valeur(Tepreuve_tps, 1, max_secondes_epreuve);
  const auto pause = valeur(Tepreuve_pause, 0, max_pause_epreuve);
  if (!nb || !tps || !pause) {
    refus("L'épreuve compte de 1 à " + std::to_string(max_questions_epreuve) +
          " questions, de 1 à " + std::to_string(max_secondes_epreuve) +
          " secondes chacune, et une pause de 0 à " + std::to_string(max_pause_epreuve) +
          " secondes entre deux questions.");
    return;
  }
  r.nb_questions = *nb;
  r.secondes = *tps;
  r.pause = *pause;
  bool une_table = false;
  for (int t = 1; t <= 9; ++t) {
    r.tables[static_cast<std::size_t>(t)] = Cepreuve[static_cast<std::size_t>(t)]->value() == 1;
    une_table = une_table || r.tables[static_cast<std::size_t>(t)];
  }
  if (!une_table) {
    refus("Cochez au moins une table pour l'épreuve.");
    return;
  }
  const ui::Date j = s_.clock.today();
  const WriteStatus s = ouverture_epreuve(
      d_.classe_courante, r, moment_epreuve(j.year, j.month, j.day, s_.clock.time_of_day()),
      [this] { return s_.random.next(); });
  if (!s.ok()) {
    refus("L'épreuve n'a pas pu être ouverte.\n" + s.message());
    return;
  }
  init_epreuve();
  information(
      "L'épreuve est ouverte.\nChaque élève la trouve une fois sur l'écran du choix "
      "du jeu, jusqu'à ce que vous la fermiez.");
}

}  // namespace vimbalo
