#include "ui_language.h"

#include "platform/date_text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace tarvex {

namespace {

// Qt's Chinese texts, with the few that its translation lacks: the file dialog names a
// folder's type through the icon provider, whose texts the package does not carry.
class ChineseQtTranslator final : public QTranslator {
  public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (!text.isEmpty() || context == nullptr || sourceText == nullptr) return text;
        if (std::strcmp(context, "QAbstractFileIconProvider") != 0) return text;
        if (std::strcmp(sourceText, "Folder") == 0 || std::strcmp(sourceText, "File Folder") == 0)
            return QStringLiteral("文件夹");
        if (std::strcmp(sourceText, "Drive") == 0) return QStringLiteral("驱动器");
        return text;
    }
};

} // namespace

QTranslator* installChineseQtTexts(QCoreApplication& app)
{
    auto* translator = new ChineseQtTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

void useProgramLocale()
{
    QLocale::setDefault(programLocale());
}

} // namespace tarvex
