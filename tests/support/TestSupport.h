#pragma once
// Helpers shared by the tests: recorders for the replaceable system services, a
// fixed clock, the whole program started as main does, and driving modal windows.
#include <functional>
#include <vector>

#include "platform/Seams.h"
#include "platform/String.h"

class Timer;
class Window;

// Records every message box instead of showing it, answering with `answer`.
class MsgBoxRecorder {
public:
  explicit MsgBoxRecorder(MsgBoxResult answer = MsgBoxResult::OK);
  ~MsgBoxRecorder();
  const std::vector<MsgBoxCall>& Calls() const { return calls_; }
  int Count() const { return static_cast<int>(calls_.size()); }
  const MsgBoxCall& Last() const { return calls_.back(); }
  void Clear() { calls_.clear(); }
  // Runs `during` each time a box would show (e.g. to check the windows' state).
  std::function<void(const MsgBoxCall&)> OnShow;

private:
  std::vector<MsgBoxCall> calls_;
};

// Counts beeps instead of sounding them.
class BeepCounter {
public:
  BeepCounter();
  ~BeepCounter();
  int Count() const { return count_; }

private:
  int count_ = 0;
};

// Records the addresses handed to the desktop instead of opening them,
// answering that the desktop opened them or not.
class URLRecorder {
public:
  explicit URLRecorder(bool opens = true);
  ~URLRecorder();
  const std::vector<String>& URLs() const { return urls_; }

private:
  std::vector<String> urls_;
};

// An exception that escapes an event while no program is started fails the
// running test (installed by the shared test main).
void FailOnOrphanExceptions();

// Records those exceptions instead, until destroyed.
class OrphanExceptionRecorder {
public:
  OrphanExceptionRecorder();
  ~OrphanExceptionRecorder();
  const std::vector<String>& Messages() const { return messages_; }

private:
  std::vector<String> messages_;
};

// Makes `new Date` read the given moment (seconds since 1904) until destroyed.
class FixedClock {
public:
  explicit FixedClock(double totalSeconds);
  ~FixedClock();
  void Set(double totalSeconds) { now_ = totalSeconds; }

private:
  double now_;
};

// Starts the program as main does (start-up chain, then App's Open event) with
// the bundle of the build and a fresh preferences folder; StopProgram destroys
// the windows and the application object.
void StartProgram();
void StopProgram();
// The start-up chain alone (no Open event), its application object kept until
// StopProgram.
void RunStartupChain();

// Delivers the events already posted (deferred activations, queued calls),
// without waiting for any timer.
void ProcessPendingEvents();

// Makes a counting timer go off now, as its period ending would; fails the test
// when the timer is not counting.
void FireTimer(const Timer& timer);

// Shows `window` modally and runs `inside` from within its modal loop; `inside`
// must end by hiding the window (e.g. pressing OK). Fails the test if the window
// is still shown after `timeoutMs`.
void RunModal(Window& window, const std::function<void()>& inside, int timeoutMs = 5000);

// Points the preferences folder at a new empty temporary folder.
String FreshPreferencesFolder();

// Points the bundle at the build's application folder (ORVALIS_BUNDLE), where
// the program's own libraries sit beside the executable.
void UseBuiltBundle();
