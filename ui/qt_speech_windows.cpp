// The voice on Windows: Windows' own speech API (SAPI), a French voice of the computer. Same
// behaviour as the Linux side (qt_speech.cpp): the engine is created once, by start(), on a
// thread of its own; what is said before it is ready waits for it; a text that never starts
// sounding, or no French voice, means no voice, and every text is then done at once.
#include <objbase.h>
#include <sapi.h>

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "ui/qt_speech.h"

namespace ui {

namespace {

constexpr int delai_debut_ms = 4000;
constexpr int delai_fin_ms = 20000;
// How often the engine's thread asks SAPI whether the text is sounding or done.
constexpr int sondage_ms = 30;

enum class Moteur { sounding, ready, error };

// A COM pointer released when it goes.
template <class T>
struct Com {
  T* p = nullptr;
  Com() = default;
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;
  ~Com() {
    if (p) p->Release();
  }
  T** operator&() { return &p; }
  T* operator->() const { return p; }
};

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
  bool sounding = false;
  bool stopping = false;
  std::string voice;
  std::function<void()> changed;
  int nb_started = 0;

  // Engine's thread; created and destroyed there.
  QObject* worker = nullptr;
  QTimer* poll = nullptr;
  ISpVoice* engine = nullptr;
  bool com = false;
  bool said_sounding = false;

  void notify() {
    if (changed) changed();
  }

  // Engine's thread: SAPI, the first French voice (language 40C), the state back.
  void create() {
    com = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    std::wstring name;
    bool ok = false;
    if (com && SUCCEEDED(::CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                            reinterpret_cast<void**>(&engine)))) {
      Com<ISpObjectTokenCategory> category;
      Com<IEnumSpObjectTokens> tokens;
      Com<ISpObjectToken> token;
      if (SUCCEEDED(::CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                       IID_ISpObjectTokenCategory,
                                       reinterpret_cast<void**>(&category))) &&
          SUCCEEDED(category->SetId(SPCAT_VOICES, FALSE)) &&
          SUCCEEDED(category->EnumTokens(L"Language=40C", nullptr, &tokens)) &&
          tokens->Next(1, &token, nullptr) == S_OK && SUCCEEDED(engine->SetVoice(token.p))) {
        ok = true;
        LPWSTR description = nullptr;
        if (SUCCEEDED(token->GetStringValue(nullptr, &description)) && description) {
          name = description;
          ::CoTaskMemFree(description);
        }
      }
    }
    if (ok) {
      poll = new QTimer(worker);
      poll->setInterval(sondage_ms);
      QObject::connect(poll, &QTimer::timeout, worker, [this] { look(); });
    }
    const QString nom = QString::fromStdWString(name);
    QMetaObject::invokeMethod(
        &here, [this, ok, nom] { created(ok, nom.toStdString()); }, Qt::QueuedConnection);
  }

  // Engine's thread.
  void speak(const QString& text) {
    const std::wstring w = text.toStdWString();
    said_sounding = false;
    if (FAILED(
            engine->Speak(w.c_str(), SPF_ASYNC | SPF_IS_NOT_XML | SPF_PURGEBEFORESPEAK, nullptr))) {
      report(Moteur::error);
      return;
    }
    poll->start();
  }

  void silence() {
    engine->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
    poll->stop();
    report(Moteur::ready);
  }

  void look() {
    SPVOICESTATUS status{};
    if (FAILED(engine->GetStatus(&status, nullptr))) {
      poll->stop();
      report(Moteur::error);
      return;
    }
    if (status.dwRunningState == SPRS_IS_SPEAKING && !said_sounding) {
      said_sounding = true;
      report(Moteur::sounding);
    } else if (status.dwRunningState == SPRS_DONE && said_sounding) {
      poll->stop();
      report(Moteur::ready);
    }
  }

  void report(Moteur m) {
    QMetaObject::invokeMethod(
        &here, [this, m] { engine_state(m); }, Qt::QueuedConnection);
  }

  // Engine's thread, as the worker goes.
  void destroy() {
    if (engine) {
      engine->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
      engine->Release();
      engine = nullptr;
    }
    if (com) ::CoUninitialize();
  }

  void created(bool ok, const std::string& name) {
    voice = ok ? (name.empty() ? std::string("voix de Windows") : name) + " par Windows" : "";
    state = ok ? State::ready : State::unavailable;
    notify();
    if (ok)
      next();
    else
      drain();
  }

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
        worker, [this, text = current->text] { speak(text); }, Qt::QueuedConnection);
  }

  void engine_state(Moteur m) {
    if (m == Moteur::error) {
      state = State::unavailable;
      voice.clear();
      stopping = false;
      drain();
      notify();
      return;
    }
    if (m == Moteur::sounding) {
      if (current && !sounding && !stopping) {
        sounding = true;
        ++nb_started;
        watchdog.start(delai_fin_ms);
        notify();
      }
      return;
    }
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
  // The engine goes with its thread, released there as the thread ends (see start()).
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
  // Run on the engine's thread as the worker is deleted there: COM objects go where they came.
  QObject::connect(impl_->worker, &QObject::destroyed, [i = impl_.get()] { i->destroy(); });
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
      impl_->worker, [i = impl_.get()] { i->silence(); }, Qt::QueuedConnection);
}

std::string QtSpeech::voice_name() const { return impl_->voice; }

void QtSpeech::on_change(std::function<void()> handler) { impl_->changed = std::move(handler); }

int QtSpeech::started() const { return impl_->nb_started; }

}  // namespace ui
