#include <gtest/gtest.h>

#include <QApplication>

#include "ui/application.h"

// Listing the tests needs no display; running them needs the application object.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::install_font_substitutions();
  return RUN_ALL_TESTS();
}
