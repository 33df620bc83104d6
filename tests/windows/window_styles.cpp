// Reads the frame of the program's top-level windows as Windows keeps it, for the tests under
// Wine: each window named on the command line, found by its exact title, has its style and
// extended style (GetWindowLongW) printed and compared with the frame its kind must have:
//   main    a single fixed border with a title bar, the system menu and minimise
//   dialog  a single fixed border with a title bar and the system menu (its close box)
// Neither kind has the sizing border (WS_THICKFRAME) or a maximise button, nor is it a tool
// window, a help-button window, topmost or layered.
//
//   window_styles.exe KIND=TITLE...
//
// Exit status: 0 when every window is found and has its frame, 1 when a frame departs, 2 when a
// window is missing or the arguments are wrong.
#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Bit {
    DWORD value;
    const char* name;
};

// The bits that make a frame and its title bar; WS_CAPTION is WS_BORDER | WS_DLGFRAME.
constexpr DWORD kFrameBits =
    WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD kMainFrame = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kDialogFrame = WS_CAPTION | WS_SYSMENU;
constexpr DWORD kForbiddenExtended = WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP | WS_EX_TOPMOST |
                                     WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_NOACTIVATE;

constexpr Bit kStyleBits[] = {
    {WS_POPUP, "WS_POPUP"},
    {WS_CHILD, "WS_CHILD"},
    {WS_MINIMIZE, "WS_MINIMIZE"},
    {WS_VISIBLE, "WS_VISIBLE"},
    {WS_DISABLED, "WS_DISABLED"},
    {WS_CLIPSIBLINGS, "WS_CLIPSIBLINGS"},
    {WS_CLIPCHILDREN, "WS_CLIPCHILDREN"},
    {WS_MAXIMIZE, "WS_MAXIMIZE"},
    {WS_BORDER, "WS_BORDER"},
    {WS_DLGFRAME, "WS_DLGFRAME"},
    {WS_VSCROLL, "WS_VSCROLL"},
    {WS_HSCROLL, "WS_HSCROLL"},
    {WS_SYSMENU, "WS_SYSMENU"},
    {WS_THICKFRAME, "WS_THICKFRAME"},
    {WS_MINIMIZEBOX, "WS_MINIMIZEBOX"},
    {WS_MAXIMIZEBOX, "WS_MAXIMIZEBOX"},
};

constexpr Bit kExtendedBits[] = {
    {WS_EX_DLGMODALFRAME, "WS_EX_DLGMODALFRAME"},
    {WS_EX_TOPMOST, "WS_EX_TOPMOST"},
    {WS_EX_TRANSPARENT, "WS_EX_TRANSPARENT"},
    {WS_EX_TOOLWINDOW, "WS_EX_TOOLWINDOW"},
    {WS_EX_WINDOWEDGE, "WS_EX_WINDOWEDGE"},
    {WS_EX_CLIENTEDGE, "WS_EX_CLIENTEDGE"},
    {WS_EX_CONTEXTHELP, "WS_EX_CONTEXTHELP"},
    {WS_EX_CONTROLPARENT, "WS_EX_CONTROLPARENT"},
    {WS_EX_STATICEDGE, "WS_EX_STATICEDGE"},
    {WS_EX_APPWINDOW, "WS_EX_APPWINDOW"},
    {WS_EX_LAYERED, "WS_EX_LAYERED"},
    {WS_EX_NOACTIVATE, "WS_EX_NOACTIVATE"},
};

template <size_t N>
std::string Names(DWORD value, const Bit (&bits)[N]) {
    std::string names;
    for (const Bit& bit : bits) {
        if ((value & bit.value) != bit.value) continue;
        if (!names.empty()) names += " | ";
        names += bit.name;
    }
    return names.empty() ? "0" : names;
}

std::string Utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
    return result;
}

// Checks one window; returns the exit status it earns.
int CheckWindow(const std::wstring& kind, const std::wstring& title) {
    const std::string name = Utf8(title);
    DWORD expected = 0;
    if (kind == L"main") {
        expected = kMainFrame;
    } else if (kind == L"dialog") {
        expected = kDialogFrame;
    } else {
        std::printf("%s: unknown kind %s (main or dialog)\n", name.c_str(), Utf8(kind).c_str());
        return 2;
    }
    HWND window = FindWindowW(nullptr, title.c_str());
    if (window == nullptr) {
        std::printf("%s: no top-level window of that title\n", name.c_str());
        return 2;
    }
    const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    const auto extended = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
    std::printf("%s (%s): style 0x%08lx %s; extended 0x%08lx %s\n", name.c_str(),
                Utf8(kind).c_str(), static_cast<unsigned long>(style),
                Names(style, kStyleBits).c_str(), static_cast<unsigned long>(extended),
                Names(extended, kExtendedBits).c_str());
    int status = 0;
    if ((style & kFrameBits) != expected) {
        std::printf("  the frame is %s; it must be %s\n",
                    Names(style & kFrameBits, kStyleBits).c_str(),
                    Names(expected, kStyleBits).c_str());
        status = 1;
    }
    if ((extended & kForbiddenExtended) != 0) {
        std::printf("  the extended style has %s\n",
                    Names(extended & kForbiddenExtended, kExtendedBits).c_str());
        status = 1;
    }
    return status;
}

}  // namespace

int main() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2) {
        std::printf("usage: window_styles.exe KIND=TITLE... (KIND: main or dialog)\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < count; ++i) {
        const std::wstring argument = arguments[i];
        const size_t equals = argument.find(L'=');
        if (equals == std::wstring::npos) {
            std::printf("not KIND=TITLE: %s\n", Utf8(argument).c_str());
            status = 2;
            continue;
        }
        const int one = CheckWindow(argument.substr(0, equals), argument.substr(equals + 1));
        if (one > status) status = one;
    }
    LocalFree(static_cast<HLOCAL>(arguments));
    std::fflush(stdout);
    return status;
}
