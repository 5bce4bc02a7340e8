#pragma once

class QCoreApplication;
class QTranslator;

namespace tarvex {

// Loads Qt's own Chinese texts, so the buttons and dialogs Qt draws (是/否, 确定, 取消, the
// file dialogs) speak the same language as the rest of the program. Without the
// translation package installed they stay in English, and nothing else changes.
// Answers the installed translator (owned by `app`), or nothing.
QTranslator* installChineseQtTexts(QCoreApplication& app);

// Makes the program locale (platform/date_text.h) the default of every locale-aware part of
// Qt: the system's, or Chinese (China) when the system has no language set, so that the
// dates and names the widgets and file dialogs show are not English on a fresh machine.
void useProgramLocale();

} // namespace tarvex
