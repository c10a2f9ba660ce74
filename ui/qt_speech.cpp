#include "ui/qt_speech.h"

#include <QDeadlineTimer>

#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>
#include <deque>
#include <optional>
#include <utility>

namespace ui {

namespace {

// A text that never starts sounding means no voice works after all; one that sounds is given
// this long at most, so that a service that never says it has finished cannot hold a turn.
constexpr int delai_debut_ms = 4000;
constexpr int delai_fin_ms = 20000;

}  // namespace

struct QtSpeech::Impl {
  struct Text {
    QString text;
    std::function<void()> done;
  };

  // Window's thread.
  QObject here;
  QThread thread;
  QTimer watchdog;
  State state = State::starting;
  bool started_engine = false;
  std::deque<Text> queue;
  std::optional<Text> current;
  bool sounding = false;  // the current text has started
  bool stopping = false;  // a stop was sent: the engine's next Ready ends it
  std::string voice;
  std::function<void()> changed;
  int nb_started = 0;

  // Engine's thread; created and destroyed there.
  QObject* worker = nullptr;
  QTextToSpeech* engine = nullptr;

  void notify() {
    if (changed) changed();
  }

  // Engine's thread: the engine, a French voice, and the state back to the window's thread.
  void create() {
    engine = new QTextToSpeech(QStringLiteral("speechd"), worker);
    bool french = false;
    if (engine->state() != QTextToSpeech::Error) {
      for (const QLocale& l : engine->availableLocales())
        if (l.language() == QLocale::French) {
          engine->setLocale(
              l.territory() == QLocale::France ? l : QLocale(QLocale::French, QLocale::France));
          french = true;
          break;
        }
      if (!french)
        for (const QVoice& v : engine->availableVoices())
          if (v.locale().language() == QLocale::French) {
            engine->setVoice(v);
            french = true;
            break;
          }
    }
    const bool ok = french && engine->state() != QTextToSpeech::Error;
    const QString name = ok ? engine->voice().name() : QString();
    QObject::connect(engine, &QTextToSpeech::stateChanged, worker, [this](QTextToSpeech::State s) {
      QMetaObject::invokeMethod(
          &here, [this, s] { engine_state(s); }, Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(
        &here, [this, ok, name] { created(ok, name.toStdString()); }, Qt::QueuedConnection);
  }

  void created(bool ok, const std::string& name) {
    voice = ok ? "espeak-ng « " + name + " » par speech-dispatcher" : "";
    state = ok ? State::ready : State::unavailable;
    notify();
    if (ok)
      next();
    else
      drain();
  }

  // No voice: every text waiting is done at once, as a silent turn goes on.
  void drain() {
    std::deque<Text> waiting;
    waiting.swap(queue);
    if (current) waiting.push_front(std::move(*current));
    current.reset();
    sounding = false;
    watchdog.stop();
    for (Text& t : waiting)
      if (t.done) QTimer::singleShot(0, &here, std::move(t.done));
  }

  void next() {
    if (state != State::ready || current || stopping || queue.empty()) return;
    current = std::move(queue.front());
    queue.pop_front();
    sounding = false;
    watchdog.start(delai_debut_ms);
    QMetaObject::invokeMethod(
        worker, [this, text = current->text] { engine->say(text); }, Qt::QueuedConnection);
  }

  void engine_state(QTextToSpeech::State s) {
    if (s == QTextToSpeech::Error) {
      state = State::unavailable;
      voice.clear();
      stopping = false;
      drain();
      notify();
      return;
    }
    if (s == QTextToSpeech::Speaking) {
      if (current && !sounding && !stopping) {
        sounding = true;
        ++nb_started;
        watchdog.start(delai_fin_ms);
        notify();
      }
      return;
    }
    if (s != QTextToSpeech::Ready) return;
    if (stopping) {
      stopping = false;
      next();
      return;
    }
    if (current && sounding) finish();
  }

  void finish() {
    watchdog.stop();
    std::function<void()> done = std::move(current->done);
    current.reset();
    sounding = false;
    next();
    if (done) done();
  }

  void timeout() {
    if (stopping) {
      stopping = false;
      next();
      return;
    }
    if (!current) return;
    if (!sounding) {
      // Nothing sounded: no voice works after all (no sound, the service gone).
      state = State::unavailable;
      voice.clear();
      drain();
      notify();
      return;
    }
    finish();
  }
};

QtSpeech::QtSpeech() : impl_(std::make_unique<Impl>()) {
  impl_->watchdog.setSingleShot(true);
  QObject::connect(&impl_->watchdog, &QTimer::timeout, &impl_->here, [this] { impl_->timeout(); });
}

QtSpeech::~QtSpeech() {
  if (!impl_->started_engine) return;
  impl_->watchdog.stop();
  // The engine goes with its thread, deleted there as the thread ends. A speech service that
  // does not answer (the thread still inside the engine's creation) never holds the program at
  // its end: it is waited for a moment, then left to the end of the process.
  impl_->worker->deleteLater();
  impl_->thread.quit();
  if (!impl_->thread.wait(QDeadlineTimer(2000))) (void)impl_.release();
}

void QtSpeech::start() {
  if (impl_->started_engine) return;
  impl_->started_engine = true;
  impl_->thread.setObjectName(QStringLiteral("voix"));
  impl_->thread.start(QThread::LowPriority);
  impl_->worker = new QObject;
  impl_->worker->moveToThread(&impl_->thread);
  QMetaObject::invokeMethod(
      impl_->worker, [i = impl_.get()] { i->create(); }, Qt::QueuedConnection);
}

Speech::State QtSpeech::state() const { return impl_->state; }

void QtSpeech::say(const std::string& text, std::function<void()> done) {
  if (impl_->state == State::unavailable) {
    if (done) QTimer::singleShot(0, &impl_->here, std::move(done));
    return;
  }
  impl_->queue.push_back({QString::fromStdString(text), std::move(done)});
  impl_->next();
}

void QtSpeech::stop() {
  impl_->queue.clear();
  if (!impl_->current) return;
  impl_->current.reset();
  impl_->sounding = false;
  impl_->stopping = true;
  impl_->watchdog.start(500);
  QMetaObject::invokeMethod(
      impl_->worker, [i = impl_.get()] { i->engine->stop(); }, Qt::QueuedConnection);
}

std::string QtSpeech::voice_name() const { return impl_->voice; }

void QtSpeech::on_change(std::function<void()> handler) { impl_->changed = std::move(handler); }

int QtSpeech::started() const { return impl_->nb_started; }

}  // namespace ui
