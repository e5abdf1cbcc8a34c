// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// Starts a Windows program as a user does and prints what that user would
// read of its answer:
//   launcher --explorer PROGRAM [ARGUMENT...]
//     as from Explorer, with no console and no standard handles: the title
//     and text of the message box it opens, which is then closed;
//   launcher --console PROGRAM [ARGUMENT...]
//     as typed in a console window, where a GUI program's standard handles
//     are empty and the console is its parent's: the console's text once
//     the program has ended.
// Then "status N", the program's exit status. Exits with 1 when the program
// does not answer so within 30 seconds.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD Patience = 30000; // ms

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

std::wstring quoted(std::wstring argument)
{
    return argument.find_first_of(L" \t\"") == std::wstring::npos ? argument : L'"' + argument + L'"';
}

struct MessageBoxFound {
    DWORD process;
    HWND box = nullptr;
};

BOOL CALLBACK findMessageBox(HWND window, LPARAM found)
{
    auto *wanted = reinterpret_cast<MessageBoxFound *>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t kind[16] = {};
    GetClassNameW(window, kind, 16);
    if (process == wanted->process && IsWindowVisible(window) && std::wstring(kind) == L"#32770") {
        wanted->box = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK collectText(HWND control, LPARAM texts)
{
    wchar_t kind[16] = {};
    GetClassNameW(control, kind, 16);
    if (std::wstring(kind) == L"Static") {
        std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
        text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
        text.erase(text.find_last_not_of(L"\r\n") + 1);
        if (!text.empty())
            reinterpret_cast<std::vector<std::wstring> *>(texts)->push_back(text);
    }
    return TRUE;
}

bool readMessageBox(const PROCESS_INFORMATION &started)
{
    MessageBoxFound found{started.dwProcessId};
    for (DWORD waited = 0; !found.box && waited < Patience; waited += 100) {
        if (WaitForSingleObject(started.hProcess, 100) == WAIT_OBJECT_0)
            break;
        EnumWindows(findMessageBox, reinterpret_cast<LPARAM>(&found));
    }
    if (!found.box) {
        std::puts("no message box");
        return false;
    }
    std::wstring title(GetWindowTextLengthW(found.box) + 1, L'\0');
    title.resize(GetWindowTextW(found.box, title.data(), static_cast<int>(title.size())));
    std::vector<std::wstring> texts;
    EnumChildWindows(found.box, collectText, reinterpret_cast<LPARAM>(&texts));
    std::printf("message box \"%s\"\n", utf8(title).c_str());
    for (const std::wstring &text : texts)
        std::printf("%s\n", utf8(text).c_str());
    PostMessageW(found.box, WM_COMMAND, IDOK, 0);
    return true;
}

void printConsole()
{
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (screen == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(screen, &info)) {
        std::puts("no console to read");
        return;
    }
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(info.dwSize.X, L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, line.data(), info.dwSize.X, COORD{0, row}, &read);
        line.resize(read);
        line.erase(line.find_last_not_of(L' ') + 1);
        std::printf("%s\n", utf8(line).c_str());
    }
    CloseHandle(screen);
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    const std::wstring mode = argc > 2 ? argv[1] : L"";
    // Lines end as the program's do, in a line feed alone.
    _setmode(_fileno(stdout), _O_BINARY);
    if (mode != L"--explorer" && mode != L"--console") {
        std::fputs("usage: launcher --explorer|--console PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    std::wstring command = quoted(argv[2]);
    for (int i = 3; i < argc; ++i)
        command += L' ' + quoted(argv[i]);

    // A console of this launcher's own, as cmd.exe has one, for the program
    // to find as its parent's.
    if (mode == L"--console") {
        const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
        FreeConsole();
        AllocConsole();
        SetStdHandle(STD_OUTPUT_HANDLE, out); // what this prints still goes where it went
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES; // and every one of them empty
    PROCESS_INFORMATION started{};
    // From Explorer there is no console to attach to.
    if (mode == L"--explorer")
        FreeConsole();
    const DWORD flags = mode == L"--explorer" ? DETACHED_PROCESS : 0;
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup,
                        &started)) {
        std::fprintf(stderr, "cannot start %s: error %lu\n", utf8(command).c_str(), GetLastError());
        return 1;
    }
    bool answered = true;
    if (mode == L"--explorer")
        answered = readMessageBox(started);
    if (WaitForSingleObject(started.hProcess, Patience) != WAIT_OBJECT_0) {
        std::puts("still running");
        TerminateProcess(started.hProcess, 1);
        answered = false;
    }
    if (mode == L"--console")
        printConsole();
    DWORD status = 0;
    GetExitCodeProcess(started.hProcess, &status);
    std::printf("status %lu\n", status);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return answered ? 0 : 1;
}
