#include "butterfly/form2.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cyclecal"));
    QApplication::setApplicationVersion(QStringLiteral(CYCLECAL_VERSION_TEXT));
    QApplication::setDesktopFileName(QStringLiteral("cyclecal"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cyclecal.png")));
    butterfly::Form2 window;
    window.show();
    return app.exec();
}
