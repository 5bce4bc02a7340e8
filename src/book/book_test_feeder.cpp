/*
 * Puts two extra controls on the book window's form and copies what pressTestButton answers into
 * the form's inputs. The step is kept here but moved on inside pressTestButton, which takes it by
 * reference.
 */
#include "book_test_feeder.h"

#include "book/book_test_run.h"

namespace tarvex {

BookTestFeeder::BookTestFeeder(BookWindowForm& form)
    : Command1(form, ControlKind::CommandButton, QStringLiteral("Command1")),
      Text1(form, ControlKind::TextBox, QStringLiteral("Text1")), m_form(form)
{
    // Beyond the client area, 11040 twips wide in the design.
    Command1.setCaption(QStringLiteral("自动测试"));
    setBounds(Command1, 11775, 240, 855, 375);
    Text1.setText(QStringLiteral("2"));
    setBounds(Text1, 12690, 270, 495, 315);
    form.place(Command1);
    form.place(Text1);
}

void BookTestFeeder::Command1_Click(PromptService& prompts)
{
    const std::optional<bookTestRun::Press> press = bookTestRun::pressTestButton(Text1.text(), TestStep);
    if (!press) return;
    m_form.txtBookInput[InnerInput::SheetKai].setText(QString::number(press->mode));
    // Past the end of a table in modes 1 and 4 there is no case: the sheet is still written, the
    // other two inputs stay.
    if (press->feed) {
        m_form.txtBookInput[InnerInput::Pages].setText(QString::number(press->feed->innerPages));
        m_form.ComCpKF.setText(QString::number(press->feed->productKai));
    }
    if (press->finished) prompts.show({.text = QStringLiteral("已完成")});
}

} // namespace tarvex
