/*
 * Answers page questions from a page made on first need. The test printer is used if one is set;
 * otherwise the system printer is used when a print system is present. With no printer, a PDF file
 * page at 72 dpi is used. The print library is loaded through PrintLibrary and kept once it loads.
 * An orientation set before any page exists stays in landscape_, and each page made later takes
 * it. The test hooks and the dialog text live in function-local statics that every record shares.
 */
#include "platform/PrinterSetup.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFileInfo>

#include "platform/Application.h"
#include "platform/FileName.h"
#include "platform/KeyboardReturn.h"
#include "platform/Logging.h"
#include "platform/MsgBox.h"
#include "platform/TrustedLibrary.h"

namespace {
// What stands in for the system's printers in tests: one printer or none.
struct PrintersOverride {
  // Inactive means the system's printers; active with no printer means none is installed.
  bool active = false;
  std::optional<PrinterSetup::TestPrinter> printer;
};

PrintersOverride& TestPrinters() {
  static PrintersOverride printers;
  return printers;
}

String& CannotOpenText() {
  static String text = "The page setup cannot open:";
  return text;
}

std::function<bool(PrinterSetup&)>& DialogAnswer() {
  static std::function<bool(PrinterSetup&)> answer;
  return answer;
}

// The print library could not be loaded: the installation is damaged.
class PrintLibraryMissing : public PrinterException {
public:
  // The reason is kept so the page-setup dialog can show it after the words from CannotOpenText.
  explicit PrintLibraryMissing(const std::string& reason) : PrinterException(reason), reason_(reason) {}
  const std::string& Reason() const { return reason_; }

private:
  std::string reason_;
};

// The print library once loaded, for the rest of the run; a library that is
// missing or refused is looked for again at the next need.
const PrintPage::Interface& PrintLibrary() {
  // loaded is set only after a load succeeds, so a failed load is tried again at the next call.
  static const PrintPage::Interface* loaded = nullptr;
  if (loaded) return *loaded;
  const auto library = TrustedLibrary::LoadInterface<PrintPage::Interface>(
      FileName::Encode(Application::ExecutableFolderPath()).toStdString(), PrintPage::kLibraryName,
      PrintPage::kEntrySymbol, PrintPage::kInterfaceVersion);
  if (!library.functions) {
    qCDebug(lcPrint, "The print library is missing: %s", library.reason.c_str());
    throw PrintLibraryMissing(library.reason);
  }
  loaded = library.functions;
  return *loaded;
}

// The port of the print scheduler.
constexpr in_port_t kSchedulerPort = 631;
// Each address gets this long to answer, so with both addresses the probe can take about half a
// second.
constexpr int kSchedulerAnswerMs = 250;

// Whether something accepts connections at `address` on this machine, within
// a quarter of a second.
bool Listens(const sockaddr* address, socklen_t length) {
  // A non-blocking socket makes connect return at once, usually with EINPROGRESS, so the wait is
  // bounded by poll.
  const int socket = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  bool listens = ::connect(socket, address, length) == 0;
  // When the socket becomes writable, SO_ERROR gives the result: 0 is an accepted connection, and
  // a refusal leaves it nonzero.
  if (!listens && errno == EINPROGRESS) {
    pollfd wait{socket, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof error;
    listens = ::poll(&wait, 1, kSchedulerAnswerMs) == 1 &&
              ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  ::close(socket);
  return listens;
}

bool SchedulerOnLoopback() {
  sockaddr_in ipv4{};
  ipv4.sin_family = AF_INET;
  ipv4.sin_port = htons(kSchedulerPort);
  ipv4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  sockaddr_in6 ipv6{};
  ipv6.sin6_family = AF_INET6;
  ipv6.sin6_port = htons(kSchedulerPort);
  ipv6.sin6_addr = in6addr_loopback;
  // IPv6 is tried only when IPv4 finds nothing.
  return Listens(reinterpret_cast<const sockaddr*>(&ipv4), sizeof ipv4) ||
         Listens(reinterpret_cast<const sockaddr*>(&ipv6), sizeof ipv6);
}

// The system's default printer, else its first; null when none is installed.
// Without a print system there is none, and the print library is not loaded
// to learn it.
PrintPage::Page* MakePrinter() {
  const PrintersOverride& test = TestPrinters();
  // The test override skips both the print system check and the system printers.
  if (test.active) return test.printer ? PrintLibrary().ValuesPrinter(*test.printer) : nullptr;
  // The print system is checked first, so the library is never loaded when there is none.
  if (PrinterSetup::PrintSystemPresent()) return PrintLibrary().SystemPrinter();
  qCDebug(lcPrint, "No print system: the page has no printer");
  return nullptr;
}

// The page printed to a PDF file has the resolution of the page of no printer.
constexpr int kFilePageResolution = 72;
}  // namespace

bool PrinterSetup::PrintSystemPresent() {
  // Any non-empty CUPS_SERVER counts, without being contacted.
  if (!qEnvironmentVariableIsEmpty("CUPS_SERVER")) return true;
  const QString places[] = {QDir::homePath() + "/.cups/client.conf", "/etc/cups/client.conf", "/run/cups/cups.sock",
                            "/var/run/cups/cups.sock"};
  for (const QString& place : places)
    if (QFileInfo::exists(place)) return true;
  // Only when no setting or socket file is found is the network probe tried.
  return SchedulerOnLoopback();
}

void PrinterSetup::PageRelease::operator()(PrintPage::Page* page) const { PrintLibrary().Release(page); }

PrinterSetup::PrinterSetup() = default;
PrinterSetup::~PrinterSetup() = default;

bool PrinterSetup::HasPrinter() const {
  // printer_ stays null while no printer is found, so each call looks again until one appears.
  if (!printer_) {
    printer_.reset(MakePrinter());
    TakeOrientation(printer_.get());
  }
  return printer_ != nullptr;
}

void PrinterSetup::TakeOrientation(PrintPage::Page* page) const {
  // With no orientation recorded, the page keeps its own.
  if (page && landscape_) PrintLibrary().SetLandscape(page, *landscape_);
}

PrintPage::Page& PrinterSetup::CurrentPage() const {
  if (!HasPrinter()) {
    // The file page is made once and kept; once a printer is found, the printer is used instead.
    if (!filePage_) {
      filePage_.reset(PrintLibrary().FilePage(kFilePageResolution));
      TakeOrientation(filePage_.get());
    }
    return *filePage_;
  }
  // A printer that has left the system raises PrinterException and is not replaced.
  if (!PrintLibrary().IsValid(printer_.get()))
    throw PrinterException("the printer " + PrintLibrary().PrinterName(printer_.get()).toStdString() + " is gone");
  return *printer_;
}

bool PrinterSetup::PageSetupDialog() {
  PrintPage::Page* page = nullptr;
  try {
    page = &CurrentPage();
  } catch (const PrintLibraryMissing& missing) {
    MsgBox(CannotOpenText() + " " + QString::fromStdString(missing.Reason()));
    return false;
  }
  bool confirmed = false;
  // A test handler takes the place of the real dialog.
  if (DialogAnswer()) {
    confirmed = DialogAnswer()(*this);
  } else {
    const KeyboardReturn keyboard;
    confirmed = PrintLibrary().SetupDialog(page);
  }
  // The orientation chosen is the record's, for a page made later too.
  if (confirmed) landscape_ = PrintLibrary().Landscape(page);
  return confirmed;
}

void PrinterSetup::SetCannotOpenText(const String& text) { CannotOpenText() = text; }

bool PrinterSetup::Landscape() const { return PrintLibrary().Landscape(&CurrentPage()); }

// HasPrinter may look up a printer first; without one, the file page is returned only if it was
// already made, else null.
PrintPage::Page* PrinterSetup::MadePage() const { return HasPrinter() ? &CurrentPage() : filePage_.get(); }

void PrinterSetup::SetLandscape(bool landscape) {
  landscape_ = landscape;
  // Without a page, only landscape_ changes, and no library is loaded.
  if (PrintPage::Page* page = MadePage()) PrintLibrary().SetLandscape(page, landscape);
}

namespace {
QRect PaperRect(const PrintPage::Page& page) { return PrintLibrary().PaperRect(&page); }
QRect PrintableRect(const PrintPage::Page& page) { return PrintLibrary().PrintableRect(&page); }
}  // namespace

// The paper's left edge minus the printable area's left edge: paper at 0 and printable area at 75
// gives -75.
int PrinterSetup::PageLeft() const { return PaperRect(CurrentPage()).left() - PrintableRect(CurrentPage()).left(); }
int PrinterSetup::PageTop() const { return PaperRect(CurrentPage()).top() - PrintableRect(CurrentPage()).top(); }
int PrinterSetup::PageWidth() const { return PaperRect(CurrentPage()).width(); }
int PrinterSetup::PageHeight() const { return PaperRect(CurrentPage()).height(); }
int PrinterSetup::Width() const { return PrintableRect(CurrentPage()).width(); }
int PrinterSetup::Height() const { return PrintableRect(CurrentPage()).height(); }
// The library gives a single resolution, so both directions return the same value.
int PrinterSetup::HorizontalResolution() const { return PrintLibrary().Resolution(&CurrentPage()); }
int PrinterSetup::VerticalResolution() const { return PrintLibrary().Resolution(&CurrentPage()); }

// Marks the override active, so MakePrinter uses this printer, or none when it is nullopt.
void PrinterSetup::SetPrinterForTesting(std::optional<TestPrinter> printer) { TestPrinters() = {true, printer}; }

// Resets the override to inactive, so MakePrinter goes back to the system's printers.
void PrinterSetup::UseSystemPrintersForTesting() { TestPrinters() = {}; }

void PrinterSetup::SetPageSetupDialogForTesting(std::function<bool(PrinterSetup&)> answer) {
  DialogAnswer() = std::move(answer);
}
