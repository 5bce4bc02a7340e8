#pragma once

#include <QString>
#include <QStringList>

namespace tarvex {

class ProcessTable;
class PromptService;
class WindowList;

namespace corel {

// Before the imposition macro runs: compares the drawing program's processes with its
// visible windows. A process without a window is a leftover of an unclean exit and is
// ended silently; anything else that does not match is explained to the user, and the
// answer is true: the caller stops.
bool CheckCorelProcesses(ProcessTable& processes, const WindowList& windows, PromptService& prompts);

// How many of the drawing program's processes run; 0 when no snapshot can be taken.
qint16 CountCorelProcesses(const ProcessTable& processes);

// Ends the first of the drawing program's processes in snapshot order, when it belongs
// to this user.
void KillCorelProcess(ProcessTable& processes);

// Every visible top-level window with a title: the title, " - " and the window handle.
QStringList VisibleWindowTitles(const WindowList& windows);

} // namespace corel
} // namespace tarvex
