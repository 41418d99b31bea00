/*
 * Each recorder and FixedClock installs its handler when constructed and clears it with an empty
 * function when destroyed, so a later instance replaces an earlier one and destroying either
 * clears the handler; OrphanExceptionRecorder instead restores FailOnOrphanExceptions.
 * StartProgram runs the start-up chain into an App held in a function-local static until
 * StopProgram resets it.
 */
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <memory>

#include "app/App.h"
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/Date.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "support/UserActions.h"
#include "texts/Pictures.h"

MsgBoxRecorder::MsgBoxRecorder(MsgBoxResult answer) {
  // The handler captures `this`, so the recorder must outlive every box shown while installed;
  // OnShow runs after the call is recorded, so Count() inside it includes that box.
  Seams::SetMsgBoxHandler([this, answer](const MsgBoxCall& call) {
    calls_.push_back(call);
    if (OnShow) OnShow(call);
    return answer;
  });
}

MsgBoxRecorder::~MsgBoxRecorder() { Seams::SetMsgBoxHandler({}); }

BeepCounter::BeepCounter() {
  Seams::SetBeepHandler([this] { ++count_; });
}

BeepCounter::~BeepCounter() { Seams::SetBeepHandler({}); }

URLRecorder::URLRecorder(bool opens) {
  Seams::SetShowURLHandler([this, opens](const String& url) {
    urls_.push_back(url);
    return opens;
  });
}

URLRecorder::~URLRecorder() { Seams::SetShowURLHandler({}); }

void FailOnOrphanExceptions() {
  Seams::SetOrphanExceptionHandler(
      [](const std::exception& error) { ADD_FAILURE() << "Exception escaped an event: " << error.what(); });
}

OrphanExceptionRecorder::OrphanExceptionRecorder() {
  Seams::SetOrphanExceptionHandler([this](const std::exception& error) { messages_.push_back(error.what()); });
}

OrphanExceptionRecorder::~OrphanExceptionRecorder() { FailOnOrphanExceptions(); }

FixedClock::FixedClock(double totalSeconds) : now_(totalSeconds) {
  Date::SetClockForTesting([this] { return now_; });
}

FixedClock::~FixedClock() { Date::SetClockForTesting({}); }

String FreshPreferencesFolder() {
  // Each call adds a folder that stays until the process ends, so XDG_CONFIG_HOME never names a
  // removed folder.
  static std::vector<std::unique_ptr<QTemporaryDir>> folders;  // kept until the process ends
  folders.push_back(std::make_unique<QTemporaryDir>());
  const String path = folders.back()->path();
  qputenv("XDG_CONFIG_HOME", path.toUtf8());
  return path;
}

namespace {
// The application object of the program started, as main holds it.
std::unique_ptr<class App>& RunningApplication() {
  static std::unique_ptr<class App> app;
  return app;
}
}  // namespace

void RunStartupChain() { Startup(RunningApplication()); }

void UseBuiltBundle() {
  const QByteArray bundle = qgetenv("ORVALIS_BUNDLE");
  // With ORVALIS_BUNDLE unset or empty the bundle location is left as it was.
  if (!bundle.isEmpty()) Application::SetBundleContentsForTesting(String::fromUtf8(bundle) + "/Contents");
}

void StartProgram() {
  UseBuiltBundle();
  FreshPreferencesFolder();
  RunStartupChain();
  OpenApplication();
}

void StopProgram() {
  // Windows are destroyed before the application object they may refer to.
  WindowRegistry::DestroyAll();
  RunningApplication().reset();
  ForgetPicturesForTesting();
}

void ProcessPendingEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void FireTimer(const Timer& timer) {
  QTimer* counting = timer.QtTimer();
  ASSERT_TRUE(counting->isActive()) << "the timer is not counting";
  // A QTimerEvent carrying the timer's id, sent synchronously, makes the QTimer emit timeout as on
  // expiry; a stopped timer has no usable id, hence the check first.
  QTimerEvent periodEnded(counting->timerId());
  QCoreApplication::sendEvent(counting, &periodEnded);
}

void RunModal(Window& window, const std::function<void()>& inside, int timeoutMs) {
  // RunModal is RunOpening whose opening action is ShowModal itself.
  RunOpening(
      window, [&] { window.ShowModal(); }, inside, timeoutMs);
}
