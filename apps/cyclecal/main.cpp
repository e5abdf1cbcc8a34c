#include "butterfly/form2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cyclecal"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    butterfly::Form2 window;
    window.show();
    return app.exec();
}
