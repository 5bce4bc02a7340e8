#include "context/ui_language.h"
#include "context/widgets/widget_services.h"
#include "support/modal_window.h"
#include "support/qt_printers.h"
#include "support/waits.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

// The setup script installs Qt's own translations, so the buttons Qt draws in message
// boxes read in Chinese like everything else the clerk sees.
TEST(ChineseQtTexts, MessageBoxButtonsReadInChinese)
{
    QTranslator* translator = tarvex::installChineseQtTexts(*qApp);
    ASSERT_NE(translator, nullptr) << "Qt's Chinese translations are not installed";
    QMessageBox box(QMessageBox::Question, "提示", "要保存吗?", QMessageBox::Yes | QMessageBox::No);
    const QString yes = box.button(QMessageBox::Yes)->text();
    const QString no = box.button(QMessageBox::No)->text();
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_TRUE(yes.startsWith("是")) << yes.toStdString();
    EXPECT_TRUE(no.startsWith("否")) << no.toStdString();
}

// With no language set (ctest runs the tests so), the file dialog's texts and the names Qt
// gives to dates and file types are Chinese as well; the previous default comes back after.
TEST(ChineseQtTexts, WithNoLanguageSetTheFileDialogsTextsAndDatesAreChinese)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::C);
    QTranslator* translator = tarvex::installChineseQtTexts(*qApp);
    ASSERT_NE(translator, nullptr);
    const QLocale previous;
    tarvex::useProgramLocale();
    const QString date = QLocale().toString(QDate(2026, 12, 17), QLocale::ShortFormat);
    const QString folder = QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath()));
    QLocale::setDefault(previous);
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(date, "2026/12/17");
    EXPECT_EQ(folder, "文件夹");
}

// Qt's file dialog writes its date column in the system's locale, not in the default one: with
// no language set the column is written in the program's Chinese all the same, and the file the
// user picks (typed and Enter) is still the one chosen.
TEST(ChineseQtTexts, WithNoLanguageSetTheFileDialogsDateColumnIsChinese)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::C);
    QTemporaryDir dir;
    // Qt's dialog keeps its places and columns in the user's settings: here in the test's folder.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 17), QTime(10, 5)), QFileDevice::FileModificationTime));
    file.close();

    QString shown;
    tarvex::testing::NextModalWindow dialog([&](QWidget& window) {
        auto* view = window.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        QModelIndex row;
        // The dialog reads the folder on a thread of its own.
        EXPECT_TRUE(tarvex::testing::waitUntil([&] {
            const QAbstractItemModel* model = view->model();
            for (int i = 0; i < model->rowCount(view->rootIndex()); ++i)
                if (model->index(i, 0, view->rootIndex()).data().toString() == QStringLiteral("list.pdf"))
                    row = model->index(i, 3, view->rootIndex());
            return row.isValid() && !row.data().toString().isEmpty();
        }));
        shown = row.data().toString();
        auto* name = window.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("list.pdf"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    tarvex::FileDialogs dialogs;
    const std::optional<QString> chosen =
        dialogs.chooseOpenFile(QStringLiteral("打开"), QStringLiteral("PDF 文件 (*.pdf)"), dir.filePath(QString()));
    if (configHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configHome);
    EXPECT_TRUE(dialog.acted());
    EXPECT_EQ(shown, QStringLiteral("2026/12/17 10:05"));
    EXPECT_EQ(chosen, QFileInfo(path).absoluteFilePath());
}
