#include "update/framework/FrameworkUpdater.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "platform/TrustedLibrary.h"
#include "update/framework/Appcast.h"
#include "update/framework/BundleInfo.h"
#include "update/framework/UpdateTexts.h"
#include "update/framework/UpdateWindow.h"

namespace {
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
}  // namespace

FrameworkUpdater::FrameworkUpdater(const QString& frameworkFolder, const OrvalisUpdaterHost& host)
    : folder_(frameworkFolder), host_(host) {}

FrameworkUpdater::~FrameworkUpdater() {
  if (fetch_ && network_) network_->cancel(fetch_);
}

void FrameworkUpdater::Check(bool interactive) {
  if (running_) return;
  running_ = true;
  interactive_ = interactive;
  if (interactive_) Window().ShowChecking();
  // The outcome always arrives later, from the event loop, never within the call.
  QTimer::singleShot(0, this, [this] {
    const std::optional<BundleInfo> info = BundleInfoFile::Read(folder_);
    if (!info) return Fail(CheckFailure::NoSettings);
    if (!AppcastFormat::IsVersion(info->version)) return Fail(CheckFailure::BadOwnVersion, info->version);
    ownVersion_ = info->version;
    Fetch(info->feedURL);
  });
}

void FrameworkUpdater::Fetch(const QString& address) {
  if (address.isEmpty()) return Fail(CheckFailure::NoAddress);
  const QUrl url(address);
  if (url.scheme() == u"file") return FetchFile(url.toLocalFile());
  if (url.scheme() == u"https") return FetchNetwork(address);
  Fail(CheckFailure::BadScheme, address);
}

void FrameworkUpdater::FetchFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return Fail(CheckFailure::NotFound, path);
  if (file.size() > kMaxFeedBytes) return Fail(CheckFailure::TooLarge, path);
  const QByteArray data = file.read(kMaxFeedBytes + 1);
  if (data.size() > kMaxFeedBytes) return Fail(CheckFailure::TooLarge, path);
  Loaded(data);
}

// The program's network library sits in the folder that holds the framework.
void FrameworkUpdater::FetchNetwork(const QString& address) {
  if (!network_) {
    const auto loaded = TrustedLibrary::LoadInterface<OrvalisNetworkInterface>(
        QDir::cleanPath(folder_ + "/..").toStdString(), ORVALIS_NETWORK_LIBRARY, ORVALIS_NETWORK_ENTRY,
        ORVALIS_NETWORK_INTERFACE_VERSION);
    if (!loaded.functions) return Fail(CheckFailure::NoNetwork, QString::fromStdString(loaded.reason));
    network_ = loaded.functions;
  }
  const OrvalisFetchHost host = {this, nullptr, &FrameworkUpdater::NetworkFinished};
  fetch_ = network_->start(address.toUtf8().constData(), kTimeoutMs, kMaxFeedBytes, &host);
  if (!fetch_) Fail(CheckFailure::Failed);
}

void FrameworkUpdater::NetworkFinished(void* context, int failure, const char* reason, const char* data, long long size,
                                       const char*) {
  auto* self = static_cast<FrameworkUpdater*>(context);
  self->fetch_ = nullptr;
  if (failure != kFetchOk) return self->Fail(FailureOfFetch(failure), QString::fromUtf8(reason));
  self->Loaded(QByteArray(data, static_cast<qsizetype>(size)));
}

void FrameworkUpdater::Loaded(const QByteArray& data) {
  const std::optional<Appcast> feed = AppcastFormat::Parse(data);
  if (!feed) return Fail(CheckFailure::BadFeed);
  const AppcastItem* newest = AppcastFormat::Newest(*feed);
  if (!newest && !feed->items.empty()) return Fail(CheckFailure::BadFeed);
  const bool newer = newest && AppcastFormat::CompareVersions(newest->version, ownVersion_) > 0;
  Found(newer ? newest : nullptr, static_cast<int>(feed->items.size()));
}

void FrameworkUpdater::Fail(CheckFailure failure, const QString& detail) {
  running_ = false;
  if (interactive_) Window().ShowFailure(failure, detail);
}

void FrameworkUpdater::Found(const AppcastItem* update, int itemCount) {
  running_ = false;
  host_.raise(host_.context, kUpdaterDidFinishLoadingAppcast, nullptr, itemCount);
  if (update) {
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
  if (!window_) {
    window_ = std::make_unique<UpdateWindow>(UpdateLanguage::System(), [this](const QString& page) {
      host_.openURL(host_.context, page.toUtf8().constData());
    });
  }
  return *window_;
}
