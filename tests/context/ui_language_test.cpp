#include "context/ui_language.h"

#include <QApplication>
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
