/*
 * Fills a quotation form's drop-down lists with fixed Chinese texts, selects their defaults, and
 * lays out the surface-finish options around a list of kinds that moves between them. InitCombos
 * fills each list before selecting in it, and takes the press defaults from the options.
 * InitVarnish can run again and again, because it empties its one list before refilling it. Both
 * write straight to the form's controls, so the form's observer hears of the changes while they
 * are still running.
 */
#include "fixed_lists.h"

namespace tarvex::jobLists {

namespace {

// Built on the first call and then shared by reference, so both press size lists get the same
// entries in the same order.
const QStringList& pressSizes()
{
    static const QStringList list{QStringLiteral("四开机"), QStringLiteral("对开机"), QStringLiteral("全开机"),
                                  QStringLiteral("八开机")};
    return list;
}

const QStringList& pressColours()
{
    static const QStringList list{QStringLiteral("单色机"), QStringLiteral("双色机"), QStringLiteral("四色机"),
                                  QStringLiteral("五色机"), QStringLiteral("六色机"), QStringLiteral("未选择")};
    return list;
}

// Appends only: filling a list that already has entries would leave duplicates, and a lookup by
// text finds the first of them.
void fill(FormControl& combo, const QStringList& entries)
{
    for (const QString& entry : entries)
        combo.addItem(entry);
}

// The default press is "size-colours" (such as "对开机-四色机"). A part that names no entry
// of its list selects nothing for the size and "未选择" for the colours, so that a damaged
// settings row never passes for a press choice; the input check then asks for the colours.
void selectPressSize(FormControl& combo, const OptionArray& options)
{
    // "对开机-四色机" gives "对开机", index 1. An empty option splits into one empty part, which matches no
    // entry; indexOf then returns -1, which setListIndex takes as no selection.
    const QString part = options[Opt::DefaultPress].split(QLatin1Char('-')).value(0);
    combo.setListIndex(static_cast<int>(combo.items().indexOf(part)));
}

void selectPressColours(FormControl& combo, const OptionArray& options)
{
    // "对开机-四色机" gives "四色机", index 2. A text without a dash has no second part, so value(1)
    // returns an empty string and the fallback below picks index 5.
    const QString part = options[Opt::DefaultPress].split(QLatin1Char('-')).value(1);
    int index = static_cast<int>(combo.items().indexOf(part));
    if (index < 0) index = static_cast<int>(combo.items().indexOf(QStringLiteral("未选择")));
    combo.setListIndex(index);
}

// B's left edge follows A's right edge with a 30-twip gap.
void placeAfter(FormControl& b, const FormControl& a)
{
    // Reads A's position as it stands now, so A must already be in its final place: left 1000 and
    // width 900 put B at 1930.
    b.setLeft(a.left() + a.width() + 30);
}

} // namespace

void InitCombos(QuoteForm& frm, const OptionArray& options)
{
    // The entries must be in place before the selection, since setListIndex turns an index beyond
    // the list into -1.
    fill(frm.StrComYJ[JobCombo::PressSize], pressSizes());
    selectPressSize(frm.StrComYJ[JobCombo::PressSize], options);
    fill(frm.StrComYJ[JobCombo::PressColours], pressColours());
    selectPressColours(frm.StrComYJ[JobCombo::PressColours], options);
    fill(frm.StrComYJ[JobCombo::CoverPressSize], pressSizes());
    selectPressSize(frm.StrComYJ[JobCombo::CoverPressSize], options);
    fill(frm.StrComYJ[JobCombo::CoverPressColours], pressColours());
    selectPressColours(frm.StrComYJ[JobCombo::CoverPressColours], options);

    fill(frm.StrComYJ[JobCombo::Prepress],
         {QStringLiteral("设计制作"), QStringLiteral("仅设计"), QStringLiteral("仅制作"), QStringLiteral("文字稿排版"),
          QStringLiteral("不计")});
    // Index 2 is "仅制作". The numeric defaults here and below count positions, so inserting or
    // reordering entries moves the default.
    frm.StrComYJ[JobCombo::Prepress].setListIndex(2);
    fill(frm.StrComYJ[JobCombo::Proofing],
         {QStringLiteral("印刷打样"), QStringLiteral("印刷打样(专色)"), QStringLiteral("数码打样"),
          QStringLiteral("喷墨打样"), QStringLiteral("不计")});
    frm.StrComYJ[JobCombo::Proofing].setListIndex(3);

    fill(frm.StrComYStype, {QStringLiteral("包装(普通)"), QStringLiteral("包装(复杂)"), QStringLiteral("包装(酒盒)"),
                            QStringLiteral("礼品袋"), QStringLiteral("标签广告类"), QStringLiteral("书版")});
    frm.StrComYStype.setListIndex(0);

    fill(frm.StrComGy,
         {QStringLiteral("光油"), QStringLiteral("吸塑油"), QStringLiteral("UV油"), QStringLiteral("局部UV")});
    frm.StrComGy.setListIndex(0);

    FormControl& paper = frm.StrComCL[Material::Paper];
    fill(paper,
         {QStringLiteral("白板纸"), QStringLiteral("白卡纸"),   QStringLiteral("玻璃卡"), QStringLiteral("高光泽"),
          QStringLiteral("瓦楞纸"), QStringLiteral("不干胶纸"), QStringLiteral("胶版纸"), QStringLiteral("拷贝纸"),
          QStringLiteral("打字纸"), QStringLiteral("有光纸"),   QStringLiteral("书写纸"), QStringLiteral("新闻纸"),
          QStringLiteral("无碳纸"), QStringLiteral("亚粉纸"),   QStringLiteral("画报纸"), QStringLiteral("商标纸"),
          QStringLiteral("牛皮纸"), QStringLiteral("特种纸"),   QStringLiteral("书面纸"), QStringLiteral("压纹纸"),
          QStringLiteral("花纹纸"), QStringLiteral("无")});
    // The last entry, "无", is found by count: 22 entries give index 21, and new papers inserted
    // before it do not disturb the default.
    paper.setListIndex(paper.listCount() - 1);

    fill(frm.StrComCL[Material::Backing],
         {QStringLiteral("白板纸"), QStringLiteral("瓦楞纸"), QStringLiteral("白卡纸"), QStringLiteral("玻璃卡"),
          QStringLiteral("高光泽"), QStringLiteral("牛皮纸"), QStringLiteral("黄纸板"), QStringLiteral("无")});
    // Index 7 is "无", as are 4 for the film and 5 for the foil; these stay literal and must follow
    // any change to their lists.
    frm.StrComCL[Material::Backing].setListIndex(7);
    fill(frm.StrComCL[Material::Film], {QStringLiteral("光膜"), QStringLiteral("亚膜"), QStringLiteral("镭射膜"),
                                        QStringLiteral("其它膜"), QStringLiteral("无")});
    frm.StrComCL[Material::Film].setListIndex(4);
    fill(frm.StrComCL[Material::Foil], {QStringLiteral("红色"), QStringLiteral("金色"), QStringLiteral("蓝色"),
                                        QStringLiteral("绿色"), QStringLiteral("其它色"), QStringLiteral("无")});
    frm.StrComCL[Material::Foil].setListIndex(5);
}

// Hides and empties the kind list first, then lays out the row for the mode. Modes 0 to 2 go on to
// the common end that selects and shows the list; the others return before it.
void InitVarnish(QuoteForm& frm, qint16 mode)
{
    FormControl& kinds = frm.StrComGy;
    kinds.setVisible(false);
    frm.La.setVisible(false);
    // Also drops the selection to -1, so selecting entry 0 at the end is told as a change even
    // when the same kind was chosen before.
    kinds.clearItems();

    auto& opt = frm.strOpt;
    using enum SurfaceFinish;
    switch (mode) {
    case 0:
        // The texture option is the fixed anchor of the row. Each call reads the position the
        // previous one set, so the calls must run from left to right.
        placeAfter(kinds, opt[Texture]);
        placeAfter(opt[Relief], kinds);
        placeAfter(opt[Varnish], opt[Relief]);
        placeAfter(opt[Polish], opt[Varnish]);
        kinds.addItem(QStringLiteral("整版"));
        kinds.addItem(QStringLiteral("局部"));
        break;
    case 1:
        placeAfter(opt[Relief], opt[Texture]);
        placeAfter(kinds, opt[Relief]);
        placeAfter(opt[Varnish], kinds);
        placeAfter(opt[Polish], opt[Varnish]);
        kinds.addItem(QStringLiteral("整版"));
        kinds.addItem(QStringLiteral("局部"));
        break;
    case 2:
        placeAfter(opt[Relief], opt[Texture]);
        placeAfter(opt[Varnish], opt[Relief]);
        // The kind list takes up its width between varnish and polish, although it is still hidden
        // at this point.
        placeAfter(kinds, opt[Varnish]);
        placeAfter(opt[Polish], kinds);
        // These are narrow literals decoded as UTF-8, so the source must be compiled with UTF-8 as
        // the execution character set.
        for (const char* kind : {"光油", "光油磨光", "吸塑油", "UV油", "局部UV"})
            kinds.addItem(QString::fromUtf8(kind));
        break;
    case 3:
    case 10:
        placeAfter(opt[Relief], opt[Texture]);
        placeAfter(opt[Varnish], opt[Relief]);
        placeAfter(opt[Polish], opt[Varnish]);
        // Emptying the list leaves its edit text alone, so the last chosen kind would still be
        // readable here without this.
        kinds.setText(QString());
        return;
    default:
        return;
    }
    // Selected before it is shown, so the list never appears without a choice.
    kinds.setListIndex(0);
    kinds.setVisible(true);
}

} // namespace tarvex::jobLists
