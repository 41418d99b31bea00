// The program's print library: the one place that uses Qt's print support,
// loaded when a page is first needed.
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/PrintPage.h"

struct PrintPage::Page {
  std::unique_ptr<QPrinter> printer;
};

namespace {
using PrintPage::Page;

Page* Wrap(std::unique_ptr<QPrinter> printer) { return new Page{std::move(printer)}; }

Page* SystemPrinter() {
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    const QList<QPrinterInfo> installed = QPrinterInfo::availablePrinters();
    if (installed.isEmpty()) return nullptr;
    info = installed.front();
  }
  return Wrap(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

Page* ValuesPrinter(const PrintPage::PrinterValues& values) {
  auto printer = std::make_unique<QPrinter>(QPrinterInfo(), QPrinter::HighResolution);
  printer->setResolution(values.Resolution);
  const QPageSize paper(QSizeF(values.PaperWidth, values.PaperHeight), QPageSize::Point);
  const QMarginsF margins(values.MarginLeft, values.MarginTop, values.MarginRight, values.MarginBottom);
  printer->setPageLayout(QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Point));
  return Wrap(std::move(printer));
}

Page* FilePage(int resolution) {
  auto page = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
  page->setOutputFormat(QPrinter::PdfFormat);
  page->setResolution(resolution);
  page->setPageSize(QPageSize(QPageSize::Letter));
  return Wrap(std::move(page));
}

void Release(Page* page) { delete page; }

bool IsValid(const Page* page) { return page->printer->isValid(); }

QString PrinterName(const Page* page) { return page->printer->printerName(); }

bool Landscape(const Page* page) { return page->printer->pageLayout().orientation() == QPageLayout::Landscape; }

void SetLandscape(Page* page, bool landscape) {
  page->printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QRect PaperRect(const Page* page) { return page->printer->pageLayout().fullRectPixels(page->printer->resolution()); }

QRect PrintableRect(const Page* page) {
  return page->printer->pageLayout().paintRectPixels(page->printer->resolution());
}

int Resolution(const Page* page) { return page->printer->resolution(); }

bool SetupDialog(Page* page) {
  QPageSetupDialog dialog(page->printer.get());
  return dialog.exec() == QDialog::Accepted;
}

constexpr PrintPage::Interface kInterface = {
    PrintPage::kInterfaceVersion,
    SystemPrinter,
    ValuesPrinter,
    FilePage,
    Release,
    IsValid,
    PrinterName,
    Landscape,
    SetLandscape,
    PaperRect,
    PrintableRect,
    Resolution,
    SetupDialog,
};
}  // namespace

extern "C" __attribute__((visibility("default"))) const PrintPage::Interface* OrvalisPrintPageEntry() {
  return &kInterface;
}
