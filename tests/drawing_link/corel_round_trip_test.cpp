/*
 * Takes the link to the drawing program through its real platform services, with only the prompts
 * scripted. The first test loads the plugin from its build folder, connects, runs the imposition
 * macro and reads back the exchange file and pictures that the macro leaves in a temporary program
 * folder. The second points the loader at a folder without plugins and follows detection and the
 * connection test to their failure results. It therefore needs a machine on which the drawing
 * program is not installed.
 */
#include "drawing_link/corel_automation.h"
#include "drawing_link/corel_detection.h"
#include "drawing_link/corel_install_finder.h"
#include "drawing_link/corel_link.h"
#include "platform/component_loader.h"
#include "platform/file_system.h"
#include "platform/process_table.h"
#include "platform/program_folder.h"
#include "platform/registry_store.h"
#include "platform/window_list.h"
#include "support/scripted_services.h"
#include "support/temp_program_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::ScriptedPrompts;
using tarvex::testing::TempProgramFolder;

namespace {

// The machine as it is: the registry file, the drives, /proc and the desktop.
struct ThisMachine {
    // Members are initialised in the order of their declaration, whatever the constructor lists.
    // system takes the services before it by reference and so must follow them; link comes last
    // and is destroyed first, while the loader still exists.
    explicit ThisMachine(const QString& components) : loader(components) {}
    RegistryFile registry{RegistryFile::defaultPath()};
    LocalFileSystem fileSystem;
    ProcProcessTable processes;
    ForeignWindows windows;
    ComponentLoader loader;
    ScriptedPrompts prompts;
    CorelSystem system{registry, fileSystem, processes, windows, loader, prompts};
    CorelLinkState link;
};

TEST(CorelRoundTrip, StandInRunsTheImpositionMacro)
{
    TempProgramFolder home;
    ASSERT_TRUE(ProgramFolder::ensureLayout());
    ThisMachine machine{QStringLiteral(TARVEX_COREL_STAND_IN_DIR)};
    machine.link.CorelVersion = QStringLiteral("13");

    // The macro refuses to run unless the program is visible, has a document and has its macro
    // engine ready, so the later check of ran.ok() also proves that connecting did these steps.
    ASSERT_TRUE(corel::ConnectCorelDraw(machine.system, machine.link, machine.link.CorelVersion));
    ASSERT_TRUE(machine.link.CorelApp);
    EXPECT_TRUE(machine.link.CorelApp->isVisible());
    const ComponentStatus ran =
        machine.link.CorelApp->runMacro(QStringLiteral("Quillmar"), QStringLiteral("Start.StarBoxPB3"));
    EXPECT_TRUE(ran.ok()) << ran.text.toStdString();

    QFile exchange(home.file(QStringLiteral("Vellumkit/Seet/iData")));
    ASSERT_TRUE(exchange.open(QIODevice::ReadOnly));
    // Trimming drops the line end, which would otherwise stay attached to the picture's file name.
    const QString line = QString::fromUtf8(exchange.readLine()).trimmed();
    // The part before the @ is 大16开^889*1194^210*285^8^^3*3. Its fifth field is empty, and split()
    // keeps it, which gives six.
    EXPECT_EQ(line.section(u'@', 0, 0).split(u'^').size(), 6);
    const QString preview = line.section(u'@', 1);
    // QImage is null when the file is missing or cannot be decoded, so this checks both.
    EXPECT_FALSE(QImage(home.file(QStringLiteral("Vellumkit/temp/") + preview)).isNull());
    EXPECT_FALSE(QImage(home.file(QStringLiteral("Vellumkit/temp/Sbox.jpg"))).isNull());
    EXPECT_TRUE(machine.prompts.shown().empty());
}

TEST(CorelRoundTrip, NothingInstalledHereTakesTheNotInstalledRoads)
{
    TempProgramFolder home;
    ASSERT_TRUE(ProgramFolder::ensureLayout());
    ThisMachine machine{home.file(QStringLiteral("components"))};
    CorelInstallFinder finder(machine.registry, machine.fileSystem);

    // The start-up: the settings file, the registry and the drives know of no installation.
    EXPECT_EQ(corel::DetectCorelDraw(machine.system, machine.link, finder), corel::DetectionOutcome::Done);
    EXPECT_TRUE(machine.link.CorelInstalls->isEmpty());
    // An empty and a null QString compare equal, so either passes.
    EXPECT_EQ(machine.link.CorelVersion, QString());
    EXPECT_TRUE(finder.InputReg2().isEmpty());

    // The settings window's test start fails with its own message, and that is all.
    EXPECT_FALSE(corel::TestCorelConnection(machine.system, machine.link, QStringLiteral("12")));
    // The prompts are counted over both calls, so exactly one also shows that detection displayed
    // nothing.
    ASSERT_EQ(machine.prompts.shown().size(), 1u);
    EXPECT_EQ(machine.prompts.last().text,
              QStringLiteral("抱歉!该简化版可能无法运行栎图宝,请安装一个全功能版的 CorelDRAW 再继续  "));
}

} // namespace
