// Creates a component by its programmatic identifier, calls it as its contract
// says and prints what it answers. With --click and --shot it presses buttons of the
// window the component shows (by object name), saves the window's picture and
// closes it by its close box.
//
//   component_harness [--components <folder>] [--input <text>] [--click <name>]... [--shot <file.png>] <identifier>

#include "components/contracts/rules_wizard.h"
#include "platform/component_loader.h"
#include "startup/widget_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>

namespace {

void printLine(const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
}

// Waits for the component's modal window, presses the buttons, saves the picture, closes it.
void scriptModalWindow(QTimer& poll, const QStringList& clicks, const QString& shot)
{
    QObject::connect(&poll, &QTimer::timeout, [&poll, clicks, shot] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible()) return;
        poll.stop();
        for (const QString& name : clicks) {
            auto* button = window->findChild<QAbstractButton*>(name);
            if (!button) {
                printLine(QStringLiteral("no button named %1").arg(name));
                continue;
            }
            button->click();
            QApplication::processEvents();
        }
        if (!shot.isEmpty() && !window->grab().save(shot)) printLine(QStringLiteral("cannot write %1").arg(shot));
        window->close();
    });
    poll.start(20);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(tarvex::programTitle());

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("identifier"), QStringLiteral("programmatic identifier"));
    const QCommandLineOption folderOption(QStringLiteral("components"), QStringLiteral("components folder"),
                                          QStringLiteral("folder"), QStringLiteral(TARVEX_COMPONENTS_DIR));
    const QCommandLineOption inputOption(QStringLiteral("input"), QStringLiteral("text handed to the component"),
                                         QStringLiteral("text"));
    const QCommandLineOption clickOption(QStringLiteral("click"), QStringLiteral("button to press, by object name"),
                                         QStringLiteral("name"));
    const QCommandLineOption shotOption(QStringLiteral("shot"), QStringLiteral("save the window's picture"),
                                        QStringLiteral("file"));
    parser.addOptions({folderOption, inputOption, clickOption, shotOption});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) parser.showHelp(2);

    const QString identifier = parser.positionalArguments().first();
    tarvex::MessageBoxPrompts prompts;
    tarvex::ComponentLoader loader(parser.value(folderOption));
    auto made = loader.createObject(identifier, prompts);
    if (!made.object) {
        printLine(made.error);
        printLine(QStringLiteral("known: %1").arg(loader.identifiers().join(QLatin1String(", "))));
        return 1;
    }

    QTimer poll;
    if (parser.isSet(clickOption) || parser.isSet(shotOption))
        scriptModalWindow(poll, parser.values(clickOption), parser.value(shotOption));

    if (auto* wizard = qobject_cast<tarvex::RulesWizard*>(made.object.get())) {
        const tarvex::ComponentStatus status = wizard->iStart(parser.value(inputOption));
        if (!status.ok()) {
            printLine(status.text);
            return 1;
        }
        printLine(wizard->GetData());
        return 0;
    }
    printLine(QStringLiteral("%1 has no contract this harness knows").arg(identifier));
    return 1;
}
