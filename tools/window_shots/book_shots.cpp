#include "book_shots.h"

#include "book/widgets/frm_kfjc.h"
#include "book/widgets/frm_nx_input.h"
#include "context/program_context.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

using namespace tarvex;

namespace {

bool saveShot(QWidget& window, const QString& file)
{
    QApplication::processEvents();
    if (window.grab().save(file)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

void release(QWidget* label)
{
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
}

} // namespace

bool saveBookWindow(ProgramContext& context, const QString& out)
{
    FrmNxInput window(context);
    window.show();
    bool ok = saveShot(window, out + QStringLiteral("/book_window.png"));

    // 16开, cover apart on 对开, 40 inner pages: 8 pages left over for a 四开 press.
    window.findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
    window.logic().form().txtBookInput[InnerInput::Pages].setText(QStringLiteral("40"));
    release(window.findChild<QWidget*>(QStringLiteral("CmdTest")));
    ok = saveShot(window, out + QStringLiteral("/book_window_leftover.png")) && ok;

    // The leftover printed on its own 四开 plate.
    window.findChild<QRadioButton*>(QStringLiteral("OptSel_2"))->click();
    ok = saveShot(window, out + QStringLiteral("/book_window_calculated.png")) && ok;

    // Its inner colour panel: row A on the inner sheets, the leftover pages in row C.
    release(window.findChild<QWidget*>(QStringLiteral("LabColorB")));
    ok = saveShot(window, out + QStringLiteral("/book_window_inner_colours.png")) && ok;
    window.logic().state().CalculationUnderWay = false;

    // The supported-sizes window after its check of the default 16开 piece.
    FrmKFjC sizes(context.prompts(), &window);
    sizes.show();
    release(sizes.findChild<QWidget*>(QStringLiteral("LabKFoK")));
    ok = saveShot(sizes, out + QStringLiteral("/book_supported_sizes.png")) && ok;
    sizes.close();
    window.close();

    // The cover's colour row of a 32-page book imposed apart.
    FrmNxInput cover(context);
    cover.show();
    cover.findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
    cover.logic().form().txtBookInput[InnerInput::Pages].setText(QStringLiteral("32"));
    release(cover.findChild<QWidget*>(QStringLiteral("CmdTest")));
    release(cover.findChild<QWidget*>(QStringLiteral("LabColorA")));
    ok = saveShot(cover, out + QStringLiteral("/book_window_cover_colours.png")) && ok;
    cover.logic().state().CalculationUnderWay = false;
    return ok;
}
