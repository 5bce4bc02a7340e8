// A drawing program for the tests: it keeps the state the program sets and, when the
// imposition macro is run, writes what that macro leaves behind: the one-line exchange
// file and the two preview pictures.
#include "components/contracts/corel_application.h"
#include "platform/component_plugin.h"
#include "platform/program_folder.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace corelStandIn {

using tarvex::ComponentStatus;

class StandInApplication final : public QObject, public tarvex::CorelApplication {
    Q_OBJECT
    Q_INTERFACES(tarvex::CorelApplication)

  public:
    ComponentStatus setWindowState(int state) override
    {
        if (state < 1 || state > 3) return ComponentStatus::error(QStringLiteral("无效的窗口状态"));
        m_windowState = state;
        return ComponentStatus::success();
    }
    ComponentStatus documentCount(int& count) override
    {
        count = m_documents;
        return ComponentStatus::success();
    }
    ComponentStatus createDocument() override
    {
        ++m_documents;
        return ComponentStatus::success();
    }
    ComponentStatus initializeMacros() override
    {
        m_macrosReady = true;
        return ComponentStatus::success();
    }
    ComponentStatus setVisible(bool visible) override
    {
        m_visible = visible;
        return ComponentStatus::success();
    }
    bool isVisible() const override { return m_visible; }

    ComponentStatus runMacro(const QString& project, const QString& macro) override
    {
        if (project != QStringLiteral("Quillmar") || macro != QStringLiteral("Start.StarBoxPB3"))
            return ComponentStatus::error(QStringLiteral("找不到宏 ") + project + u'.' + macro);
        // A macro needs the program shown, a document to work in and the macro engine.
        if (!m_visible || m_documents < 1 || !m_macrosReady)
            return ComponentStatus::error(QStringLiteral("程序尚未就绪"));
        if (!writePreview(QStringLiteral("Sbox.jpg"), 160) || !writePreview(QStringLiteral("Bbox.jpg"), 480))
            return ComponentStatus::error(QStringLiteral("无法写入预览图"));
        QFile exchange(tarvex::ProgramFolder::vellumkit(QStringLiteral("Seet/iData")));
        if (!exchange.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ComponentStatus::error(QStringLiteral("无法写入交换文件"));
        exchange.write(QStringLiteral("大16开^889*1194^210*285^8^^3*3@Bbox.jpg\r\n").toUtf8());
        return ComponentStatus::success();
    }

  private:
    static bool writePreview(const QString& name, int width)
    {
        QImage picture(width, width * 3 / 4, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::darkBlue, 2));
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 2; ++row)
                painter.drawRect(8 + column * (width - 16) / 4, 8 + row * (picture.height() - 16) / 2,
                                 (width - 16) / 4 - 6, (picture.height() - 16) / 2 - 6);
        painter.end();
        return picture.save(tarvex::ProgramFolder::vellumkit(QStringLiteral("temp/") + name), "JPG");
    }

    int m_windowState = 1;
    int m_documents = 0;
    bool m_macrosReady = false;
    bool m_visible = false;
};

class Factory final : public QObject, public tarvex::ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEX_COMPONENT_FACTORY_IID FILE "corel_stand_in.json")
    Q_INTERFACES(tarvex::ComponentFactory)

  public:
    QObject* create(const QString& identifier, const tarvex::ComponentContext&) override
    {
        if (!identifier.startsWith(QStringLiteral("CorelDRAW.Application."))) return nullptr;
        return new StandInApplication;
    }
};

} // namespace corelStandIn

#include "corel_stand_in.moc"
