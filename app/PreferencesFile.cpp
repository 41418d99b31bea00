#include "app/PreferencesFile.h"

#include <climits>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/NumberText.h"
#include "platform/TextInputStream.h"
#include "recent/RecentList.h"

namespace PreferencesFile {
namespace {
constexpr const char* kLengthPattern = "###.00000";
// Files of a version above this one end with the automatic-language line.
constexpr int kLastVersionWithoutAutomaticLine = 2;
constexpr double kAutomaticOn = 1;
constexpr const char* kCheckAtStartLabel = "CheckAtStart";
// The update-at-start value is on exactly when its line says "true", ignoring case.
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";
// No line of the file is longer than the longest path the system accepts; a
// longer one is damage, and is not read whole.
constexpr qsizetype kLongestLine = PATH_MAX;

int ReadInteger(TextInputStream& stream) { return ToInteger(Val(stream.ReadLine())); }

// A label line, or a value that is read and not used.
void Skip(TextInputStream& stream) { stream.ReadLine(); }

// A length that overflows a number (such as "1e999") is damage, not infinity.
double ReadLength(TextInputStream& stream) {
  const double length = CDbl(stream.ReadLine());
  if (!std::isfinite(length)) throw IOException("The stored length is not a finite number");
  return length;
}

// Every counted line is a path, whatever it holds, added in file order by the
// recent list's rule, so that however large the count, the list holds no more
// than the menu shows; the list is there, empty, as soon as its part begins.
void ReadRecents(TextInputStream& stream, Contents& read) {
  std::vector<String>& paths = read.RecentPaths.emplace();
  Skip(stream);
  const int count = ReadInteger(stream);
  for (int i = 0; i < count; ++i) read.RecentRepeated = RecentList::Add(paths, stream.ReadLine());
  read.IndexDefaultRecent = ReadInteger(stream);
}

// Each value is kept as soon as it is read, so that a failure keeps what came
// before it.
void ReadValues(TextInputStream& stream, Contents& read) {
  Skip(stream);
  read.Version = ReadInteger(stream);
  Skip(stream);
  read.Longueur = ReadLength(stream);
  Skip(stream);
  read.Unit = ReadInteger(stream);
  Skip(stream);
  read.Langage = ReadInteger(stream);
  Skip(stream);
  read.Orientation = ReadInteger(stream);
  Skip(stream);
  read.WindowTop = ReadInteger(stream);
  read.WindowLeft = ReadInteger(stream);
  ReadRecents(stream, read);
  Skip(stream);
  read.CheckAtStart = stream.ReadLine().compare(kTrue, Qt::CaseInsensitive) == 0;
  if (*read.Version > kLastVersionWithoutAutomaticLine) read.Automatic = Val(stream.ReadLine()) == kAutomaticOn;
}

void AddRecentLines(std::vector<String>& lines, const std::vector<String>& paths, int indexDefaultRecent) {
  lines.push_back("NbrRecents");
  lines.push_back(Str(static_cast<double>(paths.size())));
  lines.insert(lines.end(), paths.begin(), paths.end());
  lines.push_back(Str(indexDefaultRecent));
}
}  // namespace

Contents Read(TextInputStream& stream) {
  Contents read;
  stream.SetLongestLine(kLongestLine);
  try {
    ReadValues(stream, read);
  } catch (const IOException&) {
    read.Damaged = true;
  }
  return read;
}

std::vector<String> Lines(const Contents& contents) {
  std::vector<String> lines;
  lines.push_back("PrefsVersion");
  lines.push_back(Str(contents.Version.value()));
  lines.push_back("Ref Length");
  lines.push_back(Format(contents.Longueur.value(), kLengthPattern));
  lines.push_back("Units");
  lines.push_back(Str(contents.Unit.value()));
  lines.push_back("Langage");
  lines.push_back(Str(contents.Langage.value()));
  lines.push_back("Orientation");
  lines.push_back(Str(contents.Orientation.value()));
  lines.push_back("Old MW position");
  lines.push_back(Str(contents.WindowTop.value()));
  lines.push_back(Str(contents.WindowLeft.value()));
  AddRecentLines(lines, contents.RecentPaths.value(), contents.IndexDefaultRecent.value());
  lines.push_back(kCheckAtStartLabel);
  lines.push_back(contents.CheckAtStart.value() ? kTrue : kFalse);
  if (contents.Automatic) lines.push_back(*contents.Automatic ? "1" : "0");
  return lines;
}
}  // namespace PreferencesFile
