// Draws the program's start-up picture (bitmap 310, 600 x 360, 24 bits per
// pixel) into a PNG file. Run once when the picture changes; the PNG is kept
// in the sources:
//   ninja -C build KuvoSplashPicture && build/tools/KuvoSplashPicture Common/Gui/TalSplash.png

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);

    const int width = 600;
    const int height = 360;
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    // A calm blue ground, lighter towards the bottom right.
    QLinearGradient ground(0, 0, width, height);
    ground.setColorAt(0.0, QColor(0x0f, 0x23, 0x3d));
    ground.setColorAt(1.0, QColor(0x1d, 0x5a, 0x7c));
    p.fillRect(picture.rect(), ground);

    // Three overlapping rings on the right: settings that fit together.
    p.setBrush(Qt::NoBrush);
    const QColor ringColours[] = {QColor(0x6f, 0xc3, 0xdf, 150), QColor(0xf2, 0xb1, 0x34, 150),
                                  QColor(0xe8, 0xee, 0xf2, 110)};
    const QPointF centres[] = {{478, 118}, {532, 176}, {470, 218}};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(ringColours[i], 12));
        p.drawEllipse(centres[i], 56, 56);
    }

    // A band along the bottom.
    QPainterPath band;
    band.moveTo(0, 300);
    band.cubicTo(200, 270, 380, 330, width, 290);
    band.lineTo(width, height);
    band.lineTo(0, height);
    band.closeSubpath();
    p.fillPath(band, QColor(0x08, 0x16, 0x28, 200));

    // The product name.
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setPixelSize(44);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(0xff, 0xff, 0xff));
    p.drawText(QRectF(36, 120, 520, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kuvo"));
    p.drawText(QRectF(36, 172, 520, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Configurator"));
    p.setPen(QPen(QColor(0xf2, 0xb1, 0x34), 4));
    p.drawLine(QPointF(40, 244), QPointF(200, 244));
    p.end();

    if (!picture.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write the picture\n", argv[1]);
        return 1;
    }
    return 0;
}
