// The pupils of a class: new pupil, name, level, number bar, deletion, and the refusals.

#include "banc_gestion.h"

namespace vimbalo::test {
namespace {

class Eleves : public BancGestion {};

TEST_F(Eleves, NouveauValiderEtNiveau) {
  ecole();
  Finstit& f = ouvrir();
  f.Bnouveau_eleve.click();
  EXPECT_FALSE(f.Bnouveau_eleve.enabled());
  EXPECT_TRUE(f.Bvalider.is_default());
  EXPECT_EQ(d_.nb_eleves, 3);
  EXPECT_EQ(f.Enumero.caption(), "3");
  EXPECT_EQ(f.BDnumero.value(), 3);
  EXPECT_TRUE(f.Oniv1.value());
  f.Lprenom.set_text("Léane");
  f.Bvalider.click();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_TRUE(f.Bnouveau_eleve.enabled());
  f.Oniv3.set_value(true);
  EXPECT_EQ(d_.prenom[3], "Léane");
  EXPECT_EQ(d_.niveau_eleve[3], "3");
  EXPECT_EQ(f.Lprenom.list(2), "Léane");

  // The number bar shows pupil 2 with its level.
  f.BDnumero.set_value(2);
  EXPECT_EQ(f.Lprenom.text(), "Léa");
  EXPECT_TRUE(f.Oniv2.value());
  // Validating a pupil under its own name is accepted.
  f.Bvalider.click();
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

struct CasPrenomRefuse {
  const char* cas;
  const char* prenom;
  const char* debut_message;
};

class PrenomRefuse : public Eleves, public ::testing::WithParamInterface<CasPrenomRefuse> {};

TEST_P(PrenomRefuse, RienNeChange) {
  ecole();
  Finstit& f = ouvrir();
  f.BDnumero.set_value(2);
  f.Lprenom.set_text(GetParam().prenom);
  f.Bvalider.click();
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].substr(0, std::string(GetParam().debut_message).size()), GetParam().debut_message);
  EXPECT_EQ(d_.prenom[2], "Léa");
  EXPECT_EQ(f.Lprenom.list(1), "Léa");
}

const std::string cinq_mille_lettres(5000, 'a');

INSTANTIATE_TEST_SUITE_P(
    Refus, PrenomRefuse,
    ::testing::Values(
        CasPrenomRefuse{"Vide", "", "Il faut saisir un prénom \navant de cliquer sur valider !"},
        CasPrenomRefuse{"EnDouble", "Paul", "Ce prenom n'est pas unique.\nPour différencier"},
        // Case and the apostrophe's form do not tell two pupils apart on the play screen.
        CasPrenomRefuse{"EnDoubleEnAutreCasse", "PAUL", "Ce prenom n'est pas unique.\nPour"},
        CasPrenomRefuse{"EnDoubleAvecBlancs", " paul ", "Ce prenom n'est pas unique.\nPour"},
        CasPrenomRefuse{"QueDesBlancs", "   ", "Il faut saisir un prénom \navant de cliquer"},
        CasPrenomRefuse{"Controle",
                        "Lé\x07"
                        "a",
                        "Ce prénom contient un caractère invisible"},
        CasPrenomRefuse{"CesureInvisible",
                        "Lé\xC2\xAD"
                        "a",
                        "Ce prénom contient un caractère"},
        CasPrenomRefuse{"CinqMilleLettres", cinq_mille_lettres.c_str(),
                        "Un prénom ne peut pas dépasser 20 lettres :"},
        CasPrenomRefuse{"Virgule", "Léa,B", "Un prénom ne peut pas contenir de virgule."},
        CasPrenomRefuse{"HorsDuCodage", "Łucja",
                        "Le caractère « Ł » ne peut pas être enregistré."}),
    [](const auto& info) { return std::string(info.param.cas); });

TEST_F(Eleves, Le31eEleveEstRefuse) {
  classes({"CM2"});
  std::vector<std::string> lignes;
  for (int i = 1; i <= 30; ++i) lignes.push_back("E" + std::to_string(i) + ",,1,0,0,0,0,0,0");
  roster(1, lignes);
  options(1, {});
  Finstit& f = ouvrir();
  f.Bnouveau_eleve.click();
  ASSERT_EQ(messages(),
            std::vector<std::string>{"30 élèves par classe, c'est déjà beaucoup !\n"
                                     "Recréez une nouvelle classe et prévenez l'Administration\n"
                                     "car vous êtes en sur-effectif ;-)))"});
  EXPECT_EQ(d_.nb_eleves, 30);
  EXPECT_EQ(f.Lprenom.list_count(), 30);
  EXPECT_FALSE(f.Bnouveau_eleve.enabled());
  // Deleting one gives the button back.
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Bsupprimer.click();
  EXPECT_TRUE(f.Bnouveau_eleve.enabled());
  f.Bnouveau_eleve.click();
  EXPECT_EQ(d_.nb_eleves, 30);
}

TEST_F(Eleves, SupprimerLEleve2DeTroisGardeLeDossierDuTroisieme) {
  ecole();
  Finstit& f = ouvrir();
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(2);
  ecrire("classe.003",
         {"zz", "Hugo,,4,0,0,0,0,0,0", "Inès,x,1,1,0,0,0,0,0", "Tom,, 2, 5, 3, 80, 41, 6, 22"});
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(0);
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(2);
  messages();
  f.BDnumero.set_value(2);
  f.Bsupprimer.click();  // No is the default
  EXPECT_EQ(d_.nb_eleves, 3);
  EXPECT_EQ(messages(), std::vector<std::string>{"Voulez-vous vraiment supprimer ce prénom ?."});
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Bsupprimer.click();
  EXPECT_EQ(d_.nb_eleves, 2);
  EXPECT_EQ(d_.prenom[2], "Tom");
  EXPECT_EQ(d_.niveau_eleve[2], " 2");
  EXPECT_EQ(d_.temps_multi[2], " 22");
  EXPECT_EQ(d_.prenom[3], "");
  EXPECT_EQ(f.Lprenom.text(), "Hugo");
  EXPECT_EQ(f.Lprenom.list_count(), 2);
  f.Bretour.click();
  EXPECT_EQ(octets("classe.003"), "zz\r\nHugo,,4,0,0,0,0,0,0\r\nTom,, 2, 5, 3, 80, 41, 6, 22\r\n");
}

TEST_F(Eleves, IlFautAuMoinsUnEleve) {
  ecole();
  Finstit& f = ouvrir();
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(1);
  messages();
  f.Bsupprimer.click();
  EXPECT_EQ(messages(), std::vector<std::string>{"Il faut au moins un élève !"});
  EXPECT_EQ(d_.nb_eleves, 1);
}

}  // namespace
}  // namespace vimbalo::test
