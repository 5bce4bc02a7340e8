#pragma once

#include "platform/prompt_service.h"

class QWidget;

namespace tarvex {

// Message boxes and input boxes shown with QMessageBox and QInputDialog.
class MessageBoxPrompts final : public PromptService {
  public:
    PromptAnswer show(const PromptRequest& request) override;
    std::optional<QString> askText(const TextRequest& request) override;
    void beginWait() override;
    void endWait() override;
};

// File and folder choice with QFileDialog.
class FileDialogs final : public DialogService {
  public:
    std::optional<QString> chooseOpenFile(const QString& title, const QString& filter,
                                          const QString& initialFile) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& filter,
                                          const QString& initialFile) override;
    std::optional<QString> chooseFolder(const QString& title) override;
};

} // namespace tarvex
