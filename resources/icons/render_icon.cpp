// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG icon as PNG files of the given sizes: render_icon <svg> <out-folder> <size>...
// writes <out-folder>/<size>/tickwell.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_icon <svg> <out-folder> <size>...\n");
        return 2;
    }
    for (int i = 3; i < args.size(); ++i) {
        const int size = args[i].toInt();
        QImageReader reader(args[1]);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        const QString folder = args[2] + QLatin1Char('/') + QString::number(size);
        if (image.isNull() || !QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/tickwell.png"))) {
            std::fprintf(stderr, "render_icon: cannot render %s at %d: %s\n", qPrintable(args[1]), size,
                         qPrintable(reader.errorString()));
            return 1;
        }
    }
    return 0;
}
