#include "platform/PrinterSetup.h"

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

// The system's default printer, else its first; null when none is installed.
std::unique_ptr<QPrinter> MakeSystemPrinter() {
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

QRect PaperRect(QPrinter& printer) { return printer.pageLayout().fullRectPixels(printer.resolution()); }

QRect PrintableRect(QPrinter& printer) { return printer.pageLayout().paintRectPixels(printer.resolution()); }
}  // namespace

PrinterSetup::PrinterSetup() = default;
PrinterSetup::~PrinterSetup() = default;

QPrinter& PrinterSetup::Printer() const {
  if (!printer_) printer_ = MakePrinter();
  if (!printer_) throw PrinterException("no printer is installed");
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

void PrinterSetup::SetPrinterForTesting(std::optional<TestPrinter> printer) {
  TestPrinters() = {true, printer};
}

void PrinterSetup::UseSystemPrintersForTesting() { TestPrinters() = {}; }

void PrinterSetup::SetPageSetupDialogForTesting(std::function<bool(PrinterSetup&)> answer) {
  DialogAnswer() = std::move(answer);
}
