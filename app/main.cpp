#include "app/programme.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  ui::Application application(argc, argv);
  vimbalo::Programme programme(application);
  programme.demarrer();
  if (programme.termine()) return 0;
  return application.run();
}
