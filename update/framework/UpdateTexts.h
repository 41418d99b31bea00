#pragma once
// The texts of the updater's window in English, French or German: in the
// interface language the program hands over, else in the system's.
#include <QString>
#include <QStringList>

#include "update/framework/LocalFile.h"

// Why a check failed.
enum class CheckFailure {
  NoSettings,     // the bundle's Info.ini cannot be read
  BadOwnVersion,  // Info.ini gives no readable Version=
  NoAddress,      // Info.ini gives no FeedURL=
  BadScheme,      // the address is neither https: nor file:
  NotFound,       // the host is not found
  Timeout,
  TooLarge,
  Refused,           // a redirection away from https:
  BadFeed,           // not a readable update feed
  NoNetwork,         // the network library cannot be loaded
  Failed,            // any other failure of the fetch, or inside the updater
  BadAddress,        // an https: address that names no host
  TooManyRedirects,  // more redirections than the network library follows
  FeedFile,          // the file: feed is missing, not a file, or cannot be read
  NotLocalFile,      // a file: address that names no absolute path on this computer
  NulInFileAddress,  // a file: address holding an encoded NUL, which no path holds
  kCount
};

struct UpdateTexts {
  const char* windowTitle;
  const char* checking;
  const char* reading;  // %1: the address being read
  const char* newestHeadline;
  const char* newestDetail;  // %1: the program's version
  const char* newerHeadline;
  const char* newerDetail;  // %1: the new version, %2: the program's
  const char* notesCut;     // %1: the number of characters shown
  // The buttons to where the feed sends the user, by what they open.
  const char* openPage;
  const char* readNotes;
  const char* downloadUpdate;
  const char* noDestination;     // the feed gives none of them
  const char* noWebDestination;  // the feed gives addresses, but none the window opens (https:)
  const char* cannotOpenPage;    // followed by the address on its own line
  const char* cancel;
  const char* close;
  const char* failedHeadline;
  const char* noAddressHeadline;
  const char* noAddressDetail;  // %1: the settings file's path
  const char* failures[static_cast<int>(CheckFailure::kCount)];
  // What is wrong with a file, after its path: by LocalFile::Status from
  // Missing on; the last one is followed by the system's reason.
  const char* fileProblems[5];
  // The language itself, as a feed names it in `xml:lang` ("en").
  const char* language;
  // Where in a feed it was refused, before the reason: %1 the line, %2 the
  // column, %3 the reason; the second for a reason that knows only the line.
  const char* atLineAndColumn;
  const char* atLine;

  QString Failure(CheckFailure failure) const { return QString::fromUtf8(failures[static_cast<int>(failure)]); }
  // "path: what is wrong with it".
  QString FileProblem(const QString& path, const LocalFile::Content& content) const;
  // "line 5: reason", "line 5, column 41: reason".
  QString At(qint64 line, const QString& reason) const;
  QString At(qint64 line, qint64 column, const QString& reason) const;
};

namespace UpdateLanguage {
// The texts for the first of the given interface languages ("fr-FR", "de"):
// English for any other.
const UpdateTexts& For(const QStringList& uiLanguages);
// The texts for the system's interface language.
const UpdateTexts& System();
}  // namespace UpdateLanguage
