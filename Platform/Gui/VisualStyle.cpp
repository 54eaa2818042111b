#include "Platform/Gui/VisualStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace Platform {
namespace {

VisualStyle& current() {
    static VisualStyle style = VisualStyle::Modern;
    return style;
}

} // namespace

void SetVisualStyle(VisualStyle style) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QString name = style == VisualStyle::Classic ? QStringLiteral("Windows") : QStringLiteral("Fusion");
    // The look in use already: every window keeps it, and nothing is
    // polished again.
    if (QApplication::style() && QApplication::style()->name().compare(name, Qt::CaseInsensitive) == 0) {
        current() = style;
        return;
    }
    if (QStyle* created = QStyleFactory::create(name)) {
        QApplication::setStyle(created);
        current() = style;
    }
}

VisualStyle GetVisualStyle() {
    return current();
}

} // namespace Platform
