#pragma once
// What the fuzz targets share: the program's framework started once on the
// offscreen platform with message boxes and beeps counted instead of shown,
// a reader for inputs written as short commands, and the check that turns a
// broken property into a finding.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/NumberText.h"
#include "platform/Seams.h"
#include "texts/RiredBasic.h"

namespace Fuzz {

// Counts of the system services the program used, since the start of the run.
struct Services {
  int Boxes = 0;
  int Beeps = 0;
};

inline Services& Used() {
  static Services used;
  return used;
}

// A template for the run's temporary folders. Saves flush to the disk; a
// folder in memory, where there is one, keeps that from setting the pace of
// the fuzzing.
inline QString TemporaryTemplate() {
  const QFileInfo memory(QStringLiteral("/dev/shm"));
  const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
  return base + QStringLiteral("/orvalis-fuzz-XXXXXX");
}

// Once per run: the application object, a private preferences folder, English
// texts, and the services that would block or sound replaced by counters.
inline void StartFramework() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QTemporaryDir configHome(TemporaryTemplate());
  qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the windows made during the run outlive every input, and
  // the input devices of the key presses are torn down with the process.
  new QApplication(argc, argv);
  RiredBasic::Langage = 0;
  Seams::SetMsgBoxHandler([](const MsgBoxCall&) {
    ++Used().Boxes;
    return MsgBoxResult::OK;
  });
  Seams::SetBeepHandler([] { ++Used().Beeps; });
}

// A broken property: the input is a finding.
#define FUZZ_CHECK(condition, ...)                                 \
  do {                                                             \
    if (!(condition)) {                                            \
      std::fprintf(stderr, "Property broken: %s\n  ", #condition); \
      std::fprintf(stderr, __VA_ARGS__);                           \
      std::fprintf(stderr, "\n");                                  \
      std::abort();                                                \
    }                                                              \
  } while (false)

// An input read as commands: one command character, then its arguments, a
// byte or a number written as text up to ";" (so that seeds stay readable).
class Input {
public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  uint8_t Byte() { return More() ? data_[at_++] : 0; }
  char Command() { return static_cast<char>(Byte()); }
  // The number at the start of the text up to the next ";", as Val reads it.
  double Number() {
    QByteArray text;
    while (More() && data_[at_] != ';') text += static_cast<char>(data_[at_++]);
    if (More()) ++at_;
    return Val(String::fromLatin1(text));
  }
  // Up to `limit` bytes as UTF-8 text, ended early by ";".
  String Text(int limit) {
    QByteArray text;
    while (More() && data_[at_] != ';' && text.size() < limit) text += static_cast<char>(data_[at_++]);
    if (More() && data_[at_] == ';') ++at_;
    return String::fromUtf8(text);
  }

private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace Fuzz
