#include "Platform/Gui/Services.h"

#include "Platform/Gui/Application.h"
#include "Platform/Gui/WndImpl.h"

#include "Encoding/Babel.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTreeView>
#include <QVBoxLayout>

#include <filesystem>
#include <map>
#include <utility>

// ---- beep

namespace Platform {
namespace {

BeepHandler& beepHandler() {
    static BeepHandler handler;
    return handler;
}

} // namespace

BeepHandler SetBeepHandler(BeepHandler handler) {
    BeepHandler previous = std::move(beepHandler());
    beepHandler() = std::move(handler);
    return previous;
}

CBeepRecorder::CBeepRecorder() {
    m_previous = SetBeepHandler([this](UINT type) { beeps.push_back(type); });
}

CBeepRecorder::~CBeepRecorder() {
    SetBeepHandler(std::move(m_previous));
}

} // namespace Platform

BOOL MessageBeep(UINT type) {
    if (Platform::beepHandler()) {
        const Platform::BeepHandler handler = Platform::beepHandler(); // a copy: it may replace itself
        handler(type);
        return TRUE;
    }
    if (Platform::IsWindowMode())
        QApplication::beep();
    return TRUE;
}

// ---- clipboard

namespace {

struct FormatNames {
    std::map<UINT, std::string> names;
    UINT next = 0xC000; // registered formats start here, as on the system designed for
};

FormatNames& formats() {
    static FormatNames f;
    return f;
}

// The toolkit's name of a format: a registered name keeps its name, in the
// form the toolkit maps to a native clipboard format of the same name.
QString MimeOf(UINT format) {
    if (format == CF_TEXT || format == CF_UNICODETEXT)
        return QStringLiteral("text/plain");
    const auto it = formats().names.find(format);
    if (it == formats().names.end())
        return QString();
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
        .arg(QString::fromUtf8(it->second.c_str()));
}

class SystemClipboard : public Platform::IClipboard {
public:
    bool Set(const std::vector<Platform::ClipboardItem>& items) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            return false;
        auto* data = new QMimeData;
        for (const Platform::ClipboardItem& item : items) {
            if (item.format == CF_TEXT)
                data->setText(Platform::Gui::FromCp932(item.data));
            else if (item.format == CF_UNICODETEXT)
                data->setText(QString::fromUtf16(reinterpret_cast<const char16_t*>(item.data.data()),
                                                 qsizetype(item.data.size() / 2)));
            else if (const QString mime = MimeOf(item.format); !mime.isEmpty())
                data->setData(mime, QByteArray(item.data.data(), qsizetype(item.data.size())));
        }
        clipboard->setMimeData(data);
        return true;
    }
    bool Get(UINT format, std::string& out) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
        if (!data)
            return false;
        if (format == CF_TEXT || format == CF_UNICODETEXT) {
            if (!data->hasText())
                return false;
            const QString text = data->text();
            if (format == CF_TEXT)
                out = Platform::Gui::ToCp932(text);
            else
                out.assign(reinterpret_cast<const char*>(text.utf16()), size_t(text.size()) * 2);
            return true;
        }
        const QString mime = MimeOf(format);
        if (mime.isEmpty() || !data->hasFormat(mime))
            return false;
        const QByteArray bytes = data->data(mime);
        out.assign(bytes.constData(), size_t(bytes.size()));
        return true;
    }
    bool Has(UINT format) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
        if (!data)
            return false;
        if (format == CF_TEXT || format == CF_UNICODETEXT)
            return data->hasText();
        const QString mime = MimeOf(format);
        return !mime.isEmpty() && data->hasFormat(mime);
    }
};

Platform::IClipboard*& currentClipboard() {
    static Platform::IClipboard* clipboard = nullptr;
    return clipboard;
}

Platform::IClipboard& clipboard() {
    static SystemClipboard system;
    return currentClipboard() ? *currentClipboard() : system;
}

} // namespace

UINT RegisterClipboardFormat(const char* name) {
    if (!name || !*name)
        return 0;
    FormatNames& f = formats();
    for (const auto& entry : f.names)
        if (entry.second == name)
            return entry.first;
    const UINT id = f.next++;
    f.names[id] = name;
    return id;
}

std::string GetClipboardFormatName(UINT format) {
    const auto it = formats().names.find(format);
    return it == formats().names.end() ? std::string() : it->second;
}

namespace Platform {

IClipboard::~IClipboard() = default;

IClipboard* SetClipboard(IClipboard* replacement) {
    IClipboard* previous = currentClipboard();
    currentClipboard() = replacement;
    return previous;
}

bool SetClipboardData(const std::vector<ClipboardItem>& items) {
    return clipboard().Set(items);
}

bool GetClipboardData(UINT format, std::string& data) {
    data.clear();
    return clipboard().Get(format, data);
}

bool IsClipboardFormatAvailable(UINT format) {
    return clipboard().Has(format);
}

CClipboardRecorder::CClipboardRecorder() : m_previous(SetClipboard(this)) {}

CClipboardRecorder::~CClipboardRecorder() {
    SetClipboard(m_previous);
}

bool CClipboardRecorder::Set(const std::vector<ClipboardItem>& items) {
    content = items;
    history.push_back(items);
    return true;
}

bool CClipboardRecorder::Get(UINT format, std::string& data) {
    for (const ClipboardItem& item : content)
        if (item.format == format) {
            data = item.data;
            return true;
        }
    return false;
}

bool CClipboardRecorder::Has(UINT format) {
    std::string ignored;
    return Get(format, ignored);
}

// ---- file dialogs

namespace {

FileDialogHandler& fileHandler() {
    static FileDialogHandler handler;
    return handler;
}

// "Text (*.txt)|*.txt|All (*.*)|*.*||" as the toolkit's filter list.
QString ToQtFilter(const std::string& filter) {
    const QStringList parts = Gui::FromCp932(filter).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        out.append(QStringLiteral("%1 (%2)").arg(parts[i].section(u'(', 0, 0).trimmed(), patterns));
    }
    return out.join(QStringLiteral(";;"));
}

// A folder typed that does not exist yet is made, once the user agrees,
// instead of being refused: the new folder for a generation is typed there.
class FolderPicker : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (fileMode() == QFileDialog::Directory && chosen.size() == 1 && !chosen.front().isEmpty() &&
            !QFileInfo::exists(chosen.front()) && !MakeFolder(chosen.front()))
            return;
        QFileDialog::accept();
    }

private:
    bool MakeFolder(const QString& folder) {
        const bool japanese = UiLanguage() == 1041;
        const QString question = japanese ? QStringLiteral("フォルダ \"%1\" はありません。作成しますか?")
                                          : QStringLiteral("The folder \"%1\" does not exist. Create it?");
        if (Ask(question.arg(folder), MB_ICONQUESTION | MB_YESNO) != IDYES)
            return false;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(folder.toUtf8().toStdString()), ec);
        if (!ec)
            return true;
        const QString failed = japanese ? QStringLiteral("フォルダ \"%1\" を作成できません: %2")
                                        : QStringLiteral("The folder \"%1\" could not be created: %2");
        Ask(failed.arg(folder, QString::fromStdString(ec.message())), MB_ICONERROR | MB_OK);
        return false;
    }

    // A box of this dialog: captioned as the dialog, like every box the
    // program shows through ShowMessage.
    int Ask(const QString& text, UINT type) const {
        MessageBoxRequest request;
        request.text = Gui::ToCp932(text);
        request.caption = Gui::ToCp932(windowTitle());
        request.type = type;
        return ShowMessage(std::move(request));
    }
};

} // namespace

FileDialogResult WindowFileDialog(const FileDialogRequest& r) {
    Gui::WndImpl* owner = Gui::WndImpl::FromHandle(r.owner);
    QWidget* parent = owner ? owner->widget->window() : nullptr;
    const QString title = Gui::FromCp932(r.title);
    const QString start = QString::fromUtf8(babel::sjis_cp932_to_utf8(r.fileName).c_str());
    QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    if (!(r.flags & OFN_OVERWRITEPROMPT))
        options |= QFileDialog::DontConfirmOverwrite;
    FileDialogResult result;
    FolderPicker dialog(parent, title, QString(), ToQtFilter(r.filter));
    dialog.setOptions(options | (r.folder ? QFileDialog::ShowDirsOnly : QFileDialog::Options()));
    dialog.setAcceptMode(r.open || r.folder ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(r.folder                                ? QFileDialog::Directory
                       : !r.open                               ? QFileDialog::AnyFile
                       : (r.flags & OFN_ALLOWMULTISELECT) != 0 ? QFileDialog::ExistingFiles
                                                               : QFileDialog::ExistingFile);
    // The initial name: a folder to start in, or a file in its folder.
    const QFileInfo initial(start);
    if (!start.isEmpty() && (r.folder || initial.isDir())) {
        dialog.setDirectory(start);
    } else if (!start.isEmpty()) {
        if (!initial.path().isEmpty() && initial.path() != QStringLiteral("."))
            dialog.setDirectory(initial.path());
        dialog.selectFile(initial.fileName());
    }
    // Large enough for the list, whose columns (size, type, date) show whole.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(780, 460)));
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    QStringList chosen;
    if (dialog.exec() == QDialog::Accepted)
        chosen = dialog.selectedFiles();
    if (!r.open && !r.folder && chosen.size() == 1 && !r.defaultExt.empty() &&
        !chosen.front().section(u'/', -1).contains(u'.'))
        chosen.front() += QStringLiteral(".") + Gui::FromCp932(r.defaultExt);
    for (const QString& path : chosen) {
        const std::string native = path.toUtf8().toStdString();
        std::string cp932;
        if (!babel::utf8_to_sjis_cp932_exact(native, cp932)) {
            result.paths.clear();
            result.unusablePath = native;
            break;
        }
        result.paths.push_back(cp932);
    }
    result.answer = result.paths.empty() ? IDCANCEL : IDOK;
    return result;
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    FileDialogHandler previous = std::move(fileHandler());
    fileHandler() = std::move(handler);
    return previous;
}

FileDialogResult RunFileDialog(const FileDialogRequest& request) {
    if (fileHandler())
        return FileDialogHandler(fileHandler())(request);
    if (IsWindowMode())
        return WindowFileDialog(request);
    return FileDialogResult(); // headless: nobody to ask
}

CFileDialogRecorder::CFileDialogRecorder() {
    m_previous = SetFileDialogHandler([this](const FileDialogRequest& request) {
        requests.push_back(request);
        if (results.empty())
            return FileDialogResult();
        FileDialogResult r = results.front();
        results.pop_front();
        return r;
    });
}

CFileDialogRecorder::~CFileDialogRecorder() {
    SetFileDialogHandler(std::move(m_previous));
}

// ---- modal driver, pop-up recorder

namespace {

CModalDialogDriver*& currentDriver() {
    static CModalDialogDriver* driver = nullptr;
    return driver;
}

} // namespace

CModalDialogDriver::CModalDialogDriver() : m_previous(currentDriver()) {
    currentDriver() = this;
}

CModalDialogDriver::~CModalDialogDriver() {
    currentDriver() = m_previous;
}

CModalDialogDriver* CModalDialogDriver::Current() {
    return currentDriver();
}

CPopupMenuRecorder::CPopupMenuRecorder() {
    m_previous = SetPopupMenuHandler([this](HMENU menu, HWND) -> UINT {
        shown.push_back(GetMenuItems(menu));
        if (choices.empty())
            return 0;
        const UINT c = choices.front();
        choices.pop_front();
        return c;
    });
}

CPopupMenuRecorder::~CPopupMenuRecorder() {
    SetPopupMenuHandler(std::move(m_previous));
}

// ---- standard buttons

namespace Gui {

namespace {

// The buttons of boxes, sheets and wizards in Japanese, as that system names
// them, by the answer or command they give.
QString JapaneseButtonText(UINT id) {
    static const std::pair<UINT, const char*> texts[] = {
        {IDOK, "OK"},
        {IDCANCEL, "キャンセル"},
        {IDABORT, "中止(&A)"},
        {IDRETRY, "再試行(&R)"},
        {IDIGNORE, "無視(&I)"},
        {IDYES, "はい(&Y)"},
        {IDNO, "いいえ(&N)"},
        {ID_APPLY_NOW, "適用(&A)"},
        {ID_WIZBACK, "< 戻る(&B)"},
        {ID_WIZNEXT, "次へ(&N) >"},
        {ID_WIZFINISH, "完了"},
    };
    for (const auto& [answer, text] : texts)
        if (answer == id)
            return QString::fromUtf8(text);
    return QString();
}

} // namespace

// Japanese as that system names them; any other language takes the
// toolkit's own texts in its translation of the UI language, as the message
// boxes do.
QString StandardButtonText(UINT id) {
    struct Text {
        UINT id;
        const char* context;
        const char* source;
    };
    static const Text texts[] = {
        {IDOK, "QPlatformTheme", "OK"},
        {IDCANCEL, "QPlatformTheme", "Cancel"},
        {ID_APPLY_NOW, "QPlatformTheme", "Apply"},
        {ID_WIZBACK, "QWizard", "< &Back"},
        {ID_WIZNEXT, "QWizard", "&Next >"},
        {ID_WIZFINISH, "QWizard", "&Finish"},
    };
    for (const Text& t : texts) {
        if (t.id != id)
            continue;
        if (UiLanguage() == 1041)
            return JapaneseButtonText(id);
        QString text = QCoreApplication::translate(t.context, t.source);
        // The toolkit's Apply has no mnemonic; the sheets' has always had one.
        if (id == ID_APPLY_NOW && !text.contains(u'&'))
            text.prepend(u'&');
        return text;
    }
    return QString();
}

} // namespace Gui

// ---- message boxes in window mode

namespace Gui {

// The window a box or a progress window belongs to: the one named, else the
// modal dialog now running, else the main frame, else none. Never merely the
// active window: the start-up picture and the progress window close
// themselves, and would take a window they parented with them.
QWidget* StableOwnerWindow(HWND named) {
    if (WndImpl* owner = WndImpl::FromHandle(named); owner && owner->widget)
        return owner->widget->window();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    CWnd* main = AfxGetMainWnd();
    WndImpl* frame = main ? WndImpl::FromHandle(main->GetSafeHwnd()) : nullptr;
    return frame && frame->widget ? frame->widget->window() : nullptr;
}

} // namespace Gui

namespace {

// A run the box cannot break (an ID, a path) that is wider than width,
// shortened in the middle with "…": the box stays within its width, and
// the value shows its start and its end. Lines break where the language
// allows (after a blank, between Japanese characters), as the box does.
QString ElideLongRuns(const QString& text, const QFontMetrics& metrics, int width, bool& elided) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    QString shown;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = breaks.toNextBoundary();
        if (end <= start)
            end = text.size();
        QString run = text.mid(start, end - start);
        qsizetype blank = run.size();
        while (blank > 0 && run[blank - 1].isSpace())
            --blank;
        const QString word = run.left(blank);
        if (metrics.horizontalAdvance(word) > width) {
            run = metrics.elidedText(word, Qt::ElideMiddle, width) + run.mid(blank);
            elided = true;
        }
        shown += run;
        start = end;
    }
    return shown;
}

// The widest a line of the box's text may be: the box grows up to half the
// screen (at most 500 pixels) before it wraps, less its icon and margins.
int TextWidthLimit(const QMessageBox& box) {
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 800;
    const int boxWidth = std::min(screenWidth / 2, 500);
    const QStyle* style = box.style();
    const int icon = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins(11, 11, 11, 11);
    // The icon, the indent beside it and the spacing on either side of that.
    const int spacing = std::max(style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &box), 6);
    return std::max(boxWidth - margins.left() - margins.right() - icon - 7 - 2 * spacing, 100);
}

} // namespace

int WindowMessageBox(const MessageBoxRequest& request) {
    // Deleted here, unless its parent went first and took it along.
    const QPointer<QMessageBox> guarded = new QMessageBox(Gui::StableOwnerWindow(request.owner));
    QMessageBox& box = *guarded;
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.setWindowTitle(Gui::FromCp932(request.caption.empty() ? ApplicationTitle() : request.caption));
    const QString text = Gui::FromCp932(request.text);
    const QString detail = Gui::FromCp932(request.detail);
    switch (request.type & MB_ICONMASK) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    // Japanese buttons as that system names them; in any other language the
    // toolkit's own buttons, in its translation of the UI language.
    struct Button {
        int answer;
        QMessageBox::StandardButton standard;
    };
    static const Button ok[] = {{IDOK, QMessageBox::Ok}};
    static const Button okCancel[] = {{IDOK, QMessageBox::Ok}, {IDCANCEL, QMessageBox::Cancel}};
    static const Button abortRetryIgnore[] = {
        {IDABORT, QMessageBox::Abort}, {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}};
    static const Button yesNoCancel[] = {
        {IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}, {IDCANCEL, QMessageBox::Cancel}};
    static const Button yesNo[] = {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}};
    static const Button retryCancel[] = {{IDRETRY, QMessageBox::Retry}, {IDCANCEL, QMessageBox::Cancel}};
    struct Set {
        const Button* begin;
        size_t size;
    };
    Set set{ok, 1};
    switch (request.type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        set = {okCancel, 2};
        break;
    case MB_ABORTRETRYIGNORE:
        set = {abortRetryIgnore, 3};
        break;
    case MB_YESNOCANCEL:
        set = {yesNoCancel, 3};
        break;
    case MB_YESNO:
        set = {yesNo, 2};
        break;
    case MB_RETRYCANCEL:
        set = {retryCancel, 2};
        break;
    default:
        break;
    }
    const std::vector<Button> buttons(set.begin, set.begin + set.size);
    std::vector<std::pair<QAbstractButton*, int>> answers;
    const size_t def = (request.type & MB_DEFMASK) >> 8;
    const bool japanese = UiLanguage() == 1041;
    for (size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* b = box.addButton(buttons[i].standard);
        if (japanese)
            b->setText(Gui::JapaneseButtonText(UINT(buttons[i].answer)));
        answers.emplace_back(b, buttons[i].answer);
        if (i == def)
            box.setDefaultButton(b);
    }
    // After the icon: the text's room depends on it. A value shortened to
    // fit stays whole under the box's details, which its copy takes along.
    const QFontMetrics metrics(box.font());
    const int width = TextWidthLimit(box);
    bool elided = false;
    box.setText(ElideLongRuns(text, metrics, width, elided));
    if (!detail.isEmpty())
        box.setInformativeText(ElideLongRuns(detail, metrics, width, elided));
    if (elided)
        box.setDetailedText(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail);
    const Gui::CProgressHidden hidden;
    Gui::AnnounceMessageBox(box, text, detail);
    box.exec();
    int answer = 0;
    if (guarded) {
        for (const auto& a : answers)
            if (guarded->clickedButton() == a.first)
                answer = a.second;
        delete guarded.data();
    }
    if (answer)
        return answer;
    // Closed by Escape or the close box: Cancel where there is one.
    for (const Button& b : buttons)
        if (b.answer == IDCANCEL)
            return IDCANCEL;
    return buttons.size() == 1 ? buttons.front().answer : DefaultMessageBoxAnswer(request.type);
}

// ---- progress in window mode

namespace {

struct ProgressWindow {
    QPointer<QDialog> window;
    QPointer<QLabel> label;
    // Set with the window; given back even when the window went before End.
    bool busyCursor = false;
};

ProgressWindow& progressWindow() {
    static ProgressWindow w;
    return w;
}

} // namespace

namespace Gui {

QWidget* ProgressWindowShown() {
    QDialog* window = progressWindow().window;
    return window && window->isVisible() ? window : nullptr;
}

CProgressHidden::CProgressHidden() : m_window(ProgressWindowShown()) {
    if (m_window)
        m_window->hide();
}

CProgressHidden::~CProgressHidden() {
    if (m_window)
        m_window->show();
}

} // namespace Gui

namespace {

// Paints what changed now: the program is busy and runs no event loop.
void PaintProgress() {
    ProgressWindow& w = progressWindow();
    if (w.window)
        w.window->repaint();
}

} // namespace

void WindowProgress(const ProgressEvent& event) {
    ProgressWindow& w = progressWindow();
    switch (event.kind) {
    case ProgressEvent::Begin: {
        delete w.window.data();
        auto* window = new QDialog(Gui::StableOwnerWindow(nullptr),
                                   Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        window->setObjectName(QStringLiteral("KuvoProgress"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setWindowTitle(Gui::FromCp932(event.text.empty() ? ApplicationTitle() : event.text));
        window->setFont(Gui::DefaultGuiFont());
        auto* layout = new QVBoxLayout(window);
        w.label = new QLabel(window);
        w.label->setTextFormat(Qt::PlainText);
        w.label->setMinimumWidth(QFontMetrics(window->font()).averageCharWidth() * 60);
        auto* bar = new QProgressBar(window);
        bar->setRange(0, 0); // busy: how long is not known
        bar->setTextVisible(false);
        layout->addWidget(w.label);
        layout->addWidget(bar);
        window->adjustSize();
        window->setFixedSize(window->size());
        w.window = window;
        Gui::CentreOnOwner(window);
        window->show();
        if (!w.busyCursor)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        w.busyCursor = true;
        // Once, so that the window is mapped and drawn before the work starts.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        break;
    }
    case ProgressEvent::Text:
        if (w.window && w.label) {
            // A long path keeps its start and its file name.
            const QString text = Gui::FromCp932(event.text);
            w.label->setText(
                w.label->fontMetrics().elidedText(text, Qt::ElideMiddle, w.label->contentsRect().width()));
            w.label->setToolTip(text);
            PaintProgress();
        }
        break;
    case ProgressEvent::Pulse:
        PaintProgress();
        break;
    case ProgressEvent::End:
        delete w.window.data();
        if (w.busyCursor)
            QApplication::restoreOverrideCursor();
        w.busyCursor = false;
        break;
    }
}

} // namespace Platform

// ---- CFileDialog

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent) {
    m_request.open = openFileDialog != FALSE;
    m_request.defaultExt = defaultExt ? defaultExt : "";
    m_request.fileName = fileName ? fileName : "";
    m_request.flags = flags;
    m_request.filter = filter ? filter : "";
    m_request.owner = parent ? parent->GetSafeHwnd() : nullptr;
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
    if (!m_request.owner)
        if (CWnd* main = AfxGetMainWnd())
            m_request.owner = main->GetSafeHwnd();
    m_result = Platform::RunFileDialog(m_request);
    if (m_result.answer == IDOK && m_result.paths.empty())
        m_result.answer = IDCANCEL;
    return m_result.answer;
}

std::string CFileDialog::GetPathName() const {
    return m_result.paths.empty() ? std::string() : m_result.paths.front();
}

std::string CFileDialog::GetFileName() const {
    const std::string path = GetPathName();
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CFileDialog::GetFileExt() const {
    const std::string name = GetFileName();
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string CFileDialog::GetFolderPath() const {
    const std::string path = GetPathName();
    if (m_request.folder)
        return path;
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

CFolderPickerDialog::CFolderPickerDialog(const char* folder, DWORD flags, CWnd* parent)
    : CFileDialog(TRUE, nullptr, folder, flags, nullptr, parent) {
    m_request.folder = true;
}

// ---- wait cursor (the depth is kept by CWaitCursor itself)

namespace Platform::Gui {

void ShowWaitCursor(bool on) {
    if (!qApp)
        return;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace Platform::Gui
