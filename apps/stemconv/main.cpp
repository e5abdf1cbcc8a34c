#include "converter/form1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cyclecal"));
    QApplication::setApplicationVersion(QStringLiteral(CYCLECAL_VERSION_TEXT));
    QApplication::setDesktopFileName(QStringLiteral("stemconv"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/stemconv.png")));
    converter::Form1 window;
    window.show();
    return app.exec();
}
