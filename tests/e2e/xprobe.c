/* Asks the X server what the end-to-end test cannot see in a screenshot, and sends what a
 * window manager would send:
 *
 *   e2e_xprobe cursor         the cursor shown now: "WIDTHxHEIGHT+XHOT+YHOT HASH", HASH a
 *                             hash of its pixels (XFixes), which tells one cursor from another
 *   e2e_xprobe focus          the window that has the keyboard focus, in decimal as xdotool
 *                             prints window ids; "none" or "root" when no window has it
 *   e2e_xprobe close WINDOW   a close request to WINDOW: the WM_DELETE_WINDOW message that a
 *                             close box or Alt+F4 makes a window manager send
 *
 * Exit status: 0 done, 1 usage, 2 no display or no XFixes. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kDone = 0, kUsage = 1, kNoServer = 2 };

static int PrintCursor(Display* display) {
    int event_base = 0;
    int error_base = 0;
    if (!XFixesQueryExtension(display, &event_base, &error_base)) {
        fputs("the X server has no XFixes extension\n", stderr);
        return kNoServer;
    }
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == NULL) {
        fputs("no cursor image\n", stderr);
        return kNoServer;
    }
    /* FNV-1a over the ARGB pixels, 32 bits each whatever the size of unsigned long. */
    uint32_t hash = 2166136261u;
    const size_t count = (size_t)image->width * image->height;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t pixel = (uint32_t)image->pixels[i];
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (pixel >> (8 * byte)) & 0xFFu;
            hash *= 16777619u;
        }
    }
    printf("%ux%u+%u+%u %08x\n", image->width, image->height, image->xhot, image->yhot, hash);
    XFree(image);
    return kDone;
}

static int PrintFocus(Display* display) {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == None) {
        puts("none");
    } else if (focus == PointerRoot || focus == DefaultRootWindow(display)) {
        puts("root");
    } else {
        printf("%lu\n", (unsigned long)focus);
    }
    return kDone;
}

static int SendClose(Display* display, const char* id) {
    char* end = NULL;
    const Window window = (Window)strtoul(id, &end, 0);
    if (end == id || *end != '\0' || window == None) {
        fprintf(stderr, "not a window id: %s\n", id);
        return kUsage;
    }
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return kDone;
}

int main(int argc, char** argv) {
    const int cursor = argc == 2 && strcmp(argv[1], "cursor") == 0;
    const int focus = argc == 2 && strcmp(argv[1], "focus") == 0;
    const int close = argc == 3 && strcmp(argv[1], "close") == 0;
    if (!cursor && !focus && !close) {
        fputs("usage: e2e_xprobe cursor | focus | close WINDOW\n", stderr);
        return kUsage;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fputs("cannot open the display\n", stderr);
        return kNoServer;
    }
    int status = kDone;
    if (cursor) status = PrintCursor(display);
    if (focus) status = PrintFocus(display);
    if (close) status = SendClose(display, argv[2]);
    XCloseDisplay(display);
    return status;
}
