/*
 * Orders the named, visible widgets on an X server from the bottom of the stack to its top. For
 * each widget it climbs to the child of the root that holds it, finds that window's place among
 * the root's children, and sorts the names by that place. Off X, with no widgets, or when a tree
 * query fails, the result is empty.
 */
#include "support/XServerStacking.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
// xcb replies are allocated with malloc and must be freed with free, which Owned does.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The X11 native interface is absent on other platforms, giving a null connection.
  return x11 ? x11->connection() : nullptr;
}

Owned<xcb_query_tree_reply_t> Tree(xcb_connection_t* connection, xcb_window_t window) {
  // A failed request yields a null reply, which callers test before use.
  return {xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free};
}

// The child of the root that holds `window`: the window itself without a
// window manager, the frame the manager put it in with one.
xcb_window_t TopLevel(xcb_connection_t* connection, xcb_window_t window) {
  // Each pass queries the window reached so far; the loop ends when its parent is the root or a
  // query fails, returning the last window reached.
  for (auto tree = Tree(connection, window); tree && tree->parent != tree->root; tree = Tree(connection, window))
    window = tree->parent;
  return window;
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window) {
  const Owned<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &std::free);
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}
}  // namespace

QStringList StackingOrder(const std::vector<std::pair<const QWidget*, QString>>& windows) {
  xcb_connection_t* connection = Connection();
  if (!connection || windows.empty()) return {};
  // The root is read from the first widget's tree reply; every window is taken to share it.
  const auto root = Tree(connection, static_cast<xcb_window_t>(windows.front().first->winId()));
  if (!root) return {};
  const auto rootTree = Tree(connection, root->root);
  if (!rootTree) return {};
  // The root's children come from the bottom of the stack to its top.
  const xcb_window_t* children = xcb_query_tree_children(rootTree.get());
  const int count = xcb_query_tree_children_length(rootTree.get());
  std::vector<std::pair<int, QString>> placed;
  for (const auto& [widget, name] : windows) {
    // Hidden widgets are left out of the result.
    if (!widget->isVisible()) continue;
    const xcb_window_t top = TopLevel(connection, static_cast<xcb_window_t>(widget->winId()));
    const auto at = std::find(children, children + count, top);
    // A top level not found among the root's children, or not viewable (unmapped), is left out.
    if (at != children + count && Viewable(connection, top)) placed.emplace_back(at - children, name);
  }
  // Sorting by position puts the bottom first: positions 7 for "A" and 3 for "B" give ["B", "A"].
  std::sort(placed.begin(), placed.end());
  QStringList order;
  for (const auto& [position, name] : placed) order << name;
  return order;
}
