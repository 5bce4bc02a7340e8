// Writes `count` keys "<prefix>1" to "<prefix><count>" into one section of a settings
// file, one write each, as a second running copy of the program would.
// Usage: profile_writer <file> <section> <prefix> <count>
#include "platform/errors.h"
#include "platform/profile_file.h"

#include <QString>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: profile_writer <file> <section> <prefix> <count>\n");
        return 2;
    }
    tarvex::ProfileFile file(QString::fromLocal8Bit(argv[1]));
    file.setLockWait(std::chrono::seconds(60));
    const QString section = QString::fromLocal8Bit(argv[2]);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    const int count = QString::fromLocal8Bit(argv[4]).toInt();
    try {
        for (int i = 1; i <= count; ++i)
            file.writeString(section, prefix + QString::number(i), QString::number(i));
    } catch (const tarvex::OperationError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
