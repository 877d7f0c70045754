#include <QGuiApplication>
#include <QQmlApplicationEngine>

// The least that a Qt Quick application is: a window with a line of text.
int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        R"(import QtQuick; Window { width: 360; height: 640; visible: true; Text { text: "Kamro" } })");
    return QGuiApplication::exec();
}
