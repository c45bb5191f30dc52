// The peers of the first-paint benchmark: a bare Qt window of the launcher's size and, with
// `--text`, the same window showing one line in the default font, so it reads the fonts as the
// launcher must (fontconfig's configuration, Qt's font list, one font's engine and glyphs).
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 500);
    if (withText) (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Gate Tracer"), &window));
    window.show();
    return app.exec();
}
