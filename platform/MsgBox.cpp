/*
 * Shows modal message boxes, plays the alert sound, opens web and mail addresses and passes trace
 * steps on. Beep, MsgBox, ShowURL and Trace each first consult a handler that a Seams setter may
 * install. MsgBox, Beep and ShowURL fall back to Qt or the desktop when the handler is empty,
 * while Trace then does nothing. MsgBox builds a call record and answers it from the handler or
 * from ShowMessageBox, then asks Window to reactivate the front window later. ShowMessageBox maps
 * the style's icon and buttons to Qt's, runs the box with exec and maps the clicked button back to
 * the program's result.
 */
#include "platform/MsgBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include "platform/DesktopOpener.h"
#include "platform/KeyboardReturn.h"
#include "platform/PrintableText.h"
#include "platform/Seams.h"
#include "platform/Window.h"

namespace {
// Function-local statics exist before first use whatever the static initialisation order, and stay
// empty until a setter fills them.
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
  // http and https need a host, so "https:" alone is refused.
  if (scheme == "https" || scheme == "http") return !address.host().isEmpty();
  // mailto needs the address part as its path, so "mailto:" alone is refused; every other scheme,
  // such as file, gives false.
  return scheme == "mailto" && !address.path().isEmpty();
}

QMessageBox::Icon IconOf(MsgBoxIcon icon) {
  switch (icon) {
    case MsgBoxIcon::Stop: return QMessageBox::Critical;
    case MsgBoxIcon::Question: return QMessageBox::Question;
    case MsgBoxIcon::Caution: return QMessageBox::Warning;
    case MsgBoxIcon::Note: return QMessageBox::Information;
    // None, and any value cast from an int outside the listed ones, falls through to NoIcon.
    case MsgBoxIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonChoice {
  QMessageBox::StandardButton button;
  MsgBoxResult result;
};

// The first entry becomes the default button. OK, and any unlisted value, gives the single OK
// button.
std::vector<ButtonChoice> ButtonsOf(MsgBoxButtons buttons) {
  using B = QMessageBox;
  using R = MsgBoxResult;
  switch (buttons) {
    case MsgBoxButtons::OKCancel: return {{B::Ok, R::OK}, {B::Cancel, R::Cancel}};
    case MsgBoxButtons::AbortRetryIgnore: return {{B::Abort, R::Abort}, {B::Retry, R::Retry}, {B::Ignore, R::Ignore}};
    case MsgBoxButtons::YesNoCancel: return {{B::Yes, R::Yes}, {B::No, R::No}, {B::Cancel, R::Cancel}};
    case MsgBoxButtons::YesNo: return {{B::Yes, R::Yes}, {B::No, R::No}};
    case MsgBoxButtons::RetryCancel: return {{B::Retry, R::Retry}, {B::Cancel, R::Cancel}};
    case MsgBoxButtons::OK: break;
  }
  return {{B::Ok, R::OK}};
}

// A window shown while the box waits for its answer (the main window taking
// over from the splash screen during start-up) would cover the box that blocks
// it, with or without a window manager: the box comes back in front of it.
class KeepInFront : public QObject {
public:
  explicit KeepInFront(QMessageBox& box) : box_(box) { qApp->installEventFilter(this); }
  ~KeepInFront() override { qApp->removeEventFilter(this); }
  KeepInFront(const KeepInFront&) = delete;
  KeepInFront& operator=(const KeepInFront&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter is application-wide, so it sees every object's Show event; returning false always
    // lets the event reach its target.
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* shown = static_cast<QWidget*>(watched);
    // Only another top-level window counts: the box itself and its own child widgets are skipped.
    if (shown->isWindow() && shown != &box_ && !box_.isAncestorOf(shown)) {
      // A zero timer raises the box after the new window has finished showing. With the box as
      // context, the call is dropped if the box is already gone.
      QTimer::singleShot(0, &box_, [this] {
        box_.raise();
        box_.activateWindow();
      });
    }
    return false;
  }

private:
  QMessageBox& box_;
};

MsgBoxResult ShowMessageBox(const MsgBoxCall& call) {
  // The guards are locals, so they are in force for exactly as long as exec runs.
  const KeyboardReturn keyboard;
  // The box is owned by and centred over the active window; with no active window it stands alone.
  QMessageBox box(QApplication::activeWindow());
  const KeepInFront inFront(box);
  // Plain text makes markup characters in the message appear as typed.
  box.setTextFormat(Qt::PlainText);
  box.setText(call.Text);
  box.setWindowTitle(call.Title);
  box.setIcon(IconOf(call.Style.Icon));
  const auto choices = ButtonsOf(call.Style.Buttons);
  for (const auto& choice : choices) box.addButton(choice.button);
  box.setDefaultButton(choices.front().button);
  box.exec();
  // A null clickedButton gives NoButton, which matches no choice, so the fallback below decides.
  const auto clicked = box.standardButton(box.clickedButton());
  for (const auto& choice : choices)
    if (choice.button == clicked) return choice.result;
  // closed without a button: Cancel, or OK alone
  return choices.size() > 1 ? MsgBoxResult::Cancel : MsgBoxResult::OK;
}
}  // namespace

// Each setter replaces the handler; an empty function brings back the default path.
void Seams::SetMsgBoxHandler(MsgBoxHandler handler) { MsgBoxOverride() = std::move(handler); }
void Seams::SetBeepHandler(std::function<void()> handler) { BeepOverride() = std::move(handler); }
void Seams::SetShowURLHandler(std::function<bool(const String&)> handler) { ShowURLOverride() = std::move(handler); }
void Seams::SetTraceHandler(std::function<void(const String&)> handler) { TraceHandler() = std::move(handler); }

void Trace(const String& step) {
  if (TraceHandler()) TraceHandler()(step);
}

// The window the box closed over becomes active again.
MsgBoxResult MsgBox(const String& text, MsgBoxStyle style, const String& title) {
  const MsgBoxCall call{text, style, title};
  // The handler gets the same text, style and title the real box would show and may return any
  // result.
  const MsgBoxResult answer = MsgBoxOverride() ? MsgBoxOverride()(call) : ShowMessageBox(call);
  // Reactivation also follows an answer from the handler.
  Window::ReactivateFrontWindowLater();
  return answer;
}

void Beep() {
  if (BeepOverride()) {
    BeepOverride()();
    return;
  }
  QApplication::beep();
}

bool ShowURL(const String& url, std::function<void()> onLateFailure) {
  // StrictMode leaves malformed text invalid rather than repairing it, so IsOpenableAddress
  // refuses it.
  const QUrl address(url, QUrl::StrictMode);
  if (!IsOpenableAddress(address)) return false;
  // The address check runs before the handler, so a handler only ever sees web and mail addresses.
  if (ShowURLOverride()) return ShowURLOverride()(url);
  return OpenWithDesktop(address, std::move(onLateFailure));
}

// noquote keeps qDebug from adding quotes and escapes of its own; PrintableText does the escaping.
void System::DebugLog(const String& message) { qDebug().noquote() << PrintableText(message); }
