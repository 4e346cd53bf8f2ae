// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

// What an outside X client sees of other programs' windows: their names, places and sizes,
// their pixels, and the close request a window manager sends when the user closes a window
// from its frame.
class XWindows
{
public:
    using Window = uint32_t;
    struct Geometry
    {
        int x = 0, y = 0, width = 0, height = 0, border = 0;
    };

    explicit XWindows(const std::string &display);
    ~XWindows();
    XWindows(const XWindows &) = delete;
    XWindows &operator=(const XWindows &) = delete;

    bool connected() const { return m_connection != nullptr; }
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }

    // The top-level windows now mapped, bottom first.
    std::vector<Window> mappedTopLevels();
    // The first mapped top-level window of that name that the window manager would manage
    // (not a splash window), or 0.
    Window findMainWindow(const std::string &name);

    std::string name(Window window);
    // The class half of WM_CLASS, by which a desktop matches a window to its .desktop file.
    std::string windowClass(Window window);
    // The window's types (_NET_WM_WINDOW_TYPE) as atom names, e.g. "_NET_WM_WINDOW_TYPE_SPLASH".
    std::vector<std::string> types(Window window);
    bool hasProperty(Window window, const char *property);
    // Whether the window manager is told to leave the window alone, as pop-ups and splash
    // windows are.
    bool overrideRedirect(Window window);
    std::optional<Geometry> geometry(Window window);

    // Whether anything has been drawn: the window's pixels are not all of one colour.
    bool painted(Window window);

    // Asks the window to close as a window manager does (WM_DELETE_WINDOW).
    void requestClose(Window window);

    // What happened to top-level windows since watchTopLevels(), in the server's order.
    struct Change
    {
        enum Kind
        {
            Created,
            Mapped,
            Unmapped,
            Destroyed
        } kind;
        Window window;
        bool overrideRedirect; // as the window was created or mapped
    };
    void watchTopLevels();
    std::vector<Change> changes();

private:
    uint32_t atom(const char *name);

    xcb_connection_t *m_connection = nullptr;
    Window m_root = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
};
