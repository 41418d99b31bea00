// Any bytes as the preferences file, read into its values.
//
// Properties, besides no crash and no read that stalls (the runner's time
// limit):
// - the values come in file order: none is there after one that is missing,
//   but for the automatic-language line, which only a file above version 2
//   has;
// - a file read without damage has every value, and the automatic-language
//   one exactly when its version is above 2;
// - such a file written back reads back, without damage, to the same values
//   (the length as its written form reads, no recent path read as a repeat),
//   and that reading written again gives the same bytes.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/PreferencesFile.h"
#include "platform/FolderItem.h"
#include "platform/TextInputStream.h"
#include "platform/TextOutputStream.h"

namespace {
constexpr int kLastVersionWithoutAutomaticLine = 2;

PreferencesFile::Contents ReadBytes(const QByteArray& bytes) {
  TextInputStream stream(bytes, "MacPrefsOrvalis.txt");
  return PreferencesFile::Read(stream);
}

// The values' presence, in file order, the automatic-language one left out.
std::vector<bool> Presence(const PreferencesFile::Contents& read) {
  return {read.Version.has_value(),     read.Longueur.has_value(),    read.Unit.has_value(),
          read.Langage.has_value(),     read.Orientation.has_value(), read.WindowTop.has_value(),
          read.WindowLeft.has_value(),  read.RecentPaths.has_value(), read.IndexDefaultRecent.has_value(),
          read.CheckAtStart.has_value()};
}

QByteArray WrittenBytes(const PreferencesFile::Contents& contents) {
  static QTemporaryDir folder(Fuzz::TemporaryTemplate());
  const String path = folder.path() + "/MacPrefsOrvalis.txt";
  const auto stream = GetFolderItem(path)->CreateTextFile();
  FUZZ_CHECK(stream != nullptr, "the temporary file cannot be made");
  for (const String& line : PreferencesFile::Lines(contents)) stream->WriteLine(line);
  stream->Close();
  QFile file(path);
  FUZZ_CHECK(file.open(QIODevice::ReadOnly), "the written file cannot be read");
  return file.readAll();
}

void CheckOrder(const PreferencesFile::Contents& read) {
  const std::vector<bool> present = Presence(read);
  for (std::size_t i = 1; i < present.size(); ++i)
    FUZZ_CHECK(present[i - 1] || !present[i], "value %zu read after a missing one", i);
  if (read.Automatic)
    FUZZ_CHECK(read.CheckAtStart && *read.Version > kLastVersionWithoutAutomaticLine, "%s",
               "an automatic-language value out of place");
  if (read.Damaged) return;
  FUZZ_CHECK(present.back(), "%s", "a file read without damage lacks a value");
  FUZZ_CHECK(read.Automatic.has_value() == (*read.Version > kLastVersionWithoutAutomaticLine),
             "version %d and its automatic-language line", *read.Version);
}

void CheckWriteBack(const PreferencesFile::Contents& read) {
  const QByteArray written = WrittenBytes(read);
  const PreferencesFile::Contents reread = ReadBytes(written);
  FUZZ_CHECK(!reread.Damaged, "%s", "the written file reads with damage");
  PreferencesFile::Contents expected = read;
  expected.Longueur = reread.Longueur;
  // The list read holds no two paths equal but for case, so reading it again
  // repeats none.
  expected.RecentRepeated = false;
  FUZZ_CHECK(reread == expected, "%s", "the written file reads back to other values");
  FUZZ_CHECK(WrittenBytes(reread) == written, "%s", "the read-back values write other bytes");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const PreferencesFile::Contents read =
      ReadBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  CheckOrder(read);
  if (!read.Damaged) CheckWriteBack(read);
  return 0;
}
