// Creates a component by its programmatic identifier, calls it as its contract
// says and prints what it answers. With --click and --shot it acts on each window
// the component shows in turn: presses the buttons of it that are named (by object
// name), saves its picture and closes it by its close box if it is still open. The first window's picture
// goes to the --shot file, the next ones beside it with "-2", "-3" before the suffix.
//
//   component_harness [--components <folder>] [--input <text>] [--line <text>]... [--folder <folder>]
//                     [--company <name>] [--topic <key>] [--help-style <style>]
//                     [--click <name>]... [--shot <file.png>]
//                     [--application <identifier>] [--call <member> [--arg <value>]...] <identifier>
//
// The rules wizard takes --input; the quotation list takes the report lines, the folder
// of its report database and the company; the help takes the help folder, topic and style.
// A component with no contract here (the drawing component) is driven by name, as its
// macro drives it: without --call its members are listed; --call runs one with the --arg
// values, "@application" standing for the object made from --application and "@nothing"
// for an empty object, and prints its status and every argument as the member left it.

#include "components/contracts/corel_application.h"
#include "components/contracts/help_viewer.h"
#include "components/contracts/quote_list_printer.h"
#include "components/contracts/rules_wizard.h"
#include "context/widgets/widget_services.h"
#include "late_bound_call.h"
#include "platform/component_loader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

void printLine(const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
}

QString shotFile(const QString& shot, int window)
{
    if (window == 1) return shot;
    const QFileInfo info(shot);
    return info.dir().filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(window).arg(info.suffix()));
}

// Lets the window finish drawing (a print preview renders its pages after it shows).
void settle()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 500)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Acts on each modal window the component shows: presses its named buttons, saves its picture, closes it.
void scriptModalWindows(QTimer& poll, const QStringList& clicks, const QString& shot)
{
    auto last = std::make_shared<QPointer<QWidget>>();
    auto count = std::make_shared<int>(0);
    QObject::connect(&poll, &QTimer::timeout, [last, count, clicks, shot] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || window == *last) return;
        *last = window;
        ++*count;
        settle();
        for (const QString& name : clicks) {
            if (auto* button = window->findChild<QAbstractButton*>(name)) {
                button->click();
                QApplication::processEvents();
            }
        }
        // The window lives on until this returns, even when a button closed it.
        if (!shot.isEmpty() && !window->grab().save(shotFile(shot, *count)))
            printLine(QStringLiteral("cannot write %1").arg(shotFile(shot, *count)));
        if (window->isVisible()) window->close();
    });
    poll.start(20);
}

QString shownArgument(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<tarvex::CorelShapeRef>())
        return value.value<tarvex::CorelShapeRef>() ? QStringLiteral("<shape>") : QStringLiteral("<nothing>");
    if (value.metaType() == QMetaType::fromType<QObject*>())
        return value.value<QObject*>() ? QStringLiteral("<object>") : QStringLiteral("<nothing>");
    return value.toString();
}

// Lists the object's members, or calls one by name with the texts given.
int driveByName(QObject& object, QObject* application, const QString& member, const QStringList& texts)
{
    if (member.isEmpty()) {
        printLine(QStringLiteral("members: %1").arg(tarvex::lateBound::members(object).join(QLatin1String(", "))));
        return 0;
    }
    QVariantList arguments;
    for (const QString& text : texts) {
        if (text == QLatin1String("@application"))
            arguments << QVariant::fromValue(application);
        else if (text == QLatin1String("@nothing"))
            arguments << QVariant::fromValue(tarvex::CorelShapeRef());
        else
            arguments << text;
    }
    const tarvex::ComponentStatus status = tarvex::lateBound::call(object, member.toLatin1(), arguments);
    printLine(status.ok() ? QStringLiteral("ok") : status.text);
    for (const QVariant& argument : std::as_const(arguments))
        printLine(shownArgument(argument));
    return status.ok() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvex"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("identifier"), QStringLiteral("programmatic identifier"));
    const QCommandLineOption folderOption(QStringLiteral("components"), QStringLiteral("components folder"),
                                          QStringLiteral("folder"), QStringLiteral(TARVEX_COMPONENTS_DIR));
    const QCommandLineOption inputOption(QStringLiteral("input"), QStringLiteral("text handed to the component"),
                                         QStringLiteral("text"));
    const QCommandLineOption lineOption(QStringLiteral("line"), QStringLiteral("a report line of the quotation list"),
                                        QStringLiteral("text"));
    const QCommandLineOption dataOption(QStringLiteral("folder"),
                                        QStringLiteral("the report database's or the help files' folder"),
                                        QStringLiteral("folder"));
    const QCommandLineOption companyOption(QStringLiteral("company"), QStringLiteral("company name"),
                                           QStringLiteral("name"));
    const QCommandLineOption topicOption(QStringLiteral("topic"), QStringLiteral("help topic key"),
                                         QStringLiteral("key"));
    const QCommandLineOption styleOption(QStringLiteral("help-style"), QStringLiteral("help style (Qt takes --style)"),
                                         QStringLiteral("style"));
    const QCommandLineOption clickOption(QStringLiteral("click"), QStringLiteral("button to press, by object name"),
                                         QStringLiteral("name"));
    const QCommandLineOption shotOption(QStringLiteral("shot"), QStringLiteral("save the windows' pictures"),
                                        QStringLiteral("file"));
    const QCommandLineOption applicationOption(QStringLiteral("application"),
                                               QStringLiteral("the object handed as @application"),
                                               QStringLiteral("identifier"));
    const QCommandLineOption callOption(QStringLiteral("call"), QStringLiteral("member to call by name"),
                                        QStringLiteral("member"));
    const QCommandLineOption argOption(QStringLiteral("arg"), QStringLiteral("an argument of --call"),
                                       QStringLiteral("value"));
    parser.addOptions({folderOption, inputOption, lineOption, dataOption, companyOption, topicOption, styleOption,
                       clickOption, shotOption, applicationOption, callOption, argOption});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    const QString identifier = parser.positionalArguments().first();
    tarvex::MessageBoxPrompts prompts;
    tarvex::FileDialogs dialogs;
    tarvex::ComponentLoader loader(parser.value(folderOption));
    loader.setServices(&dialogs, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
    auto made = loader.createObject(identifier, prompts);
    if (!made.object) {
        printLine(made.error);
        printLine(QStringLiteral("known: %1").arg(loader.identifiers().join(QLatin1String(", "))));
        return 1;
    }

    QTimer poll;
    if (parser.isSet(clickOption) || parser.isSet(shotOption))
        scriptModalWindows(poll, parser.values(clickOption), parser.value(shotOption));

    if (auto* wizard = qobject_cast<tarvex::RulesWizard*>(made.object.get())) {
        const tarvex::ComponentStatus status = wizard->iStart(parser.value(inputOption));
        if (!status.ok()) {
            printLine(status.text);
            return 1;
        }
        printLine(wizard->GetData());
        return 0;
    }
    if (auto* printer = qobject_cast<tarvex::QuoteListPrinter*>(made.object.get())) {
        printer->iStar(parser.values(lineOption), parser.value(dataOption), parser.value(companyOption));
        return 0;
    }
    if (auto* help = qobject_cast<tarvex::HelpViewer*>(made.object.get())) {
        help->Star(parser.value(dataOption), parser.value(topicOption), parser.value(styleOption));
        return 0;
    }
    std::unique_ptr<QObject> application;
    if (parser.isSet(applicationOption)) {
        auto madeApplication = loader.createObject(parser.value(applicationOption), prompts);
        if (!madeApplication.object) {
            printLine(madeApplication.error);
            return 1;
        }
        application = std::move(madeApplication.object);
    }
    return driveByName(*made.object, application.get(), parser.value(callOption), parser.values(argOption));
}
