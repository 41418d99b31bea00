#include "platform/PrinterSetup.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// What stands in for the system's printers in tests: one printer or none.
struct PrintersOverride {
  bool active = false;
  std::optional<PrinterSetup::TestPrinter> printer;
};

PrintersOverride& TestPrinters() {
  static PrintersOverride printers;
  return printers;
}

std::function<bool(PrinterSetup&)>& DialogAnswer() {
  static std::function<bool(PrinterSetup&)> answer;
  return answer;
}

// A printer of the test's values, writing PDF (nothing is ever printed).
std::unique_ptr<QPrinter> MakeTestPrinter(const PrinterSetup::TestPrinter& values) {
  auto printer = std::make_unique<QPrinter>(QPrinterInfo(), QPrinter::HighResolution);
  printer->setResolution(values.Resolution);
  const QPageSize paper(QSizeF(values.PaperWidth, values.PaperHeight), QPageSize::Point);
  const QMarginsF margins(values.MarginLeft, values.MarginTop, values.MarginRight, values.MarginBottom);
  printer->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Point));
  return printer;
}

// The port of the print scheduler.
constexpr in_port_t kSchedulerPort = 631;
constexpr int kSchedulerAnswerMs = 250;

// Whether something accepts connections at `address` on this machine, within
// a quarter of a second.
bool Listens(const sockaddr* address, socklen_t length) {
  const int socket = ::socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  bool listens = ::connect(socket, address, length) == 0;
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
  return Listens(reinterpret_cast<const sockaddr*>(&ipv4), sizeof ipv4) ||
         Listens(reinterpret_cast<const sockaddr*>(&ipv6), sizeof ipv6);
}

// The system's default printer, else its first; null when none is installed.
// Without a print system there is none, and the system's print support is not
// loaded to learn it.
std::unique_ptr<QPrinter> MakeSystemPrinter() {
  if (!PrinterSetup::PrintSystemPresent()) return nullptr;
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
    if (installed.isEmpty()) return nullptr;
    info = installed.front();
  }
  return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> MakePrinter() {
  const PrintersOverride& test = TestPrinters();
  if (!test.active) return MakeSystemPrinter();
  return test.printer ? MakeTestPrinter(*test.printer) : nullptr;
}

// A page printed to a PDF file, at the resolution of the page of no printer.
constexpr int kFilePageResolution = 72;

std::unique_ptr<QPrinter> MakeFilePage() {
  auto page = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  page->setOutputFormat(QPrinter::PdfFormat);
  page->setResolution(kFilePageResolution);
  page->setPageSize(QPageSize(QPageSize::Letter));
  return page;
}

QRect PaperRect(QPrinter& printer) { return printer.pageLayout().fullRectPixels(printer.resolution()); }

QRect PrintableRect(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()); }
}  // namespace

bool PrinterSetup::PrintSystemPresent() {
  if (!qEnvironmentVariableIsEmpty("CUPS_SERVER")) return true;
  const QString places[] = {QDir::homePath() + "/.cups/client.conf", "/etc/cups/client.conf", "/run/cups/cups.sock",
                            "/var/run/cups/cups.sock"};
  for (const QString& place : places)
    if (QFileInfo::exists(place)) return true;
  return SchedulerOnLoopback();
}

PrinterSetup::PrinterSetup() = default;
PrinterSetup::~PrinterSetup() = default;

bool PrinterSetup::HasPrinter() const {
  if (!printer_) printer_ = MakePrinter();
  return printer_ != nullptr;
}

QPrinter& PrinterSetup::Printer() const {
  if (!HasPrinter()) {
    if (!filePage_) filePage_ = MakeFilePage();
    return *filePage_;
  }
  if (!printer_->isValid()) throw PrinterException("the printer " + printer_->printerName().toStdString() + " is gone");
  return *printer_;
}

bool PrinterSetup::PageSetupDialog() {
  QPrinter& printer = Printer();
  if (DialogAnswer()) return DialogAnswer()(*this);
  QPageSetupDialog dialog(&printer);
  return dialog.exec() == QDialog::Accepted;
}

bool PrinterSetup::Landscape() const { return Printer().pageLayout().orientation() == QPageLayout::Landscape; }

void PrinterSetup::SetLandscape(bool landscape) {
  Printer().setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int PrinterSetup::PageLeft() const { return PaperRect(Printer()).left() - PrintableRect(Printer()).left(); }
int PrinterSetup::PageTop() const { return PaperRect(Printer()).top() - PrintableRect(Printer()).top(); }
int PrinterSetup::PageWidth() const { return PaperRect(Printer()).width(); }
int PrinterSetup::PageHeight() const { return PaperRect(Printer()).height(); }
int PrinterSetup::Width() const { return PrintableRect(Printer()).width(); }
int PrinterSetup::Height() const { return PrintableRect(Printer()).height(); }
int PrinterSetup::HorizontalResolution() const { return Printer().resolution(); }
int PrinterSetup::VerticalResolution() const { return Printer().resolution(); }

void PrinterSetup::SetPrinterForTesting(std::optional<TestPrinter> printer) { TestPrinters() = {true, printer}; }

void PrinterSetup::UseSystemPrintersForTesting() { TestPrinters() = {}; }

void PrinterSetup::SetPageSetupDialogForTesting(std::function<bool(PrinterSetup&)> answer) {
  DialogAnswer() = std::move(answer);
}
