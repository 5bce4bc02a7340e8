#pragma once

#include "platform/prompt_service.h"

#include <QString>

// File copying, moving, renaming and deleting for the settings windows and the
// macro installation, folder creation and the folder choice.
namespace tarvex::fileOps {

// Operation code 0 copy, 1 move, 2 rename, 3 delete, 4 create the folder named by
// the source. The five switch characters are, by position: silent, no confirmation,
// rename on collision, no question before creating folders, files only ("1" sets
// the switch). `failed` becomes true when the operation did not complete; callers
// set it to false beforehand.
void FileOperation(PromptService& prompts, int operation, const QString& switches, const QString& source,
                   const QString& destination, bool& failed);

// Creates one folder, with the messages for an empty path, an existing name and a
// folder that cannot be made.
void MakeDir(PromptService& prompts, const QString& path);

// The folder the user chose, or the empty text when the dialog was cancelled.
QString BrowseFolder(DialogService& dialogs, qint32 ownerWindow, const QString& title);

} // namespace tarvex::fileOps
