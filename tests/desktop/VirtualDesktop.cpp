/*
 * Drives one window on a private X server over a single Xlib connection, leaving the mouse to an
 * xdotool child process. Either wait stores the window it finds in _Window, and the picture,
 * resize, focus, close and mouse calls then work on that window, so a wait has to succeed before
 * them.
 */
#include "desktop/VirtualDesktop.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// _Server is declared before _Connection, so it is constructed by the time its name is used here.
VirtualDesktop::VirtualDesktop() : _Connection(XOpenDisplay(Name().c_str())) {
    if (!_Connection) throw std::runtime_error("The X server does not answer");
}

VirtualDesktop::~VirtualDesktop() { XCloseDisplay(_Connection); }

bool VirtualDesktop::WaitForWindow() {
    // With no window manager, a window takes the focus as it shows itself.
    return Eventually([this] {
        int revertsTo = 0;
        // The answer goes straight into _Window, so a poll that fails can leave None or
        // PointerRoot there, neither of which is a window.
        XGetInputFocus(_Connection, &_Window, &revertsTo);
        return _Window != None && _Window != PointerRoot;
    });
}

bool VirtualDesktop::WaitForWindowNamed(const std::string& title) {
    const auto find = [&] {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(_Connection, DefaultRootWindow(_Connection), &root, &parent, &children, &count)) return false;
        for (unsigned int i = 0; i < count && !_Window; ++i) {
            XWindowAttributes attributes{};
            // Of any encoding, which XFetchName would refuse.
            XTextProperty name{};
            // The name is asked for last, so a hidden window leaves name.value null, and the
            // checks below rely on that.
            const bool isShown = XGetWindowAttributes(_Connection, children[i], &attributes) &&
                                 attributes.map_state == IsViewable && XGetWMName(_Connection, children[i], &name);
            if (isShown && name.value && title == reinterpret_cast<const char*>(name.value)) _Window = children[i];
            if (name.value) XFree(name.value);
        }
        if (children) XFree(children);
        return _Window != 0;
    };
    // A window kept from an earlier wait would stop the loop before its first step and pass as
    // found.
    _Window = 0;
    return Eventually(find);
}

Texture VirtualDesktop::Screenshot() const {
    XWindowAttributes window{};
    XGetWindowAttributes(_Connection, _Window, &window);
    XImage* const image = XGetImage(_Connection, _Window, 0, 0, window.width, window.height, AllPlanes, ZPixmap);
    Texture picture(window.width, window.height);
    uint8_t* byte = picture.Pixels.data();
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            // Filling the top byte makes the picture opaque: 0x00123456 becomes 0xFF123456 and is
            // stored as 12 34 56 FF.
            const unsigned long pixel = XGetPixel(image, x, y) | 0xFF000000;
            for (const int shift : {16, 8, 0, 24}) *byte++ = static_cast<uint8_t>(pixel >> shift);
        }
    }
    XDestroyImage(image);
    return picture;
}

void VirtualDesktop::Resize(int width, int height) const {
    XMoveResizeWindow(_Connection, _Window, 0, 0, width, height);
    // Xlib buffers requests. XSync sends them and waits until the server has handled them.
    XSync(_Connection, False);
}

void VirtualDesktop::SetFocus(bool onWindow) const {
    XSetInputFocus(_Connection, onWindow ? _Window : None, RevertToNone, CurrentTime);
    XSync(_Connection, False);
}

void VirtualDesktop::Close() const {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = _Window,
                     .message_type = XInternAtom(_Connection, "WM_PROTOCOLS", False),
                     .format = 32};
    // This only asks: the program that owns the window receives the message and closes by itself.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(_Connection, "WM_DELETE_WINDOW", False));
    XSendEvent(_Connection, _Window, False, NoEventMask, &event);
    XSync(_Connection, False);
}

void VirtualDesktop::MoveMouse(Vector2 point, const std::string& then) const {
    XWindowAttributes window{};
    XGetWindowAttributes(_Connection, _Window, &window);
    // xdotool counts from the corner of the screen, so the window's position is added: with the
    // window at x 100, a point at 20.6 becomes 121.
    std::vector<std::string> command{"DISPLAY=" + Name(), "xdotool", "mousemove",
                                     std::to_string(window.x + std::lround(point.x)),
                                     std::to_string(window.y + std::lround(point.y))};
    // Chained into the same command, so the button, 1 being the left one, acts after the move.
    if (!then.empty()) command.insert(command.end(), {then, "1"});
    Process xdotool(command);
    if (xdotool.Wait() != 0) throw std::runtime_error(xdotool.Errors());
}
