// Another Windows program on the desktop, for the tests. At the clipboard it
// reads what a word processor would paste, lists the formats on offer, puts
// another program's content there, or holds the clipboard open; at the
// program's window it waits for it, types on it and closes it, as a user does.
//   desktop_helper read        CF_UNICODETEXT as UTF-8 on stdout; status 3 if none
//   desktop_helper formats     one format name a line
//   desktop_helper offer TEXT  TEXT as plain text, with an HTML copy of it beside
//   desktop_helper hold        opens the clipboard, says "held", keeps it open
//                              until its input ends
//   desktop_helper stay        joins the desktop (Wine starts its desktop process
//                              then), says "staying", and does nothing more
//                              until its input ends
//   desktop_helper window      waits up to 120 s for the program's window; status 1 if none
//   desktop_helper type KEYS   brings the window to the front and presses KEYS,
//                              each "t" (Tab) or "s" (Space)
//   desktop_helper close       closes the window as its close box does
//   desktop_helper launch EXE  starts EXE as Windows would, without the Unix
//                              display variables Wine passes on, waits for it
//                              and ends with its status
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Calls done every `every` ms until it returns true, or until `seconds` have
// passed by the clock, not by a count of tries: how long a try takes varies
// with the machine's load.
template <typename Done> bool WaitUntil(DWORD seconds, Done done, DWORD every)
{
    const ULONGLONG deadline = GetTickCount64() + seconds * 1000ULL;
    while (!done()) {
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(every);
    }
    return true;
}

// Another program may have the clipboard open for a moment.
bool OpenClipboardPatiently()
{
    constexpr DWORD Seconds = 5;
    const auto opened = [] { return OpenClipboard(nullptr) != FALSE; };
    if (WaitUntil(Seconds, opened, 20))
        return true;
    std::fprintf(stderr, "desktop_helper: the clipboard cannot be opened in %lu s\n", Seconds);
    return false;
}

std::string Utf8(const wchar_t *text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

void WaitForEndOfInput()
{
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
}

const char *StandardFormatName(UINT format)
{
    switch (format) {
    case CF_TEXT:
        return "CF_TEXT";
    case CF_BITMAP:
        return "CF_BITMAP";
    case CF_OEMTEXT:
        return "CF_OEMTEXT";
    case CF_DIB:
        return "CF_DIB";
    case CF_UNICODETEXT:
        return "CF_UNICODETEXT";
    case CF_ENHMETAFILE:
        return "CF_ENHMETAFILE";
    case CF_LOCALE:
        return "CF_LOCALE";
    case CF_DIBV5:
        return "CF_DIBV5";
    default:
        return "CF_OTHER";
    }
}

int Read()
{
    if (!OpenClipboardPatiently())
        return 2;
    int status = 3;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const auto *text = static_cast<const wchar_t *>(GlobalLock(data));
        const std::string utf8 = Utf8(text, static_cast<int>(wcslen(text)));
        GlobalUnlock(data);
        _setmode(_fileno(stdout), _O_BINARY);
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
        status = 0;
    }
    CloseClipboard();
    return status;
}

int Formats()
{
    if (!OpenClipboardPatiently())
        return 2;
    for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
        wchar_t name[256];
        const int length = GetClipboardFormatNameW(format, name, 256);
        if (length > 0)
            std::printf("%s\n", Utf8(name, length).c_str());
        else
            std::printf("%s\n", StandardFormatName(format));
    }
    CloseClipboard();
    return 0;
}

HGLOBAL Global(const void *bytes, std::size_t size)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    return memory;
}

int Offer(const wchar_t *text)
{
    if (!OpenClipboardPatiently())
        return 2;
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, Global(text, (wcslen(text) + 1) * sizeof(wchar_t)));
    const std::string html =
        "<html><body><b>" + Utf8(text, static_cast<int>(wcslen(text))) + "</b></body></html>";
    SetClipboardData(RegisterClipboardFormatW(L"HTML Format"), Global(html.c_str(), html.size() + 1));
    CloseClipboard();
    return 0;
}

int Hold()
{
    if (!OpenClipboardPatiently())
        return 2;
    std::puts("held");
    std::fflush(stdout);
    WaitForEndOfInput();
    CloseClipboard();
    return 0;
}

// A user of the desktop, as a Windows session always has one: while it stays,
// Wine keeps its desktop process, which would otherwise end with the last window.
int Stay()
{
    GetDesktopWindow();
    std::puts("staying");
    std::fflush(stdout);
    WaitForEndOfInput();
    return 0;
}

// The program's window, found by its caption; null if it does not show in
// time. Generous: a first start in a new Wine prefix builds its font caches.
HWND ProgramWindow()
{
    constexpr DWORD Seconds = 120;
    HWND window = nullptr;
    const auto shown = [&window] {
        window = FindWindowW(nullptr, L"\u2606Zukanova\u2606\u3000\u3000\u3000\u591a\u89d2\u5f62\u306e"
                                      L"\u5185\u89d2\u30fb\u5916\u89d2");
        return window && IsWindowVisible(window);
    };
    if (WaitUntil(Seconds, shown, 100))
        return window;
    std::fprintf(stderr, "desktop_helper: the program's window did not show in %lu s\n", Seconds);
    return nullptr;
}

void Press(WORD key)
{
    INPUT input[2] = {};
    input[0].type = INPUT_KEYBOARD;
    input[0].ki.wVk = key;
    input[1] = input[0];
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    Sleep(150);
}

int Type(const wchar_t *keys)
{
    HWND window = ProgramWindow();
    if (!window)
        return 1;
    SetForegroundWindow(window);
    Sleep(300);
    for (const wchar_t *key = keys; *key; ++key)
        Press(*key == L't' ? VK_TAB : VK_SPACE);
    return 0;
}

int Close()
{
    HWND window = ProgramWindow();
    if (!window)
        return 1;
    PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return 0;
}

// The environment block of this process without the variables that name a
// Unix display server: a Windows desktop has none of them.
std::wstring WindowsEnvironment()
{
    std::wstring block;
    wchar_t *strings = GetEnvironmentStringsW();
    for (const wchar_t *entry = strings; *entry; entry += wcslen(entry) + 1) {
        const std::wstring variable(entry);
        const std::wstring name = variable.substr(0, variable.find(L'='));
        if (_wcsicmp(name.c_str(), L"DISPLAY") != 0 && _wcsicmp(name.c_str(), L"WAYLAND_DISPLAY") != 0 &&
            _wcsicmp(name.c_str(), L"QT_QPA_PLATFORM") != 0)
            block += variable + L'\0';
    }
    FreeEnvironmentStringsW(strings);
    return block + L'\0';
}

int Launch(const wchar_t *program)
{
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    std::wstring environment = WindowsEnvironment();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        environment.data(), nullptr, &startup, &process)) {
        std::fprintf(stderr, "desktop_helper: cannot start the program (error %lu)\n", GetLastError());
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"read")
        return Read();
    if (command == L"formats")
        return Formats();
    if (command == L"offer" && argc > 2)
        return Offer(argv[2]);
    if (command == L"hold")
        return Hold();
    if (command == L"stay")
        return Stay();
    if (command == L"window")
        return ProgramWindow() ? 0 : 1;
    if (command == L"type" && argc > 2)
        return Type(argv[2]);
    if (command == L"close")
        return Close();
    if (command == L"launch" && argc > 2)
        return Launch(argv[2]);
    std::fputs("usage: desktop_helper read | formats | offer TEXT | hold | stay | window | type KEYS | close"
               " | launch EXE\n",
               stderr);
    return 64;
}
