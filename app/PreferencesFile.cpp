#include "app/PreferencesFile.h"

#include "app/AutoLangModule.h"
#include "app/RiredBasic.h"
#include "platform/NumberText.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"
#include "recent/OpenRecentModule_200.h"
#include "update/SparkleModule.h"

namespace PreferencesFile {
namespace {
constexpr const char* kLengthPattern = "###.00000";
// Files of a version above this one end with the automatic-language line.
constexpr int kLastVersionWithoutAutomaticLine = 2;
constexpr double kAutomaticOn = 1;

int ReadInteger(TextInputStream& stream) { return ToInteger(Val(stream.ReadLine())); }

// A label line, or a value that is read and not used.
void Skip(TextInputStream& stream) { stream.ReadLine(); }

void ReadRecents(TextInputStream& stream) {
  OpenRecentModule_200::InitRecents();
  Skip(stream);
  const int count = ReadInteger(stream);
  for (int i = 0; i < count; ++i) OpenRecentModule_200::AddRecent(stream.ReadLine());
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
  Skip(stream);
  const int fileVersion = ReadInteger(stream);
  Skip(stream);
  values.Longueur = CDbl(stream.ReadLine());
  Skip(stream);
  values.Unit = ReadInteger(stream);
  Skip(stream);
  RiredBasic::Langage = ReadInteger(stream);
  Skip(stream);
  values.Orientation = ReadInteger(stream);
  Skip(stream);
  Skip(stream);  // the main window's top and left: it always starts centred
  Skip(stream);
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
