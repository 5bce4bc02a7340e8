/*
 * Creates the CorelDRAW automation object, makes it usable and hands it to CorelLinkState. Both
 * public ways of starting go through startApplication, which fills link.CorelApp only for a start
 * that succeeds: ConnectCorelDraw keeps that connection, TestCorelConnection drops it again. Which
 * version is running is read from the open main windows, not from the automation object.
 */
#include "corel_automation.h"

#include "corel_link.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "platform/window_list.h"

#include "engine/quote_form.h"

namespace tarvex::corel {

namespace {

enum class StartFailure { None, CannotCreate, TypeMismatch, Other };

// Creates the Application object of that version into CorelApp and readies it: main
// window maximised, a document open, macros initialised, shown.
StartFailure startApplication(CorelSystem& system, CorelLinkState& link, const QString& version)
{
    auto made = system.components.createObject(QStringLiteral("CorelDRAW.Application.") + version, system.prompts);
    if (!made.object) return StartFailure::CannotCreate;
    // A created object that does not implement the expected contract gives null here; it is
    // released on return and link.CorelApp stays untouched.
    auto* application = qobject_cast<CorelApplication*>(made.object.get());
    if (!application) return StartFailure::TypeMismatch;
    link.CorelApp = Component<CorelApplication>(std::move(made.object), application);

    int documents = 0;
    // The chain stops at the first call that fails, and a new document is created only when none
    // is open.
    const bool ready = application->setWindowState(2).ok() && application->documentCount(documents).ok() &&
                       (documents >= 1 || application->createDocument().ok()) && application->initializeMacros().ok() &&
                       application->setVisible(true).ok();
    if (ready) return StartFailure::None;
    // CorelApp was filled before these steps, so a half-readied program has to be let go here.
    link.CorelApp = {};
    return StartFailure::Other;
}

} // namespace

bool IsCorelWindowOpen(const WindowList& windows, const QString& version)
{
    // For version "12" the class names tried are "CorelDRAW 12.0", "CorelDRAW 12.1" and "CorelDRAW
    // 12.2".
    for (const char* digit : {"0", "1", "2"})
        if (windows.hasWindowOfClass(QStringLiteral("CorelDRAW ") + version + u'.' + QLatin1StringView(digit)))
            return true;
    return false;
}

QString RunningCorelVersion(const WindowList& windows)
{
    // The lowest version wins when several are open: with 13 and 15 running the result is "13".
    for (const QString& version : kMajorVersions)
        if (IsCorelWindowOpen(windows, version)) return version;
    return {};
}

bool ConnectCorelDraw(CorelSystem& system, CorelLinkState& link, QString& version)
{
    link.CorelApp = {};
    const QString running = RunningCorelVersion(system.windows);
    // The caller's version changes before the start is tried, so it stays changed even when the
    // start fails.
    if (!running.isEmpty()) version = running;

    switch (startApplication(system, link, version)) {
    case StartFailure::None:
        return true;
    case StartFailure::CannotCreate:
        system.prompts.show(
            {.title = kNoticeTitle,
             .text = QStringLiteral("该 CorelDRAW") + version +
                     QStringLiteral(
                         " 可能是简化版,这个版本无法找到运行本软件必须的组件，请安装一个正式版，否则不能运行栎图宝   "),
             .icon = PromptIcon::Critical});
        return false;
    case StartFailure::TypeMismatch:
        system.prompts.show({.title = kNoticeTitle,
                             .text = QStringLiteral("您可能未安装 CorelDRAW 或 CorelDRAW 程序出错,不能运行栎图宝   "),
                             .icon = PromptIcon::Critical});
        return false;
    case StartFailure::Other:
        break;
    }
    return false;
}

bool TestCorelConnection(CorelSystem& system, CorelLinkState& link, const QString& version)
{
    // A connection held before the test is lost too; ConnectCorelDraw has to be called again
    // afterwards.
    link.CorelApp = {};
    const bool started = startApplication(system, link, version) == StartFailure::None;
    link.CorelApp = {};
    if (!started)
        system.prompts.show(
            {.title = kNoticeTitle,
             .text = QStringLiteral("抱歉!该简化版可能无法运行栎图宝,请安装一个全功能版的 CorelDRAW 再继续  "),
             .icon = PromptIcon::Critical});
    return started;
}

void ShowCorelVersionIcon(FormControl& ImgCD, const QString& CorelVersion)
{
    // The image stays disabled unless a known version is found further down.
    ImgCD.setEnabled(false);
    if (CorelVersion.isEmpty()) {
        ImgCD.setPicture(QString());
        ImgCD.setToolTip(QStringLiteral("CorelDRAW ") + CorelVersion);
        return;
    }
    if (!kMajorVersions.contains(CorelVersion)) {
        ImgCD.setPicture(QString()); // the tooltip keeps what it said
        return;
    }
    ImgCD.setPicture(ProgramFolder::vellumkit(QStringLiteral("Corelpic/") + CorelVersion + QStringLiteral(".gif")));
    ImgCD.setEnabled(true);
    ImgCD.setToolTip(QStringLiteral("CorelDRAW ") + CorelVersion);
}

} // namespace tarvex::corel
