#include "widget_services.h"

#include "platform/date_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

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

// Qt's file dialog writes its date column in the system's locale, whatever the program's is: with
// no language set, English month names ("17 Dec 2026") among Chinese texts. The column is written
// here in the program's locale, as every other date the program shows.
class ProgramLocaleDates final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    static constexpr int kDateColumn = 3;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == kDateColumn)
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return programLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// Runs the dialog; the file or folder chosen, or nothing.
std::optional<QString> choose(QFileDialog& dialog)
{
    // Only where the two locales differ, and only in Qt's own dialog (a desktop's dialog speaks
    // the desktop's language).
    if (programLocale().language() != QLocale::system().language()) {
        dialog.setProxyModel(new ProgramLocaleDates(&dialog));
        // The date column, the last, takes what the others leave, which cuts a date and time
        // written so short: it gets their width, and the name column what is left.
        if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
            const QString widest =
                programLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59)), QLocale::ShortFormat);
            QHeaderView* header = view->header();
            header->setStretchLastSection(false);
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            header->resizeSection(ProgramLocaleDates::kDateColumn,
                                  view->fontMetrics().horizontalAdvance(widest) +
                                      2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view) + 8);
        }
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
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

// The object names of the buttons, for whoever drives a box by its parts.
const char* nameOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Yes:
        return "Yes";
    case QMessageBox::No:
        return "No";
    case QMessageBox::Cancel:
        return "Cancel";
    case QMessageBox::Retry:
        return "Retry";
    case QMessageBox::Abort:
        return "Abort";
    case QMessageBox::Ignore:
        return "Ignore";
    default:
        return "Ok";
    }
}

// A message box that can be left without an answer only where it offers one for that: a
// notice with its one button, a question with 取消. Qt would take No, or Abort, for Escape
// and the close box, and a question such as "save your edits?" would lose them to a key
// meant for the window behind; such a box stays up until a button is pressed.
class PromptBox final : public QMessageBox {
  public:
    PromptBox(const PromptRequest& request, QWidget* parent)
        : QMessageBox(iconOf(request.icon), request.title.isEmpty() ? programTitle() : request.title, request.text,
                      buttonsOf(request.buttons), parent)
    {
        for (QAbstractButton* button : buttons())
            button->setObjectName(QLatin1String(nameOf(standardButton(button))));
        if (request.buttons == PromptButtons::Ok) {
            setEscapeButton(QMessageBox::Ok);
        } else if (QAbstractButton* cancel = button(QMessageBox::Cancel)) {
            setEscapeButton(cancel);
        } else {
            m_answerRequired = true;
            // Nor is a close box offered where it would do nothing.
            setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                           ~Qt::WindowCloseButtonHint);
        }
        if (request.defaultAnswer) setDefaultButton(buttonOf(*request.defaultAnswer));
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_answerRequired && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (m_answerRequired) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

  private:
    bool m_answerRequired = false;
};

} // namespace

PromptAnswer MessageBoxPrompts::show(const PromptRequest& request)
{
    PromptBox box(request, QApplication::activeWindow());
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
    QFileDialog dialog(QApplication::activeWindow(), title, initialFile, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return choose(dialog);
}

std::optional<QString> FileDialogs::chooseSaveFile(const QString& title, const QString& filter,
                                                   const QString& initialFile)
{
    QFileDialog dialog(QApplication::activeWindow(), title, initialFile, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return choose(dialog);
}

std::optional<QString> FileDialogs::chooseFolder(const QString& title)
{
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return choose(dialog);
}

} // namespace tarvex
