#include "platform/KeyboardMenuBar.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace {
// The application's style, with the menu bar's keyboard mode on Alt.
class AltKeyNavigationStyle : public QProxyStyle {
public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }

  // Fusion highlights a title only while its menu is open. In keyboard mode
  // the bar holds the focus with no menu open: its current title is drawn as
  // an open menu's, so that the user sees where the keys go.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && title && title->state.testFlag(State_Selected) && widget && widget->hasFocus()) {
      QStyleOptionMenuItem current = *title;
      current.state |= State_Sunken;
      QProxyStyle::drawControl(element, &current, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// One style serves every bar; bars may outlive the application object, so it
// is never destroyed.
QStyle* BarStyle() {
  static auto* const style = new AltKeyNavigationStyle;
  return style;
}
}  // namespace

KeyboardMenuBar::KeyboardMenuBar(QWidget* window) : QMenuBar(window) {
  setStyle(BarStyle());
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
  f10->setContext(Qt::WindowShortcut);
  connect(f10, &QShortcut::activated, this, [this] { ToggleKeyboardMode(); });
}

// The bar's own watch of the window's keys enters or leaves keyboard mode when
// Alt is pressed and released with no other key between: F10 plays that to it.
void KeyboardMenuBar::ToggleKeyboardMode() {
  QKeyEvent altPressed(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QKeyEvent altReleased(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  eventFilter(window(), &altPressed);
  eventFilter(window(), &altReleased);
}
