/*
 * Finds a program's window by walking the X window tree for its process id, then acts on it from a
 * separate connection. Find has to succeed first, since the other methods use the stored display
 * and window without checking them. Requests are flushed at once because no event loop here would
 * push them out.
 */
#include "support/x_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace testing_support {
namespace {

Display* Dpy(void* d) { return static_cast<Display*>(d); }

// The window, or one of its children, that carries the process id.
Window WindowOfPid(Display* d, Window w, Atom pidAtom, long pid) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  // Xlib returns 32-bit property items as an array of long, even where long has 64 bits, hence the
  // cast below.
  if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    long found = count == 1 ? *reinterpret_cast<long*>(data) : -1;
    XFree(data);
    if (found == pid) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
  Window hit = 0;
  // Depth first, and the first match ends the search.
  for (unsigned int i = 0; i < n && !hit; ++i) hit = WindowOfPid(d, children[i], pidAtom, pid);
  if (children) XFree(children);
  return hit;
}

}  // namespace

bool XWindow::Find(const std::string& display, int pid) {
  // The connection is kept, so Find can be repeated until the window appears.
  if (!display_) display_ = XOpenDisplay(display.c_str());
  if (!display_) return false;
  Display* d = Dpy(display_);
  window_ = WindowOfPid(d, DefaultRootWindow(d), XInternAtom(d, "_NET_WM_PID", False), pid);
  return window_ != 0;
}

XWindow::~XWindow() {
  if (display_) XCloseDisplay(Dpy(display_));
}

void XWindow::Minimise() {
  XUnmapWindow(Dpy(display_), window_);
  XFlush(Dpy(display_));
}

void XWindow::Restore() {
  XMapWindow(Dpy(display_), window_);
  XFlush(Dpy(display_));
}

void XWindow::Resize(int width, int height) {
  XResizeWindow(Dpy(display_), window_, unsigned(width), unsigned(height));
  XFlush(Dpy(display_));
}

void XWindow::Close() {
  Display* d = Dpy(display_);
  XEvent e = {};
  e.xclient.type = ClientMessage;
  e.xclient.window = window_;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  // An empty event mask delivers the message to the client that created the window.
  XSendEvent(d, window_, False, NoEventMask, &e);
  XFlush(d);
}

}  // namespace testing_support
