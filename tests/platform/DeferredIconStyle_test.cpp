// The menu bar's overflow arrow, fetched when first drawn: a window too narrow
// for its menus still shows the style's own arrow.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include "platform/DeferredIconStyle.h"

namespace {
// A 60-pixel-wide window cannot hold the five menu titles, so the menu bar shows its extension
// button, which Qt names qt_menubar_ext_button.
TEST(DeferredIconStyleTest, ANarrowMenuBarShowsTheStylesOwnOverflowArrow) {
  InstallDeferredIconStyle();
  QMainWindow window;
  for (const char* title : {"File", "Edit", "Calculation", "Window", "Help"}) window.menuBar()->addMenu(title);
  window.resize(60, 80);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* arrow = window.menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->isVisible());

  const QSize size(16, 16);
  // InstallDeferredIconStyle must leave a QProxyStyle as the application style; a fresh copy of
  // its base style, made by name, draws the arrow the style itself would show.
  const auto* installed = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(installed, nullptr);
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(installed->baseStyle()->name()));
  ASSERT_NE(plain, nullptr);
  const QImage expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(size).toImage();
  ASSERT_FALSE(expected.isNull());
  // Both icons are compared as 16 by 16 images, so they must match pixel for pixel.
  EXPECT_EQ(arrow->icon().pixmap(size).toImage(), expected);
}
}  // namespace
