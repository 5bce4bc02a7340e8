#include "imposition_exchange.h"

#include "platform/numeric.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace tarvex {

namespace {

const QString kCustomPrefix = QStringLiteral("自定");
const QString kRollPrefix = QStringLiteral("卷筒纸");

// "大16开", "正T8开": the family, an optional "T", the division and "开".
const QRegularExpression& ordinaryFormat()
{
    static const QRegularExpression format(QStringLiteral("^[大正]T?([0-9]+)开$"));
    return format;
}

// A name that stays inside the temp folder: no separators, no parent, no drive.
QString bareFileName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == QStringLiteral(".") || trimmed == QStringLiteral("..")) return {};
    if (trimmed.contains(u'/') || trimmed.contains(u'\\') || trimmed.contains(u':') || trimmed.contains(QChar(0)))
        return {};
    return trimmed;
}

} // namespace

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

bool ImposeResult::isCustomSheet() const
{
    return SheetFormat.startsWith(kCustomPrefix) || SheetFormat.startsWith(kRollPrefix);
}

int ImposeResult::division() const
{
    const QRegularExpressionMatch match = ordinaryFormat().match(SheetFormat);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

std::optional<ImposeResult> parseImposeResult(const QString& line)
{
    const QString text = line.trimmed();
    if (text.isEmpty() || !text.contains(u'@')) return std::nullopt;
    const QStringList parts = text.split(u'@');
    const QStringList fields = parts.at(0).split(u'^');
    if (fields.size() < 6) return std::nullopt;

    ImposeResult result;
    result.SheetFormat = fields.at(0);
    result.SheetSize = fields.at(1);
    result.LayoutSize = fields.at(2);
    result.RollWidth = fields.at(4);
    result.Gap = fields.at(5);
    // A whole number of pieces the up-count box can hold.
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,5}$"));
    const QString ups = fields.at(3).trimmed();
    if (!whole.match(ups).hasMatch() || ups.toInt() > 32767) return std::nullopt;
    result.UpCount = ups.toInt();
    if (!result.isCustomSheet()) {
        const QRegularExpressionMatch match = ordinaryFormat().match(result.SheetFormat);
        // The division goes into a box of its own; one that cannot be a sheet division is no format.
        if (!match.hasMatch() || match.captured(1).size() > 4) return std::nullopt;
    }
    result.PreviewFile = bareFileName(parts.at(1));
    return result;
}

QString readImposeLine()
{
    QFile file(imposeDataPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    // One line is all the macro writes; a longer one is no result of it.
    const QByteArray first = file.readLine(64 * 1024);
    return QString::fromUtf8(first).trimmed();
}

QString gapText(const QString& gap)
{
    if (gap == QStringLiteral("0*0")) return QStringLiteral("没有设置拼版间距(双刀)");
    const double h = num::leadingNumber(gap.section(u'*', 0, 0));
    const double v = num::leadingNumber(gap.section(u'*', 1));
    const QString hText = num::plainText(h);
    const QString vText = num::plainText(v);
    if (h != 0.0 && v == 0.0) return QStringLiteral("横间距设置了") + hText + QStringLiteral("mm, 竖间距为0");
    if (h == 0.0 && v != 0.0)
        return QStringLiteral("横间距设置了0 ") + QStringLiteral(" 竖间距设置了") + vText + QStringLiteral("mm");
    if (h != 0.0 && v != 0.0)
        return QStringLiteral("横间距设置了") + hText + QStringLiteral("mm, 竖间距设置了") + vText +
               QStringLiteral("mm");
    return {};
}

} // namespace tarvex
