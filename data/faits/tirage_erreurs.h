#pragma once

#include <functional>
#include <vector>

namespace vimbalo {

// One multiplication a × b: b is the table (the second factor shown), a the other factor.
struct Multiplication {
  int a = 1;
  int b = 1;
  friend bool operator==(const Multiplication&, const Multiplication&) = default;
};

// Where a multiplication stands for the drill on a pupil's own mistakes, from his recent
// attempts at it.
enum class Priorite {
  pas_sue,      // the last attempt was wrong or timed out
  lente,        // right lately, but slower than the class's threshold
  a_confirmer,  // right and quick, but not yet three times in a row
  a_revoir,     // known, but not asked for several days
  sue,          // known and asked lately
  jamais,       // never asked
};

// A multiplication of the pupil's level and its standing.
struct Candidat {
  Multiplication fait;
  Priorite priorite = Priorite::jamais;
};

// Draws the multiplications of a turn on the pupil's own mistakes. About three questions in four
// come from what he does not know well yet, the facts not known weighing most, then the slow
// ones, then the ones to be confirmed and the known ones due for review; the fourth comes from what
// he knows, so that the turn is not all failure. The same multiplication never comes twice in a
// row, and one missed during the turn comes back two to four questions later.
//
// `hasard` gives values uniform in [0, 1): the play screen passes its random service, tests a
// fixed sequence.
class TirageErreurs {
 public:
  using Hasard = std::function<double()>;

  // Weights of a draw among the facts to work on.
  static constexpr int poids_pas_sue = 4;
  static constexpr int poids_lente = 2;
  static constexpr int poids_a_revoir = 1;
  static constexpr int poids_a_confirmer = 1;  // as a known fact due for review
  // Share of the questions taken among the facts already known (or never asked).
  static constexpr double part_des_sues = 0.25;

  explicit TirageErreurs(std::vector<Candidat> candidats);

  // Nothing not known, slow or due for review: a pupil who has not played yet, or who knows
  // everything he was asked lately. The turn is then not worth playing.
  bool rien_a_revoir() const;

  // The next multiplication to ask.
  Multiplication suivante(const Hasard& hasard);

  // What the pupil answered to the multiplication just asked. A miss brings it back two to four
  // questions later and makes it a fact not known for the rest of the turn.
  void reponse(bool juste, const Hasard& hasard);

 private:
  struct Retour {
    Multiplication fait;
    int question;  // rank of the question where it comes back
  };

  Multiplication tirer(const Hasard& hasard) const;
  bool interdit(const Multiplication& m) const;

  std::vector<Candidat> candidats_;
  std::vector<Retour> retours_;
  Multiplication derniere_{0, 0};
  int question_ = 0;  // questions asked so far
};

}  // namespace vimbalo
