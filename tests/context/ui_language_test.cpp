#include "context/ui_language.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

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
