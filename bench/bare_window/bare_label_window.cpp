// The reference of the start benchmark: the least a Qt program does to put a Chinese text on
// screen. One frameless window of the launcher's size with one label, in the launcher's font (the
// application font, bold, as the launcher shows the company name), shown as soon as it is made.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("东方彩印包装有限公司"), nullptr, Qt::FramelessWindowHint);
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.resize(446, 281);
    label.show();
    return QApplication::exec();
}
