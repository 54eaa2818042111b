#pragma once

// Services around the windows: the beep, the clipboard, file and folder
// dialogs, the wait cursor, and what tests use to drive modal dialogs and
// pop-up menus. Each service has a handler the tests replace by a recorder,
// in the same way as the message box (Platform/MessageBox.h).

#include "Platform/Gui/Menu.h"
#include "Platform/Gui/Wnd.h"
#include "Platform/MessageBox.h"
#include "Platform/Progress.h"
#include "Platform/WaitCursor.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

using INT_PTR = intptr_t;

// ---- beep

PLATFORM_API BOOL MessageBeep(UINT type);

namespace Platform {

using BeepHandler = std::function<void(UINT type)>;
PLATFORM_API BeepHandler SetBeepHandler(BeepHandler handler);

class PLATFORM_API CBeepRecorder {
public:
    CBeepRecorder();
    ~CBeepRecorder();
    CBeepRecorder(const CBeepRecorder&) = delete;
    CBeepRecorder& operator=(const CBeepRecorder&) = delete;
    std::vector<UINT> beeps;

private:
    BeepHandler m_previous;
};

// ---- clipboard

// Data of one format; CF_TEXT is code page 932 text.
struct ClipboardItem {
    UINT format = 0;
    std::string data;
};

class PLATFORM_API IClipboard {
public:
    virtual ~IClipboard();
    // Replaces the whole content.
    virtual bool Set(const std::vector<ClipboardItem>& items) = 0;
    virtual bool Get(UINT format, std::string& data) = 0;
    virtual bool Has(UINT format) = 0;
};

// Installs a clipboard (null: the system's) and returns the previous one.
PLATFORM_API IClipboard* SetClipboard(IClipboard* clipboard);
PLATFORM_API bool SetClipboardData(const std::vector<ClipboardItem>& items);
PLATFORM_API bool GetClipboardData(UINT format, std::string& data);
PLATFORM_API bool IsClipboardFormatAvailable(UINT format);

// An in-memory clipboard for tests; records every content set.
class PLATFORM_API CClipboardRecorder : public IClipboard {
public:
    CClipboardRecorder();
    ~CClipboardRecorder() override;
    bool Set(const std::vector<ClipboardItem>& items) override;
    bool Get(UINT format, std::string& data) override;
    bool Has(UINT format) override;
    std::vector<ClipboardItem> content;
    std::vector<std::vector<ClipboardItem>> history;

private:
    IClipboard* m_previous;
};

// ---- file and folder dialogs

struct FileDialogRequest {
    HWND owner = nullptr;
    bool open = true;    // open or save
    bool folder = false; // a folder picker
    std::string title;   // code page 932; empty: the system's
    std::string defaultExt;
    std::string fileName; // initial name or path
    std::string filter;   // "Text (*.txt)|*.txt|All (*.*)|*.*||"
    DWORD flags = 0;      // OFN_ flags
};

struct FileDialogResult {
    int answer = IDCANCEL;
    std::vector<std::string> paths; // code page 932
    // A chosen path code page 932 cannot hold, as the system gives it
    // (UTF-8): never handed out with '?' in its place; the answer is Cancel.
    std::string unusablePath;
};

using FileDialogHandler = std::function<FileDialogResult(const FileDialogRequest&)>;
PLATFORM_API FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
PLATFORM_API FileDialogResult RunFileDialog(const FileDialogRequest& request);

// Records every request and answers from a queue of results, then Cancel.
class PLATFORM_API CFileDialogRecorder {
public:
    CFileDialogRecorder();
    ~CFileDialogRecorder();
    CFileDialogRecorder(const CFileDialogRecorder&) = delete;
    CFileDialogRecorder& operator=(const CFileDialogRecorder&) = delete;
    std::vector<FileDialogRequest> requests;
    std::deque<FileDialogResult> results;

private:
    FileDialogHandler m_previous;
};

// ---- modal dialogs in tests

struct ModalDialogInfo {
    HWND window = nullptr;
    UINT templateId = 0;
    std::string caption; // code page 932
};

// While a driver lives, every modal dialog and property sheet is handed, once
// it is up (initialised, shown, focused), to the next handler of the queue.
// The handler acts on it (fields, clicks) and ends it; a dialog still open
// when its handler returns, or one that opens when the queue is empty, is
// ended with IDCANCEL. Nothing ever waits for a person.
class PLATFORM_API CModalDialogDriver {
public:
    using Handler = std::function<void(HWND dialog)>;
    CModalDialogDriver();
    ~CModalDialogDriver();
    CModalDialogDriver(const CModalDialogDriver&) = delete;
    CModalDialogDriver& operator=(const CModalDialogDriver&) = delete;
    std::deque<Handler> handlers;
    std::vector<ModalDialogInfo> opened;

    static CModalDialogDriver* Current();

private:
    CModalDialogDriver* m_previous;
};

// Pop-up menus in tests: records each menu shown and answers from a queue of
// commands (then 0: closed without a choice).
class PLATFORM_API CPopupMenuRecorder {
public:
    CPopupMenuRecorder();
    ~CPopupMenuRecorder();
    CPopupMenuRecorder(const CPopupMenuRecorder&) = delete;
    CPopupMenuRecorder& operator=(const CPopupMenuRecorder&) = delete;
    std::vector<std::vector<MenuItemInfo>> shown;
    std::deque<UINT> choices;

private:
    PopupMenuHandler m_previous;
};

// The message-box service of the window mode (installed by
// StartWindowSystem in window mode).
PLATFORM_API int WindowMessageBox(const MessageBoxRequest& request);
// The file-dialog service of the window mode: the toolkit's own dialog.
PLATFORM_API FileDialogResult WindowFileDialog(const FileDialogRequest& request);

// The progress service of the window mode (installed by StartWindowSystem in
// window mode): a small window without buttons over the main window, the
// caption, the text and a busy bar, with the busy cursor. Its toolkit
// object is named "KuvoProgress".
PLATFORM_API void WindowProgress(const ProgressEvent& event);

} // namespace Platform

UINT PLATFORM_API RegisterClipboardFormat(const char* name);
std::string PLATFORM_API GetClipboardFormatName(UINT format);

class PLATFORM_API CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    virtual ~CFileDialog();
    virtual INT_PTR DoModal();
    std::string GetPathName() const;
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFolderPath() const;
    // After a Cancel: the chosen path code page 932 cannot hold (UTF-8), if
    // that was why; the caller says so.
    const std::string& GetUnusablePath() const { return m_result.unusablePath; }
    Platform::FileDialogRequest m_request;

protected:
    Platform::FileDialogResult m_result;
};

class PLATFORM_API CFolderPickerDialog : public CFileDialog {
public:
    explicit CFolderPickerDialog(const char* folder = nullptr, DWORD flags = 0, CWnd* parent = nullptr);
};
