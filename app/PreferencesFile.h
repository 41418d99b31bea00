#pragma once
// The preferences file's format: one value a line, most after a label line,
// every value found by its position. Reading gives the values the file holds
// and touches nothing else; the application puts them in place.
#include <optional>
#include <vector>
#include "platform/String.h"

class TextInputStream;

namespace PreferencesFile {
// The file's values in file order. After a read, a value is missing when the
// file ended or was damaged before it; a write needs every value but
// Automatic, whose line a file of version 2 lacks.
struct Contents {
  std::optional<int> Version;
  std::optional<double> Longueur;
  std::optional<int> Unit;
  std::optional<int> Langage;
  std::optional<int> Orientation;
  // The main window's position when the file was written, for information.
  std::optional<int> WindowTop;
  std::optional<int> WindowLeft;
  // The recent paths, oldest first, as the recent list keeps them when the
  // paths read are added one by one (at most its length, no two equal but for
  // case); present once the list's part is reached, from the paths read before
  // any damage inside it.
  std::optional<std::vector<String>> RecentPaths;
  // True when the last path read was already listed.
  bool RecentRepeated = false;
  std::optional<int> IndexDefaultRecent;
  std::optional<bool> CheckAtStart;
  // Whether the language follows the system's; only files above version 2
  // have its line.
  std::optional<bool> Automatic;
  // True when reading stopped at a line that could not be read (a line past
  // the end of the file included) or at a damaged value: a line longer than
  // any path, a length that is not a finite number.
  bool Damaged = false;

  bool operator==(const Contents&) const = default;
};

// Reads a whole file, keeping what came before the first failure. Every line
// the recent count covers is a recent path, whatever it holds. Raises nothing
// for a damaged file: Damaged tells.
Contents Read(TextInputStream& stream);

// The whole file's lines, the automatic-language line when Contents has one.
// Every value but Automatic must be there.
std::vector<String> Lines(const Contents& contents);
}  // namespace PreferencesFile
