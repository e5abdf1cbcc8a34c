// SPDX-FileCopyrightText: 2026 The cyclecal developers
// SPDX-License-Identifier: MIT
// What a Windows screen reader reads of a window through UI Automation, as
// NVDA and Narrator read it:
//   uiatree TITLE
// Prints the window's elements, one a line, indented by their depth: the
// control type, the name and the AutomationId, and a list's value as its
// ARIA properties give it. Then "listening", and each focus change as it
// comes, the same way, after "focus", until its standard input ends. Exits
// with 1 when no window of that title comes within 30 seconds.
#include <windows.h>

#include <uiautomation.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

const std::map<CONTROLTYPEID, const char *> TypeNames{
    {UIA_ButtonControlTypeId, "Button"},       {UIA_ComboBoxControlTypeId, "ComboBox"},
    {UIA_EditControlTypeId, "Edit"},           {UIA_GroupControlTypeId, "Group"},
    {UIA_ImageControlTypeId, "Image"},         {UIA_ListControlTypeId, "List"},
    {UIA_ListItemControlTypeId, "ListItem"},   {UIA_PaneControlTypeId, "Pane"},
    {UIA_TextControlTypeId, "Text"},           {UIA_TitleBarControlTypeId, "TitleBar"},
    {UIA_WindowControlTypeId, "Window"},       {UIA_CustomControlTypeId, "Custom"},
    {UIA_ScrollBarControlTypeId, "ScrollBar"}, {UIA_MenuBarControlTypeId, "MenuBar"},
};

std::string utf8(const wchar_t *text)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::string describe(IUIAutomationElement *element)
{
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    BSTR name = nullptr;
    element->get_CurrentName(&name);
    // Wine answers the AutomationId only as a property.
    VARIANT value;
    VariantInit(&value);
    element->GetCurrentPropertyValueEx(UIA_AutomationIdPropertyId, TRUE, &value);
    const BSTR id = value.vt == VT_BSTR ? value.bstrVal : nullptr;
    const auto known = TypeNames.find(type);
    std::string line = known != TypeNames.end() ? known->second : std::to_string(type);
    line += " \"" + utf8(name) + "\" id=" + utf8(id);
    SysFreeString(name);
    VariantClear(&value);
    if (type == UIA_ComboBoxControlTypeId) {
        element->GetCurrentPropertyValueEx(UIA_AriaPropertiesPropertyId, TRUE, &value);
        if (value.vt == VT_BSTR && SysStringLen(value.bstrVal) > 0)
            line += " aria=" + utf8(value.bstrVal);
        VariantClear(&value);
    }
    return line;
}

void print(IUIAutomationTreeWalker *walker, IUIAutomationElement *element, int depth)
{
    std::printf("%*s%s\n", 2 * depth, "", describe(element).c_str());
    IUIAutomationElement *child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        print(walker, child, depth + 1);
        IUIAutomationElement *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

class FocusPrinter : public IUIAutomationFocusChangedEventHandler
{
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override { return InterlockedDecrement(&references_); }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void **object) override
    {
        if (riid == IID_IUnknown || riid == IID_IUIAutomationFocusChangedEventHandler) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        std::printf("focus %s\n", describe(sender).c_str());
        std::fflush(stdout);
        return S_OK;
    }

private:
    LONG references_ = 1;
};

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fputs("usage: uiatree TITLE\n", stderr);
        return 2;
    }
    HWND window = nullptr;
    for (int waited = 0; !window && waited < 300; ++waited) {
        window = FindWindowW(nullptr, argv[1]);
        if (!window)
            Sleep(100);
    }
    if (!window) {
        std::fprintf(stderr, "no window \"%s\"\n", utf8(argv[1]).c_str());
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                reinterpret_cast<void **>(&automation)))) {
        std::fputs("no UI Automation\n", stderr);
        return 1;
    }
    IUIAutomationElement *root = nullptr;
    IUIAutomationCondition *all = nullptr;
    IUIAutomationTreeWalker *walker = nullptr;
    automation->ElementFromHandle(window, &root);
    automation->CreateTrueCondition(&all);
    automation->CreateTreeWalker(all, &walker);
    if (!root || !walker) {
        std::fputs("the window has no UI Automation element\n", stderr);
        return 1;
    }
    print(walker, root, 0);
    std::puts("listening");
    std::fflush(stdout);

    FocusPrinter printer;
    automation->AddFocusChangedEventHandler(nullptr, &printer);
    char ignored;
    while (std::fread(&ignored, 1, 1, stdin) == 1) {
    }
    automation->RemoveFocusChangedEventHandler(&printer);
    std::puts("done");
    walker->Release();
    all->Release();
    root->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
