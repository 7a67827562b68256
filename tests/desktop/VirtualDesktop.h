#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "harness/XServer.h"

struct _XDisplay;

/// An X server of the test's own, with no window manager, and a user's hand on its mouse. It has room for one window.
/// Points are pixels from that window's top left.
class VirtualDesktop {
public:
    VirtualDesktop();
    ~VirtualDesktop();

    /// What DISPLAY has to be.
    const std::string& Name() const { return _Server.Name(); }

    bool WaitForWindow();
    /// A window that has not the focus, such as a message box, found by its title.
    bool WaitForWindowNamed(const std::string& title);
    Texture Screenshot() const;
    void Resize(int width, int height) const;
    void SetFocus(bool onWindow) const;
    /// As a click on the close button of its frame would.
    void Close() const;

    /// Through xdotool, and so as real pointer events. `then` is "mousedown", "mouseup" or "click".
    void MoveMouse(Vector2 point, const std::string& then = "") const;

private:
    XServer _Server;
    _XDisplay* _Connection = nullptr;
    unsigned long _Window = 0;
};
