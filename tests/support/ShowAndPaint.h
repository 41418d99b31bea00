#pragma once
// A window shown and its view painted as the user sees it, more than once:
// what the view lays out and draws (pictures, style sheets of a page) is
// asked for then.
class QAbstractScrollArea;
class QWidget;

// Shows `window`, waits until it is on the screen, then paints `view` (inside
// it, or the window itself) three times.
void ShowAndPaint(QWidget& window, QAbstractScrollArea& view);
