#pragma once

namespace vimbalo {

// What the master-password gate asks of the program around it; app/ answers.
class NavigationPorte {
 public:
  virtual ~NavigationPorte() = default;
  // The right password was typed: the play screen is unloaded and the administration opens.
  virtual void ouvrir_gestion() = 0;
};

}  // namespace vimbalo
