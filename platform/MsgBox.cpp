#include "platform/MsgBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QtDebug>

#include "platform/Seams.h"

namespace {
Seams::MsgBoxHandler& MsgBoxOverride() {
  static Seams::MsgBoxHandler handler;
  return handler;
}
std::function<void()>& BeepOverride() {
  static std::function<void()> handler;
  return handler;
}
std::function<void(const String&)>& TraceHandler() {
  static std::function<void(const String&)> handler;
  return handler;
}
std::function<bool(const String&)>& ShowURLOverride() {
  static std::function<bool(const String&)> handler;
  return handler;
}

// A web page or a mail address, complete.
bool IsOpenableAddress(const QUrl& address) {
  if (!address.isValid()) return false;
  const QString scheme = address.scheme();
  if (scheme == "https" || scheme == "http") return !address.host().isEmpty();
  return scheme == "mailto" && !address.path().isEmpty();
}

constexpr int kButtonMask = 7;
constexpr int kIconStop = 16;
constexpr int kIconQuestion = 32;
constexpr int kIconCaution = 48;
constexpr int kIconNote = 64;

QMessageBox::Icon IconOf(int style) {
  switch (style & 0x70) {
    case kIconStop: return QMessageBox::Critical;
    case kIconQuestion: return QMessageBox::Question;
    case kIconCaution: return QMessageBox::Warning;
    case kIconNote: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

struct ButtonChoice {
  QMessageBox::StandardButton button;
  int code;
};

std::vector<ButtonChoice> ButtonsOf(int style) {
  using B = QMessageBox;
  switch (style & kButtonMask) {
    case 1: return {{B::Ok, 1}, {B::Cancel, 2}};
    case 2: return {{B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}};
    case 3: return {{B::Yes, 6}, {B::No, 7}, {B::Cancel, 2}};
    case 4: return {{B::Yes, 6}, {B::No, 7}};
    case 5: return {{B::Retry, 4}, {B::Cancel, 2}};
    default: return {{B::Ok, 1}};
  }
}

int ShowMessageBox(const MsgBoxCall& call) {
  QMessageBox box(QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(call.Text);
  box.setWindowTitle(call.Title);
  box.setIcon(IconOf(call.Style));
  const auto choices = ButtonsOf(call.Style);
  for (const auto& choice : choices) box.addButton(choice.button);
  box.setDefaultButton(choices.front().button);
  box.exec();
  const auto clicked = box.standardButton(box.clickedButton());
  for (const auto& choice : choices)
    if (choice.button == clicked) return choice.code;
  return choices.size() > 1 ? 2 : 1;  // closed without a button: Cancel, or OK alone
}
}  // namespace

void Seams::SetMsgBoxHandler(MsgBoxHandler handler) { MsgBoxOverride() = std::move(handler); }
void Seams::SetBeepHandler(std::function<void()> handler) { BeepOverride() = std::move(handler); }
void Seams::SetShowURLHandler(std::function<bool(const String&)> handler) { ShowURLOverride() = std::move(handler); }
void Seams::SetTraceHandler(std::function<void(const String&)> handler) { TraceHandler() = std::move(handler); }

void Trace(const String& step) {
  if (TraceHandler()) TraceHandler()(step);
}

int MsgBox(const String& text, int style, const String& title) {
  const MsgBoxCall call{text, style, title};
  if (MsgBoxOverride()) return MsgBoxOverride()(call);
  return ShowMessageBox(call);
}

void Beep() {
  if (BeepOverride()) {
    BeepOverride()();
    return;
  }
  QApplication::beep();
}

bool ShowURL(const String& url) {
  const QUrl address(url, QUrl::StrictMode);
  if (!IsOpenableAddress(address)) return false;
  if (ShowURLOverride()) return ShowURLOverride()(url);
  return QDesktopServices::openUrl(address);
}

void System::DebugLog(const String& message) { qDebug().noquote() << message; }
