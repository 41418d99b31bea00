#pragma once
// The updater framework's C interface, between the program and the framework
// library "Sparkle.framework/libSparkle.so". Only plain C types cross it, and no
// C++ exception: a failure comes back as a code with a readable message.
#ifdef __cplusplus
extern "C" {
#endif

// Raised each time the interface changes; the program refuses any other.
#define ORVALIS_UPDATER_INTERFACE_VERSION 3

enum { kUpdaterMessageSize = 512 };

typedef struct {
  int code;  // 0 when all went well
  char message[kUpdaterMessageSize];
} OrvalisUpdaterError;

// One entry of the update feed; the texts live as long as the call that
// receives them.
typedef struct {
  const char* title;
  const char* itemDescription;
  const char* infoURL;
  const char* fileURL;
  const char* version;
  const char* displayVersionString;
  const char* DSASignature;
} OrvalisUpdaterItem;

// The updater's events, raised on the user-interface thread.
enum {
  kUpdaterDidFinishLoadingAppcast = 1,
  kUpdaterDidFindValidUpdate = 2,
  kUpdaterDidNotFindUpdate = 3,
};

// What the framework asks of the program that loaded it.
typedef struct {
  void* context;
  // `item` is the update found for kUpdaterDidFindValidUpdate, null otherwise;
  // `itemCount` is the number of entries of the loaded feed.
  void (*raise)(void* context, int event, const OrvalisUpdaterItem* item, int itemCount);
  // Opens a web page in the user's browser; 0 when the system could not.
  int (*openURL)(void* context, const char* url);
  // The program's Quit command, chosen while the updater's window has the focus.
  void (*quit)(void* context);
  // The program's front window, the one the user is in, as the toolkit's
  // window (a QWindow: the program and the framework share the process's one
  // toolkit); null when none is on show. The updater's window opens centred
  // over it and belongs to it, so that it stays above it.
  void* (*programWindow)(void* context);
} OrvalisUpdaterHost;

typedef struct OrvalisUpdater OrvalisUpdater;

typedef struct {
  int interfaceVersion;
  // A new updater for the framework in `frameworkFolder` (absolute path); null
  // with the error filled in when it cannot be made. `host` must outlive it.
  OrvalisUpdater* (*create)(const char* frameworkFolder, const OrvalisUpdaterHost* host, OrvalisUpdaterError* error);
  void (*destroy)(OrvalisUpdater* updater);
  // Starts a check; `interactive` shows the framework's window. Returns 0, or
  // the error code with the error filled in. While a check runs, no other
  // starts: an interactive request brings the running check's window forward.
  int (*check)(OrvalisUpdater* updater, int interactive, OrvalisUpdaterError* error);
  // The interface language of the program ("en", "fr", "de"), which the
  // updater's window speaks from now on, also while it is shown, and in which
  // the next check takes an item's notes that a feed gives in several
  // languages; a language the framework does not know gives English. Until it
  // is set, the window speaks the system's language.
  void (*setLanguage)(OrvalisUpdater* updater, const char* language);
} OrvalisUpdaterInterface;

// The one symbol the framework library exports.
const OrvalisUpdaterInterface* OrvalisUpdaterEntry(void);

#ifdef __cplusplus
}
#endif
