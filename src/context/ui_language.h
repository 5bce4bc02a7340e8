#pragma once

class QCoreApplication;
class QTranslator;

namespace tarvex {

// Loads Qt's own Chinese texts, so the buttons and dialogs Qt draws (是/否, 确定, 取消, the
// file dialogs) speak the same language as the rest of the program. Without the
// translation package installed they stay in English, and nothing else changes.
// Answers the installed translator (owned by `app`), or nothing.
QTranslator* installChineseQtTexts(QCoreApplication& app);

} // namespace tarvex
