#pragma once
// A window: built from its record, holding its controls, with one implicit
// instance per class (see ImplicitInstance). Windows are only shown and hidden,
// never destroyed by a close box.
//
// A window is built whole (record, controls, Open events) but makes its Qt
// widgets, and its controls', only when it is first shown or something needs a
// widget (HostWidget, FrameWidget, a control's Widget): until then it keeps its
// values (title, place, size, backdrop, colour, menu bar), as its controls keep
// theirs, and a window the user never opens costs none.
#include <memory>
#include <optional>
#include <typeindex>
#include "platform/Color.h"
#include "platform/ControlHost.h"
#include "platform/Dispatch.h"
#include "platform/WindowRecord.h"

class MenuBar;
class Picture;
class QEventLoop;
class QMenuBar;
class QPoint;
class QRect;
class QWidget;
class QWindow;
class WindowFrame;
class WindowContent;

class Window : public ControlHost {
public:
  // Only the implicit-instance accessor makes windows. A window class inherits
  // the constructor (`using Window::Window;`), so inside its own methods the
  // accessor's name, which is also the class's, cannot make a stray window.
  class Token {
    Token() = default;
    template <class W>
    friend W& ImplicitInstance();
  };
  explicit Window(Token);
  ~Window() override;

  // Construction, run once by the implicit-instance accessor: Layout, then
  // CreateControls, then the controls' Open events, then the window's; a window
  // whose record is visible is shown after that.
  void Build();

  // Window events.
  virtual void Event_Open() {}
  virtual void Event_Activate() {}
  virtual void Event_Close() {}
  virtual bool Event_CancelClose() { return false; }  // true keeps the window open
  virtual void Event_Moved() {}
  virtual void Event_Resized() {}
  virtual void Event_Resizing() {}
  virtual void Event_Restore() {}
  // A press in the content area; true claims it, and its release then raises
  // MouseUp (an unclaimed press goes on to the window behind the controls).
  virtual bool Event_MouseDown(int /*x*/, int /*y*/) { return false; }
  virtual void Event_MouseUp(int /*x*/, int /*y*/) {}

  // Position of the content area on the screen, and its size.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);

  String Title() const { return title_; }
  void SetTitle(const String& title);
  bool Visible() const;
  void SetVisible(bool visible);
  // The window the user is in: the one shown last that is still on show; null
  // when none is.
  static Window* Front();
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Shows the window modally; returns when it hides (or the application quits).
  void ShowModal();
  bool IsModal() const { return modalLoop_ != nullptr; }

  std::shared_ptr<Picture> Backdrop() const { return backdrop_; }
  void SetBackdrop(std::shared_ptr<Picture> backdrop);
  Color BackColor() const { return backColor_; }
  void SetBackColor(const Color& color);
  bool HasBackColor() const { return hasBackColor_; }
  void SetHasBackColor(bool has);
  // Shows that bar's menus above the content area (the bar belongs to the
  // application; null shows none).
  void SetMenuBar(MenuBar* bar);
  // Lets go of that bar, which is being destroyed.
  void ForgetMenuBar(const MenuBar* bar);

  // The user's close request (close box): CancelClose decides, else the window
  // hides.
  void RequestClose();

  // The window becomes active again without being shown anew: a dialog or a
  // message box it opened has closed over it, or the user came back from
  // another application. Its containers' Activate is raised again, so that what
  // they read on activation (a numeric field's messages in the interface
  // language) follows; the window's own Activate is raised once per show, so
  // that what it set up then (the picker's date, the chooser's question) stands.
  void Reactivate();
  // Once the program is back in its event loop, reactivates the window then in
  // front (the one shown last that is still on show), if any: a modal window or
  // a message box has just closed over it, and the code that opened it has
  // finished with its answer (Cancel restoring the language, for instance).
  static void ReactivateFrontWindowLater();

  QWidget* HostWidget() const override;
  QWidget* MadeHostWidget() const override;
  Window* HostWindow() override { return this; }
  QWidget* FrameWidget() const;
  // The toolkit's window of the frame, for a library of this process that
  // shares the toolkit and keeps its own windows above this one; null while
  // the window is not on show.
  QWindow* FrameHandle() const;
  // Whether the window's widgets have been made.
  bool HasWidgets() const { return frame_ != nullptr; }

protected:
  virtual void Layout() {}
  virtual void CreateControls() {}
  void ApplyRecord(const WindowRecord& record);

private:
  friend class WindowFrame;
  friend class WindowContent;
  // Makes the frame, the content area, the menu bar and the controls' widgets,
  // with the values kept so far, and the Tab order; nothing once made.
  void MakeWidgets();
  void ApplySize();
  void FitFrame();
  void ApplyPlace();
  void FollowContentSize(int width, int height);
  void ShowMenuBar();
  void RaiseActivate();
  QPoint ContentOffset() const;
  // Tab moves through the controls in the order of their tab indexes.
  void ApplyTabOrder();
  Window* FrontWindow() const;
  std::optional<QRect> FirstShowArea() const;
  void CentreIn(const QRect& area);
  void PressButton(bool defaultButton);

  std::unique_ptr<WindowFrame> frame_;
  WindowContent* content_ = nullptr;
  QMenuBar* qtMenuBar_ = nullptr;
  // The window's values, kept from its record and setters until its widgets
  // exist (and the design ones for good).
  WindowRecord record_;
  String title_;
  int width_ = record_.Width, height_ = record_.Height;
  int minWidth_ = record_.MinWidth, minHeight_ = record_.MinHeight;
  int maxWidth_ = record_.MaxWidth, maxHeight_ = record_.MaxHeight;
  std::optional<int> left_, top_;
  // The content size the controls are laid out for.
  int laidOutWidth_ = record_.Width, laidOutHeight_ = record_.Height;
  bool modal_ = false;
  MenuBar* menuBar_ = nullptr;
  std::shared_ptr<Picture> backdrop_;
  Color backColor_ = Color(0xFFFFFF);
  bool hasBackColor_ = false;
  WindowPlacement placement_ = WindowPlacement::Default;
  bool isDialog_ = false;
  bool placed_ = false;
  bool showWhenBuilt_ = false;
  QEventLoop* modalLoop_ = nullptr;
};

namespace WindowRegistry {
Window* Find(std::type_index type);
void Add(std::type_index type, std::unique_ptr<Window> window);
// Destroys the instance of that class, if any.
void Remove(std::type_index type);
// Destroys every implicit instance (tests start each case afresh).
void DestroyAll();
// Whether any implicit instance is on show.
bool AnyVisible();
// The windows that would show that bar later forget it (it is being destroyed).
void ForgetMenuBar(const MenuBar* bar);
}  // namespace WindowRegistry

// The single instance of window class W, created hidden on first reference:
// registered first, so that its own Open handlers can reach it, then built. A
// window whose building throws is taken out again before the exception goes
// on, so that the next reference builds it afresh instead of handing out a
// half-made one.
template <class W>
W& ImplicitInstance() {
  if (Window* existing = WindowRegistry::Find(typeid(W))) return static_cast<W&>(*existing);
  auto created = std::make_unique<W>(Window::Token{});
  W& window = *created;
  WindowRegistry::Add(typeid(W), std::move(created));
  try {
    window.Build();
  } catch (...) {
    WindowRegistry::Remove(typeid(W));
    throw;
  }
  return window;
}
