#pragma once
// A window's layout record, applied when the window is built.
#include "platform/Color.h"
#include "platform/String.h"

// The kind of a window, by its frame; the values are those of the records.
enum class WindowKind : int {
  Document = 0,
  MovableModal = 1,    // a dialog with a title bar, modal to the application
  Modal = 2,           // the same without being movable by the user
  Floating = 3,        // a palette above its application's document windows
  PlainBox = 4,        // a plain rectangle without title bar
  GlobalFloating = 7,  // a palette above every window of the application
};

// Where a window first appears; the values are those of the records.
enum class WindowPlacement : int {
  Default = 0,             // where the desktop puts it
  ParentWindow = 1,        // centred over the window the user is in
  MainScreen = 2,          // centred on the main screen
  ParentWindowScreen = 3,  // where the desktop puts it
  Stagger = 4,             // where the desktop puts it
};

// The kinds that hold the user until they close: dialogs.
constexpr bool IsDialog(WindowKind kind) { return kind == WindowKind::MovableModal || kind == WindowKind::Modal; }

struct WindowRecord {
  WindowKind Frame = WindowKind::Document;
  WindowPlacement Placement = WindowPlacement::Default;
  int Width = 300, Height = 300;
  int MinWidth = 64, MinHeight = 64, MaxWidth = 32000, MaxHeight = 32000;
  String Title = {};
  bool Visible = true;
  bool Resizeable = false;
  // A modal window shows no minimise box whatever its record asks (the about
  // box's and the chooser's do): minimised, it would hide the window the
  // program waits on, with nothing on show to bring it back (FrameBoxes).
  bool CloseButton = true, MinimizeButton = false, MaximizeButton = false;
  bool HasBackColor = false;
  Color BackColor = Color(0xFFFFFF);
  // Held at what the platform does; another value raises (CheckWindowRecord).
  // LiveResize takes either value on a window the user cannot resize.
  bool LiveResize = true;
  // Either value: Qt draws every control of a window itself, so a composited
  // window looks and behaves as any other.
  bool Composite = false;
  bool FullScreen = false;
  bool MenuBarVisible = true;
  int MacProcID = 0;
};

// Raises RuntimeException, naming the window and the field, for a kind or a
// placement that is none of the enumerators, sizes out of their limits, or a
// value the platform cannot show (with the reason).
void CheckWindowRecord(const WindowRecord& record);
