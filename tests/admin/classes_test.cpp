// The class commands: refusals, renaming, new class, switching, deleting, and the master
// password that guards a class.

#include "banc_gestion.h"

namespace vimbalo::test {
namespace {

class Classes : public BancGestion {};

struct CasNomRefuse {
  const char* cas;
  const char* nom;
  const char* message;
  const char* texte_apres;
};

void PrintTo(const CasNomRefuse& c, std::ostream* os) { *os << '"' << c.nom << '"'; }

class NomDeClasseRefuse : public Classes, public ::testing::WithParamInterface<CasNomRefuse> {};

TEST_P(NomDeClasseRefuse, RienNeChange) {
  ecole();
  Finstit& f = ouvrir();
  f.Lclasse.set_text(GetParam().nom);
  f.Bvalider2.click();
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].substr(0, std::string(GetParam().message).size()), GetParam().message);
  EXPECT_EQ(fs_.messages.answers.size(), 0u);
  EXPECT_EQ(d_.nom_classe[1], "CP");
  EXPECT_EQ(f.Lclasse.list(0), "CP");
  EXPECT_EQ(f.Lclasse.text(), GetParam().texte_apres);
}

INSTANTIATE_TEST_SUITE_P(
    Refus, NomDeClasseRefuse,
    ::testing::Values(
        CasNomRefuse{"UneLettre", "A", "Le nom de la classe\ndoit avoir plus d'une lettre !", ""},
        CasNomRefuse{"UneLettreAccentuee", "É",
                     "Le nom de la classe\ndoit avoir plus d'une lettre !", ""},
        CasNomRefuse{"Vide", "", "Il faut saisir un nom de classe\navant de cliquer sur valider !",
                     ""},
        CasNomRefuse{"EnDouble", "CM2", "Cette classe n'est pas unique.", "CM2"},
        CasNomRefuse{"HorsDuCodage", "CE1 ☺", "Le caractère « ☺ » ne peut pas être enregistré.",
                     "CE1 ☺"}),
    [](const auto& info) { return std::string(info.param.cas); });

TEST_F(Classes, RenommerSousSonPropreNomOuUnAutreEnAutreCasse) {
  ecole();
  Finstit& f = ouvrir();
  f.Lclasse.set_text("CP");
  f.Bvalider2.click();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  f.Lclasse.set_text("cm2");
  f.Bvalider2.click();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(d_.nom_classe[1], "cm2");
  EXPECT_EQ(f.Lclasse.list(0), "cm2");
  // Only memory changed; the rename is written at the next save.
  EXPECT_EQ(octets("classes"), "CP\r\nCE1\r\nCM2\r\n");
}

TEST_F(Classes, AnnulerLaQuestionChangeQuandMemeDeClasseSansEnregistrer) {
  ecole();
  Finstit& f = ouvrir();
  f.Lprenom.set_text("Paulo");
  f.Bvalider.click();
  const std::string avant = octets("classe.001");
  fs_.messages.answers.push_back(ui::Answer::cancel);
  f.Lclasse.set_list_index(2);
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].text,
            "Vous allez changer de classe.\nVoulez-vous sauvegarder les paramètres de cette "
            "classe ?");
  EXPECT_EQ(fs_.messages.shown[0].default_answer, ui::Answer::cancel);
  EXPECT_EQ(d_.classe_courante, 3);
  EXPECT_EQ(f.Lprenom.list_count(), 3);
  EXPECT_EQ(f.Lprenom.text(), "Hugo");
  EXPECT_EQ(f.Tnbx.text(), "3");
  EXPECT_EQ(octets("classe.001"), avant);

  // Yes saves the class that is left.
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Lprenom.set_text("Hugues");
  f.Bvalider.click();
  f.Lclasse.set_list_index(1);
  EXPECT_EQ(d_.classe_courante, 2);
  EXPECT_EQ(octets("classe.003").substr(0, 10), "zz\r\nHugues");
}

TEST_F(Classes, OnzeClassesSontRefusees) {
  classes({"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"});
  Finstit& f = ouvrir();
  f.Bnouveau2.click();
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].find("10 classes"), std::string::npos);
  EXPECT_EQ(d_.nb_classes, 10);
  EXPECT_FALSE(d_.nouvelle_classe);
  EXPECT_TRUE(f.Frame1.visible());
}

TEST_F(Classes, ChoisirUneClassePendantLeNommageTermineLaCreationSansViderPersonne) {
  ecole();
  Finstit& f = ouvrir();
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Bnouveau2.click();
  EXPECT_EQ(d_.nb_classes, 4);
  EXPECT_FALSE(f.Frame1.visible());
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(1);  // CE1, while the new class has no name
  EXPECT_FALSE(d_.nouvelle_classe);
  EXPECT_EQ(d_.nb_classes, 3);
  EXPECT_EQ(f.Lclasse.list_count(), 3);
  EXPECT_EQ(d_.classe_courante, 2);
  // The list shows the class picked, the one now loaded.
  EXPECT_EQ(f.Lclasse.list_index(), 1);
  EXPECT_EQ(f.Lclasse.text(), "CE1");
  EXPECT_TRUE(f.Frame1.visible() && f.Frame3.visible());
  // A following "Valider" only renames CE1; its pupil stays.
  messages();
  f.Bvalider2.click();
  EXPECT_EQ(messages(), std::vector<std::string>{});
  EXPECT_EQ(d_.nom_classe[2], "CE1");
  EXPECT_EQ(d_.nb_eleves, 1);
  EXPECT_EQ(d_.prenom[1], "Zoé");
  EXPECT_TRUE(f.Frame1.visible());
}

TEST_F(Classes, NouvelleClasseAvecLesParametresDeLaPrecedenteEtSansSesFichiers) {
  ecole();
  ecrire("record1.004", {"records 100% niveau 1", "Vieux,12"});
  Finstit& f = ouvrir();
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Bnouveau2.click();
  EXPECT_FALSE(existe("record1.004"));
  EXPECT_TRUE(existe("record1.004.supprimee"));
  f.Lclasse.set_text("CM1");
  f.Bvalider2.click();
  EXPECT_EQ(d_.nb_eleves, 0);
  f.Bnouveau_eleve.click();
  f.Lprenom.set_text("Inès");
  f.Bvalider.click();
  f.Bretour.click();
  EXPECT_EQ(octets("classes"), "CP\r\nCE1\r\nCM2\r\nCM1\r\n");
  EXPECT_EQ(octets("classe.004"), "zz\r\nInès,,1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(octets("options.004"), octets("options.001"));
  EXPECT_EQ(octets("classe.001").substr(0, 8), "zz\r\nPaul");
}

TEST_F(Classes, SupprimerLaClasse2DeTroisLesFichiersSuiventLeursClasses) {
  ecole();
  ecrire("record2.003", {"records 100% niveau 2", "Tom,44"});
  const std::string roster3 = octets("classe.003");
  const std::string options3 = octets("options.003");
  const std::string roster2 = octets("classe.002");
  Finstit& f = ouvrir();
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(1);
  messages();
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Bsupprimer2.click();
  ASSERT_EQ(fs_.messages.shown.size(), 1u);
  EXPECT_EQ(fs_.messages.shown[0].text, "Voulez-vous vraiment supprimer cette classe ?.");
  EXPECT_EQ(fs_.messages.shown[0].default_answer, ui::Answer::no);

  EXPECT_EQ(d_.nb_classes, 2);
  EXPECT_EQ(f.Lclasse.list_count(), 2);
  EXPECT_EQ(f.Lclasse.list(1), "CM2");
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lclasse.text(), "CP");
  EXPECT_EQ(f.Lprenom.text(), "Paul");
  EXPECT_EQ(octets("classes"), "CP\r\nCM2\r\n");
  EXPECT_EQ(octets("classe.002"), roster3);
  EXPECT_EQ(octets("options.002"), options3);
  EXPECT_EQ(octets("record2.002"), "records 100% niveau 2\r\nTom,44\r\n");
  EXPECT_EQ(octets("classe.002.supprimee"), roster2);
  EXPECT_FALSE(existe("classe.003"));

  // The former class 3 opens with its own pupils under its new number.
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(1);
  EXPECT_EQ(f.Lprenom.list_count(), 3);
  EXPECT_EQ(f.Lprenom.list(2), "Tom");
}

TEST_F(Classes, NeSupprimePasLaSeuleClasseNiSansOui) {
  classes({"CP"});
  roster(1, {"Paul,,1,0,0,0,0,0,0"});
  options(1, {});
  Finstit& f = ouvrir();
  f.Bsupprimer2.click();
  EXPECT_EQ(messages(), std::vector<std::string>{"Il faut au moins une classe !"});
  EXPECT_EQ(d_.nb_classes, 1);
  EXPECT_EQ(octets("classes"), "CP\r\n");
}

// The master password of a class guards it at this screen too.
class Garde : public Classes {
 protected:
  void SetUp() override {
    ecole();
    Options o = options_banc();
    o.maitre = "Clé7";
    o.nbx = {"", "9", "9", "9", "9"};
    options(3, o);
  }
};

TEST_F(Garde, UnMauvaisMotDePasseLaisseLaClasseAffichee) {
  Finstit& f = ouvrir();
  fs_.messages.passwords.push_back("cle7");
  f.Lclasse.set_list_index(2);
  EXPECT_EQ(fs_.beeper.beeps, 1);
  EXPECT_EQ(fs_.messages.password_prompts.size(), 1u);
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(f.Lclasse.text(), "CP");
  EXPECT_EQ(f.Lclasse.list_index(), 0);
  EXPECT_EQ(f.Lprenom.text(), "Paul");
  EXPECT_TRUE(d_.classes_ouvertes.empty());

  messages();
  f.Lclasse.set_list_index(2);  // the prompt cancelled
  EXPECT_EQ(d_.classe_courante, 1);
  EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(Garde, LeBonMotDePasseEnAutreCasseOuvreLaClasse) {
  Finstit& f = ouvrir();
  fs_.messages.passwords.push_back("cLÉ7");
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(2);
  EXPECT_EQ(fs_.beeper.beeps, 0);
  EXPECT_EQ(d_.classe_courante, 3);
  EXPECT_EQ(d_.classes_ouvertes, (ClassesOuvertes{{"CM2", "Clé7"}}));
  EXPECT_EQ(f.Tnbx.text(), "9");
  EXPECT_TRUE(f.CmotdepasseM.value());
  EXPECT_EQ(f.TmotdepasseM.text(), "Clé7");
  // Once typed, the class opens again without asking during this visit.
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(0);
  fs_.messages.answers.push_back(ui::Answer::no);
  f.Lclasse.set_list_index(2);
  EXPECT_EQ(fs_.messages.password_prompts.size(), 1u);
  EXPECT_EQ(d_.classe_courante, 3);
  // Back to the game forgets it.
  f.Bretour.click();
  EXPECT_TRUE(d_.classes_ouvertes.empty());
}

TEST_F(Garde, LOuvertureEviteUneClasse1Gardee) {
  Options o = options_banc();
  o.maitre = "abc";
  options(1, o);
  d_.classe_courante = 3;
  d_.classes_ouvertes = {{"CM2", "Clé7"}};  // typed at the gate
  Finstit& f = ouvrir();
  EXPECT_EQ(d_.classe_courante, 3);
  EXPECT_EQ(f.Lclasse.text(), "CM2");
  EXPECT_EQ(f.Lprenom.text(), "Hugo");
  EXPECT_EQ(fs_.messages.password_prompts.size(), 0u);
}

TEST_F(Garde, ApresUneSuppressionLaClasseGardeeNEstPasMontree) {
  Options o = options_banc();
  o.maitre = "abc";
  options(1, o);
  d_.classe_courante = 2;
  Finstit& f = ouvrir();
  ASSERT_EQ(d_.classe_courante, 2);
  fs_.messages.answers.push_back(ui::Answer::yes);
  f.Bsupprimer2.click();
  // Class 1 is guarded and was not typed; the former class 3 (guarded too, "Clé7") was not
  // either: the password of class 1 is asked, and a refusal hands back to the game.
  EXPECT_EQ(fs_.messages.password_prompts.size(), 1u);
  EXPECT_EQ(nav_.retour, 1);
  EXPECT_EQ(octets("classes"), "CP\r\nCM2\r\n");
}

}  // namespace
}  // namespace vimbalo::test
