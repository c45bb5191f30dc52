// The peer of the first-paint benchmark: a bare Qt window of the launcher's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 500);
    window.show();
    return app.exec();
}
