#pragma once

namespace vimbalo {

// What the master-password gate asks of the program around it; app/ answers.
class NavigationPorte {
 public:
  virtual ~NavigationPorte() = default;
  // The right password of `classe` was typed: the play screen is unloaded and the administration
  // opens on that class.
  virtual void ouvrir_gestion_classe(int classe) = 0;
};

}  // namespace vimbalo
