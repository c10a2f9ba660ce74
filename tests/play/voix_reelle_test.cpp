// The real voice (speech-dispatcher, espeak-ng) through a PulseAudio null sink of the test's own:
// the sound of a question starts once the question is on screen, and the countdown's first tick
// comes after the sound has ended. Without speech-dispatcher the turn runs silently and the
// administration screen says that no voice works here.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "banc_ecran.h"
#include "ui/qt_speech.h"
#include "ui/virtual_key.h"

namespace vimbalo::test {
namespace {

constexpr int frequence = 8000;  // samples per second of the recording

class VoixReelle : public BancEcran {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    QFile::setPermissions(runtime_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A PulseAudio, a speech-dispatcher and their sockets of this test's own, whatever else runs.
    for (const char* v : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
      qputenv(v, runtime_.path().toLocal8Bit());
    qunsetenv("PULSE_SERVER");
    qunsetenv("SPEECHD_ADDRESS");
    Options o;
    o.tps[1] = "10";
    classes({"CM1"});
    options(1, o);
    roster(1, {"L\xE9"
               "a,,1,0,0,0,0,0,0"});
    ecrire("faits.001", {"Vimbalo faits 1,seuil=3",
                         "L\xE9"
                         "a,voix=oui"});
  }
  void TearDown() override {
    if (enregistreur_) {
      enregistreur_->kill();
      enregistreur_->waitForFinished(2000);
    }
    if (pulse_) {
      pulse_->kill();
      pulse_->waitForFinished(2000);
    }
  }
  // A null sink and the recording of its monitor, as 16-bit samples; false when it cannot run.
  bool son_muet() {
    pulse_ = std::make_unique<QProcess>();
    pulse_->start("pulseaudio", {"--daemonize=no", "--exit-idle-time=-1", "-n",
                                 "--load=module-null-sink sink_name=vimbalo_test",
                                 "--load=module-native-protocol-unix"});
    if (!pulse_->waitForStarted(5000)) return false;
    const QString socket = runtime_.path() + "/pulse/native";
    if (!QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000)) return false;
    enregistreur_ = std::make_unique<QProcess>();
    QObject::connect(enregistreur_.get(), &QProcess::readyReadStandardOutput, [this] {
      const QByteArray b = enregistreur_->readAllStandardOutput();
      octets_.append(b);
    });
    enregistreur_->start("parec",
                         {"-d", "vimbalo_test.monitor", "--raw", "--format=s16le", "--channels=1",
                          "--rate=" + QString::number(frequence), "--latency-msec=20"});
    if (!enregistreur_->waitForStarted(5000)) return false;
    // The monitor sends silence from the start: the count of samples is the recording's clock.
    return QTest::qWaitFor([&] { return octets_.size() > 2 * frequence / 10; }, 10000);
  }
  long echantillons() const { return static_cast<long>(octets_.size() / 2); }
  std::vector<long> sonores() const {  // indices of the samples that sound
    std::vector<long> v;
    for (long i = 0; i < echantillons(); ++i) {
      std::int16_t e;
      std::memcpy(&e, octets_.constData() + 2 * i, 2);
      if (std::abs(e) > 300) v.push_back(i);
    }
    return v;
  }

  QTemporaryDir runtime_;
  std::unique_ptr<QProcess> pulse_;
  std::unique_ptr<QProcess> enregistreur_;
  QByteArray octets_;
};

TEST_F(VoixReelle, LeSonSuitLaQuestionEtPrecedeLeCompteARebours) {
  if (QStandardPaths::findExecutable("pulseaudio").isEmpty() ||
      QStandardPaths::findExecutable("parec").isEmpty() ||
      QStandardPaths::findExecutable("speech-dispatcher").isEmpty())
    GTEST_SKIP() << "pulseaudio, parec or speech-dispatcher is not installed here";
  if (!son_muet()) GTEST_SKIP() << "PulseAudio cannot run here: no null sink to listen to";
  ui::QtSpeech voix;
  voix.start();
  (void)QTest::qWaitFor([&] { return voix.state() != ui::Speech::State::starting; }, 20000);
  if (voix.state() != ui::Speech::State::ready)
    GTEST_SKIP() << "speech-dispatcher cannot speak French here (no service, no espeak-ng voice)";

  Fgenerale& f = ouvrir();
  f.utiliser_voix(&voix);
  jusqu_au_pret(1, true);
  pose(7, 8);
  touche(ui::vk::enter);
  ASSERT_EQ(f.Eoperation.caption(), " 7 X 8");
  const long question = echantillons();
  EXPECT_FALSE(f.Mpied.enabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.Mpied.enabled(); }, 20000))
      << "the countdown never started";
  const long compte = echantillons();
  // The first tick is one period after the countdown starts.
  const long premier_tic = compte + static_cast<long>(f.Mpied.interval()) * frequence / 1000;
  QTest::qWait(300);  // what was still in the pipe
  const std::vector<long> son = sonores();
  ASSERT_FALSE(son.empty()) << "nothing was heard";
  std::printf("question %.3f s, son %.3f-%.3f s, compte à rebours %.3f s, premier tic %.3f s\n",
              static_cast<double>(question) / frequence,
              static_cast<double>(son.front()) / frequence,
              static_cast<double>(son.back()) / frequence, static_cast<double>(compte) / frequence,
              static_cast<double>(premier_tic) / frequence);
  EXPECT_GE(son.front(), question) << "the sound starts once the question is on screen";
  EXPECT_LT(son.back(), premier_tic) << "the first tick comes after the sound has ended";
  EXPECT_GE(voix.started(), 1);
  EXPECT_EQ(d_.etape, 6);
}

TEST_F(VoixReelle, SansSpeechDispatcherLeTourEstMuet) {
  // A service address where none listens: what a computer without speech-dispatcher gives.
  qputenv("SPEECHD_ADDRESS",
          QString("unix_socket:" + runtime_.path() + "/aucun.sock").toLocal8Bit());
  ui::QtSpeech voix;
  voix.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return voix.state() != ui::Speech::State::starting; }, 20000));
  EXPECT_EQ(voix.state(), ui::Speech::State::unavailable);
  EXPECT_EQ(voix.voice_name(), "");
  Fgenerale& f = ouvrir();
  f.utiliser_voix(&voix);
  jusqu_au_pret(1, true);
  pose(7, 8);
  touche(ui::vk::enter);
  ASSERT_EQ(d_.etape, 6);
  EXPECT_TRUE(f.Mpied.enabled()) << "a silent turn, its countdown at once";
  repond(56);
  EXPECT_EQ(d_.nb_bonnes_reponses, 1);
  qunsetenv("SPEECHD_ADDRESS");
}

}  // namespace
}  // namespace vimbalo::test
