// SPDX-License-Identifier: MIT

#include "XWindows.h"

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// xcb replies are malloc'ed; this frees them on every path.
template <typename T> struct Reply
{
    // Null when the request failed or the connection broke: the calls below pass nullptr for the
    // error, so xcb drops its details and the missing reply is the only sign. Test the object
    // before using the arrow, which does not check.
    T *reply;
    // Takes ownership of the pointer. Copying is deleted because two owners would free the same
    // reply twice.
    explicit Reply(T *r) : reply(r) {}
    ~Reply() { std::free(reply); }
    Reply(const Reply &) = delete;
    Reply &operator=(const Reply &) = delete;
    T *operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

} // namespace

XWindows::XWindows(const std::string &display)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(display.c_str(), &screenNumber);
    // xcb_connect hands back an object even when it fails, so failure has to be asked for, and the
    // failed object still has to be disconnected. m_connection is set only after this test.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The screen number comes from the display text: ":5.1" gives 1, so the iterator steps once
    // from screen 0, while ":5" gives 0 and stays on the first.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
    m_screenWidth = it.data->width_in_pixels;
    m_screenHeight = it.data->height_in_pixels;
}

XWindows::~XWindows()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

uint32_t XWindows::atom(const char *name)
{
    // The 0 lets the server create an atom it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request itself fails. Each call waits for one answer from the server.
    Reply reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : uint32_t(XCB_ATOM_NONE);
}

std::vector<XWindows::Window> XWindows::mappedTopLevels()
{
    std::vector<Window> result;
    Reply tree(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return result;
    // Points into the tree reply, so it is valid only as long as `tree` lives. The server lists
    // children from the bottom of the stack to the top.
    const xcb_window_t *children = xcb_query_tree_children(tree.reply);
    const int count = xcb_query_tree_children_length(tree.reply);
    for (int i = 0; i < count; ++i) {
        Reply attributes(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr));
        // Viewable means that the window and its ancestors are all mapped. A window destroyed
        // since the tree was read gives no reply and is skipped.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            result.push_back(children[i]);
    }
    return result;
}

XWindows::Window XWindows::findMainWindow(const std::string &wanted)
{
    for (Window window : mappedTopLevels()) {
        // Cheap exclusions come first; the types cost a further request for each atom. Where
        // several windows match, the lowest in the stack wins, and 0 stands for no match.
        if (name(window) != wanted || overrideRedirect(window))
            continue;
        bool splash = false;
        // A window may list several types, and one splash entry is enough to rule it out. A window
        // without the property has an empty list and passes.
        for (const std::string &type : types(window))
            splash = splash || type == "_NET_WM_WINDOW_TYPE_SPLASH";
        if (!splash)
            return window;
    }
    return 0;
}

bool XWindows::overrideRedirect(Window window)
{
    Reply attributes(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return attributes && attributes->override_redirect;
}

std::string XWindows::name(Window window)
{
    // The UTF-8 title is preferred; the older WM_NAME is read only when the first is missing,
    // empty or not made of bytes.
    for (uint32_t property : {atom("_NET_WM_NAME"), uint32_t(XCB_ATOM_WM_NAME)}) {
        // The length counts 32-bit units, so 256 allows up to 1024 bytes and a longer title is cut
        // there.
        Reply reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr));
        if (reply && reply->format == 8 && xcb_get_property_value_length(reply.reply) > 0)
            return std::string(static_cast<const char *>(xcb_get_property_value(reply.reply)),
                               size_t(xcb_get_property_value_length(reply.reply)));
    }
    return {};
}

std::string XWindows::windowClass(Window window)
{
    Reply reply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
        nullptr));
    if (!reply || reply->format != 8)
        return {};
    // Two texts, each ended by a NUL: the instance, then the class.
    const std::string both(static_cast<const char *>(xcb_get_property_value(reply.reply)),
                           size_t(xcb_get_property_value_length(reply.reply)));
    // For "app\0App\0" the first NUL is at 3, the rest is "App\0", and cutting that at its own NUL
    // gives "App". A missing final NUL is harmless, since substr then takes everything left.
    const size_t end = both.find('\0');
    if (end == std::string::npos)
        return {};
    const std::string rest = both.substr(end + 1);
    return rest.substr(0, rest.find('\0'));
}

std::vector<std::string> XWindows::types(Window window)
{
    std::vector<std::string> result;
    Reply reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 0, window,
                                                atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 32),
                               nullptr));
    if (!reply || reply->format != 32)
        return result;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.reply));
    // The length is in bytes and an atom takes four: 8 bytes are two atoms. The request reads at
    // most 32.
    const int count = xcb_get_property_value_length(reply.reply) / 4;
    for (int i = 0; i < count; ++i) {
        Reply atomName(xcb_get_atom_name_reply(m_connection,
                                               xcb_get_atom_name(m_connection, atoms[i]), nullptr));
        // The name in the reply has no terminating NUL, so its length must be passed along.
        if (atomName)
            result.emplace_back(xcb_get_atom_name_name(atomName.reply),
                                size_t(xcb_get_atom_name_name_length(atomName.reply)));
    }
    return result;
}

bool XWindows::hasProperty(Window window, const char *property)
{
    Reply reply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
        nullptr));
    // The server answers for a missing property too, with type None. A property that exists but is
    // empty keeps its type and counts as present.
    return reply && reply->type != XCB_ATOM_NONE;
}

std::optional<XWindows::Geometry> XWindows::geometry(Window window)
{
    Reply reply(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    if (!reply)
        return std::nullopt;
    // The position is relative to the parent window, and width and height leave out the border.
    return Geometry{reply->x, reply->y, reply->width, reply->height, reply->border_width};
}

bool XWindows::painted(Window window)
{
    const std::optional<Geometry> size = geometry(window);
    if (!size || size->width == 0 || size->height == 0)
        return false;
    // The server refuses this for a window that is not viewable or that reaches beyond the screen,
    // so such a window counts as not painted.
    Reply image(
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          uint16_t(size->width), uint16_t(size->height), ~0u),
                            nullptr));
    if (!image || image->depth < 24)
        return false;
    // 24-bit pixels travel as 32-bit words; the top byte carries nothing.
    const auto *pixels = reinterpret_cast<const uint32_t *>(xcb_get_image_data(image.reply));
    const int count = xcb_get_image_data_length(image.reply) / 4;
    // Painted means that at least one pixel differs from the first, so a window filled with a
    // single colour gives false. The mask makes 0xff202020 and 0x00202020 equal.
    for (int i = 1; i < count; ++i)
        if ((pixels[i] & 0xffffff) != (pixels[0] & 0xffffff))
            return true;
    return false;
}

void XWindows::requestClose(Window window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    // This asks the client to close the window and leaves the decision to it; nothing is destroyed
    // here.
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    // Requests wait in a buffer, and no reply is awaited here that would push them out.
    xcb_flush(m_connection);
}

void XWindows::watchTopLevels()
{
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Selecting this on the root reports its direct children only. Without this call, changes()
    // has no window events to collect.
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    // Once the server has answered, every later change reaches this client.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

std::vector<XWindows::Change> XWindows::changes()
{
    // The answer arrives behind all events the server produced earlier, so after this round trip
    // they are already queued and the polling below need not wait. Each event is taken off the
    // queue, so a later call returns only newer changes.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    std::vector<Change> result;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // Events that clients send (such as the unmap a withdrawing client reports to the
        // window manager) repeat what the server already told.
        const bool sent = event->response_type & 0x80;
        // A sent event has the top bit set, for example 0x92 for an unmap (18). Mapping it to 0
        // leads to the default case, where it is only freed.
        switch (sent ? 0 : event->response_type) {
        case XCB_CREATE_NOTIFY: {
            const auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (e->parent == m_root)
                result.push_back({Change::Created, e->window, bool(e->override_redirect)});
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (e->event == m_root)
                result.push_back({Change::Mapped, e->window, bool(e->override_redirect)});
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto *e = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
            if (e->event == m_root)
                result.push_back({Change::Unmapped, e->window, false});
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto *e = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
            if (e->event == m_root)
                result.push_back({Change::Destroyed, e->window, false});
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    return result;
}
