#pragma once
// The texts of the updater's window, in the interface language of the system:
// English, French or German, else English.
#include <QString>
#include <QStringList>

// Why a check failed.
enum class CheckFailure {
  NoSettings,     // the bundle's Info.ini cannot be read
  BadOwnVersion,  // Info.ini gives no readable Version=
  NoAddress,      // Info.ini gives no FeedURL=
  BadScheme,      // the address is neither https: nor file:
  NotFound,       // no such file, or the host is not found
  Timeout,
  TooLarge,
  Refused,    // a redirection away from https:
  BadFeed,    // not a readable update feed
  NoNetwork,  // the framework's network library cannot be loaded
  Failed,     // any other failure of the fetch

  BadAddress,        // an https: address that names no host
  TooManyRedirects,  // more redirections than the network library follows
};

struct UpdateTexts {
  const char* windowTitle;
  const char* checking;
  const char* newestHeadline;
  const char* newestDetail;  // %1: the program's version
  const char* newerHeadline;
  const char* newerDetail;  // %1: the new version, %2: the program's
  const char* openPage;
  const char* close;
  const char* failedHeadline;
  const char* failures[13];  // by CheckFailure

  QString Failure(CheckFailure failure) const { return QString::fromUtf8(failures[static_cast<int>(failure)]); }
};

namespace UpdateLanguage {
// The texts for the first of the system's interface languages ("fr-FR", "de").
const UpdateTexts& For(const QStringList& uiLanguages);
// The texts for the system's interface language.
const UpdateTexts& System();
}  // namespace UpdateLanguage
