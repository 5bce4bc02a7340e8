/*
 * Turns the choices on the form into the ordered list of cost rows for a single product, each a
 * row name and a panel code joined by a bar. BuildItemsProduct starts with the prepress rows, goes
 * on through proofing, paper, plates, printing and finishing, and ends with the closing rows. It
 * reads the controls directly and not the job record. The names must match the texts that the
 * amount procedures compare with, since an unknown name there gives an empty result.
 */
#include "product_items.h"

#include "form_reading.h"

namespace tarvex::jobLists {

using formText::isNone;
using formText::numberOrZero;

// An option other than these four adds no row.
void addPrepressItems(const QuoteForm& frm, QStringList& items)
{
    const QString prepress = frm.StrComYJ[JobCombo::Prepress].text();
    if (prepress == QStringLiteral("仅设计")) {
        items << QStringLiteral("设计费|YQ");
    } else if (prepress == QStringLiteral("设计制作")) {
        items << QStringLiteral("设计费|YQ") << QStringLiteral("制作费|YQ");
    } else if (prepress == QStringLiteral("仅制作")) {
        items << QStringLiteral("制作费|YQ");
    } else if (prepress == QStringLiteral("文字稿排版")) {
        items << QStringLiteral("文字稿排版|YQ");
    }
}

void addClosingItems(QStringList& items)
{
    // The free row occurs once for each of three panels, so its name alone does not identify it;
    // the code after the bar does.
    items << QStringLiteral("管理费|CL") << QStringLiteral("其它|CL") << QStringLiteral("其它|YS")
          << QStringLiteral("其它|GJ");
}

QStringList BuildItemsProduct(QuoteForm& frm, const OptionArray& options, const QString& finishKind)
{
    // A book calculation may have opened more rows of the start-up fee group.
    frm.picFmKF.setHeight(360);
    frm.CheYSopen.setCaption(QStringLiteral("印刷开机费"));

    QStringList items;
    auto add = [&items](const QString& item) { items.append(item); };

    addPrepressItems(frm, items);

    // Any text other than 不计, even an empty one, brings in the proofing row.
    if (frm.StrComYJ[JobCombo::Proofing].text() != QStringLiteral("不计")) add(QStringLiteral("打样费|YQ"));

    add(QStringLiteral("纸张|CL"));

    // CTP plates need no film, so one row replaces two. The PS name contains two spaces, and
    // PlateAmount compares it exactly.
    if (frm.CheCTP.isTicked()) {
        add(QStringLiteral("CTP版|BC"));
    } else {
        add(QStringLiteral("菲林片|BC"));
        add(QStringLiteral("PS  版|BC"));
    }

    if (options.isNo(Opt::CuttingFree)) add(QStringLiteral("开料|YS"));
    add(QStringLiteral("印刷|YS"));
    // Outside print scheme A the ordinary printing row leaves out the spot colours' impressions,
    // and this row charges them.
    if (numberOrZero(frm.strTxtYS[JobRow::SpotColours].text()) != 0.0) add(QStringLiteral("专色印|YS"));

    // Backing, film and foil each add a material row together with its labour row; foil also needs
    // a forme.
    if (!isNone(frm.StrComCL[Material::Backing].text())) {
        add(QStringLiteral("背纸|CL"));
        add(QStringLiteral("裱背纸|GJ"));
    }
    if (!isNone(frm.StrComCL[Material::Film].text())) {
        add(QStringLiteral("覆盖膜|CL"));
        add(QStringLiteral("覆膜|GJ"));
    }
    if (!isNone(frm.StrComCL[Material::Foil].text())) {
        add(QStringLiteral("电化铝|CL"));
        add(QStringLiteral("烫金版|BC"));
        add(QStringLiteral("烫金|GJ"));
    }

    if (frm.strCheYT.isTicked()) {
        // Without an area the embossing forme is not charged, only the labour.
        if (numberOrZero(frm.strTxtYT.text()) != 0.0) add(QStringLiteral("压凸版|BC"));
        add(QStringLiteral("压凸|GJ"));
    }

    // The finish kind itself becomes the row name: 压纹 gives 压纹|GJ and 压纹版|BC, while 上光油 gives
    // 上光油|GJ alone.
    if (!finishKind.isEmpty()) {
        add(finishKind + QStringLiteral("|GJ"));
        if (finishKind == QStringLiteral("压纹") || finishKind == QStringLiteral("浮雕"))
            add(finishKind + QStringLiteral("版|BC"));
    }

    const QString type = frm.StrComYStype.text();
    if (frm.strChe[FinishSwitch::DieCutting].isTicked()) {
        add(QStringLiteral("钢刀版|BC"));
        // A gift bag's die-cutting is priced with its gluing.
        if (type != QStringLiteral("礼品袋")) add(QStringLiteral("模切|GJ"));
    }
    // A product type outside these branches gets neither a gluing nor a trimming row.
    if (type == QStringLiteral("礼品袋")) {
        add(QStringLiteral("粘礼品袋|GJ"));
    } else if (type == QStringLiteral("包装(普通)") || type == QStringLiteral("包装(复杂)") ||
               type == QStringLiteral("包装(酒盒)")) {
        add(QStringLiteral("粘盒|GJ"));
    } else if (type == QStringLiteral("标签广告类") || type == QStringLiteral("书版")) {
        add(QStringLiteral("切成品|YS"));
    }

    addClosingItems(items);
    return items;
}

} // namespace tarvex::jobLists
