#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMetaObject>
#include <QScreen>
#include <QTranslator>
#include <algorithm>
#include <thread>

#ifdef VIMBALO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "ui/geometry.h"
#include "ui/qt_convert.h"

namespace ui {

namespace {

// Fontconfig reads its configuration and its cache of the installed fonts the first time a font
// is asked for, on the way to the first frame, and none of that needs the display: it is read on
// a thread of its own while Qt connects to the display, and is there when the first caption asks
// for its font.
std::unique_ptr<QApplication> with_fonts_read(int& argc, char** argv) {
#ifdef VIMBALO_FONTCONFIG
  // Joined on the way out, the application made.
  std::jthread fonts([] { FcInit(); });
  return std::make_unique<QApplication>(argc, argv);
#else
  return std::make_unique<QApplication>(argc, argv);
#endif
}

// The fonts laid in the fonts/ folder beside the program, added for this process: the Windows
// installation carries there the letters a Debian system installs as packages. No such folder
// beside an installed Linux program.
void add_fonts_beside_program() {
  const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  if (!folder.exists()) return;
  for (const QString& name :
       folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
    QFontDatabase::addApplicationFont(folder.filePath(name));
}

}  // namespace

Application::Application(int& argc, char** argv) : app_(with_fonts_read(argc, argv)) {
  // Windows are hidden while they unload and the next one opens: the program ends when the
  // navigation says so (quit()), not when Qt sees no window for a moment.
  QApplication::setQuitOnLastWindowClosed(false);
  add_fonts_beside_program();
  install_font_substitutions();
  // The program speaks French whatever the desktop's language: Qt's own buttons too.
  auto* translator = new QTranslator(app_.get());
  if (translator->load(QStringLiteral("qtbase_fr"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  }
}

Application::~Application() = default;

int Application::run() { return app_->exec(); }

// exit() rather than quit(): quit() would first ask the windows to close, and ours answer a close
// by unloading.
void Application::quit() { QCoreApplication::exit(0); }

double Application::fitting_scale(int width_twips, int height_twips) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || width_twips <= 0 || height_twips <= 0) return 1.0;
  const QRect area = screen->availableGeometry();
  const double width_px = static_cast<double>(width_twips) / twips_per_pixel;
  const double height_px = static_cast<double>(height_twips) / twips_per_pixel;
  // One pixel more for the frame of a window without title bar.
  const double scale = std::min((area.width() - 1) / width_px, area.height() / height_px);
  return std::max(0.5, scale);
}

void post(std::function<void()> task) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(
      app, [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

void install_font_substitutions() {
  for (const char* family : {"Arial", "MS Sans Serif"}) {
    QFont::insertSubstitution(QString::fromLatin1(family), detail::font_family(family));
  }
}

std::string family_in_use(const std::string& family) {
  return detail::font_family(family).toStdString();
}

bool font_installed(const std::string& family) {
  return QFontDatabase::families().contains(QString::fromStdString(family));
}

}  // namespace ui
