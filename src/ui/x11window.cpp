#include "ui/x11window.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace valdara::ui {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr);
  const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return found;
}

xcb_connection_t* x11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// The windows of every program that the window manager manages, ours among them.
std::vector<xcb_window_t> managedWindows(xcb_connection_t* connection, xcb_window_t root) {
  std::vector<xcb_window_t> windows;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, root, atom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW,
                       0, 4096),
      nullptr);
  if (reply && reply->format == 32 && reply->type == XCB_ATOM_WINDOW) {
    const auto* held = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    windows.assign(held, held + xcb_get_property_value_length(reply) / sizeof(xcb_window_t));
  }
  std::free(reply);
  return windows;
}

// Whether the keyboard is with a window of another program: a window that the window manager
// manages, or one inside it, and not ours. A window manager's own windows (a frame, the window
// some keep the keyboard in when no program should have it) belong to no program.
bool keyboardIsWithAnotherProgram(xcb_connection_t* connection, xcb_window_t focus) {
  if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT) return false;
  const QWindowList ours = QGuiApplication::topLevelWindows();
  const auto isOurs = [&ours](xcb_window_t window) {
    return std::any_of(ours.begin(), ours.end(),
                       [window](const QWindow* w) { return w->winId() == window; });
  };
  xcb_window_t root = XCB_NONE;
  std::vector<xcb_window_t> managed;
  // Up from the window with the keyboard to the root, a few levels at most.
  for (xcb_window_t window = focus; window != XCB_NONE && window != root;) {
    if (isOurs(window)) return false;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    if (!tree) return true;  // gone meanwhile: judged as another program's, to be safe
    if (root == XCB_NONE) {
      root = tree->root;
      managed = managedWindows(connection, root);
    }
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (std::find(managed.begin(), managed.end(), window) != managed.end()) return true;
    window = parent;
  }
  return false;
}


}  // namespace

void keepOutOfTaskBar(QWindow* window) {
  xcb_connection_t* connection = x11Connection();
  if (!window || !connection) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
  // Qt writes its own states into the property when it shows the window and keeps these.
  std::vector<xcb_atom_t> states;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
  if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    states.assign(held, held + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
  }
  std::free(reply);
  for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const xcb_atom_t skip = atom(connection, name);
    if (std::find(states.begin(), states.end(), skip) == states.end()) states.push_back(skip);
  }
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(states.size()), states.data());
  xcb_flush(connection);
}

bool giveKeyboardTo(QWindow* window) {
  xcb_connection_t* connection = x11Connection();
  if (!window || !connection) return true;
  xcb_get_input_focus_reply_t* reply =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_NONE);
  std::free(reply);
  if (keyboardIsWithAnotherProgram(connection, focus)) return false;
  // Away and back, so that Qt hears the keyboard arrive even where it never saw it leave.
  xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, XCB_NONE, XCB_CURRENT_TIME);
  xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->winId()),
                      XCB_CURRENT_TIME);
  xcb_flush(connection);
  return true;
}

}  // namespace valdara::ui
