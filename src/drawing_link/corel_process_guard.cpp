/*
 * Weighs the number of running coreldrw.exe processes against the number of visible windows titled
 * as that program, and answers whether the caller has to stop. CheckCorelProcesses takes the two
 * counts one after the other; a surplus of processes with no window at all goes to
 * KillCorelProcess, which takes a fresh snapshot of its own, while other surpluses become a
 * message. Nothing is kept between calls.
 */
#include "corel_process_guard.h"

#include "platform/process_table.h"
#include "platform/prompt_service.h"
#include "platform/window_list.h"

#include <algorithm>

namespace tarvex::corel {

namespace {

bool isCorelProcess(const ProcessEntry& process)
{
    return process.name.toLower() == QStringLiteral("coreldrw.exe");
}

} // namespace

qint16 CountCorelProcesses(const ProcessTable& processes)
{
    const auto snapshot = processes.snapshot();
    // A failed snapshot counts as zero processes, which cannot exceed the number of windows, so
    // the check lets the caller go on.
    if (!snapshot) return 0;
    const auto count = std::count_if(snapshot->begin(), snapshot->end(), isCorelProcess);
    return static_cast<qint16>(std::min<std::ptrdiff_t>(count, 32767));
}

void KillCorelProcess(ProcessTable& processes)
{
    const auto snapshot = processes.snapshot();
    if (!snapshot) return;
    const auto first = std::find_if(snapshot->begin(), snapshot->end(), isCorelProcess);
    // Another user's program is not ours to end.
    if (first != snapshot->end() && first->uid == processes.currentUser()) processes.terminate(*first);
}

QStringList VisibleWindowTitles(const WindowList& windows)
{
    QStringList titles;
    for (const TopLevelWindow& window : windows.topLevelWindows())
        if (!window.title.isEmpty() && window.visible)
            titles << window.title + QStringLiteral(" - ") + QString::number(window.handle);
    return titles;
}

bool CheckCorelProcesses(ProcessTable& processes, const WindowList& windows, PromptService& prompts)
{
    const qint16 running = CountCorelProcesses(processes);
    const QStringList titles = VisibleWindowTitles(windows);
    // The handle stands at the end of each entry, so the first nine characters still come from the
    // window's own title.
    const auto visible = std::count_if(titles.begin(), titles.end(), [](const QString& title) {
        const QString head = title.left(9);
        return head == QStringLiteral("CorelDRAW") || head == QStringLiteral("coreldraw");
    });
    if (running <= visible) return false;
    if (visible == 0) {
        KillCorelProcess(processes);
        return false;
    }
    // Two processes with one window get the first text; three with one, or three with two, get the
    // second.
    const QString text =
        visible == 1 && running == 2
            ? QStringLiteral(
                  "发现有一个CorelDRAW版本上次退出时没有正常关闭,为纠正这个问题,请先彻底关闭所有打开的CD再继续     ")
            : QStringLiteral("不要同时打开多个 CorelDRAW 版本, 请先彻底关闭所有 CorelRAAW 版本后再继续    ");
    prompts.show({.title = kNoticeTitle, .text = text, .icon = PromptIcon::Exclamation});
    return true;
}

} // namespace tarvex::corel
