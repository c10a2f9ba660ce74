// Each answer of a turn, kept for the fact file that the end of the turn writes.

#include <algorithm>
#include <cmath>

#include "data/faits/faits.h"
#include "play/fgenerale.h"

namespace vimbalo {

void Fgenerale::noter_tentative(IssueEssai issue) {
  if (facteur1 < 1 || facteur1 > 9 || facteur2 < 1 || facteur2 > 9) return;
  // Tenths rounded down: an answer in 2.96 s is "less than 3 seconds".
  const double secondes = std::max(0.0, s_.clock.monotonic() - debut_question);
  const int dixiemes = static_cast<int>(std::min(std::floor(secondes * 10 + 1e-6), 99999.0));
  const ui::Date jour = s_.clock.today();
  d_.tentatives_tour.push_back(
      {facteur1, facteur2, issue, dixiemes, date_faits(jour.year, jour.month, jour.day)});
}

}  // namespace vimbalo
