/*
 * Ties topic captions, keys and files together by position in a fixed table and builds help file
 * paths from it. A key goes through TopicIndex to a position, which topicFile turns into a path
 * under the state's HelpFolder. The guide is not in the table: guideFile picks it by style and by
 * what is on disk.
 */
#include "help_topics.h"

#include "platform/program_folder.h"

#include <QFileInfo>

namespace tarvex::helpViewer {

const std::array<Topic, kTopicCount>& topics()
{
    static const std::array<Topic, kTopicCount> table = {{
        {u"安装与卸载 >", u"iStup", u"iPBStup.RTF"},
        {u"CorelDRAW设置 >", u"iOpt", u"iPBOpt.RTF"},
        {u"怎样画包装 >", u"iBox", u"iBox.RTF"},
        {u"怎样拼版 >", u"iPB", u"iPB.RTF"},
        {u"保存和打印 >", u"iSavePr", u"iPB2.RTF"},
        {u"开本与尺寸 >", u"bookA", u"bookA.RTF"},
        {u"页码设置 >", u"bookB", u"bookB.RTF"},
        {u"色彩设置 >", u"bookC", u"bookC.RTF"},
        {u"设置更新 >", u"bookD", u"bookD.RTF"},
    }};
    return table;
}

QString labelCaption(int label)
{
    // Label 9 has no row in the table, so it must be answered before the lookup, which would read
    // past the end.
    if (label == kGuideLabel) return QStringLiteral("更多详细指南");
    return QString::fromUtf16(topics()[static_cast<size_t>(label)].caption);
}

int TopicIndex(const QString& key)
{
    // The comparison is case-sensitive: "bookB" gives 6, "bookb" gives 0.
    for (int index = 0; index < kTopicCount; ++index)
        if (key == QString::fromUtf16(topics()[static_cast<size_t>(index)].key)) return index;
    return 0;
}

QString topicFile(const HelpState& state, int index)
{
    return joinPath(state.HelpFolder, QString::fromUtf16(topics()[static_cast<size_t>(index)].file));
}

QString guideFile(const HelpState& state)
{
    const QString name = state.bookStyle() ? QStringLiteral("栎价通操作指南") : QStringLiteral("栎图宝操作指南");
    const QString compiled = joinPath(state.HelpFolder, name + QStringLiteral(".chm"));
    if (QFileInfo::exists(compiled)) return compiled;
    // Linux has no viewer for compiled help of its own; the installation ships the guide as a page.
    return joinPath(state.HelpFolder, name + QStringLiteral(".html"));
}

} // namespace tarvex::helpViewer
