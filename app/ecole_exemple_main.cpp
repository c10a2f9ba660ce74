#include <cstdio>

#include "app/ecole_exemple.h"

// Prepares the sample school in the current folder (used by the start script and the
// end-to-end tests).
int main() {
  const auto status = vimbalo::creer_ecole_exemple();
  if (!status.ok()) {
    std::fprintf(stderr, "%s\n", status.message().c_str());
    return 1;
  }
  return 0;
}
