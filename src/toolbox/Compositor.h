#pragma once
// Whether the desktop composes windows, so that a translucent window shows what lies under it.

// True on Wayland and Windows, and on X11 while a compositing manager owns the screen's
// _NET_WM_CM_Sn selection; false elsewhere (offscreen, X11 without a compositor).
bool CompositorRunning();
