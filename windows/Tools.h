#pragma once
// The tool palette: a small floating window of ten icon buttons in two
// columns. Nothing shows it and its buttons do nothing; the application only
// reads its width, as the least left edge of the main window's stored position.
#include "platform/BevelButton.h"
#include "platform/ImplicitAccessor.h"
#include "platform/Window.h"

class Tools : public Window {
public:
  using Window::Window;

  BevelButton& BB1() const { return Find<BevelButton>("BB1"); }
  BevelButton& BB2() const { return Find<BevelButton>("BB2"); }
  BevelButton& BB3() const { return Find<BevelButton>("BB3"); }
  BevelButton& BB4() const { return Find<BevelButton>("BB4"); }
  BevelButton& BB5() const { return Find<BevelButton>("BB5"); }
  BevelButton& BBQuit() const { return Find<BevelButton>("BBQuit"); }
  BevelButton& BB9() const { return Find<BevelButton>("BB9"); }
  BevelButton& BB8() const { return Find<BevelButton>("BB8"); }
  BevelButton& BB7() const { return Find<BevelButton>("BB7"); }
  BevelButton& BB6() const { return Find<BevelButton>("BB6"); }

  // Empty by design: the palette's buttons stand for tools the program does
  // not have, and nothing shows the palette, so no user can reach them. Closing
  // or moving it likewise keeps nothing.
  void BBQuit_Action() {}
  void Event_Close() override {}
  void Event_Moved() override {}

protected:
  void Layout() override;
  void CreateControls() override;
};

DECLARE_IMPLICIT_ACCESSOR(Tools)
