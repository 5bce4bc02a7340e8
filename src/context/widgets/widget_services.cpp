#include "widget_services.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace tarvex {

namespace {

QMessageBox::Icon iconOf(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Exclamation:
        return QMessageBox::Warning;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok:
        return QMessageBox::Ok;
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case PromptButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

PromptAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Cancel:
        return PromptAnswer::Cancel;
    case QMessageBox::Retry:
        return PromptAnswer::Retry;
    case QMessageBox::Abort:
        return PromptAnswer::Abort;
    case QMessageBox::Ignore:
        return PromptAnswer::Ignore;
    default:
        return PromptAnswer::Ok;
    }
}

QMessageBox::StandardButton buttonOf(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Ok:
        return QMessageBox::Ok;
    case PromptAnswer::Cancel:
        return QMessageBox::Cancel;
    case PromptAnswer::Yes:
        return QMessageBox::Yes;
    case PromptAnswer::No:
        return QMessageBox::No;
    case PromptAnswer::Retry:
        return QMessageBox::Retry;
    case PromptAnswer::Abort:
        return QMessageBox::Abort;
    case PromptAnswer::Ignore:
        return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

} // namespace

PromptAnswer MessageBoxPrompts::show(const PromptRequest& request)
{
    QMessageBox box(iconOf(request.icon), request.title.isEmpty() ? programTitle() : request.title, request.text,
                    buttonsOf(request.buttons), QApplication::activeWindow());
    if (request.defaultAnswer) box.setDefaultButton(buttonOf(*request.defaultAnswer));
    return answerOf(box.exec());
}

std::optional<QString> MessageBoxPrompts::askText(const TextRequest& request)
{
    bool ok = false;
    const QString value =
        QInputDialog::getText(QApplication::activeWindow(), request.title.isEmpty() ? programTitle() : request.title,
                              request.text, QLineEdit::Normal, request.initial, &ok);
    if (!ok) return std::nullopt;
    return value;
}

void MessageBoxPrompts::beginWait()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void MessageBoxPrompts::endWait()
{
    QApplication::restoreOverrideCursor();
}

std::optional<QString> FileDialogs::chooseOpenFile(const QString& title, const QString& filter,
                                                   const QString& initialFile)
{
    const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialFile, filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}

std::optional<QString> FileDialogs::chooseSaveFile(const QString& title, const QString& filter,
                                                   const QString& initialFile)
{
    const QString file = QFileDialog::getSaveFileName(QApplication::activeWindow(), title, initialFile, filter);
    if (file.isEmpty()) return std::nullopt;
    return file;
}

std::optional<QString> FileDialogs::chooseFolder(const QString& title)
{
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title);
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

} // namespace tarvex
