// A Qt Widgets window built for Windows: it shows what it runs on, takes typed text, and on
// Escape writes that text (and the platform, the style, Qt's version and the language of Qt's own
// buttons) to sortie.txt in the current folder, then quits. Like the program, it takes a folder
// as its one argument and makes it the current folder first. scripts/windows.sh types into it
// under wine and reads the file back: the window was shown, got real key events and found its
// DLLs, plugins and translation; started from the installer's Start-menu entry, it also shows
// that the entry hands the data folder over.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStyle>
#include <QTextStream>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class FenetreEssai : public QWidget {
 public:
  FenetreEssai() {
    setWindowTitle(QStringLiteral("Vimbalo — essai Windows"));
    auto* disposition = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Vimbalo pour Windows : la chaîne de construction"));
    QFont grand = titre->font();
    grand.setPointSize(16);
    grand.setBold(true);
    titre->setFont(grand);
    disposition->addWidget(titre);
    disposition->addWidget(new QLabel(description()));
    disposition->addWidget(new QLabel(QStringLiteral("Tapez un résultat, puis Échap :")));
    saisie_ = new QLineEdit;
    saisie_->setObjectName(QStringLiteral("Tresultat"));
    disposition->addWidget(saisie_);
    auto* quitter = new QPushButton(QStringLiteral("Quitter"));
    connect(quitter, &QPushButton::clicked, this, &FenetreEssai::ecrire_et_quitter);
    disposition->addWidget(quitter);
    disposition->addStretch();
    resize(640, 360);
  }

 protected:
  void keyPressEvent(QKeyEvent* evenement) override {
    if (evenement->key() == Qt::Key_Escape) {
      ecrire_et_quitter();
      return;
    }
    QWidget::keyPressEvent(evenement);
  }

 private:
  static QString description() {
    return QStringLiteral("Plateforme : %1\nStyle : %2\nQt : %3\nImprimante par défaut : « %4 »")
        .arg(QGuiApplication::platformName(), QApplication::style()->name(),
             QString::fromLatin1(qVersion()), QPrinterInfo::defaultPrinterName());
  }

  // Qt's own "Cancel" button, as its translation names it.
  static QString bouton_annuler() {
    QDialogButtonBox boutons(QDialogButtonBox::Cancel);
    return boutons.button(QDialogButtonBox::Cancel)->text();
  }

  void ecrire_et_quitter() {
    QFile sortie(QStringLiteral("sortie.txt"));
    if (sortie.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      QTextStream flux(&sortie);
      flux << "saisie=" << saisie_->text() << "\n"
           << "plateforme=" << QGuiApplication::platformName() << "\n"
           << "style=" << QApplication::style()->name() << "\n"
           << "qt=" << qVersion() << "\n"
           << "annuler=" << bouton_annuler() << "\n"
           << "dossier=" << QDir::toNativeSeparators(QDir::currentPath()) << "\n";
    }
    QApplication::quit();
  }

  QLineEdit* saisie_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1 && !QDir::setCurrent(arguments.at(1))) return 1;
  // The translation of Qt's buttons, found through qt.conf beside the program.
  QTranslator traduction;
  if (traduction.load(QStringLiteral("qtbase_fr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&traduction);
  FenetreEssai fenetre;
  fenetre.show();
  fenetre.activateWindow();
  return application.exec();
}
