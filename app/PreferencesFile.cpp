#include "app/PreferencesFile.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/NumberText.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "recent/OpenRecentModule_200.h"
#include "texts/AutoLangModule.h"
#include "texts/RiredBasic.h"
#include "update/SparkleModule.h"
#include "windows/Tools.h"

namespace PreferencesFile {
namespace {
constexpr const char* kLengthPattern = "###.00000";
// Files of a version above this one end with the automatic-language line.
constexpr int kLastVersionWithoutAutomaticLine = 2;
constexpr double kAutomaticOn = 1;
// No line of the file is longer than the longest path the system accepts; a
// longer one is damage, and is not read whole.
constexpr qsizetype kLongestLine = PATH_MAX;
// The least stored top of the main window.
constexpr int kLeastWindowTop = 100;

int ReadInteger(TextInputStream& stream) { return ToInteger(Val(stream.ReadLine())); }

// A label line, or a value that is read and not used.
void Skip(TextInputStream& stream) { stream.ReadLine(); }

// The main window's stored position, kept aside: the window always starts
// centred. Its left edge leaves room for the tool palette.
void ReadWindowPosition(TextInputStream& stream) {
  RiredBasic::MWTop = std::max(kLeastWindowTop, ReadInteger(stream));
  RiredBasic::MWLeft = std::max(Tools().Width(), ReadInteger(stream));
}

// A length that overflows a number (such as "1e999") is damage, not infinity.
double ReadLength(TextInputStream& stream) {
  const double length = CDbl(stream.ReadLine());
  if (!std::isfinite(length)) throw IOException("The stored length is not a finite number");
  return length;
}

// Every counted line is a path, whatever it holds, handed to the list in file
// order; the list keeps what AddRecent keeps. A path that leads nowhere is
// dealt with when it is chosen.
void ReadRecents(TextInputStream& stream) {
  OpenRecentModule_200::InitRecents();
  Skip(stream);
  const int count = ReadInteger(stream);
  OpenRecentModule_200::AddRecents(count, [&stream] { return stream.ReadLine(); });
  OpenRecentModule_200::IndexDefaultRecent = ReadInteger(stream);
  OpenRecentModule_200::UnCheckRecentsMenus();
}

void ReadAutomaticLangage(TextInputStream& stream) {
  AutoLangModule::Automatic = Val(stream.ReadLine()) == kAutomaticOn;
  if (AutoLangModule::Automatic) RiredBasic::Langage = AutoLangModule::SystemLangage();
}

void WriteRecents(TextOutputStream& stream) {
  stream.WriteLine("NbrRecents");
  stream.WriteLine(Str(OpenRecentModule_200::NbrRecents));
  for (const String& path : OpenRecentModule_200::FilePathName) stream.WriteLine(path);
  stream.WriteLine(Str(OpenRecentModule_200::IndexDefaultRecent));
}
}  // namespace

void Read(TextInputStream& stream, const Values& values) {
  stream.SetLongestLine(kLongestLine);
  Skip(stream);
  const int fileVersion = ReadInteger(stream);
  Skip(stream);
  values.Longueur = ReadLength(stream);
  Skip(stream);
  values.Unit = ReadInteger(stream);
  Skip(stream);
  RiredBasic::Langage = ReadInteger(stream);
  Skip(stream);
  values.Orientation = ReadInteger(stream);
  Skip(stream);
  ReadWindowPosition(stream);
  ReadRecents(stream);
  SparkleModule::ReadCheckStartPrefs(stream);
  if (fileVersion > kLastVersionWithoutAutomaticLine) ReadAutomaticLangage(stream);
}

void Write(TextOutputStream& stream, const Values& values, int windowTop, int windowLeft) {
  stream.WriteLine("PrefsVersion");
  stream.WriteLine(Str(values.PrefVersion));
  stream.WriteLine("Ref Length");
  stream.WriteLine(Format(values.Longueur, kLengthPattern));
  stream.WriteLine("Units");
  stream.WriteLine(Str(values.Unit));
  stream.WriteLine("Langage");
  stream.WriteLine(Str(RiredBasic::Langage));
  stream.WriteLine("Orientation");
  stream.WriteLine(Str(values.Orientation));
  stream.WriteLine("Old MW position");
  stream.WriteLine(Str(windowTop));
  stream.WriteLine(Str(windowLeft));
  WriteRecents(stream);
  SparkleModule::WriteCheckStartPrefs(stream);
  stream.WriteLine(AutoLangModule::Automatic ? "1" : "0");
}
}  // namespace PreferencesFile
