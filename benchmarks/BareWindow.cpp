// The yardstick of the start-up benchmark: a Qt Widgets program that shows one
// empty 500 x 162 window, the size of the Orvalis splash screen, and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(500, 162);
    window.show();
    return app.exec();
}
