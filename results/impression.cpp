#include "results/impression.h"

#include <vector>

#include "results/textes_resultats.h"
#include "ui/documents.h"
#include "vimbalo/version.h"

namespace vimbalo {

void imprimer_sans(ui::Window& fenetre, ui::Services& s, const ui::Page& page,
                   std::initializer_list<ui::Control*> controles) {
  std::vector<ui::Control*> caches;
  for (ui::Control* b : controles) {
    if (!b->visible()) continue;
    b->hide();
    caches.push_back(b);
  }
  const ui::PrintResult r = s.printer.print(fenetre, page);
  for (ui::Control* b : caches) b->show();

  using Outcome = ui::PrintResult::Outcome;
  if (r.outcome == Outcome::printed) return;
  const std::string pourquoi = "La page n'a pas été imprimée : " + r.reason + ".";
  if (r.outcome == Outcome::saved_as_pdf) {
    s.messages.show(
        ui::attention(pourquoi + "\nElle a été enregistrée dans le fichier :\n" + r.pdf_path,
                      ui::Icon::information));
    return;
  }
  const std::string ou = r.pdf_path.empty() ? "" : " " + r.pdf_path;
  s.messages.show(ui::attention(pourquoi + "\nElle n'a pas pu non plus être enregistrée en PDF" +
                                    ou + " :\n" + r.pdf_reason + ".",
                                ui::Icon::critical));
}

void enregistrer_export(ui::Services& s, const std::string& nom, const std::string& extension,
                        const std::string& contenu) {
  const ui::SavedDocument r = ui::save_document(nom, extension, contenu);
  if (r.saved) {
    s.messages.show({"Les résultats de la classe ont été enregistrés dans le fichier :\n" + r.path,
                     titre_fenetre, ui::Icon::information, ui::Buttons::ok, ui::Answer::ok});
    return;
  }
  const std::string ou = r.path.empty() ? "" : " " + r.path;
  s.messages.show(ui::attention(
      "Les résultats de la classe n'ont pas pu être enregistrés" + ou + " :\n" + r.reason + ".",
      ui::Icon::critical));
}

std::string imprime_le(ui::Services& s) {
  const ui::Date jour = s.clock.today();
  return vimbalo::imprime_le(jour.weekday, jour.day, jour.month, jour.year, s.clock.time_of_day());
}

std::string maintenant(ui::Services& s) {
  const ui::Date jour = s.clock.today();
  return horodatage(jour.year, jour.month, jour.day, s.clock.time_of_day());
}

}  // namespace vimbalo
