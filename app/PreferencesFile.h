#pragma once
// The preferences file's format: one value a line, most after a label line,
// every value found by its position. Besides the application's values it holds
// the language, the recent-items list and the update-at-start flag, which go to
// and come from their modules.
class TextInputStream;
class TextOutputStream;

namespace PreferencesFile {
// The application's values that the file keeps, where they live.
struct Values {
  int& PrefVersion;  // written; the version read from a file is the reader's own
  double& Longueur;
  int& Unit;
  int& Orientation;
};

// Reads a whole file, putting each value in place as soon as it is read, so
// that a failure keeps what came before it. Raises IOException at the first
// line that cannot be read, a line past the end of the file included, and at
// the first damaged value: a line longer than any path, a length that is not a
// finite number. Every line the recent count covers is a recent path, whatever
// it holds.
void Read(TextInputStream& stream, const Values& values);

// Writes the whole file; `windowTop` and `windowLeft` are the main window's
// position, kept for information only.
void Write(TextOutputStream& stream, const Values& values, int windowTop, int windowLeft);
}  // namespace PreferencesFile
