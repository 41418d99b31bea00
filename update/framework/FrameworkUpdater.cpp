/*
 * Runs each update check as a chain of steps on the event loop: Check schedules Start, which reads
 * the bundle's settings and the program's version, then Fetch picks FetchFile or FetchNetwork by
 * scheme, and the feed's bytes reach Loaded, which judges them and ends in Found or Fail.
 * `running_` and `run_` together decide whether a late step still belongs to a live check: Fail
 * and Found clear `running_`, and Cancel also advances `run_` so that an already queued Start does
 * nothing. Found raises the host's events. Fail only logs, and each shows its outcome in the
 * window only for an interactive check.
 */
#include "update/framework/FrameworkUpdater.h"

#include <QDebug>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <utility>

#include "platform/PrintableText.h"
#include "platform/TrustedLibrary.h"
#include "update/framework/Appcast.h"
#include "update/framework/BundleInfo.h"
#include "update/framework/LocalFile.h"
#include "update/framework/NativePath.h"
#include "update/framework/UpdateLogging.h"
#include "update/framework/UpdateTexts.h"
#include "update/framework/UpdateWindow.h"

namespace {
// Any fetch code not listed here ends as a plain failure.
CheckFailure FailureOfFetch(int failure) {
  switch (failure) {
    case kFetchAddressRefused: return CheckFailure::BadAddress;
    case kFetchHostNotFound: return CheckFailure::NotFound;
    case kFetchTimeout: return CheckFailure::Timeout;
    case kFetchTooLarge: return CheckFailure::TooLarge;
    case kFetchRedirectRefused: return CheckFailure::Refused;
    case kFetchTooManyRedirects: return CheckFailure::TooManyRedirects;
    default: return CheckFailure::Failed;
  }
}

// A file: address names an absolute path on this computer: no host, or
// "localhost"; never a path taken from the current folder. The path is the
// address's bytes once its escapes are undone, which may be other than UTF-8,
// and may hold a NUL (see FetchFile).
std::optional<QByteArray> LocalPath(const QUrl& address) {
  const QString host = address.host();
  const QByteArray path = QByteArray::fromPercentEncoding(address.path(QUrl::FullyEncoded).toLatin1());
  if (!host.isEmpty() && host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) != 0) return std::nullopt;
  if (!path.startsWith('/') || address.hasQuery() || address.hasFragment()) return std::nullopt;
  return path;
}

// The detail cut to its bound, never between the halves of a character, with
// an ellipsis where it was cut.
QString Bounded(const QString& detail) {
  // With 500 characters, 400 are kept plus the ellipsis. When the 400th is a high surrogate, 399
  // are kept so that its pair is not split.
  if (detail.size() <= FrameworkUpdater::kMaxDetailShown) return detail;
  qsizetype kept = FrameworkUpdater::kMaxDetailShown;
  if (detail[kept - 1].isHighSurrogate()) --kept;
  return detail.left(kept) + u'\u2026';
}
}  // namespace

FrameworkUpdater::FrameworkUpdater(const QByteArray& frameworkFolder, const OrvalisUpdaterHost& host)
    : folder_(frameworkFolder), host_(host), texts_(&UpdateLanguage::System()) {}

// Cancels a fetch still under way, so that no callback from it arrives after the updater is gone.
FrameworkUpdater::~FrameworkUpdater() { StopFetch(); }

void FrameworkUpdater::Check(bool interactive) {
  // While a check runs, a background request is dropped. An interactive one makes the running
  // check interactive, so its outcome will be shown, and brings its window up at the stage the
  // check has reached.
  if (running_) {
    if (!interactive) return;
    interactive_ = true;
    if (window_ && window_->Checking()) return window_->BringForward();
    Window().ShowChecking();
    if (!reading_.isEmpty()) window_->ShowReading(reading_);
    return;
  }
  running_ = true;
  interactive_ = interactive;
  reading_.clear();
  if (interactive_) Window().ShowChecking();
  // The outcome always arrives later, from the event loop, never within the call.
  const int run = ++run_;
  QTimer::singleShot(0, this, [this, run] {
    if (run == run_ && running_) Guarded([this] { Start(); });
  });
}

void FrameworkUpdater::SetLanguage(const QString& language) {
  // An open window takes the new texts at once. Notes already chosen from a feed are not chosen
  // again.
  texts_ = &UpdateLanguage::For({language});
  if (window_) window_->SetTexts(*texts_);
}

template <class Step>
void FrameworkUpdater::Guarded(Step step) {
  try {
    step();
  } catch (const std::exception& failure) {
    // The exception's text is read in the local 8-bit encoding.
    Fail(CheckFailure::Failed, QString::fromLocal8Bit(failure.what()));
  } catch (...) {
    Fail(CheckFailure::Failed);
  }
}

void FrameworkUpdater::Start() {
  // The settings are read afresh at each check. An unreadable version is shown with its control
  // characters made visible. `ownVersion_` is set before the fetch because Loaded compares against
  // it.
  const BundleInfoFile::Reading settings = BundleInfoFile::Read(folder_);
  settingsPath_ = NativePath::Shown(settings.path);
  if (settings.file.status != LocalFile::Status::Read)
    return Fail(CheckFailure::NoSettings, texts_->FileProblem(settingsPath_, settings.file));
  if (!AppcastFormat::IsVersion(settings.info.version))
    return Fail(CheckFailure::BadOwnVersion, BundleInfoFile::Visible(settings.info.version));
  ownVersion_ = settings.info.version;
  Fetch(settings.info.feedURL);
}

void FrameworkUpdater::Fetch(const QString& address) {
  // `reading_` lets a later interactive Check show the address being read. A https: address that
  // QUrl cannot validate is passed on as its own UTF-8 text, for the network library to judge.
  if (address.isEmpty()) return Fail(CheckFailure::NoAddress);
  reading_ = address;
  if (interactive_) Window().ShowReading(address);
  const QUrl url(address);
  if (url.scheme() == u"file") return FetchFile(url);
  if (url.scheme() == u"https") return FetchNetwork(url.isValid() ? url.toEncoded() : address.toUtf8());
  Fail(CheckFailure::BadScheme, address);
}

void FrameworkUpdater::FetchFile(const QUrl& address) {
  // A feed too large gets its own failure. Any other read problem is described through
  // FileProblem, naming the path as shown to the user.
  const std::optional<QByteArray> path = LocalPath(address);
  if (!path) return Fail(CheckFailure::NotLocalFile, address.toString());
  // The system would read the path only up to the NUL: another file.
  if (path->contains('\0')) return Fail(CheckFailure::NulInFileAddress, address.toString());
  const LocalFile::Content feed = LocalFile::Read(*path, kMaxFeedBytes);
  const QString shown = NativePath::Shown(*path);
  if (feed.status == LocalFile::Status::TooLarge) return Fail(CheckFailure::TooLarge, shown);
  if (feed.status != LocalFile::Status::Read) return Fail(CheckFailure::FeedFile, texts_->FileProblem(shown, feed));
  Loaded(feed.data);
}

// The program's network library sits in the folder that holds the framework.
void FrameworkUpdater::FetchNetwork(const QByteArray& address) {
  // The library is loaded once and kept. When loading fails, `network_` stays null, so the next
  // https: check tries again.
  if (!network_) {
    const auto loaded = TrustedLibrary::LoadInterface<OrvalisNetworkInterface>(
        NativePath::Parent(folder_).toStdString(), ORVALIS_NETWORK_LIBRARY, ORVALIS_NETWORK_ENTRY,
        ORVALIS_NETWORK_INTERFACE_VERSION);
    if (!loaded.functions) return Fail(CheckFailure::NoNetwork, QString::fromStdString(loaded.reason));
    network_ = loaded.functions;
  }
  // `this` travels as the context, which the static callbacks cast back.
  const OrvalisFetchHost host = {this, &FrameworkUpdater::NetworkProgress, &FrameworkUpdater::NetworkFinished};
  fetch_ = network_->start(address.constData(), kTimeoutMs, kMaxFeedBytes, &host);
  // A null fetch means the library did not start one.
  if (!fetch_) Fail(CheckFailure::Failed);
}

void FrameworkUpdater::NetworkProgress(void* context, long long received, long long total) {
  auto* self = static_cast<FrameworkUpdater*>(context);
  self->Guarded([&] {
    // Progress is shown only in an interactive check.
    if (self->interactive_) self->Window().ShowProgress(received, total);
  });
}

void FrameworkUpdater::NetworkFinished(void* context, int failure, const char* reason, const char* data, long long size,
                                       const char*) {
  auto* self = static_cast<FrameworkUpdater*>(context);
  // Cleared before anything else, so that a Fail inside does not cancel the fetch that has just
  // ended.
  self->fetch_ = nullptr;
  self->Guarded([&] {
    // A null reason gives an empty detail. The feed's bytes are copied into the QByteArray before
    // they are judged.
    if (failure != kFetchOk) return self->Fail(FailureOfFetch(failure), QString::fromUtf8(reason ? reason : ""));
    self->Loaded(QByteArray(data, static_cast<qsizetype>(size)));
  });
}

// The user closed the window of the running check: its fetch stops and
// nothing of it is reported.
void FrameworkUpdater::Cancel() {
  // Advancing `run_` drops a Start still queued. Neither the host nor the window is told anything.
  if (!running_) return;
  running_ = false;
  ++run_;
  StopFetch();
}

// The fetch under way, if any, ends without a word to the updater.
void FrameworkUpdater::StopFetch() {
  // The exchange clears `fetch_` first, so that StopFetch called again, from Fail and then the
  // destructor, never cancels the same fetch twice.
  if (OrvalisFetch* fetch = std::exchange(fetch_, nullptr); fetch && network_) network_->cancel(fetch);
}

void FrameworkUpdater::Loaded(const QByteArray& data) {
  const AppcastFormat::Verdict verdict = AppcastFormat::Judge(data, ownVersion_, *texts_);
  // The update's index points into `verdict.feed`, which lives only until Loaded returns, so Found
  // uses the item within this call.
  if (!verdict.feed) return Fail(CheckFailure::BadFeed, verdict.refusal);
  const std::vector<AppcastItem>& items = verdict.feed->items;
  Found(verdict.update ? &items[*verdict.update] : nullptr, static_cast<int>(items.size()));
}

void FrameworkUpdater::Fail(CheckFailure failure, const QString& detail) {
  running_ = false;
  StopFetch();  // a step that failed while the feed was still coming
  // The detail is bounded once, for both the log and the window.
  const QString shown = Bounded(detail);
  // Shown or not, the failure leaves its reason where the updater's events go.
  const QString reason = UpdateLanguage::For({QStringLiteral("en")}).Failure(failure);
  qCWarning(lcUpdate).noquote() << "Update check failed:"
                                << PrintableText(shown.isEmpty() ? reason : reason + u' ' + shown);
  // A failed background check raises no host event: the host learns of no outcome rather than a
  // false "no update".
  if (!interactive_) return;
  // A missing feed address gets its own window, naming the settings file to edit.
  if (failure == CheckFailure::NoAddress) Window().ShowNoAddress(settingsPath_);
  else Window().ShowFailure(failure, shown);
}

void FrameworkUpdater::Found(const AppcastItem* update, int itemCount) {
  running_ = false;
  // The host always learns the item count first, then whether an update was found.
  host_.raise(host_.context, kUpdaterDidFinishLoadingAppcast, nullptr, itemCount);
  if (update) {
    // These UTF-8 copies back the item's pointers, which stay valid only while `raise` runs.
    const QByteArray title = update->title.toUtf8(), description = update->description.toUtf8(),
                     link = update->link.toUtf8(), fileURL = update->fileURL.toUtf8(),
                     version = update->version.toUtf8(), display = update->DisplayVersion().toUtf8(),
                     signature = update->dsaSignature.toUtf8();
    const OrvalisUpdaterItem item = {title.constData(),    description.constData(), link.constData(),
                                     fileURL.constData(),  version.constData(),     display.constData(),
                                     signature.constData()};
    host_.raise(host_.context, kUpdaterDidFindValidUpdate, &item, itemCount);
    if (interactive_) Window().ShowNewer(*update, ownVersion_);
  } else {
    host_.raise(host_.context, kUpdaterDidNotFindUpdate, nullptr, itemCount);
    if (interactive_) Window().ShowNewest(ownVersion_);
  }
}

UpdateWindow& FrameworkUpdater::Window() {
  // The window is made once, at first need, with the texts current then. Closing it cancels the
  // running check, and opening a page succeeds when the host's openURL returns nonzero.
  if (!window_) {
    UpdateWindowActions actions;
    actions.openPage = [this](const QString& page) {
      return host_.openURL(host_.context, page.toUtf8().constData()) != 0;
    };
    actions.cancel = [this] { Cancel(); };
    actions.quit = [this] { host_.quit(host_.context); };
    actions.programWindow = [this] { return static_cast<QWindow*>(host_.programWindow(host_.context)); };
    window_ = std::make_unique<UpdateWindow>(*texts_, std::move(actions));
  }
  return *window_;
}
