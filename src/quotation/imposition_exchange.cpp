#include "imposition_exchange.h"

#include "platform/program_folder.h"

#include <QDir>
#include <QFile>

namespace tarvex {

QString imposeDataPath()
{
    return joinPath(ProgramFolder::vellumkit(QStringLiteral("Seet")), QStringLiteral("iData"));
}

bool ClearImposeData()
{
    QDir().mkpath(ProgramFolder::vellumkit(QStringLiteral("Seet")));
    QFile file(imposeDataPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write("\n") == 1;
}

} // namespace tarvex
