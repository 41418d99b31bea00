#pragma once
// A window's Qt menu bar that the keyboard reaches in every language, whether
// or not the menus' texts mark a mnemonic letter: F10, or Alt pressed and
// released alone, puts the bar in keyboard mode (the first menu's title
// highlighted, Left and Right move, Return or Down opens the menu, Escape
// leaves) and takes it out again. Qt's bar has that mode only under the styles that ask for it,
// which Fusion does not: this one asks for it whatever the style.
#include <QMenuBar>

class KeyboardMenuBar : public QMenuBar {
public:
  explicit KeyboardMenuBar(QWidget* window);

private:
  void ToggleKeyboardMode();
};
