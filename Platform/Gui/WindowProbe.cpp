// The window mode seen and driven from outside the process, for tests of a
// real start: while KUVO_WINDOW_PROBE names a file, every message box shown
// and every top-level window shown is written to it as one line, and the
// lines appended to "<file>.in" are done as a user does them:
//   answer OK|Cancel|Yes|No|Abort|Retry|Ignore   clicks the box's button
//   drop <path>                                  drops a file on the main frame
//   command <id>                                 a menu command of the main frame
//   close                                        closes the main frame
// Without the variable nothing of this exists.

#include "Platform/Gui/WndImpl.h"

#include "Platform/Gui/Application.h"
#include "Platform/NumberReader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

namespace Platform::Gui {
namespace {

class WindowProbe : public QObject {
public:
    explicit WindowProbe(const QString& transcript) : m_transcript(transcript) {
        qApp->installEventFilter(this);
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, &WindowProbe::ReadCommands);
        poll->start(50);
    }

    void Write(const QStringList& fields) {
        QStringList escaped;
        for (QString field : fields)
            escaped.append(field.replace(u'\\', QStringLiteral("\\\\"))
                               .replace(u'\n', QStringLiteral("\\n"))
                               .replace(u'\t', QStringLiteral("\\t")));
        QFile file(m_transcript);
        if (file.open(QIODevice::Append))
            file.write((escaped.join(u'\t') + u'\n').toUtf8());
    }

    // "main", "none", or the window's class and title ("QDialog Opening the project").
    QString Role(QWidget* window) const {
        if (!window)
            return QStringLiteral("none");
        if (window == MainWindow())
            return QStringLiteral("main");
        return QString::fromLatin1(window->metaObject()->className()) + u' ' + window->windowTitle();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool shown = event->type() == QEvent::Show;
        if ((shown || event->type() == QEvent::Hide) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !qobject_cast<QMessageBox*>(widget))
                Write({shown ? QStringLiteral("shown") : QStringLiteral("hidden"), Role(widget)});
        }
        return false;
    }

private:
    static QWidget* MainWindow() {
        CWnd* main = AfxGetMainWnd();
        WndImpl* impl = main ? WndImpl::FromHandle(main->GetSafeHwnd()) : nullptr;
        return impl && impl->widget ? impl->widget->window() : nullptr;
    }

    void ReadCommands() {
        QFile file(m_transcript + QStringLiteral(".in"));
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray all = file.readAll();
        // Only whole lines: the writer may be in the middle of one.
        const qsizetype end = all.lastIndexOf('\n') + 1;
        if (end <= m_done)
            return;
        const QList<QByteArray> lines = all.mid(m_done, end - m_done).split('\n');
        m_done = end;
        for (const QByteArray& line : lines)
            if (!line.isEmpty())
                // Outside this timer's call: a command may run a modal loop
                // in which this timer has to fire again.
                QTimer::singleShot(0, this, [this, command = QString::fromUtf8(line)] { Do(command); });
    }

    void Do(const QString& command) {
        const QString verb = command.section(u' ', 0, 0);
        const QString rest = command.section(u' ', 1);
        QWidget* main = MainWindow();
        if (verb == QStringLiteral("answer")) {
            static const std::pair<const char*, QMessageBox::StandardButton> names[] = {
                {"OK", QMessageBox::Ok},        {"Cancel", QMessageBox::Cancel},
                {"Yes", QMessageBox::Yes},      {"No", QMessageBox::No},
                {"Abort", QMessageBox::Abort},  {"Retry", QMessageBox::Retry},
                {"Ignore", QMessageBox::Ignore}};
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            for (const auto& [name, standard] : names)
                if (box && rest == QLatin1String(name))
                    if (QAbstractButton* button = box->button(standard)) {
                        button->click();
                        return;
                    }
            Write({QStringLiteral("refused"), command});
        } else if (verb == QStringLiteral("drop") && main) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(rest)});
            const QPoint at = main->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(main, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(main, &drop);
        } else if (int64_t id = 0;
                   verb == QStringLiteral("command") && main && Platform::ParseInteger(rest.toStdString(), 0, 0xFFFF, id)) {
            AfxGetMainWnd()->SendMessage(WM_COMMAND, WPARAM(id), 0);
        } else if (verb == QStringLiteral("close") && main) {
            AfxGetMainWnd()->SendMessage(WM_CLOSE, 0, 0);
        } else {
            Write({QStringLiteral("refused"), command});
        }
    }

    QString m_transcript;
    qsizetype m_done = 0;
};

// Goes with the toolkit's application object.
QPointer<WindowProbe>& probe() {
    static QPointer<WindowProbe> p;
    return p;
}

} // namespace

void StartWindowProbe() {
    const char* transcript = std::getenv("KUVO_WINDOW_PROBE");
    if (!transcript || !*transcript || probe() || !qApp)
        return;
    probe() = new WindowProbe(QString::fromLocal8Bit(transcript));
    probe()->setParent(qApp);
}

void AnnounceMessageBox(QMessageBox& box, const QString& text, const QString& detail) {
    if (!probe())
        return;
    // Once it is up, as the user sees it; its texts whole, as its details keep them.
    QTimer::singleShot(0, &box, [&box, text, detail] {
        QWidget* owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
        probe()->Write({QStringLiteral("box"), probe()->Role(owner), box.windowTitle(), text, detail});
    });
}

} // namespace Platform::Gui
